#pragma once

#include "CCNodeRGBA.h"
#include "ccTypes.h"

namespace cocos2d {

class CCSpriteFrame;
class CCTexture2D;

// A textured quad. Its anchor is its centre; its content size is its texture
// rectangle's size (picture pixels, origin top left). Drawn with the
// position-texture-colour program and premultiplied-alpha blending.
class CCSprite : public CCNodeRGBA {
  public:
    CCSprite();
    ~CCSprite() override;

    // Each returns an autoreleased sprite, or null when the picture is missing.
    static CCSprite* create();
    static CCSprite* create(const char* filename);
    static CCSprite* create(const char* filename, const CCRect& rect);
    static CCSprite* createWithTexture(CCTexture2D* texture);
    static CCSprite* createWithTexture(CCTexture2D* texture, const CCRect& rect);
    static CCSprite* createWithSpriteFrame(CCSpriteFrame* frame);

    // An empty sprite: no texture, size 0.
    bool init() override;
    bool initWithTexture(CCTexture2D* texture);
    virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect);
    // On a live sprite these replace texture, rectangle and size and reset the
    // anchor to the centre; parent, tag, position, scale, rotation, visibility,
    // colour, opacity and flips stay. False (sprite unchanged) when the
    // picture is missing.
    bool initWithFile(const char* filename);
    bool initWithFile(const char* filename, const CCRect& rect);

    // Retains the new texture, releases the old one.
    virtual void setTexture(CCTexture2D* texture);
    virtual CCTexture2D* getTexture() const { return m_pobTexture; }
    // Sets the texture rectangle and the content size.
    virtual void setTextureRect(const CCRect& rect);
    const CCRect& getTextureRect() const { return m_obRect; }
    // Shows the frame's texture and rectangle (the size follows).
    void setDisplayFrame(CCSpriteFrame* frame);
    bool isFrameDisplayed(CCSpriteFrame* frame) const;
    void setFlipX(bool flipX);
    void setFlipY(bool flipY);
    const ccV2F_C4B_T2F_Quad& getQuad() const { return m_sQuad; }

    void draw() override;

  protected:
    void displayedColorOrOpacityChanged() override;
    void updateQuadTexCoords();
    void updateQuadVertices();
    void updateQuadColors();

    CCTexture2D* m_pobTexture;
    CCRect m_obRect;
    bool m_bFlipX;
    bool m_bFlipY;
    ccV2F_C4B_T2F_Quad m_sQuad;
};

}  // namespace cocos2d

#pragma once

#include "CCGeometry.h"
#include "CCObject.h"

namespace cocos2d {

class CCTexture2D;

// A rectangle of a texture (picture pixels, origin top left) that a sprite
// can show.
class CCSpriteFrame : public CCObject {
  public:
    ~CCSpriteFrame() override;

    // Null when the texture is null.
    static CCSpriteFrame* createWithTexture(CCTexture2D* texture, const CCRect& rect);
    // The picture through the texture cache; null when it is missing.

    CCTexture2D* getTexture() const { return m_texture; }
    const CCRect& getRect() const { return m_rect; }

  private:
    CCTexture2D* m_texture = nullptr;  // retained
    CCRect m_rect;
};

}  // namespace cocos2d

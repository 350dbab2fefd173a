#pragma once

#include <GLES2/gl2.h>

#include "CCNode.h"
#include "ccTypes.h"

namespace cocos2d {

class CCSprite;
class CCTexture2D;

// An off-screen picture to draw into. Between begin and end, drawing lands
// in its texture with one unit per texel, y up: what is drawn at the top
// ends at texture coordinate v = 1. begin and end save and restore the
// framebuffer, viewport and both matrices, so it works in the middle of a
// scene's drawing. Its sprite shows the texture upright.
class CCRenderTexture : public CCNode {
  public:
    ~CCRenderTexture() override;

    // Null when there is no GL context or the framebuffer cannot be made.
    static CCRenderTexture* create(
        int width, int height, CCTexture2DPixelFormat format = kCCTexture2DPixelFormat_RGBA8888);
    bool initWithWidthAndHeight(int width, int height, CCTexture2DPixelFormat format);

    void begin();
    // begin, then fill the texture with the colour (components 0 to 1).
    void beginWithClear(float r, float g, float b, float a);
    void end();

    CCSprite* getSprite() const { return m_sprite; }
    void visit() override;

  private:
    GLuint m_framebuffer = 0;
    GLint m_savedFramebuffer = 0;
    GLint m_savedViewport[4] = {0, 0, 0, 0};
    bool m_active = false;
    CCTexture2D* m_texture = nullptr;  // retained
    CCSprite* m_sprite = nullptr;      // retained
};

}  // namespace cocos2d

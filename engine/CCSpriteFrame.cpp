/*
 * Creates autoreleased frames that retain their texture; the destructor releases it, so a frame
 * keeps its texture alive as long as it lives.
 */
#include "CCSpriteFrame.h"

#include "CCTexture2D.h"

namespace cocos2d {

CCSpriteFrame::~CCSpriteFrame() {
    CC_SAFE_RELEASE(m_texture);
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* texture, const CCRect& rect) {
    if (!texture) return nullptr;
    CCSpriteFrame* frame = new CCSpriteFrame();
    texture->retain();
    frame->m_texture = texture;
    frame->m_rect = rect;
    frame->autorelease();
    return frame;
}

}  // namespace cocos2d

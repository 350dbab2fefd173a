#include "CCSpriteFrame.h"

#include "CCTexture2D.h"
#include "CCTextureCache.h"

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

CCSpriteFrame* CCSpriteFrame::create(const char* filename, const CCRect& rect) {
    return createWithTexture(CCTextureCache::sharedTextureCache()->addImage(filename), rect);
}

}  // namespace cocos2d

/*
 * Builds sprites and labels for the screens, loading pictures through the shared texture cache and
 * falling back on one shared transparent 1 by 1 texture whenever the cache gives back null.
 */
#include "ScreenNodes.h"

#include "CCLabelBMFont.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"

using namespace cocos2d;

namespace {
CCTexture2D* StandIn() {
    static CCTexture2D* blank = nullptr;
    if (!blank) {
        const unsigned char clear[4] = {0, 0, 0, 0};
        blank = new CCTexture2D();
        blank->initWithData(clear, kCCTexture2DPixelFormat_RGBA8888, 1, 1, CCSize(1, 1));
    }
    return blank;
}
}  // namespace

CCTexture2D* PictureTexture(const char* file) {
    if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file)) return texture;
    return StandIn();
}

CCSprite* Picture(const char* file) {
    return CCSprite::createWithTexture(PictureTexture(file));
}

CCSprite* Picture(const char* file, const CCRect& rect) {
    return CCSprite::createWithTexture(PictureTexture(file), rect);
}

CCSprite* Picture(const char* file, const CCSize& standInSize) {
    CCTexture2D* texture = PictureTexture(file);
    if (texture != StandIn()) return CCSprite::createWithTexture(texture);
    return CCSprite::createWithTexture(texture,
                                       CCRect(0, 0, standInSize.width, standInSize.height));
}

CCLabelBMFont* Label(const char* text, const char* font, float width, float scale, float x,
                     float y) {
    CCLabelBMFont* label = CCLabelBMFont::create(text, font, width);
    label->setScale(scale);
    label->setPosition(ccp(x, y));
    return label;
}

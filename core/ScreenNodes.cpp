#include "ScreenNodes.h"

#include "CCLabelBMFont.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"

using namespace cocos2d;

CCTexture2D* PictureTexture(const char* file) {
    if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file)) return texture;
    static CCTexture2D* blank = nullptr;
    if (!blank) {
        const unsigned char clear[4] = {0, 0, 0, 0};
        blank = new CCTexture2D();
        blank->initWithData(clear, kCCTexture2DPixelFormat_RGBA8888, 1, 1, CCSize(1, 1));
    }
    return blank;
}

CCSprite* Picture(const char* file) {
    return CCSprite::createWithTexture(PictureTexture(file));
}

CCSprite* Picture(const char* file, const CCRect& rect) {
    return CCSprite::createWithTexture(PictureTexture(file), rect);
}

CCLabelBMFont* Label(const char* text, const char* font, float width, float scale, float x,
                     float y) {
    CCLabelBMFont* label = CCLabelBMFont::create(text, font, width);
    label->setScale(scale);
    label->setPosition(ccp(x, y));
    return label;
}

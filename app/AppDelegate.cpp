#include "AppDelegate.h"

#include <cmath>
#include <vector>

using namespace cocos2d;

namespace {

// A filled disc with a darker rim, so rotation shows.
CCTexture2D* discTexture(int size, ccColor4B fill) {
    std::vector<ccColor4B> pixels(static_cast<size_t>(size) * size, ccc4(0, 0, 0, 0));
    float radius = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - radius;
            float dy = y + 0.5f - radius;
            float distance = std::sqrt(dx * dx + dy * dy);
            if (distance > radius) continue;
            bool rim = distance > radius * 0.8f || (std::fabs(dx) < 2 && dy < 0);
            pixels[static_cast<size_t>(y) * size + x] =
                rim ? ccc4(fill.r / 2, fill.g / 2, fill.b / 2, 255) : fill;
        }
    }
    CCImage image;
    image.initWithRawData(reinterpret_cast<const unsigned char*>(pixels.data()), size, size);
    CCTexture2D* texture = new CCTexture2D();
    texture->initWithImage(&image);
    texture->autorelease();
    return texture;
}

class DemoLayer : public CCLayer {
  public:
    void onEnter() override {
        CCLayer::onEnter();
        CCTexture2D* ground = discTexture(64, ccc4(60, 160, 60, 255));
        CCSprite* hill = CCSprite::createWithTexture(ground);
        hill->setScaleX(20);
        hill->setScaleY(4);
        hill->setPosition(ccp(500, 0));
        addChild(hill, 0);
        for (int i = 0; i < 2; ++i) {
            CCSprite* wheel = CCSprite::createWithTexture(discTexture(48, ccc4(90, 90, 110, 255)));
            wheel->setPosition(ccp(430.0f + 140 * i, 150));
            addChild(wheel, 2);
            m_wheels.push_back(wheel);
        }
        CCSprite* body = CCSprite::createWithTexture(discTexture(64, ccc4(220, 70, 40, 255)));
        body->setScaleX(3);
        body->setPosition(ccp(500, 200));
        addChild(body, 1);
        scheduleUpdate();
    }

    void update(float dt) override {
        for (CCSprite* wheel : m_wheels) wheel->setRotation(wheel->getRotation() + 180 * dt);
    }

  private:
    std::vector<CCSprite*> m_wheels;
};

}  // namespace

AppDelegate::AppDelegate() {}

AppDelegate::~AppDelegate() {}

bool AppDelegate::applicationDidFinishLaunching() {
    CCDirector* director = CCDirector::sharedDirector();
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    director->setOpenGLView(view);
    view->setDesignResolutionSize(1000, 600, kResolutionNoBorder);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    CCScene* scene = CCScene::create();
    DemoLayer* layer = new DemoLayer();
    layer->autorelease();
    scene->addChild(layer);
    director->runWithScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    CCDirector::sharedDirector()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    CCDirector::sharedDirector()->startAnimation();
}

/*
 * Runs the cocos2d node tree and director with a view whose OpenGL is never ready. Frames are
 * stepped by calling mainLoopWithDelta directly, and a generated 76×127 PNG backs the sprites.
 * CountedSprite and CountedLayer keep a global count up to date in their constructors and
 * destructors, so a test can see exactly when a replaced scene and its children are destroyed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "PictureBytes.h"
#include "cocos2d.h"

// Runs the node tree and the director with no video at all, in an executable
// linked with LeakSanitizer: whatever a scene switch drops must be freed.

using namespace cocos2d;
using ztk_test::EngineHarness;

namespace {

// Counts only layers and sprites. The holder nodes from CCNode::create are not counted, so one
// entered layer reads 1 + 5 = 6.
int g_liveNodes = 0;

class CountedSprite : public CCSprite {
  public:
    CountedSprite() { ++g_liveNodes; }
    ~CountedSprite() override { --g_liveNodes; }
};

class CountedLayer : public CCLayer {
  public:
    explicit CountedLayer(const std::string& picture) : m_picture(picture) { ++g_liveNodes; }
    ~CountedLayer() override { --g_liveNodes; }
    // Runs every time the layer enters the stage. Each sprite is autoreleased right after new, so
    // its only lasting owner is the holder that adds it. The holders are added with z orders 0 to
    // 4.
    void onEnter() override {
        CCLayer::onEnter();
        for (int i = 0; i < 5; ++i) {
            CountedSprite* sprite = new CountedSprite();
            sprite->initWithFile(m_picture.c_str());
            sprite->autorelease();
            sprite->setPosition(ccp(100.0f * i, 300));
            CCNode* holder = CCNode::create();
            holder->addChild(sprite);
            addChild(holder, i);
        }
        // Scheduling the update makes each stepped frame call update, which is what the updates
        // counter counts.
        scheduleUpdate();
    }
    void update(float) override { ++updates; }
    int updates = 0;

  private:
    std::string m_picture;
};

// Writes a picture with every RGBA byte set to 200. It returns "" when no folder can be made, and
// SetUp asserts against that.
std::string writePicture(int width, int height) {
    char folder[] = "/tmp/ztk-novideo-XXXXXX";
    if (!mkdtemp(folder)) return "";
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 200);
    CCImage image;
    image.initWithRawData(pixels.data(), width, height);
    std::string path = std::string(folder) + "/picture.png";
    image.saveToFile(path.c_str());
    return path;
}

class NoVideo : public testing::Test {
  protected:
    void SetUp() override {
        CCEGLView* view = CCEGLView::sharedOpenGLView();
        view->setFrameSize(1024, 600);
        CCDirector::sharedDirector()->setOpenGLView(view);
        // A 1000×600 design size shown on a 1024×600 frame.
        view->setDesignResolutionSize(1000, 600, kResolutionNoBorder);
        m_picture = writePicture(76, 127);
        ASSERT_FALSE(m_picture.empty());
    }
    void TearDown() override {
        std::remove(m_picture.c_str());
        rmdir(m_picture.substr(0, m_picture.rfind('/')).c_str());
    }
    void stepFrames(int count) {
        for (int i = 0; i < count; ++i) CCDirector::sharedDirector()->mainLoopWithDelta(1.0f / 60);
    }
    std::string m_picture;
};

TEST_F(NoVideo, SceneRunsUpdatesWithoutDrawing) {
    CountedLayer* layer = new CountedLayer(m_picture);
    CCDirector::sharedDirector()->runWithScene(EngineHarness::sceneWith(layer));
    stepFrames(3);
    EXPECT_FALSE(CCEGLView::sharedOpenGLView()->isOpenGLReady());
    EXPECT_EQ(layer->updates, 3);
}

TEST_F(NoVideo, SpritesKnowTheirPictureSize) {
    CCSprite* sprite = CCSprite::create(m_picture.c_str());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), CCSize(76, 127));
    sprite->setScale(0.5f);
    // Halving the scale halves the bounding box: 76×127 becomes 38×63.5. The texture name stays 0
    // because no GL texture is ever created.
    EXPECT_EQ(sprite->boundingBox().size, CCSize(38, 63.5f));
    EXPECT_EQ(sprite->getTexture()->getName(), 0u);
}

TEST_F(NoVideo, PicturesOfMoreThan8192PxASideAreRefused) {
    EXPECT_EQ(CCImage::largestSide(), 8192);
    const std::string folder = m_picture.substr(0, m_picture.rfind('/'));
    const std::string path = folder + "/wide.png";
    for (uint32_t width : {8192u, 8193u}) {
        // Only a PNG header claiming the given width, so both sizes fail to load. Only the
        // 8193-pixel width must fail for being too large.
        std::ofstream(path, std::ios::binary) << ztk_test::PngHeaderClaiming(width, 16);
        CCImage image;
        EXPECT_FALSE(image.initWithImageFile(path.c_str()));
        const bool refused =
            image.failureReason().find("larger than the 8192 px") != std::string::npos;
        EXPECT_EQ(refused, width > 8192) << image.failureReason();
    }
    std::remove(path.c_str());
}

TEST_F(NoVideo, ReplaceSceneFreesTheOldSceneAndItsChildren) {
    CCDirector* director = CCDirector::sharedDirector();
    director->runWithScene(EngineHarness::sceneWith(new CountedLayer(m_picture)));
    stepFrames(2);
    EXPECT_EQ(g_liveNodes, 6);
    for (int i = 0; i < 4; ++i) {
        // The count becomes 6 + 1 = 7: the new layer exists but has not entered yet, so it has no
        // sprites. One frame later the old layer and its five sprites are gone (−6) and the new
        // layer has entered (+5), which brings the count back to 6.
        director->replaceScene(EngineHarness::sceneWith(new CountedLayer(m_picture)));
        EXPECT_EQ(g_liveNodes, 7);
        stepFrames(1);
        EXPECT_EQ(g_liveNodes, 6);
    }
    // Removing the children leaves nothing behind either; LeakSanitizer
    // checks the rest when the process ends.
    director->getRunningScene()->removeAllChildren();
    EXPECT_EQ(g_liveNodes, 0);
    // Releases the cached picture texture before the process ends and LeakSanitizer runs its
    // check.
    CCTextureCache::purgeSharedTextureCache();
}

}  // namespace

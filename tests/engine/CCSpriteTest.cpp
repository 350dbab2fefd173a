/*
 * Checks how single CCSprites draw: z order and order of adding, reordering, hiding, texture
 * rectangles and flips, tint, opacity and blending. It also checks how sprites are built from
 * picture files, including late upload and missing files. The LayerTest fixture supplies m_layer,
 * and addSolid puts a 100x100 solid-colour sprite on it at a given position and z. Each test steps
 * a frame before reading pixels back.
 */
#include <SDL_video.h>
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "cocos2d.h"

using namespace cocos2d;
using ztk_test::ColorNear;
using ztk_test::EngineHarness;
using namespace ztk_test::colors;

namespace {

class CCSpriteTest : public ztk_test::LayerTest {
  protected:
    CCSprite* addSolid(ccColor4B color, CCPoint position, int z) {
        CCSprite* sprite =
            CCSprite::createWithTexture(EngineHarness::solidTexture(100, 100, color));
        sprite->setPosition(position);
        m_layer->addChild(sprite, z);
        return sprite;
    }
};

TEST_F(CCSpriteTest, DrawsByZThenByArrival) {
    // Three overlapping squares: the z-1 square was added first but lies on
    // top; of the two z-0 squares the later one lies above the earlier one.
    addSolid(kRed, ccp(500, 300), 1);
    addSolid(kGreen, ccp(560, 300), 0);
    addSolid(kBlue, ccp(640, 300), 0);
    EngineHarness::stepFrame();
    // The squares span red 450–550, green 510–610 and blue 590–690. x 540 lies in red and green,
    // 580 in green only, 600 in green and blue, and 400 in none.
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(540, 300)), kRed));
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(580, 300)), kGreen));
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(600, 300)), kBlue));
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(400, 300)), kBlack));
}

TEST_F(CCSpriteTest, ReorderedChildMovesToItsNewPlace) {
    CCSprite* red = addSolid(kRed, ccp(500, 300), 0);
    addSolid(kGreen, ccp(500, 300), 0);
    EngineHarness::stepFrame();
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(500, 300)), kGreen));
    // Raising red from 0 to 2 after both are drawn must put it above green on the next frame.
    red->setZOrder(2);
    EngineHarness::stepFrame();
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(500, 300)), kRed));
}

TEST_F(CCSpriteTest, HiddenParentHidesItsChildren) {
    CCSprite* parent = addSolid(kRed, ccp(300, 300), 0);
    CCSprite* child = CCSprite::createWithTexture(EngineHarness::solidTexture(10, 10, kGreen));
    // In the parent's own coordinates, (50, 50) is the centre of its 100x100 square, so the child
    // lands on screen at (300, 300).
    child->setPosition(ccp(50, 50));
    parent->addChild(child);
    EngineHarness::stepFrame();
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(300, 300)), kGreen));
    parent->setVisible(false);
    EngineHarness::stepFrame();
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(300, 300)), kBlack));
}

TEST_F(CCSpriteTest, TextureRectangleCountsFromTheTopLeftAndFlipMirrors) {
    // A 2x2 picture: top row red, green; bottom row blue, black.
    const ccColor4B pixels[4] = {kRed, kGreen, kBlue, kBlack};
    CCImage image;
    image.initWithRawData(reinterpret_cast<const unsigned char*>(pixels), 2, 2);
    CCTexture2D* texture = new CCTexture2D();
    texture->initWithImage(&image);
    // Nearest-texel sampling keeps each texel a solid block when scaled 100 times, so the sampled
    // points see pure colours rather than blends.
    texture->setAliasTexParameters();
    texture->autorelease();

    CCSprite* topRow = CCSprite::createWithTexture(texture, CCRect(0, 0, 2, 1));
    topRow->setScale(100);
    topRow->setPosition(ccp(300, 300));
    m_layer->addChild(topRow);
    EngineHarness::stepFrame();
    EXPECT_EQ(topRow->getContentSize(), CCSize(2, 1));
    // Scaled 100 times, the 2x1 rectangle covers x 200–400 about (300, 300). x 260 lies in the
    // left texel (red) and 340 in the right (green).
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(260, 300)), kRed));
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(340, 300)), kGreen));

    topRow->setFlipX(true);
    EngineHarness::stepFrame();
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(260, 300)), kGreen));
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(340, 300)), kRed));

    // (0, 1, 1, 1) picks column 0 of the second row, which is blue. The sprite shrinks to 1x1,
    // 100x100 on screen.
    topRow->setTextureRect(CCRect(0, 1, 1, 1));
    topRow->setFlipX(false);
    EngineHarness::stepFrame();
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(300, 300)), kBlue));
}

TEST_F(CCSpriteTest, OpacityAndColourTintTheDrawing) {
    CCSprite* sprite = addSolid(ccc4(255, 255, 255, 255), ccp(500, 300), 0);
    sprite->setColor(ccc3(250, 60, 30));
    EngineHarness::stepFrame();
    // A white texture multiplied by the tint gives the tint itself.
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(500, 300)), ccc4(250, 60, 30, 255)));
    sprite->setColor(ccWHITE);
    sprite->setOpacity(128);
    EngineHarness::stepFrame();
    // White at opacity 128 drawn over black gives grey 128.
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(500, 300)), ccc4(128, 128, 128, 255)));
}

TEST_F(CCSpriteTest, TranslucentPictureBlendsOverWhatLiesBelow) {
    addSolid(kBlue, ccp(500, 300), 0);
    addSolid(ccc4(255, 0, 0, 128), ccp(500, 300), 1);
    EngineHarness::stepFrame();
    // Red at alpha 128 over opaque blue gives red 255 * 128/255 = 128 and blue 255 * (1 - 128/255)
    // = 127.
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(500, 300)), ccc4(128, 0, 127, 255)));
}

TEST_F(CCSpriteTest, ParentOpacityDoesNotCascade) {
    CCSprite* parent = addSolid(kBlack, ccp(500, 300), 0);
    parent->setOpacity(180);
    CCSprite* child = CCSprite::createWithTexture(EngineHarness::solidTexture(10, 10, kGreen));
    child->setPosition(ccp(50, 50));
    parent->addChild(child);
    EngineHarness::stepFrame();
    // The child covers the parent's centre, so the pixel at (500, 300) comes from the child alone
    // and shows full green.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(500, 300)), kGreen));
}

TEST_F(CCSpriteTest, PictureFileGivesItsPixelSize) {
    std::string path = EngineHarness::writeSolidPNG("pic.png", 76, 127, kGreen);
    CCSprite* whole = CCSprite::create(path.c_str());
    ASSERT_NE(whole, nullptr);
    // The content size is the PNG's pixel size, and the anchor defaults to the centre.
    EXPECT_EQ(whole->getContentSize(), CCSize(76, 127));
    EXPECT_EQ(whole->getAnchorPoint(), ccp(0.5f, 0.5f));
    CCSprite* cut = CCSprite::create(path.c_str(), CCRect(0, 0, 30, 40));
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->boundingBox().size, CCSize(30, 40));
    // One shared texture per picture.
    EXPECT_EQ(whole->getTexture(), cut->getTexture());
}

TEST_F(CCSpriteTest, PictureLoadedWithoutAContextIsUploadedWhenOneIsCurrent) {
    std::string path = EngineHarness::writeSolidPNG("late.png", 30, 20, kGreen);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    // Detaching the current context makes the next load run with no GL context. SDL_GL_MakeCurrent
    // returns 0 on success.
    ASSERT_EQ(SDL_GL_MakeCurrent(window, nullptr), 0);
    CCSprite* sprite = CCSprite::create(path.c_str());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), CCSize(30, 20));
    // With no context the picture is still read, so its size is known, but the texture name is
    // still 0.
    EXPECT_EQ(sprite->getTexture()->getName(), 0u);
    ASSERT_EQ(SDL_GL_MakeCurrent(window, context), 0);
    sprite->setPosition(ccp(500, 300));
    m_layer->addChild(sprite);
    EngineHarness::stepFrame();
    // With the context restored, drawing a frame gives the texture a name and the green pixels
    // appear.
    EXPECT_NE(sprite->getTexture()->getName(), 0u);
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(500, 300)), kGreen));
}

TEST_F(CCSpriteTest, MissingPictureGivesNullAndOneLineNamingIt) {
    testing::internal::CaptureStderr();
    CCSprite* sprite = CCSprite::create("img/no_such_picture.png");
    std::string output = testing::internal::GetCapturedStderr();
    EXPECT_EQ(sprite, nullptr);
    // The line names both the path as asked for and a fuller path under /app/native/Resources.
    EXPECT_NE(output.find("img/no_such_picture.png"), std::string::npos) << output;
    EXPECT_NE(output.find("/app/native/Resources/img/no_such_picture.png"), std::string::npos)
        << output;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_EQ(CCSprite::create("img/no_such_picture.png", CCRect(0, 0, 1, 1)), nullptr);
}

TEST_F(CCSpriteTest, InitWithFileOnALiveSpriteKeepsItsPlace) {
    std::string first = EngineHarness::writeSolidPNG("first.png", 20, 10, kRed);
    std::string second = EngineHarness::writeSolidPNG("second.png", 40, 30, kGreen);
    CCSprite* sprite = CCSprite::create(first.c_str());
    m_layer->addChild(sprite, 3, 999);
    sprite->setPosition(ccp(200, 100));
    sprite->setScale(2);
    sprite->setRotation(10);
    sprite->setOpacity(200);
    sprite->setAnchorPoint(ccp(0, 0));

    // Re-initialising from a second file keeps the parent, tag 999, z 3, position, scale, rotation
    // and opacity. It resets the anchor from (0, 0) to the centre and takes the new 40x30 size.
    ASSERT_TRUE(sprite->initWithFile(second.c_str(), CCRect(0, 0, 40, 30)));
    EXPECT_EQ(sprite->getParent(), m_layer);
    EXPECT_EQ(m_layer->getChildByTag(999), sprite);
    EXPECT_EQ(sprite->getZOrder(), 3);
    EXPECT_EQ(sprite->getPosition(), ccp(200, 100));
    EXPECT_EQ(sprite->getScale(), 2);
    EXPECT_EQ(sprite->getRotation(), 10);
    EXPECT_EQ(sprite->getOpacity(), 200);
    EXPECT_EQ(sprite->getAnchorPoint(), ccp(0.5f, 0.5f));
    EXPECT_EQ(sprite->getContentSize(), CCSize(40, 30));

    // The failure line is captured only to keep it out of the test output. A failed initWithFile
    // must leave the size as it was.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sprite->initWithFile("img/missing.png"));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(sprite->getContentSize(), CCSize(40, 30));
}

TEST_F(CCSpriteTest, EmptySpriteDrawsNothingAndTakesASizeFromItsRectangle) {
    CCSprite* sprite = CCSprite::create();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    // With no texture, setTextureRect still sets the content size. Anchored at its centre and
    // placed at (500, 300), the 1000x600 box starts at (0, 0).
    sprite->setTextureRect(CCRect(0, 0, 1000, 600));
    sprite->setPosition(ccp(500, 300));
    m_layer->addChild(sprite);
    EngineHarness::stepFrame();
    EXPECT_EQ(sprite->boundingBox(), CCRect(0, 0, 1000, 600));
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(500, 300)), kBlack));
}

}  // namespace

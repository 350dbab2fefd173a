/*
 * Checks drawing through a CCSpriteBatchNode. The fixture adds a batch to the layer over a 40x20
 * sheet holding a red and a blue 20x20 cell, with an initial capacity of 29. cell() adds a sprite
 * cut from one cell at a given position and z. Tests read back pixels and the batch's draw-call
 * count after one frame.
 */
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "cocos2d.h"

using namespace cocos2d;
using ztk_test::ColorNear;
using ztk_test::EngineHarness;
using namespace ztk_test::colors;

namespace {

// A sheet of two 20x20 cells: red at x 0, blue at x 20.
CCTexture2D* twoCellSheet() {
    return EngineHarness::patternTexture(40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
}

class CCSpriteBatchNodeTest : public ztk_test::LayerTest {
  protected:
    void SetUp() override {
        LayerTest::SetUp();
        m_batch = CCSpriteBatchNode::createWithTexture(twoCellSheet(), 29);
        m_layer->addChild(m_batch);
    }

    CCSprite* cell(bool blue, CCPoint position, int z = 0) {
        CCSprite* sprite = CCSprite::create();
        sprite->initWithTexture(m_batch->getTexture(), CCRect(blue ? 20 : 0, 0, 20, 20));
        sprite->setPosition(position);
        m_batch->addChild(sprite, z);
        return sprite;
    }

    CCSpriteBatchNode* m_batch = nullptr;
};

}  // namespace

TEST_F(CCSpriteBatchNodeTest, ChildrenBeyondTheCapacityAreDrawnInOneCall) {
    // Centres 24 apart with 20-wide cells leave 4-pixel gaps. Cell 0 spans x 10–30 and cell 1
    // (odd, so blue) spans 34–54, which leaves x 32 as background.
    for (int i = 0; i < 40; ++i) cell(i % 2 == 1, ccp(20 + 24 * i, 100));
    EngineHarness::stepFrame();
    EXPECT_EQ(m_batch->getLastDrawCalls(), 1u);
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(20, 100)), kRed));
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(44, 100)), kBlue));
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(20 + 24 * 39, 100)), kBlue));
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(32, 100)), kBlack));  // gap
}

TEST_F(CCSpriteBatchNodeTest, ChildrenFollowZOrderVisibilityAndTheBatchPosition) {
    cell(true, ccp(100, 100), 2);
    cell(false, ccp(110, 100), 1);  // added later, yet below
    CCSprite* hidden = cell(false, ccp(300, 100), 3);
    hidden->setVisible(false);
    m_batch->setPosition(ccp(50, 20));
    EngineHarness::stepFrame();
    // The batch offset (50, 20) moves blue from x 90–110 to 140–160 and red from 100–120 to
    // 150–170. At x 155 both overlap and the z-2 blue wins by z. At 168 only red is present, and
    // 350 is where the hidden sprite would be.
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(155, 120)), kBlue));
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(168, 120)), kRed));
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(350, 120)), kBlack));
}

TEST_F(CCSpriteBatchNodeTest, ScaleRotationOpacityAndGrandchildrenApply) {
    CCSprite* big = cell(false, ccp(200, 300));
    big->setScale(3);
    big->setRotation(45);
    CCSprite* child = CCSprite::createWithTexture(m_batch->getTexture(), CCRect(20, 0, 20, 20));
    child->setPosition(ccp(10, 10));  // its parent's centre
    child->setOpacity(128);
    child->setScale(0.25f);  // 15 by 15 on screen
    big->addChild(child);
    EngineHarness::stepFrame();
    // Half-transparent blue over red, premultiplied.
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(200, 300)), {127, 0, 128, 255}, 3));
    // A corner of the unrotated square lies outside the rotated one.
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(200 + 28, 300 + 28)), kBlack));
    // Scaled to 60x60 and turned 45 degrees, the red square reaches 30√2 ≈ 42.4 along each axis,
    // so (240, 300) is red. The point (28, 28) from the centre lies 39.6 along the diagonal, where
    // the square ends at 30.
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(200 + 40, 300)), kRed));
    EXPECT_EQ(m_batch->getLastDrawCalls(), 1u);
}

TEST_F(CCSpriteBatchNodeTest, MissingPictureGivesNull) {
    EXPECT_EQ(CCSpriteBatchNode::create("img/no_such_picture.png", 29), nullptr);
}

/*
 * Checks how ElementManager moves one sprite sideways from a driving value passed to DoStep and,
 * when it has both a height table and a camera offset, sets the sprite's height from the ground.
 * The first step shows the sprite at its start x and keeps the value as reference. Later steps
 * move it left by the change divided by the factor. Leaving the range on either side puts it back
 * at its start. Only on that first step or on a wrap does it read the table, at the column given
 * by camera offset plus start x.
 */
#include <vector>

#include "CCSprite.h"
#include "ElementManager.h"
#include "EngineHarness.h"

using namespace cocos2d;

namespace {

class ElementManagerTest : public ztk_test::EngineTest {
  protected:
    // Each test gets a hidden 40 by 60 sprite at (7, 11). Its 60 px height adds 30 to a ground
    // height, and y 11 shows when no height was set. The sprite is retained here and released in
    // TearDown.
    void SetUp() override {
        ztk_test::EngineTest::SetUp();
        m_sprite = CCSprite::create();
        m_sprite->retain();
        m_sprite->setTextureRect(CCRect(0, 0, 40, 60));
        m_sprite->setPosition(ccp(7, 11));
        m_sprite->setVisible(false);
    }
    void TearDown() override { m_sprite->release(); }

    CCSprite* m_sprite = nullptr;
};

TEST_F(ElementManagerTest, FirstStepShowsTheSpriteAtItsStartAndTakesTheValueAsReference) {
    // Factor 2.5: a change of 10 in the value moves the sprite 10 / 2.5 = 4 px left, hence x 1496
    // at value 910.
    ElementManager sky(-200, 1500, 2.5f, &m_sprite, 0, nullptr, nullptr);
    sky.DoStep(900);
    EXPECT_TRUE(m_sprite->isVisible());
    EXPECT_FLOAT_EQ(1500, m_sprite->getPositionX());
    EXPECT_FLOAT_EQ(11, m_sprite->getPositionY());

    sky.DoStep(900);
    EXPECT_FLOAT_EQ(1500, m_sprite->getPositionX());
    sky.DoStep(910);
    EXPECT_FLOAT_EQ(1496, m_sprite->getPositionX());
    EXPECT_FLOAT_EQ(11, m_sprite->getPositionY());
}

TEST_F(ElementManagerTest, WrapsBackToItsStartFromEitherSideOfItsRange) {
    struct Case {
        float move;  // change of the driving value after the first step
        float expectedX;
    };
    // With factor 1 and start 1000, a move of 1200 lands exactly on -200, which still counts as
    // inside the range.
    const Case cases[] = {
        {1199, -199},  // still inside the left bound
        {1200, -200},  // on the left bound: still inside
        {1201, 1000},  // past the left bound: back at the start
        {-1, 1000},    // moving right past the start: back at the start
    };
    for (const Case& c : cases) {
        ElementManager tree(-200, 1000, 1, &m_sprite, 0, nullptr, nullptr);
        tree.DoStep(0);
        tree.DoStep(c.move);
        EXPECT_FLOAT_EQ(c.expectedX, m_sprite->getPositionX()) << "move " << c.move;
    }
}

// Ground decorations stand on the lowest ground within 20 columns either side.
TEST_F(ElementManagerTest, StandsOnTheLowestGroundNearItsTrackColumn) {
    struct Case {
        int cameraX;
        std::vector<std::pair<int, int>> dips;  // column, height
        float expectedGround;
        const char* what;
    };
    // The sprite's track column is cameraX + 100.
    const Case cases[] = {
        {400, {}, 300, "flat ground"},
        {400, {{480, 250}}, 250, "dip 20 columns left counts"},
        {400, {{479, 200}}, 300, "dip 21 columns left does not"},
        {400, {{519, 260}}, 260, "dip 19 columns right counts"},
        {400, {{520, 210}}, 300, "dip 20 columns right does not"},
        {-90, {{0, 100}, {10, 120}}, 120, "below column 20 only its own column"},
        {-100, {{0, 140}}, 140, "column 0 is in the table"},
        {-80, {{0, 90}}, 90, "from column 20 on the window is used"},
        {1880, {{1999, 50}}, 50, "window cut at the table's end"},
    };
    for (const Case& c : cases) {
        std::vector<int> heights(2000, 300);
        for (auto dip : c.dips) heights[dip.first] = dip.second;
        int cameraX = c.cameraX;
        ElementManager tree(-500, 100, 1, &m_sprite, -20, &heights, &cameraX);
        tree.DoStep(0);
        // Expected y is the lowest ground plus half the 60 px sprite plus the -20 offset, e.g. 300
        // + 30 - 20 = 310.
        EXPECT_FLOAT_EQ(c.expectedGround + 30 - 20, m_sprite->getPositionY()) << c.what;
    }
}

TEST_F(ElementManagerTest, KeepsItsHeightWhereItsColumnLiesOutsideTheTable) {
    std::vector<int> heights(1000, 300);
    int cameraX = 0;
    ElementManager tree(-500, 100, 1, &m_sprite, -20, &heights, &cameraX);
    tree.DoStep(0);
    ASSERT_FLOAT_EQ(310, m_sprite->getPositionY());

    // Camera -101 gives column -1 and camera 900 gives column 1000, one past the table's end; both
    // keep the height read earlier.
    for (int offset : {-101, 900}) {
        heights.assign(1000, 100);
        cameraX = offset;
        tree.DoStep(700);  // past the left bound: wraps and looks at the table
        tree.DoStep(0);
        EXPECT_FLOAT_EQ(100, m_sprite->getPositionX());
        EXPECT_FLOAT_EQ(310, m_sprite->getPositionY()) << "offset " << offset;
    }
}

TEST_F(ElementManagerTest, TakesANewHeightOnlyWhenItWraps) {
    std::vector<int> heights(3000, 300);
    int cameraX = 0;
    ElementManager tree(-500, 100, 1, &m_sprite, -20, &heights, &cameraX);
    tree.DoStep(0);
    heights.assign(3000, 200);
    tree.DoStep(0);  // resting on its start is no wrap
    EXPECT_FLOAT_EQ(310, m_sprite->getPositionY());
    cameraX = 300;
    // 100 - 300 = -200 sits on the left bound, so there is no wrap, and the height stays 310
    // although the table now holds 200.
    tree.DoStep(300);
    EXPECT_FLOAT_EQ(-200, m_sprite->getPositionX());
    EXPECT_FLOAT_EQ(310, m_sprite->getPositionY());
    cameraX = 601;
    // 100 - 601 = -501 passes -500, so the sprite wraps to 100 and reads column 701, giving 200 +
    // 30 - 20 = 210.
    tree.DoStep(601);
    EXPECT_FLOAT_EQ(100, m_sprite->getPositionX());
    EXPECT_FLOAT_EQ(210, m_sprite->getPositionY());
}

TEST_F(ElementManagerTest, NeedsBothTableAndOffsetToTouchTheHeight) {
    std::vector<int> heights(3000, 300);
    int cameraX = 0;
    ElementManager tableOnly(-500, 100, 1, &m_sprite, -20, &heights, nullptr);
    tableOnly.DoStep(0);
    tableOnly.DoStep(700);
    // With only one of table and offset, the sprite keeps its own y of 11 even across a wrap.
    EXPECT_FLOAT_EQ(11, m_sprite->getPositionY());
    ElementManager offsetOnly(-500, 100, 1, &m_sprite, -20, nullptr, &cameraX);
    offsetOnly.DoStep(0);
    offsetOnly.DoStep(700);
    EXPECT_FLOAT_EQ(11, m_sprite->getPositionY());
}

}  // namespace

#include "BoxKinds.h"

using namespace cocos2d;

namespace {

using box_test::BoxKind;
using box_test::MessageBoxTest;
using ztk_test::EngineHarness;

// For a person to look at: box_<kind>.png in the build folder, each box over
// a screen of stripes, so its dimmed surround shows.
TEST_F(MessageBoxTest, EveryKindIsDrawnIntoAPictureOfItsOwn) {
    CCSprite* screen =
        CCSprite::createWithTexture(EngineHarness::patternTexture(1000, 600, [](int x, int) {
            return (x / 50) % 2 ? ccc4(200, 170, 90, 255) : ccc4(90, 150, 60, 255);
        }));
    screen->setPosition(CCPoint(500, 300));
    m_owner->addChild(screen);
    for (const BoxKind& kind : box_test::AllKinds()) {
        FreshHub();
        ZTKMessageBox* box = Open(kind.build);
        EngineHarness::stepFrame();
        EXPECT_TRUE(EngineHarness::savePNG("box_" + kind.name + ".png")) << kind.name;
        m_owner->removeChild(box, true);
    }
}

}  // namespace

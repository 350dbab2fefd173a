// The touch pedals: their zones and halves, several fingers, the touch that
// holds a pedal, the press animation.
#include <SDL.h>

#include <cmath>
#include <vector>

#include "CCEGLView.h"
#include "RaceSceneTest.h"
#include "SDLEvents.h"
#include "platform/SDLEventPump.h"

using namespace cocos2d;
using namespace race_test;

namespace {

// Each test begins with the race already started; Brake and Gas read the scene's two pressed flags
// directly, so a check can follow an injected touch at once.
class PedalsTest : public RaceSceneTest {
  protected:
    void SetUp() override {
        RaceSceneTest::SetUp();
        Start();
    }
    bool Brake() { return m_scene->m_brakePressed; }
    bool Gas() { return m_scene->m_gasPressed; }
    // Whether a pedal's picture shows it pressed: squashed, its animation
    // under way or done; at rest it stands at home, unscaled, still.
    static ::testing::AssertionResult PictureShows(bool pressed, CCSprite* pedal,
                                                   const CCPoint& home) {
        // At rest needs all four at once: the position equal to home, both scales exactly 1 and no
        // running action. A picture half way back, or one with a leftover action, fails.
        const bool atRest = home.equals(pedal->getPosition()) && pedal->getScaleX() == 1 &&
                            pedal->getScaleY() == 1 && pedal->numberOfRunningActions() == 0;
        // Pressed is judged only by the horizontal squash, so any frame after the first squash
        // counts, including the finished press, whatever the position.
        const bool squashed = pedal->getScaleX() > 1;
        if (pressed ? squashed : atRest) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "scale " << pedal->getScaleX() << " at " << pedal->getPositionX() << ", "
               << pedal->getPositionY() << " (home " << home.x << ", " << home.y << ")";
    }
    // The back wheel's spin after one frame, from a car standing still.
    float BackWheelSpinAfterAFrame() {
        // One step of the physics, so the spin reflects only the pedal flags set during that
        // frame; the caller compares a frame without gas against one with it.
        EngineHarness::stepFrame();
        return car()->GetBackWheelAngularVelocity();
    }
};

TEST_F(PedalsTest, ATouchPressesThePedalWhoseZoneHoldsIt) {
    struct Case {
        CCPoint at;
        bool brake, gas;
    };
    // The corners probe the zone edges from the scene's rects: the brake zone runs x 75 to 450 and
    // y 25 to 500, the gas zone x 550 to 925. So (75, 25) and (450, 500) press, while (74, 300),
    // (549, 300), (926, 300), y 10 and y 510 press nothing, and edges count as inside.
    const Case cases[] = {
        {ccp(300, 300), true, false}, {ccp(700, 300), false, true},  {ccp(460, 300), false, false},
        {ccp(300, 10), false, false}, {ccp(300, 510), false, false}, {ccp(75, 25), true, false},
        {ccp(450, 500), true, false}, {ccp(74, 300), false, false},  {ccp(550, 25), false, true},
        {ccp(925, 500), false, true}, {ccp(549, 300), false, false}, {ccp(926, 300), false, false},
    };
    // Touch id 0 is reused, and each touch ends before the next begins, so only one finger is ever
    // down per case.
    for (const Case& c : cases) {
        EngineHarness::touchBegin(0, c.at);
        EXPECT_EQ(c.brake, Brake()) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(c.gas, Gas()) << c.at.x << ", " << c.at.y;
        EngineHarness::touchEnd(0, c.at);
        EXPECT_FALSE(Brake() || Gas()) << "released where it was pressed";
    }
}

TEST_F(PedalsTest, APedalIsLetGoByAMoveOutOfItsZoneOnItsOwnHalfOrByItsOwnTouch) {
    // The brake's own touch moving to x 600, on the right half, lets the brake go even though it
    // never crossed a zone edge on its own half.
    EngineHarness::touchBegin(0, kBrakePoint);
    EngineHarness::touchMove(0, ccp(600, 300));
    EXPECT_FALSE(Brake()) << "its own touch moved onto the other half";
    EngineHarness::touchEnd(0, ccp(600, 300));

    EngineHarness::touchBegin(0, kBrakePoint);
    // Touch 1 starts at x 960, beyond the gas zone's right edge at 925, and stays on the right
    // half, so it presses nothing and must not disturb the brake.
    EngineHarness::touchBegin(1, ccp(960, 300));
    EngineHarness::touchMove(1, ccp(980, 300));
    EXPECT_TRUE(Brake()) << "another touch moved on the other half";
    EngineHarness::touchEnd(1, ccp(980, 300));
    EngineHarness::touchEnd(0, kBrakePoint);

    // Each point lies on the left half but outside the brake zone: x 30 is left of 75, x 470 is
    // past 450, y 10 is under 25 and y 550 is over 500.
    for (const CCPoint& out : {ccp(30, 300), ccp(470, 300), ccp(300, 10), ccp(300, 550)}) {
        EngineHarness::touchBegin(0, kBrakePoint);
        ASSERT_TRUE(Brake());
        EngineHarness::touchMove(0, ccp(300, 200));
        EXPECT_TRUE(Brake()) << "a move within the zone";
        EngineHarness::touchMove(0, out);
        EXPECT_FALSE(Brake()) << out.x << ", " << out.y;
        EngineHarness::touchEnd(0, out);
    }

    EngineHarness::touchBegin(0, kGasPoint);
    // x 980 is on the gas's own half but past its zone, so this releases the gas the same way.
    EngineHarness::touchMove(0, ccp(980, 300));
    EXPECT_FALSE(Gas());
}

TEST_F(PedalsTest, AnyFingerMovingOutOfTheZoneOnItsHalfLetsThePedalGo) {
    EngineHarness::touchBegin(0, kBrakePoint);
    // Both fingers sit inside the brake zone; the second one leaving it releases the pedal while
    // the first is still down.
    EngineHarness::touchBegin(1, ccp(200, 200));
    EXPECT_TRUE(Brake());
    EngineHarness::touchMove(1, ccp(30, 200));
    EXPECT_FALSE(Brake()) << "a second finger slid out of the zone";
}

TEST_F(PedalsTest, TwoFingersComingDownTogetherPressBothPedals) {
    // handleTouchesBegin takes frame coordinates, so the design points are converted first, unlike
    // the harness helpers that take design points.
    const CCPoint points[] = {
        CCEGLView::sharedOpenGLView()->designToFrame(kBrakePoint),
        CCEGLView::sharedOpenGLView()->designToFrame(kGasPoint),
    };
    const int ids[] = {0, 1};
    const float xs[] = {points[0].x, points[1].x}, ys[] = {points[0].y, points[1].y};
    // A single call with a count of 2 delivers both touches in one batch, which is the case under
    // test.
    CCEGLView::sharedOpenGLView()->handleTouchesBegin(2, ids, xs, ys);
    EXPECT_TRUE(Brake());
    EXPECT_TRUE(Gas());
    // Ending only touch 1 must leave the brake, held by touch 0, pressed.
    EngineHarness::touchEnd(1, kGasPoint);
    EXPECT_TRUE(Brake());
    EXPECT_FALSE(Gas());
}

TEST_F(PedalsTest, APressSinksAndSquashesThePedalUntilItsRelease) {
    CCSprite* pedal = m_scene->m_gasPedal;
    const CCPoint home = m_scene->m_gasHome;
    EngineHarness::touchBegin(0, kGasPoint);
    // Three frames in, the press animation is under way, so it is squashed and lower but not yet
    // done.
    EngineHarness::stepFrames(3);
    const float midScaleX = pedal->getScaleX();
    EXPECT_GT(midScaleX, 1.0f);
    EXPECT_LT(pedal->getPositionY(), home.y);

    m_scene->GasDown();
    EngineHarness::stepFrames(1);
    // GE rather than EQ: the scale may keep growing, but it must not have dropped back to 1 as it
    // would if the animation restarted.
    EXPECT_GE(pedal->getScaleX(), midScaleX) << "a second press does not start it again";

    // 0.16 s in all.
    EngineHarness::stepFrames(7);
    // 11 frames after the touch, the x scale ends at 1.02 to the fourth power (about 1.0824) and
    // the y scale at 0.98 to the fourth (about 0.9224), and the pedal sinks to 92% of its home
    // height with x unchanged.
    EXPECT_NEAR(std::pow(1.02f, 4), pedal->getScaleX(), 1e-5);
    EXPECT_NEAR(std::pow(0.98f, 4), pedal->getScaleY(), 1e-5);
    EXPECT_FLOAT_EQ(home.x, pedal->getPositionX());
    EXPECT_NEAR(0.92f * home.y, pedal->getPositionY(), 1e-4);
    EngineHarness::stepFrames(30);
    EXPECT_NEAR(0.92f * home.y, pedal->getPositionY(), 1e-4) << "it stays down";

    EngineHarness::touchEnd(0, kGasPoint);
    // The release restores the picture without any further frame.
    EXPECT_TRUE(home.equals(pedal->getPosition()));
    EXPECT_FLOAT_EQ(1, pedal->getScaleX());
    EXPECT_FLOAT_EQ(1, pedal->getScaleY());

    // A release during the animation stops it at once.
    EngineHarness::touchBegin(0, kGasPoint);
    EngineHarness::stepFrames(2);
    EngineHarness::touchEnd(0, kGasPoint);
    // Ten more frames would finish a running animation, so an exact home position and no action
    // left show it was stopped, not merely overtaken.
    EngineHarness::stepFrames(10);
    EXPECT_TRUE(home.equals(pedal->getPosition()));
    EXPECT_FLOAT_EQ(1, pedal->getScaleY());
    EXPECT_EQ(0u, pedal->numberOfRunningActions());
}

// One scripted touch report: its kind, the touch id and the point in design coordinates.
struct TouchStep {
    enum Kind { kBegin, kMove, kEnd, kCancel } kind;
    int id;
    CCPoint at;
};

// A named script of touch steps and the pedal flags expected once it has run.
struct HeldCase {
    const char* name;
    std::vector<TouchStep> steps;
    bool brake, gas;
};

// The touch that pressed a pedal lets it go wherever it lifts, is cancelled or
// leaves the zone; other touches release it only as they always did.
TEST_F(PedalsTest, APedalsOwnTouchLetsItGoWhereverThatTouchLeavesIt) {
    using Step = TouchStep;
    // middleStrip at x 500 falls between the zones (450 to 550), aboveGasZone at y 540 is over the
    // gas zone's top at 500 yet inside the right half, and inGasZone lies inside the gas zone.
    const CCPoint middleStrip(500, 300), aboveGasZone(700, 540), inGasZone(750, 250);
    const HeldCase cases[] = {
        {"the gas touch's next report lies on the left half",
         {{Step::kBegin, 0, kGasPoint}, {Step::kMove, 0, kBrakePoint}},
         false,
         false},
        {"the brake touch lifts on the right half without a move",
         {{Step::kBegin, 0, kBrakePoint}, {Step::kEnd, 0, kGasPoint}},
         false,
         false},
        {"the gas touch lifts above its zone, under the top bar",
         {{Step::kBegin, 0, kGasPoint}, {Step::kEnd, 0, aboveGasZone}},
         false,
         false},
        {"the brake touch is cancelled",
         {{Step::kBegin, 0, kBrakePoint}, {Step::kCancel, 0, kBrakePoint}},
         false,
         false},
        {"both held, the brake's finger slides into the gas zone",
         {{Step::kBegin, 0, kBrakePoint},
          {Step::kBegin, 1, kGasPoint},
          {Step::kMove, 0, inGasZone}},
         false,
         true},
        {"the gas held, a second finger taps the strip in the middle",
         {{Step::kBegin, 0, kGasPoint},
          {Step::kBegin, 1, middleStrip},
          {Step::kEnd, 1, middleStrip}},
         false,
         true},
    };
    for (const HeldCase& c : cases) {
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case Step::kBegin:
                    // Three frames after each press, so every release in the cases happens
                    // mid-animation and PictureShows also tests that the picture is reset then.
                    EngineHarness::touchBegin(step.id, step.at);
                    // The press animation under way.
                    Frames(3);
                    break;
                case Step::kMove:
                    EngineHarness::touchMove(step.id, step.at);
                    break;
                case Step::kEnd:
                    EngineHarness::touchEnd(step.id, step.at);
                    break;
                case Step::kCancel:
                    EngineHarness::touchCancel(step.id, step.at);
                    break;
            }
        }
        EXPECT_EQ(c.brake, Brake()) << c.name;
        EXPECT_EQ(c.gas, Gas()) << c.name;
        EXPECT_TRUE(PictureShows(c.brake, m_scene->m_brakePedal, m_scene->m_brakeHome)) << c.name;
        EXPECT_TRUE(PictureShows(c.gas, m_scene->m_gasPedal, m_scene->m_gasHome)) << c.name;

        // Clean-up between cases: both ids are lifted in the dead strip, then both pedals are
        // forced up, so the next script starts with nothing held whatever this one left.
        for (int id : {0, 1}) EngineHarness::touchEnd(id, middleStrip);
        m_scene->BrakeUp();
        m_scene->GasUp();
    }
}

// A quick flick of the mouse, through SDL's own queue as the window delivers
// it: one report carries the button from the gas zone over the middle.
TEST_F(PedalsTest, AMouseFlickFromTheGasToTheBrakeHalfLetsTheGasGoAtOnce) {
    // 120 frames let the car settle with its wheels on the ground, so both spin readings start
    // from a car at rest.
    Frames(120);
    ASSERT_TRUE(car()->IsGroundAndWheelContact());
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    const CCPoint gas = view->designToFrame(kGasPoint);
    const CCPoint brakeHalf = view->designToFrame(ccp(300, 300));
    // Each event goes into SDL's queue and is then drained through the pump, as a real window's
    // report would arrive; the deadline is one second past the current tick count.
    auto deliver = [](SDL_Event event) {
        SDL_PushEvent(&event);
        SDLEventPump::shared()->drain(1, SDL_GetTicks64() + 1000);
    };

    deliver(ztk_test::mouseButton(SDL_MOUSEBUTTONDOWN, gas.x, gas.y));
    ASSERT_TRUE(Gas());
    // A single motion report jumps from the gas zone to x 300 on the left half, with no report in
    // between.
    deliver(ztk_test::mouseMotion(brakeHalf.x, brakeHalf.y));
    EXPECT_FALSE(Gas());
    EXPECT_FALSE(Brake()) << "sliding into a zone presses nothing";
    EXPECT_TRUE(PictureShows(false, m_scene->m_gasPedal, m_scene->m_gasHome));
    // The spin is measured on the frame right after the flick, with the gas already let go.
    const float released = BackWheelSpinAfterAFrame();
    deliver(ztk_test::mouseButton(SDL_MOUSEBUTTONUP, brakeHalf.x, brakeHalf.y));
    EXPECT_FALSE(Gas());

    // One frame of gas from a standing car, for scale.
    deliver(ztk_test::mouseButton(SDL_MOUSEBUTTONDOWN, gas.x, gas.y));
    ASSERT_TRUE(Gas());
    const float pushed = BackWheelSpinAfterAFrame();
    // The released frame must spin the wheel less than a tenth as much as a frame of gas, so the
    // release took effect before that frame's physics step.
    EXPECT_LT(std::fabs(released), 0.1f * std::fabs(pushed)) << "no push on the next frame";
    deliver(ztk_test::mouseButton(SDL_MOUSEBUTTONUP, gas.x, gas.y));
}

}  // namespace

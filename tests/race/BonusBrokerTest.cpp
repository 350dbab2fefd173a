// The stunt counter fed with rotations, on a real run whose car tells it when
// both wheels are off the road.

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

#include "BonusBroker.h"
#include "RaceRun.h"

using ztk_test::RaceRunTest;

namespace {

class BonusBrokerTest : public RaceRunTest {
  protected:
    void SetUp() override {
        RaceRunTest::SetUp();
        StartRun();
        for (int i = 0; i < 120; ++i) PhysicsFrame();
        ASSERT_TRUE(car()->IsGroundAndWheelContact());
    }

    void Feed(const std::vector<float>& rotations) {
        for (float rotation : rotations) m_broker.DoStep(rotation);
    }

    // Raises the resting car by dy metres and lets it drop, stepping the broker
    // every frame. Returns the air time taken each frame; airborneFrames counts
    // the frames before the first with a wheel on the road.
    std::vector<float> DropFrom(float dy, int& airborneFrames) {
        for (b2Body* body = world()->GetBodyList(); body; body = body->GetNext()) {
            if (body->GetType() != b2_dynamicBody) continue;
            body->SetTransform(body->GetPosition() + b2Vec2(0, dy), body->GetAngle());
            body->SetLinearVelocity(b2Vec2(0, 0));
            body->SetAngularVelocity(0);
        }
        std::vector<float> taken;
        airborneFrames = -1;
        for (int i = 0; i < 240; ++i) {
            PhysicsFrame();
            m_broker.DoStep(0);
            if (airborneFrames < 0 && car()->IsGroundAndWheelContact()) airborneFrames = i;
            taken.push_back(m_broker.GetAirTime());
        }
        return taken;
    }

    // Holds the resting car 10 m above the road for the given frames, stepping
    // the broker each frame, then sets it back down. The air time taken on
    // the landing frame.
    float AirTimeOfFlight(int frames) {
        std::vector<std::pair<b2Body*, b2Transform>> resting;
        for (b2Body* body = world()->GetBodyList(); body; body = body->GetNext())
            if (body->GetType() == b2_dynamicBody) resting.push_back({body, body->GetTransform()});
        auto place = [&](float dy) {
            for (const auto& [body, pose] : resting) {
                body->SetTransform(pose.p + b2Vec2(0, dy), pose.q.GetAngle());
                body->SetLinearVelocity(b2Vec2(0, 0));
                body->SetAngularVelocity(0);
            }
        };
        for (int i = 0; i < frames; ++i) {
            place(10);
            PhysicsFrame();
            m_broker.DoStep(0);
            EXPECT_FALSE(car()->IsGroundAndWheelContact()) << "frame " << i;
        }
        place(0);
        PhysicsFrame();
        m_broker.DoStep(0);
        EXPECT_TRUE(car()->IsGroundAndWheelContact());
        return m_broker.GetAirTime();
    }

    BonusBroker m_broker;
};

}  // namespace

TEST_F(BonusBrokerTest, AWholeTurnFromTheReferenceCountsAndBecomesTheNewReference) {
    Feed({0, 90, 200, 359.9f});
    EXPECT_EQ(m_broker.GetFlipCount(), 0);
    Feed({360});
    EXPECT_EQ(m_broker.GetAbsDAngle(), 0);
    Feed({500, 719});
    EXPECT_EQ(m_broker.GetAbsDAngle(), 359);
    EXPECT_EQ(m_broker.GetFlipCount(), 1);
    Feed({725});
    EXPECT_EQ(m_broker.GetFlipCount(), 1);
    EXPECT_EQ(m_broker.GetBackFlipCount(), 0);
    EXPECT_EQ(m_broker.GetFlipCount(), 0) << "taken counts are forgotten";
}

TEST_F(BonusBrokerTest, TurnsBetweenTwoStepsCountAtOnceAndTheOvershootIsDropped) {
    struct Case {
        float rotation;
        int flips, backFlips;
        float dAngle;
    };
    const Case cases[] = {{725, 2, 0, 5}, {-725, 0, 2, -5}, {1080, 3, 0, 0}, {-359, 0, 0, -359}};
    for (const Case& c : cases) {
        BonusBroker broker;
        broker.DoStep(c.rotation);
        EXPECT_EQ(broker.GetFlipCount(), c.flips) << c.rotation;
        EXPECT_EQ(broker.GetBackFlipCount(), c.backFlips) << c.rotation;
        EXPECT_FLOAT_EQ(broker.GetAbsDAngle(), std::fabs(c.dAngle)) << c.rotation;
    }
    // 725 counted two turns and became the reference: 5 more degrees are not a third.
    BonusBroker broker;
    broker.DoStep(725);
    broker.DoStep(1085);
    EXPECT_EQ(broker.GetFlipCount(), 3);
}

// The count as it once was made, one turn at a time: exact as long as the
// angle is small enough for every step to be.
struct TurnByTurn {
    int flips = 0, backFlips = 0;
    float dAngle;
    explicit TurnByTurn(float d) : dAngle(d) {
        while (dAngle <= -360) {
            dAngle += 360;
            ++backFlips;
        }
        while (dAngle >= 360) {
            dAngle -= 360;
            ++flips;
        }
    }
};

TEST_F(BonusBrokerTest, WholeTurnsCountAsTheyDidOneAtATime) {
    std::vector<float> turns = {0, 90, 359.9f, 360, 360.1f, 719.99f, 720, 1080.5f, 123456.7f};
    // Each side of whole turns, by the smallest step a float takes there.
    for (float turn = 360; turn < 1e8f; turn *= 7) {
        turns.insert(turns.end(), {std::nextafter(turn, 0.0f), turn, std::nextafter(turn, 1e9f)});
    }
    for (float magnitude : turns) {
        for (float d : {magnitude, -magnitude}) {
            const float reference = 725;  // counted at once: the reference moves there
            BonusBroker broker;
            broker.DoStep(reference);
            broker.GetFlipCount();
            const float rotation = reference + d;
            broker.DoStep(rotation);
            const TurnByTurn want(rotation - reference);
            EXPECT_EQ(broker.GetFlipCount(), want.flips) << d;
            EXPECT_EQ(broker.GetBackFlipCount(), want.backFlips) << d;
            EXPECT_EQ(broker.GetAbsDAngle(), std::fabs(want.dAngle)) << d;
        }
    }
}

TEST_F(BonusBrokerTest, AnAngleOfAnySizeIsCountedAtOnceAndOneNotFiniteCountsNothing) {
    BonusBroker broker;
    broker.DoStep(1.5e11f);  // 149999992832 as a float
    EXPECT_EQ(broker.GetFlipCount(), 416666646);
    EXPECT_EQ(broker.GetAbsDAngle(), 272);

    BonusBroker edge;
    edge.DoStep(FLT_MAX);
    edge.DoStep(0);
    EXPECT_EQ(edge.GetFlipCount(), INT_MAX) << "held at the count's limit";
    EXPECT_EQ(edge.GetBackFlipCount(), INT_MAX);
    edge.DoStep(FLT_MAX);
    edge.DoStep(0);
    edge.DoStep(FLT_MAX);
    EXPECT_EQ(edge.GetFlipCount(), INT_MAX) << "and there as they add up";

    BonusBroker lost;
    lost.DoStep(100);
    for (float rotation : {NAN, INFINITY, -INFINITY}) {
        lost.DoStep(rotation);
        EXPECT_EQ(lost.GetFlipCount(), 0) << rotation;
        EXPECT_EQ(lost.GetBackFlipCount(), 0) << rotation;
        EXPECT_EQ(lost.GetAbsDAngle(), 100) << rotation;
    }
    lost.DoStep(460);
    EXPECT_EQ(lost.GetFlipCount(), 1) << "counted from the reference of before";
    EXPECT_EQ(lost.GetAbsDAngle(), 100);
}

TEST_F(BonusBrokerTest, RockingWithinATurnCountsNothing) {
    Feed({300, -300, 300, -359, 359});
    EXPECT_EQ(m_broker.GetFlipCount(), 0);
    EXPECT_EQ(m_broker.GetBackFlipCount(), 0);
    EXPECT_FLOAT_EQ(m_broker.GetAbsDAngle(), 359);
}

TEST_F(BonusBrokerTest, TakingOneCountLeavesTheOtherAndResetClearsBoth) {
    Feed({-360, 0});
    EXPECT_EQ(m_broker.GetFlipCount(), 1);
    EXPECT_EQ(m_broker.GetBackFlipCount(), 1);
    Feed({-360, 0});
    EXPECT_EQ(m_broker.GetBackFlipCount(), 1);
    EXPECT_EQ(m_broker.GetFlipCount(), 1);
    Feed({360, 0});
    m_broker.ResetFlips();
    EXPECT_EQ(m_broker.GetFlipCount(), 0);
    EXPECT_EQ(m_broker.GetBackFlipCount(), 0);
}

TEST_F(BonusBrokerTest, ALongJumpIsPaidOnceAfterLandingAndNothingDuringIt) {
    int airborne = 0;
    const std::vector<float> taken = DropFrom(16, airborne);
    ASSERT_GT(airborne, 60);
    float paid = 0;
    int paidFrame = -1;
    for (size_t i = 0; i < taken.size(); ++i) {
        if (taken[i] == 0) continue;
        EXPECT_EQ(paidFrame, -1) << "paid twice";
        paidFrame = static_cast<int>(i);
        paid = taken[i];
    }
    EXPECT_NEAR(paid, airborne / 60.0f, 1e-4);
    EXPECT_EQ(paidFrame, airborne) << "paid on landing";
}

TEST_F(BonusBrokerTest, AHopShorterThanASecondIsForgottenOnLanding) {
    int airborne = 0;
    const std::vector<float> taken = DropFrom(3, airborne);
    ASSERT_GT(airborne, 10);
    ASSERT_LT(airborne, 60);
    for (float t : taken) EXPECT_EQ(t, 0);
}

// The hub's step of 1/60 s summed 60 times in float stays below 1: the air
// time is counted in frames, so whole seconds in the air reach whole seconds.
TEST_F(BonusBrokerTest, SixtyFramesInTheAirMakeAWholeSecond) {
    struct Case {
        int frames;
        float seconds;
    };
    for (const Case& c :
         {Case{59, 0}, Case{60, 1}, Case{61, 61 / 60.0f}, Case{120, 2}, Case{180, 3}}) {
        const float taken = AirTimeOfFlight(c.frames);
        EXPECT_FLOAT_EQ(taken, c.seconds) << c.frames << " frames";
        EXPECT_GE(taken, c.seconds) << c.frames << " frames";
    }
}

// The run's physics world on the real track: creation on the first step, the
// streamed road and its left wall, canister and coin placement, and stepping.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "PhysicsScale.h"
#include "RaceRun.h"
#include "TerrainFile.h"

using ztk_test::EngineHarness;
using ztk_test::RaceRunTest;

namespace {

class PhysicsWorldTest : public RaceRunTest {
  protected:
    // Streams the road as if the camera moved to x in steps of one screen at most.
    void MoveCameraTo(float x) {
        for (float at = lastCamera; at < x;) {
            at = std::min(x, at + 500);
            g_ZTKCore->SetPhysicsRoadX0(at);
        }
        lastCamera = x;
    }
    float lastCamera = 0;

    // A free body far from everything, to read how long a step was.
    b2Body* AddProbe() {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(-5000, 0);
        def.allowSleep = false;
        b2Body* probe = world()->CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.1f;
        probe->CreateFixture(&circle, 1);
        return probe;
    }

    float StepLength(b2Body* probe, float dt) {
        probe->SetLinearVelocity(b2Vec2(0, 0));
        g_ZTKCore->DoStep(dt);
        return -probe->GetLinearVelocity().y / 13;
    }
};

}  // namespace

TEST_F(PhysicsWorldTest, FirstStepCreatesCarRoadWallsCanisterAndCoinsInThatOrder) {
    StartRun();
    EXPECT_EQ(world()->GetBodyCount(), 0);
    EXPECT_EQ(car(), nullptr);
    g_ZTKCore->DoStep(kDt);
    ASSERT_NE(car(), nullptr);

    const std::vector<b2Body*> bodies = BodiesInCreationOrder();
    ASSERT_EQ(bodies.size(), 5u + 1 + 2 + 1 + 25);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bodies[i]->GetType(), b2_dynamicBody) << i;
        EXPECT_EQ(TagOf(bodies[i]), i == 4 ? 1004 : 1002) << i;
    }
    EXPECT_EQ(bodies[0]->GetPosition(), car()->GetBodyPos());
    EXPECT_EQ(bodies[1]->GetPosition(), car()->GetFrontWheelPos());
    EXPECT_EQ(bodies[2]->GetPosition(), car()->GetBackWheelPos());
    EXPECT_EQ(bodies[5], RoadBody());
    EXPECT_EQ(bodies[5]->GetType(), b2_staticBody);
    for (int i : {6, 7}) {
        EXPECT_EQ(bodies[i]->GetType(), b2_staticBody);
        EXPECT_EQ(TagOf(bodies[i]), 0);
    }
    EXPECT_FLOAT_EQ(bodies[6]->GetPosition().x,
                    100.0f / kPixelsPerMetre / 4);  // a quarter of the limiter
    EXPECT_FLOAT_EQ(bodies[7]->GetPosition().x, 9281.234375f);
    EXPECT_FLOAT_EQ(bodies[7]->GetPosition().y, 9.375f);
    EXPECT_EQ(bodies[8], CanisterBody());
    EXPECT_EQ(bodies[8]->GetType(), b2_kinematicBody);
    EXPECT_TRUE(bodies[8]->GetFixtureList()->IsSensor());
    for (int i = 9; i < 34; ++i) {
        EXPECT_EQ(bodies[i]->GetType(), b2_kinematicBody);
        EXPECT_EQ(TagOf(bodies[i]), 0x2A00);
        EXPECT_FALSE(IsBodyActive(bodies[i]));
        EXPECT_FLOAT_EQ(bodies[i]->GetFixtureList()->GetShape()->m_radius, 0.78125f);
    }
    EXPECT_TRUE(g_ZTKCore->CanisterIsActive());
    EXPECT_EQ(g_ZTKCore->GetCanisterPosX(), 0);

    // The road reaches 2.5 design widths: every segment up to the last point
    // at or before 2500 px, in order.
    const std::vector<float> ends = RoadLeftEnds();
    size_t built = 0;
    while (built + 1 < Track().size() && Track()[built + 1].x <= 2500) ++built;
    ASSERT_EQ(ends.size(), built);
    EXPECT_EQ(ends.front(), Track()[built - 1].x / kPixelsPerMetre);
    EXPECT_EQ(ends.back(), Track()[0].x / kPixelsPerMetre);
}

TEST_F(PhysicsWorldTest, StreamingKeepsRoadFrom900PxBehindTo2500PxAheadOfTheCamera) {
    StartRun();
    g_ZTKCore->DoStep(kDt);
    const size_t firstCount = RoadLeftEnds().size();
    MoveCameraTo(900);
    EXPECT_EQ(RoadLeftEnds().back(), Track()[0].x / kPixelsPerMetre)
        << "nothing is cut up to 900 px";
    EXPECT_GT(RoadLeftEnds().size(), firstCount);
    EXPECT_FLOAT_EQ(g_ZTKCore->GetRightBorderOfLeftLimiter(), 100.0f / kPixelsPerMetre / 4);

    for (float camera : {5000.0f, 20000.0f, 20001.0f, 123456.0f}) {
        MoveCameraTo(camera);
        const float cut = (camera - 900) / kPixelsPerMetre;
        const float far = (camera + 2500) / kPixelsPerMetre;
        const std::vector<float> ends = RoadLeftEnds();
        // Segments are contiguous polyline pieces, newest (rightmost) first.
        size_t first = 0;
        while (Track()[first].x / kPixelsPerMetre < cut) ++first;
        size_t last = first;
        while (last + 1 < Track().size() && Track()[last + 1].x / kPixelsPerMetre <= far) ++last;
        ASSERT_EQ(ends.size(), last - first + 1) << camera;
        for (size_t k = 0; k < ends.size(); ++k)
            EXPECT_EQ(ends[k], Track()[last - k].x / kPixelsPerMetre) << camera;
        // The wall stands at the left end of the newest segment cut away.
        EXPECT_EQ(g_ZTKCore->GetRightBorderOfLeftLimiter(), Track()[first - 1].x / kPixelsPerMetre)
            << camera;
    }
}

TEST_F(PhysicsWorldTest, WallStaysWhenNothingIsCutAndACutOfEverythingResumesAfterTheLastPiece) {
    StartRun();
    g_ZTKCore->DoStep(kDt);
    MoveCameraTo(6000);
    const float wall = g_ZTKCore->GetRightBorderOfLeftLimiter();
    g_ZTKCore->SetPhysicsRoadX0(6000);
    EXPECT_EQ(g_ZTKCore->GetRightBorderOfLeftLimiter(), wall);

    // A jump that cuts every piece: the road goes on after the last piece
    // built, up to the far edge, instead of starting again at the track's start.
    const float newest = RoadLeftEnds().front();
    const float jump = 6000 + 4000;
    g_ZTKCore->SetPhysicsRoadX0(jump);
    const std::vector<float> ends = RoadLeftEnds();
    size_t next = 0;
    while (Track()[next].x / kPixelsPerMetre <= newest) ++next;
    EXPECT_EQ(ends.back(), Track()[next].x / kPixelsPerMetre);
    EXPECT_LE(ends.front(), (jump + 2500) / kPixelsPerMetre);
    // The next call cuts those behind the camera, and the wall goes to the newest of them.
    g_ZTKCore->SetPhysicsRoadX0(jump);
    EXPECT_GE(RoadLeftEnds().back(), (jump - 900) / kPixelsPerMetre);
    EXPECT_LT(g_ZTKCore->GetRightBorderOfLeftLimiter(), (jump - 900) / kPixelsPerMetre);
    EXPECT_GT(g_ZTKCore->GetRightBorderOfLeftLimiter(), (jump - 900) / kPixelsPerMetre - 2);
}

// Level road at height 0 gives no pieces. With the camera over it every piece
// behind has been cut, and the streaming must not build the track from its
// start again on every frame; past the stretch the road is whole again.
TEST_F(PhysicsWorldTest, AStretchWithoutPiecesIsNotRebuiltFromTheStartEveryFrame) {
    ztk_test::UseTerrainFile(EngineHarness::dataHome(),
                             "0,250 3000,250 10,0 20000,0 10,250 9000,250");
    StartRun();
    g_ZTKCore->DoStep(kDt);
    for (float camera = 0; camera <= 36000; camera += 5) {
        g_ZTKCore->SetPhysicsRoadX0(camera);
        const std::vector<float> ends = RoadLeftEnds();
        if (camera >= 5000 && camera <= 18000) {
            ASSERT_TRUE(ends.empty()) << camera;
        } else if (camera >= 26000) {
            const float cut = (camera - 900) / kPixelsPerMetre;
            const float far = (camera + 2500) / kPixelsPerMetre;
            size_t first = 0;
            while (Track()[first].x / kPixelsPerMetre < cut) ++first;
            size_t last = first;
            while (Track()[last + 1].x / kPixelsPerMetre <= far) ++last;
            ASSERT_EQ(ends.size(), last - first + 1) << camera;
            for (size_t k = 0; k < ends.size(); ++k)
                ASSERT_EQ(ends[k], Track()[last - k].x / kPixelsPerMetre) << camera;
        }
    }
}

// A terrain file that steps back draws a second pass over ground that the
// first one covers, so the track's x falls once. While the far edge lies over
// that ground, the road holds the pieces of both passes that start between
// the cut and the far edge.
TEST_F(PhysicsWorldTest, ATrackThatStepsBackGetsThePiecesOfBothPasses) {
    ztk_test::UseTerrainFile(EngineHarness::dataHome(), "0,250 6000,250 -3000,300 9000,250");
    StartRun();
    g_ZTKCore->DoStep(kDt);
    size_t back = 1;
    while (back < Track().size() && Track()[back].x >= Track()[back - 1].x) ++back;
    ASSERT_LT(back, Track().size());
    ASSERT_EQ(Track()[back].x, 3000);
    const float firstPassEnd = Track()[back - 1].x;

    for (float camera = 0; camera + 2500 < firstPassEnd; camera += 5) {
        g_ZTKCore->SetPhysicsRoadX0(camera);
        const float cut = std::max(0.0f, camera - 900) / kPixelsPerMetre;
        const float far = (camera + 2500) / kPixelsPerMetre;
        std::vector<float> expected;
        for (size_t i = 1; i < Track().size(); ++i) {
            const float start = Track()[i - 1].x / kPixelsPerMetre;
            if (start >= cut && start <= far) expected.push_back(start);
        }
        std::vector<float> ends = RoadLeftEnds();
        std::sort(ends.begin(), ends.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(ends, expected) << camera;
    }
}

TEST_F(PhysicsWorldTest, CanisterJumpsToTheRoadsEndEvery225Metres) {
    StartRun();
    g_ZTKCore->DoStep(kDt);
    std::vector<float> placements;
    for (float camera = 0; camera < 40000; camera += 37) {
        g_ZTKCore->SetPhysicsRoadX0(camera);
        const float x = g_ZTKCore->GetCanisterPosX();
        if (placements.empty() ? x != 0 : x != placements.back()) {
            placements.push_back(x);
            EXPECT_TRUE(g_ZTKCore->CanisterIsActive());
            EXPECT_FLOAT_EQ(g_ZTKCore->GetCanisterPosY(), GroundMetres(x) + 3.125f);
            EXPECT_EQ(g_ZTKCore->GetCanisterAngle(), 0);
            // Disabled after a pick-up, it comes back only at the next threshold.
            g_ZTKCore->CanisterDisable();
        }
        if (!placements.empty() && g_ZTKCore->GetCanisterPosX() == placements.back()) {
            EXPECT_FALSE(g_ZTKCore->CanisterIsActive());
        }
    }
    ASSERT_GE(placements.size(), 4u);
    // The track starts at x 0, so the road length is the x of its right end.
    EXPECT_GT(placements[0], 225);
    EXPECT_LT(placements[0], 225 + 2);
    for (size_t i = 1; i < placements.size(); ++i) {
        EXPECT_GT(placements[i] - placements[i - 1], 225) << i;
        EXPECT_LT(placements[i] - placements[i - 1], 225 + 2) << i;
    }
}

TEST_F(PhysicsWorldTest, CoinRowsStandAtTheRoadsEnd150PxApartWithTheirValues) {
    StartRun();
    srand(12345);
    PhysicsFrame();

    std::set<int> earlyValues, lateValues;
    int rows = 0;
    float rowStart = -1;
    for (float camera = CameraX(); camera < 120000; camera += 50) {
        if (camera > 60000) g_ZTKCore->SetCurrentDistance(301);
        g_ZTKCore->SetPhysicsRoadX0(camera);
        if (!g_ZTKCore->GetMonetIsActive(0) || g_ZTKCore->GetMonetX(0) == rowStart) continue;
        rowStart = g_ZTKCore->GetMonetX(0);
        ++rows;
        // The first coin stands at the road's end, which lies under 2500 px ahead.
        EXPECT_NEAR(rowStart * kPixelsPerMetre, camera + 2500, 60) << rows;
        int count = 0;
        while (count < 25 && g_ZTKCore->GetMonetIsActive(count)) ++count;
        EXPECT_GE(count, 10);
        for (int j = count; j < 25; ++j) EXPECT_FALSE(g_ZTKCore->GetMonetIsActive(j)) << j;
        for (int j = 0; j < count; ++j) {
            const float x = g_ZTKCore->GetMonetX(j);
            EXPECT_FLOAT_EQ(x, rowStart + j * 4.6875f) << j;
            EXPECT_FLOAT_EQ(g_ZTKCore->GetMonetY(j), GroundMetres(x) + 2.5f) << j;
            (camera > 60000 ? lateValues : earlyValues).insert(g_ZTKCore->GetMonetNominal(j));
        }
    }
    EXPECT_GE(rows, 8);
    EXPECT_EQ(earlyValues, (std::set<int>{25, 50, 75, 100}));
    EXPECT_EQ(lateValues, (std::set<int>{75, 100, 250}));
}

TEST_F(PhysicsWorldTest, NextRowWaitsUntilTheRoadPassedTheLastCoinBy125MetresAndAGap) {
    StartRun();
    PhysicsFrame();
    int count = 0;
    while (count < 25 && g_ZTKCore->GetMonetIsActive(count)) ++count;
    const float lastCoin = g_ZTKCore->GetMonetX(count - 1);
    const float firstCoin = g_ZTKCore->GetMonetX(0);
    for (float camera = CameraX(); camera < 30000; camera += 20) {
        g_ZTKCore->SetPhysicsRoadX0(camera);
        if (g_ZTKCore->GetMonetX(0) != firstCoin && g_ZTKCore->GetMonetIsActive(0)) {
            const float gap = g_ZTKCore->GetMonetX(0) - (lastCoin + 125);
            EXPECT_GT(gap, 31 - 2);
            EXPECT_LE(gap, 62 + 2);
            return;
        }
    }
    FAIL() << "no second row";
}

TEST_F(PhysicsWorldTest, RandomStaysInTheRangesTheGameDraws) {
    StartRun();
    srand(99);
    struct Range {
        int a, b;
    };
    for (Range r : {Range{1000, 2000}, Range{10, 25}, Range{1, 4}, Range{3, 5}}) {
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            const int v = g_ZTKCore->Random(r.a, r.b);
            ASSERT_GE(v, r.a);
            ASSERT_LE(v, r.b);
            seen.insert(v);
        }
        if (r.b - r.a < 20) {
            EXPECT_EQ(static_cast<int>(seen.size()), r.b - r.a + 1) << r.a;
        }
    }
}

TEST_F(PhysicsWorldTest, StepIsAtMostOneSixtiethAndExactlyThatAfterAPause) {
    StartRun();
    g_ZTKCore->DoStep(kDt);
    b2Body* probe = AddProbe();
    EXPECT_NEAR(StepLength(probe, 1.0f / 120), 1.0f / 120, 1e-6);
    EXPECT_NEAR(StepLength(probe, 1.0f / 20), 1.0f / 60, 1e-6);
    g_ZTKCore->Pause();
    EXPECT_EQ(StepLength(probe, kDt), 0) << "no step while paused";
    g_ZTKCore->Resume();
    EXPECT_NEAR(StepLength(probe, 1.0f / 240), 1.0f / 60, 1e-6);
    EXPECT_NEAR(StepLength(probe, 1.0f / 240), 1.0f / 240, 1e-6);
}

TEST_F(PhysicsWorldTest, CanisterIsPickedUpByTheCarBodyButNeverByAWheelAlone) {
    StartRun();
    PhysicsFrame();
    EXPECT_FALSE(g_ZTKCore->IsCanisterAndCarContact());
    b2Body* canister = CanisterBody();

    // Just under the front wheel's lowest point, clear of the chassis.
    const b2Vec2 wheel = car()->GetFrontWheelPos();
    const float wheelRadius = g_ZTKCore->GetMainWorldScene()->GetFrontWheelW() / 64;
    canister->SetTransform(wheel + b2Vec2(0.3f, -(wheelRadius + 0.9f)), 0);
    PhysicsFrame();
    ASSERT_NE(canister->GetContactList(), nullptr);
    EXPECT_FALSE(g_ZTKCore->IsCanisterAndCarContact());

    // Ahead of the driver and above the wheels, inside the chassis.
    canister->SetTransform(car()->GetBodyPos() + b2Vec2(1.5f, 0.5f), 0);
    PhysicsFrame();
    EXPECT_TRUE(g_ZTKCore->IsCanisterAndCarContact());
    g_ZTKCore->CanisterDisable();
    EXPECT_FALSE(g_ZTKCore->CanisterIsActive());
    EXPECT_FALSE(g_ZTKCore->IsCanisterAndCarContact());
}

TEST_F(PhysicsWorldTest, ACoinIsPaidOnceToTheCarThatTouchesIt) {
    StartRun();
    PhysicsFrame();
    b2Body* coin = nullptr;
    for (b2Body* body : BodiesInCreationOrder())
        if ((TagOf(body) & 0x2A00) == 0x2A00 && (TagOf(body) >> 16) == 3) coin = body;
    ASSERT_NE(coin, nullptr);
    const int value = g_ZTKCore->GetMonetNominal(3);
    const int money = g_ZTKCore->GetMoneyCount();
    EXPECT_FALSE(g_ZTKCore->GetMonetAndCarContact(3));

    coin->SetTransform(car()->GetBodyPos(), 0);
    PhysicsFrame();
    EXPECT_TRUE(g_ZTKCore->GetMonetAndCarContact(3));
    EXPECT_EQ(g_ZTKCore->GetMoneyCount(), money + value);
    EXPECT_EQ(g_ZTKCore->GetNewCoinsCount(), value);
    EXPECT_FALSE(g_ZTKCore->GetMonetIsActive(3));
    PhysicsFrame();
    EXPECT_FALSE(g_ZTKCore->GetMonetAndCarContact(3));
    EXPECT_EQ(g_ZTKCore->GetMoneyCount(), money + value);
}

TEST_F(PhysicsWorldTest, ReInitWorldTearsTheRunDownToAnEmptyWorld) {
    StartRun();
    for (int i = 0; i < 30; ++i) PhysicsFrame();
    g_ZTKCore->AddMoney(10);
    g_ZTKCore->AddFlips(2);
    g_ZTKCore->SetCurrentDistance(40);
    g_ZTKCore->ReInitWorld();
    EXPECT_EQ(car(), nullptr);
    EXPECT_EQ(world()->GetBodyCount(), 0);
    EXPECT_EQ(world()->GetJointCount(), 0);
    EXPECT_EQ(g_ZTKCore->GetNewCoinsCount(), 0);
    EXPECT_EQ(g_ZTKCore->GetFlips(), 0);
    EXPECT_EQ(g_ZTKCore->GetNewDistance(), 0);

    // The next run starts over, the left wall back at its start.
    PhysicsFrame();
    ASSERT_NE(car(), nullptr);
    EXPECT_EQ(world()->GetBodyCount(), 34);
    EXPECT_FLOAT_EQ(g_ZTKCore->GetRightBorderOfLeftLimiter(), 100.0f / kPixelsPerMetre / 4);
}

TEST_F(PhysicsWorldTest, OutsideWorldOneACoinRowStandsOnOnePoint) {
    g_ZTKCore->SetNumberOfWorld(ZTKWorldIce);
    StartRun();
    PhysicsFrame();
    EXPECT_EQ(g_ZTKCore->GetMonetsRadius(), 0);
    ASSERT_TRUE(g_ZTKCore->GetMonetIsActive(0));
    for (int j = 1; j < 10; ++j) EXPECT_EQ(g_ZTKCore->GetMonetX(j), g_ZTKCore->GetMonetX(0)) << j;
}

TEST_F(PhysicsWorldTest, PlacementsPastTheGroundTableTakeItsLastHeight) {
    StartRun();
    g_ZTKCore->DoStep(kDt);
    std::vector<int>& heights = g_ZTKCore->GetYbyXVector();
    heights.resize(1000);
    heights.back() = 400;
    MoveCameraTo(6000);
    ASSERT_GT(g_ZTKCore->GetCanisterPosX() * kPixelsPerMetre, 1000);
    EXPECT_FLOAT_EQ(g_ZTKCore->GetCanisterPosY(), 400 / kPixelsPerMetre + 3.125f);
    EXPECT_FLOAT_EQ(g_ZTKCore->GetMonetY(0), 400 / kPixelsPerMetre + 2.5f);
}

TEST_F(PhysicsWorldTest, StreamingBeforeTheFirstStepDoesNothing) {
    StartRun();
    g_ZTKCore->SetPhysicsRoadX0(0);
    EXPECT_EQ(world()->GetBodyCount(), 0);
}

// Box2D stops the program on a triangle that is a line or a point. A track
// with a level stretch at height 0 or a point repeated (a step back in the
// terrain file) leaves those pieces out of the road instead.
TEST_F(PhysicsWorldTest, PiecesThatMakeNoTriangleAreLeftOutOfTheRoad) {
    StartRun();
    std::vector<b2Vec2>& track = g_ZTKCore->GetLandscapeVector();
    track = {{0, 250}, {30, 250}, {30, 250}, {60, 250}, {90, 0}, {120, 0}, {150, 0}, {180, 250}};
    for (float x = 210; x < 300000; x += 30) track.push_back(b2Vec2(x, 250));
    g_ZTKCore->DoStep(kDt);

    std::vector<float> ends = RoadLeftEnds();
    std::reverse(ends.begin(), ends.end());
    ASSERT_GE(ends.size(), 6u);
    // The repeated point and the two pieces at height 0 are missing.
    const std::vector<float> built = {0, 30, 60, 150, 180, 210};
    for (size_t k = 0; k < built.size(); ++k) EXPECT_EQ(ends[k], built[k] / kPixelsPerMetre) << k;
}

// The draws of a row in their order: the gap, the count, then per coin the
// value, which past 300 m is drawn a second time from the higher range.
TEST_F(PhysicsWorldTest, ARowTakesItsCountAndValuesFromTheDrawsInOrder) {
    for (int distance : {0, 301}) {
        StartRun();
        g_ZTKCore->DoStep(kDt);
        g_ZTKCore->SetCurrentDistance(distance);
        srand(2024);
        g_ZTKCore->SetPhysicsRoadX0(CameraX());

        srand(2024);
        g_ZTKCore->Random(1000, 2000);
        const int count = g_ZTKCore->Random(10, 25);
        for (int j = 0; j < 25; ++j) {
            ASSERT_EQ(g_ZTKCore->GetMonetIsActive(j), j < count) << distance << " " << j;
            if (j >= count) continue;
            int draw = g_ZTKCore->Random(1, 4);
            if (distance > 300) draw = g_ZTKCore->Random(3, 5);
            const int values[] = {25, 25, 50, 75, 100, 250};
            EXPECT_EQ(g_ZTKCore->GetMonetNominal(j), values[draw]) << distance << " " << j;
        }
    }
}

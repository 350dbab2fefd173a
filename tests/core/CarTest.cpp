// The car on a flat road of its own world, with the real hub supplying the
// car number, its upgrade levels and the ground table.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Box2DAdapter.h"
#include "Car.h"
#include "PhysicsScale.h"
#include "TempFolder.h"
#include "ZTKCore.h"

namespace {

// One 60 Hz frame, matching the Box2D adapter tests.
const float kStep = 1.0f / 60.0f;
const float kRoadHeightPx = 250;

// Car 1 as the hub builds it from the race scene's sprite sizes (car 160 x 80,
// wheels 64, driver 36 x 45, head 32.4).
struct Sizes {
    // The default sizes are in pixels and are turned into metres inside the car.
    float fw = 64, bw = 64, cw = 160, ch = 80, mbw = 36, mbh = 45, mhw = 32.4f, mhh = 32.4f;
};

class CarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Points the data home at a fresh temporary folder, so anything the hub reads or writes
        // there starts empty.
        setenv("XDG_DATA_HOME", m_data.Path().c_str(), 1);
        m_hub.reset(new ZTKCore());
        // Code that reaches the hub through the global sees this hub.
        g_ZTKCore = m_hub.get();
        // The ground table is 4000 entries, all at the road height, describing a flat road.
        m_hub->GetYbyXVector().assign(4000, static_cast<int>(kRoadHeightPx));
    }

    // The car goes first because it refers to bodies in the world. The global is cleared before
    // the hub it points to is deleted.
    void TearDown() override {
        m_car.reset();
        m_world.reset();
        g_ZTKCore = nullptr;
        m_hub.reset();
    }

    // Sets the four upgrade levels on the hub. They apply to whichever car number is current.
    void SetLevels(int awd, int engine, int suspension, int tires) {
        m_hub->SetUpdAwdLevel(awd);
        m_hub->SetUpdEngineLevel(engine);
        m_hub->SetUpdSuspensionLevel(suspension);
        m_hub->SetUpdTiresLevel(tires);
    }

    // A road built before the car, as in a run's first step.
    void MakeWorld() {
        // Replacing the world destroys any earlier world along with all of its bodies.
        m_world.reset(new b2World(b2Vec2(0, -13)));
        b2BodyDef def;
        m_road = m_world->CreateBody(&def);
        // Forty 2 m segments cover x from 0 to 80 m, all on one static body.
        for (int i = 0; i < 40; ++i) AddRoadSegment(i * 2.0f, i * 2.0f + 2);
    }

    void AddRoadSegment(float ax, float bx) {
        const float y = kRoadHeightPx / kPixelsPerMetre;
        // The right end is passed first, then the left end, then a point below them. The Box2D
        // adapter test pins how this order comes out. The road's group is -2, which differs from
        // the car's -1, so the road and car collide.
        const b2Vec2 points[3] = {b2Vec2(bx, y), b2Vec2(ax, y), b2Vec2((ax + bx) / 2, y / 2)};
        b2PolygonShape triangle;
        triangle.Set(points, 3);
        b2FixtureDef fixture;
        fixture.shape = &triangle;
        fixture.friction = 1;
        fixture.filter.groupIndex = -2;
        SetFixtureTag(fixture, 1003);
        m_road->CreateFixture(&fixture);
    }

    // A road triangle on a body of its own, overlapping whatever is at centre.
    void AddRoadTriangleAround(b2Vec2 centre) {
        // Each call makes a new body, so its broad-phase entry is created at that moment. This is
        // the order the head test depends on.
        b2BodyDef def;
        b2Body* body = m_world->CreateBody(&def);
        const b2Vec2 points[3] = {centre + b2Vec2(1, 0.5f), centre + b2Vec2(-1, 0.5f),
                                  centre + b2Vec2(0, -1)};
        b2PolygonShape triangle;
        triangle.Set(points, 3);
        b2FixtureDef fixture;
        fixture.shape = &triangle;
        fixture.filter.groupIndex = -2;
        SetFixtureTag(fixture, 1003);
        body->CreateFixture(&fixture);
    }

    // Builds a world if there is none, then places the car in a 1000 × 600 design space using the
    // Jeep's layout factors. With the default sizes, the front wheel sits at x = 500 + 0.57 × 80 =
    // 545.6 and y = 600 - 40 - 64/1.4 ≈ 514.3 px.
    void MakeCar(int number = ZTKCarJeep, Sizes s = Sizes()) {
        if (!m_world) MakeWorld();
        m_hub->SetNumberOfCar(number);
        const double W = 1000, H = 600;
        m_car.reset(new Car(m_world.get()));
        m_car->InitCar(s.fw / 2, W / 2 + 0.57 * s.cw / 2, H - s.ch / 2 - s.fw / 1.4, s.bw / 2,
                       W / 2 - 0.53 * s.cw / 2, H - s.ch / 2 - s.bw / 1.4, s.cw, s.ch, W / 2,
                       H - s.bw / 2, W / 2 - s.mbw / 8, H - s.mbh / 5, s.mbw, s.mbh,
                       W / 2 - s.mbw / 2.5, H + s.mhh / 12, s.mhw, s.mhh);
    }

    // Finds a dynamic body by exact position, so it relies on the car's getters returning the body
    // positions unchanged. It returns nullptr when no body matches, and the newest body if two
    // share a position.
    b2Body* BodyAt(b2Vec2 position) {
        for (b2Body* body = m_world->GetBodyList(); body; body = body->GetNext())
            if (body->GetType() == b2_dynamicBody && body->GetPosition() == position) return body;
        return nullptr;
    }
    b2Body* FrontWheel() { return BodyAt(m_car->GetFrontWheelPos()); }
    b2Body* BackWheel() { return BodyAt(m_car->GetBackWheelPos()); }
    b2Body* Chassis() { return BodyAt(m_car->GetBodyPos()); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_world->Step(kStep, 8, 6);
    }

    // The car lifted well clear of the road, nothing touching it.
    void LiftIntoTheAir() {
        // Moves every dynamic body up 40 m without changing their relative placement or angles.
        // The step afterwards lets the broad-phase drop the road contacts.
        for (b2Body* body = m_world->GetBodyList(); body; body = body->GetNext())
            if (body->GetType() == b2_dynamicBody)
                body->SetTransform(body->GetPosition() + b2Vec2(0, 40), body->GetAngle());
        Step();
        ASSERT_FALSE(m_car->IsGroundAndWheelContact());
    }

    // 120 frames, about 2 seconds, are enough for both wheels to rest on the road.
    void SettleOnTheRoad() {
        Step(120);
        ASSERT_TRUE(m_car->IsGroundAndBackWheelContact());
        ASSERT_TRUE(m_car->IsGroundAndFrontWheelContact());
    }

    // This member is declared first, so it is destroyed last, after the hub that may use the
    // folder.
    TempFolder m_data;
    std::unique_ptr<ZTKCore> m_hub;
    std::unique_ptr<b2World> m_world;
    b2Body* m_road = nullptr;
    std::unique_ptr<Car> m_car;
};

}  // namespace

TEST_F(CarTest, StartsWithItsLowerWheelTwoPixelsAboveTheGround) {
    MakeCar();
    // The wheel's bottom, 1 m below its centre, must sit 2 px above the flat road.
    const float wheelBottomPx = (m_car->GetBackWheelPos().y - 1.0f) * kPixelsPerMetre;
    EXPECT_NEAR(wheelBottomPx, kRoadHeightPx + 2, 1e-3);
    EXPECT_FLOAT_EQ(m_car->GetBodyPos().x, 500.0f / kPixelsPerMetre);
    EXPECT_GT(m_car->GetHeadOfDriverPos().y, m_car->GetBodyOfDriverPos().y);
    EXPECT_GT(m_car->GetBodyOfDriverPos().y, m_car->GetBodyPos().y);
}

TEST_F(CarTest, GasSplitsTheDriveImpulseByAllWheelDriveLevel) {
    struct Case {
        int awd;
        double front, back;
    };
    // The drive impulse is 0.465 + 0.05 + 0.006 = 0.521. At level 1 it all goes to the back wheel.
    // At levels 2 to 9 the front wheel gets level/20 of it, so level 2 gives front 0.0521 and back
    // 0.4689. At level 10 it is split evenly.
    const double drive = 0.465 + 0.05 + 0.006;  // car 1 at engine and tires level 1
    const Case cases[] = {{1, 0, drive},
                          {2, drive * 2 / 20, drive * 18 / 20},
                          {3, drive * 3 / 20, drive * 17 / 20},
                          {10, drive / 2, drive / 2}};
    for (const Case& c : cases) {
        SetLevels(c.awd, 1, 1, 1);
        // A fresh world and car are built for each case, so no bodies remain from the previous
        // case.
        m_world.reset();
        MakeCar();
        // On the road, so the chassis is not tilted and both wheels start still.
        SettleOnTheRoad();
        b2Body* front = FrontWheel();
        b2Body* back = BackWheel();
        // With both spins zeroed, the spin after one push equals the impulse divided by the
        // inertia.
        front->SetAngularVelocity(0);
        back->SetAngularVelocity(0);
        m_car->PedalGasPush();
        EXPECT_NEAR(-front->GetAngularVelocity() * front->GetInertia(), c.front, 1e-5) << c.awd;
        EXPECT_NEAR(-back->GetAngularVelocity() * back->GetInertia(), c.back, 1e-5) << c.awd;
    }
}

TEST_F(CarTest, DriveImpulseFollowsEngineAndTiresForEachCar) {
    struct Case {
        int car, engine, tires;
        double impulse;
    };
    // The engine term grows per level by 0.05 for the Jeep, 0.17 for the Armored car and 0.15 for
    // the Ghost Rider. The tires term grows by 0.006, 0.01 and 0.008. For example, the Jeep at
    // 10/10 gets 0.465 + 0.5 + 0.06 = 1.025. The Safari gets no drive impulse.
    const Case cases[] = {{ZTKCarJeep, 10, 10, 0.465 + 0.5 + 0.06},
                          {ZTKCarArmored, 1, 1, 0.8 + 0.17 + 0.01},
                          {ZTKCarArmored, 5, 3, 0.8 + 0.85 + 0.03},
                          {ZTKCarGhostRider, 2, 7, 0.7 + 0.3 + 0.056},
                          {ZTKCarSafari, 10, 10, 0}};
    for (const Case& c : cases) {
        m_hub->SetNumberOfCar(c.car);
        SetLevels(1, c.engine, 1, c.tires);
        m_world.reset();
        MakeCar(c.car);
        // The car is fresh and still at rest, so the back wheel's spin measures only this push.
        b2Body* back = BackWheel();
        m_car->PedalGasPush();
        EXPECT_NEAR(-back->GetAngularVelocity() * back->GetInertia(), c.impulse, 1e-5) << c.car;
    }
}

TEST_F(CarTest, WheelsArePushedOnlyBelowTheirSpinCaps) {
    struct Case {
        int engine;
        float backCap;
    };
    // The back wheel's cap is 30 plus 4 per engine level: 34, 70 and 54. Drive level 10 gives the
    // front wheel a share of the push.
    for (const Case& c : {Case{1, 34}, Case{10, 70}, Case{6, 54}}) {
        SetLevels(10, c.engine, 1, 1);
        m_world.reset();
        MakeCar();
        b2Body* front = FrontWheel();
        b2Body* back = BackWheel();
        for (float spin : {c.backCap - 0.01f, c.backCap}) {
            back->SetAngularVelocity(spin);
            m_car->BackWheelAngularImpulseClockwise(1);
            // A changed spin means an impulse was applied. Just below the cap it is applied, and
            // at the cap it is not.
            EXPECT_EQ(back->GetAngularVelocity() != spin, spin < c.backCap) << c.engine;
        }
        // The front wheel's limit is -70 at every engine level. It is pushed only while its spin
        // is above -70.
        for (float spin : {-69.99f, -70.0f}) {
            front->SetAngularVelocity(spin);
            m_car->FrontWheelAngularImpulseClockwise(1);
            EXPECT_EQ(front->GetAngularVelocity() != spin, spin > -70) << c.engine;
        }
    }
}

TEST_F(CarTest, BrakeStopsTheFrontWheelAtOnceAndSlowsTheBackByImpulses) {
    MakeCar();
    SettleOnTheRoad();
    b2Body* front = FrontWheel();
    b2Body* back = BackWheel();
    front->SetAngularVelocity(-10);
    back->SetAngularVelocity(-10);
    m_car->PedalBrakePush();
    EXPECT_EQ(front->GetAngularVelocity(), 0);  // front impulse is 0 at all-wheel drive 1
    // The back wheel receives the full 0.521 drive impulse in the counterclockwise direction,
    // which raises its spin from -10.
    EXPECT_NEAR(back->GetAngularVelocity(), -10 + 0.521f / back->GetInertia(), 1e-4);
}

// The back wheel's brake step asks the front wheel both times: a front wheel
// still turning forward stops the back one, and one faster than 0.3 rad/s
// also withholds the back wheel's impulse.
TEST_F(CarTest, BackWheelBrakeStepReadsTheFrontWheel) {
    MakeCar();
    b2Body* front = FrontWheel();
    b2Body* back = BackWheel();
    // The spin change that an impulse of 1 produces.
    const float push = 1 / back->GetInertia();
    struct Case {
        float front, back, expected;
    };
    // Front -5 stops the back wheel and withholds the impulse. Front -0.2 stops it and then pushes
    // it. A front of 0 or a positive front leaves the back wheel's spin and adds the push. A back
    // spin of 34, the engine-1 cap from the cap test, is left unchanged.
    const Case cases[] = {{-5, -10, 0},          {-0.2f, -10, push}, {0, -10, -10 + push},
                          {0.3f, 20, 20 + push}, {0, 34, 34},        {5, -5, -5 + push}};
    for (const Case& c : cases) {
        front->SetAngularVelocity(c.front);
        back->SetAngularVelocity(c.back);
        m_car->BackWheelAngularImpulseCounterclockwise(1);
        EXPECT_NEAR(back->GetAngularVelocity(), c.expected, 1e-4) << c.front << " " << c.back;
        // Braking the back wheel never changes the front wheel's spin.
        EXPECT_EQ(front->GetAngularVelocity(), c.front);
    }
}

// Holding the brake from rest for 2 seconds must spin the wheels backwards and move the chassis
// more than 1 m back.
TEST_F(CarTest, HoldingTheBrakeOnAStoppedCarDrivesItBackwards) {
    MakeCar();
    SettleOnTheRoad();
    const float startX = m_car->GetBodyPos().x;
    for (int i = 0; i < 120; ++i) {
        Step();
        m_car->PedalBrakePush();
    }
    EXPECT_GT(m_car->GetRPM(), 0);
    EXPECT_LT(m_car->GetSpeed(), 0);
    EXPECT_LT(m_car->GetBodyPos().x, startX - 1);
}

TEST_F(CarTest, InTheAirGasTiltsTheNoseUpAndBrakeTiltsItDown) {
    MakeCar();
    LiftIntoTheAir();
    b2Body* chassis = Chassis();
    const float inertiaAtCentre =
        chassis->GetInertia() - chassis->GetMass() * chassis->GetLocalCenter().LengthSquared();
    const float tilt = 1.4f / inertiaAtCentre;
    struct Case {
        float spin;
        bool gas;
        float expected;
    };
    // A spin of 0.5 is kept as it is, while a spin of 2 in either direction is first divided by
    // 1.1. Gas then adds the tilt and brake subtracts it.
    const Case cases[] = {{0, true, tilt},
                          {0, false, -tilt},
                          {0.5f, true, 0.5f + tilt},
                          {2, true, 2 / 1.1f + tilt},
                          {-2, false, -2 / 1.1f - tilt}};
    for (const Case& c : cases) {
        chassis->SetAngularVelocity(c.spin);
        if (c.gas)
            m_car->PedalGasPush();
        else
            m_car->PedalBrakePush();
        EXPECT_NEAR(chassis->GetAngularVelocity(), c.expected, 1e-4) << c.spin << " " << c.gas;
    }
}

// While the wheels are on the road, neither pedal adds a tilt to the chassis.
TEST_F(CarTest, OnTheRoadThePedalsLeaveTheChassisSpinAlone) {
    MakeCar();
    SettleOnTheRoad();
    b2Body* chassis = Chassis();
    chassis->SetAngularVelocity(0.8f);
    m_car->PedalGasPush();
    m_car->PedalBrakePush();
    EXPECT_FLOAT_EQ(chassis->GetAngularVelocity(), 0.8f);
}

TEST_F(CarTest, SpeedDownDividesBothWheelSpinsBy101) {
    MakeCar();
    FrontWheel()->SetAngularVelocity(-20);
    BackWheel()->SetAngularVelocity(5);
    m_car->SpeedDown();
    // Each spin is divided by 1.01, so -20 becomes about -19.80.
    EXPECT_FLOAT_EQ(m_car->GetFrontWheelAngularVelocity(), static_cast<float>(-20 / 1.01));
    EXPECT_FLOAT_EQ(m_car->GetBackWheelAngularVelocity(), static_cast<float>(5 / 1.01));
}

TEST_F(CarTest, AWheelIsOnTheRoadOnlyWhileTheRoadIsItsNewestContact) {
    MakeCar();
    SettleOnTheRoad();
    // A wall just ahead of the front wheel, close enough for a contact but not
    // touching: its contact is newer than the road's.
    b2BodyDef def;
    // The box has zero width and sits 1.05 m from the wheel centre. The contact is still made, as
    // noted above. Its group is -3, unlike the car's -1, so the two are not filtered apart.
    def.position = m_car->GetFrontWheelPos() + b2Vec2(1.05f, 0);
    b2Body* wall = m_world->CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(0, 3);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.filter.groupIndex = -3;
    SetFixtureTag(fixture, 0);
    wall->CreateFixture(&fixture);
    Step();
    // Only the front wheel's newest contact changed. The back wheel still counts, and either wheel
    // on the road is enough for the combined check.
    EXPECT_FALSE(m_car->IsGroundAndFrontWheelContact());
    EXPECT_TRUE(m_car->IsGroundAndBackWheelContact());
    EXPECT_TRUE(m_car->IsGroundAndWheelContact());
}

// Two polygons meet with the lower broad-phase id as fixture A: road made
// after the car lists the head first, road made before it does not.
TEST_F(CarTest, HeadCountsOnTheGroundOnlyAsFixtureAAgainstTheRoad) {
    // This first car is built only to learn where the head stands. Each pass then rebuilds
    // everything.
    MakeCar();
    const b2Vec2 head = m_car->GetHeadOfDriverPos();
    for (bool roadFirst : {false, true}) {
        // The car is removed before MakeWorld replaces the world that holds its bodies.
        m_car.reset();
        MakeWorld();
        if (roadFirst) AddRoadTriangleAround(head);
        MakeCar();
        if (!roadFirst) AddRoadTriangleAround(head);
        Step();
        // Road made before the car gives no head contact. Road made after the car does.
        EXPECT_EQ(m_car->IsDriverAndGroundContact(), !roadFirst) << roadFirst;
    }
}

TEST_F(CarTest, CarWithoutDriverHasNoHeadToHit) {
    Sizes noDriver;
    // With all driver sizes at zero no driver is built, leaving only the chassis and the two
    // wheels, joined by two joints.
    noDriver.mbw = noDriver.mbh = noDriver.mhw = noDriver.mhh = 0;
    MakeCar(ZTKCarJeep, noDriver);
    EXPECT_FALSE(m_car->IsDriverAndGroundContact());
    EXPECT_EQ(m_car->GetHeadOfDriverPos(), b2Vec2(0, 0));
    EXPECT_EQ(m_car->GetBodyOfDriverAngle(), 0);
    int dynamicBodies = 0;
    for (b2Body* body = m_world->GetBodyList(); body; body = body->GetNext())
        dynamicBodies += body->GetType() == b2_dynamicBody;
    EXPECT_EQ(dynamicBodies, 3);
    EXPECT_EQ(m_world->GetJointCount(), 2);
}

TEST_F(CarTest, DestroyRemovesEveryBodyAndItsJoints) {
    MakeCar();
    // Six bodies: the road plus five car bodies. After Destroy only the road remains.
    EXPECT_EQ(m_world->GetBodyCount(), 6);
    EXPECT_EQ(m_world->GetJointCount(), 4);
    m_car->Destroy();
    EXPECT_EQ(m_world->GetBodyCount(), 1);
    EXPECT_EQ(m_world->GetJointCount(), 0);
}

TEST_F(CarTest, PartsTakeTheCarsMaterialsAndTheSuspensionsSpringAndBounce) {
    struct Case {
        int car, tires, suspension;
        float chassisFriction, chassisDensity, stripDensity, wheelFriction, wheelDensity;
        float frontDamping;
    };
    // Wheel friction and density rise per tires level above 1. For example, the Jeep at level 5
    // has 0.65 + 0.15 × 4 = 1.25. The Safari's wheels are fixed at 10 and 20. Car number 7 gets
    // friction 0.2, density 0 and no front damping.
    const Case cases[] = {
        {ZTKCarJeep, 1, 1, 0.75f, 0.3f, 0.2f, 0.65f, 0.8f, 0.5f},
        {ZTKCarJeep, 5, 10, 0.75f, 0.3f, 0.2f, 0.65f + 0.15f * 4, 0.8f + 0.1f * 4, 0.5f},
        {ZTKCarArmored, 3, 4, 1.0f, 0.5f, 0.6f, 0.6f + 0.22f * 2, 1.0f + 0.1f * 2, 0.5f},
        {ZTKCarGhostRider, 10, 2, 0.75f, 0.4f, 0.4f, 0.8f + 0.18f * 9, 0.7f + 0.1f * 9, 0.5f},
        {ZTKCarSafari, 7, 1, 0.75f, 0.3f, 0.2f, 10, 20, 0.5f},
        {7, 7, 1, 0.75f, 0.3f, 0.2f, 0.2f, 0, 0},
    };
    for (const Case& c : cases) {
        m_hub->SetNumberOfCar(c.car);  // levels belong to the current car
        SetLevels(1, 1, c.suspension, c.tires);
        m_car.reset();
        m_world.reset();
        MakeCar(c.car);
        const std::string which = std::to_string(c.car) + "/" + std::to_string(c.tires) + "/" +
                                  std::to_string(c.suspension);
        std::vector<b2Fixture*> fixtures;
        for (b2Body* body = m_world->GetBodyList(); body; body = body->GetNext())
            if (body->GetType() == b2_dynamicBody)
                for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
                    fixtures.push_back(f);
        ASSERT_EQ(fixtures.size(), 6u) << which;
        for (b2Fixture* f : fixtures) {
            // Every car fixture is in the negative group -1, so the car's parts never collide with
            // each other. They keep the default category and mask and none is a sensor.
            EXPECT_EQ(f->GetFilterData().groupIndex, -1) << which;
            EXPECT_EQ(f->GetFilterData().categoryBits, 1) << which;
            EXPECT_EQ(f->GetFilterData().maskBits, 0xFFFF) << which;
            EXPECT_FALSE(f->IsSensor()) << which;
        }

        b2Body* chassis = Chassis();
        b2Fixture* strip = chassis->GetFixtureList();  // the newer of the two
        b2Fixture* hull = strip->GetNext();
        ASSERT_NE(hull, nullptr);
        EXPECT_FLOAT_EQ(hull->GetFriction(), c.chassisFriction) << which;
        EXPECT_FLOAT_EQ(hull->GetDensity(), c.chassisDensity) << which;
        EXPECT_FLOAT_EQ(strip->GetFriction(), 0.2f) << which;
        EXPECT_FLOAT_EQ(strip->GetDensity(), c.stripDensity) << which;
        // The chassis has no angular damping, so its spin changes only through the pedals and
        // contacts.
        EXPECT_EQ(chassis->GetAngularDamping(), 0) << which;

        for (b2Body* wheel : {FrontWheel(), BackWheel()}) {
            EXPECT_NEAR(wheel->GetFixtureList()->GetFriction(), c.wheelFriction, 1e-5) << which;
            EXPECT_NEAR(wheel->GetFixtureList()->GetDensity(), c.wheelDensity, 1e-5) << which;
            EXPECT_EQ(wheel->GetFixtureList()->GetRestitution(), 0) << which;
        }
        EXPECT_EQ(FrontWheel()->GetAngularDamping(), c.frontDamping) << which;
        EXPECT_EQ(BackWheel()->GetAngularDamping(), 0.5f) << which;

        // Each suspension level above 1 adds 0.1 of bounce. At level 4 the bounce is 0.3, giving a
        // driver restitution of 0.5 and a head restitution of 0.45.
        const float bounce = 0.1f * (c.suspension - 1);
        b2Fixture* driver = BodyAt(m_car->GetBodyOfDriverPos())->GetFixtureList();
        b2Fixture* head = BodyAt(m_car->GetHeadOfDriverPos())->GetFixtureList();
        EXPECT_FLOAT_EQ(driver->GetRestitution(), 0.2f + bounce) << which;
        EXPECT_FLOAT_EQ(driver->GetDensity(), 0.3f) << which;
        EXPECT_FLOAT_EQ(driver->GetFriction(), 0.2f) << which;
        EXPECT_FLOAT_EQ(head->GetRestitution(), 0.15f + bounce) << which;
        EXPECT_FLOAT_EQ(head->GetDensity(), c.chassisDensity) << which;
        EXPECT_FLOAT_EQ(head->GetFriction(), 0.2f) << which;

        int wheelJoints = 0;
        for (b2Joint* joint = m_world->GetJointList(); joint; joint = joint->GetNext()) {
            // Only the two wheel joints are checked. The car's other joints are skipped.
            if (joint->GetType() != e_wheelJoint) continue;
            ++wheelJoints;
            b2WheelJoint* spring = static_cast<b2WheelJoint*>(joint);
            EXPECT_EQ(spring->GetBodyA(), chassis) << which;
            float stiffness, damping;
            // The frequency is 10.3 + 0.5 per suspension level and the ratio is 0.57 + 0.1 per
            // level, so level 1 gives 10.8 Hz and 0.67. The expected values use Box2D's own
            // conversion with the chassis and wheel masses.
            b2LinearStiffness(stiffness, damping, 10.3f + 0.5f * c.suspension,
                              0.57f + 0.1f * c.suspension, chassis, spring->GetBodyB());
            EXPECT_FLOAT_EQ(spring->GetStiffness(), stiffness) << which;
            EXPECT_FLOAT_EQ(spring->GetDamping(), damping) << which;
            EXPECT_FALSE(spring->IsMotorEnabled()) << which;
            EXPECT_FALSE(spring->GetCollideConnected()) << which;
        }
        EXPECT_EQ(wheelJoints, 2) << which;
    }
}

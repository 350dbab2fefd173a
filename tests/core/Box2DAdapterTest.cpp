// Box2D behaviours that the streamed road, the pick-ups and the car's contact
// tests depend on, pinned on the installed library.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Box2DAdapter.h"

namespace {

// Creates a body of the given type at the given position and returns the world's pointer to it.
// The world owns the body, so it is destroyed with the world.
b2Body* MakeBody(b2World& world, b2BodyType type, b2Vec2 position) {
    b2BodyDef def;
    def.type = type;
    def.position = position;
    return world.CreateBody(&def);
}

// SetAsBox takes half extents, so halfWidth 1 and halfHeight 1 give a 2 by 2 metre box. The tag is
// written into the definition before CreateFixture, so the new fixture carries it from the start.
b2Fixture* AddBox(b2Body* body, float halfWidth, float halfHeight, int tag, float density = 1) {
    b2PolygonShape box;
    box.SetAsBox(halfWidth, halfHeight);
    b2FixtureDef def;
    def.shape = &box;
    def.density = density;
    SetFixtureTag(def, tag);
    return body->CreateFixture(&def);
}

// Builds a circle fixture of density 1 centred on the body, carrying the given tag.
b2Fixture* AddCircle(b2Body* body, float radius, int tag) {
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef def;
    def.shape = &circle;
    def.density = 1;
    SetFixtureTag(def, tag);
    return body->CreateFixture(&def);
}

// Advances one 60 Hz frame with 8 velocity and 6 position iterations, the same step the car tests
// use.
void Step(b2World& world) {
    world.Step(1.0f / 60.0f, 8, 6);
}

}  // namespace

TEST(Box2DAdapterTest, FixtureTagsRoundTripIncludingCoinTags) {
    b2World world(b2Vec2(0, -13));
    b2Body* body = MakeBody(world, b2_staticBody, b2Vec2(0, 0));
    // Each tag goes in through the fixture definition and is read back from the created fixture.
    // The last value has bits above the low 16 set, so the tag must survive as a whole int and not
    // be cut to a short.
    for (int tag : {0, 1001, 1004, (24 << 16) | 0x2A00 | 250}) {
        b2Fixture* fixture = AddBox(body, 1, 1, tag);
        EXPECT_EQ(GetFixtureTag(fixture), tag);
    }
    // The fixture overload of SetFixtureTag must replace the tag given at creation, not add to it.
    b2Fixture* fixture = AddBox(body, 1, 1, 0x2A00);
    SetFixtureTag(fixture, (3 << 16) | 0x2A00 | 75);
    EXPECT_EQ(GetFixtureTag(fixture), (3 << 16) | 0x2A00 | 75);
}

// Box2D puts each new fixture at the head of the body's list, so walking the list yields creation
// order reversed. The car tests rely on this to tell the chassis strip from its hull.
TEST(Box2DAdapterTest, NewestFixtureComesFirstInTheBodysList) {
    b2World world(b2Vec2(0, -13));
    b2Body* body = MakeBody(world, b2_staticBody, b2Vec2(0, 0));
    AddBox(body, 1, 1, 1);
    AddBox(body, 1, 1, 2);
    AddBox(body, 1, 1, 3);
    std::vector<int> tags;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        tags.push_back(GetFixtureTag(f));
    EXPECT_EQ(tags, (std::vector<int>{3, 2, 1}));
}

TEST(Box2DAdapterTest, RoadTriangleKeepsItsLeftEndAsVertexOne) {
    struct Case {
        b2Vec2 a, b;
    };
    // Rising, falling, level and nearly flat segments at typical track heights.
    const Case cases[] = {{{10, 7.8f}, {10.9f, 9.1f}},
                          {{10, 9.1f}, {10.9f, 7.8f}},
                          {{100, 7.8125f}, {100.9f, 7.8125f}},
                          {{9000, 40}, {9000.8f, 40.01f}}};
    for (const Case& c : cases) {
        // The points are passed as right end, left end, then a point below both. For the first
        // case the third point is x = (10 + 10.9) / 2 = 10.45 and y = min(7.8, 9.1) / 2 = 3.9.
        const b2Vec2 points[3] = {c.b, c.a,
                                  b2Vec2((c.a.x + c.b.x) / 2, std::min(c.a.y, c.b.y) / 2)};
        b2PolygonShape shape;
        // Set builds a convex hull and may reorder its input, so the test pins the order that
        // results for every slope shape in the table.
        shape.Set(points, 3);
        ASSERT_EQ(GetPolygonVertexCount(shape), 3);
        // Exact float comparison holds because the hull copies the input points without doing
        // arithmetic on them.
        EXPECT_EQ(GetPolygonVertex(shape, 0).x, c.b.x);
        EXPECT_EQ(GetPolygonVertex(shape, 1).x, c.a.x);
        EXPECT_EQ(GetPolygonVertex(shape, 1).y, c.a.y);
    }
}

// Contact edges are also put at the head of each body's list, so the newest contact is found
// first.
TEST(Box2DAdapterTest, NewestContactComesFirstInTheBodysList) {
    b2World world(b2Vec2(0, 0));
    b2Body* wheel = MakeBody(world, b2_dynamicBody, b2Vec2(0, 0));
    AddCircle(wheel, 1, 1002);
    b2Body* road = MakeBody(world, b2_staticBody, b2Vec2(0, -1));
    // Density 0 suits a static body. The road box's top edge is at y = -0.5 and the wheel's bottom
    // is at y = -1, so their bounding boxes overlap.
    AddBox(road, 5, 0.5f, 1003, 0);
    Step(world);
    ASSERT_NE(wheel->GetContactList(), nullptr);
    // Between a polygon and a circle the polygon is fixture A, so the road's tag is read from
    // GetFixtureA.
    EXPECT_EQ(GetFixtureTag(wheel->GetContactList()->contact->GetFixtureA()), 1003);

    // The wall's box spans x from 0.4 to 0.6, inside the wheel's radius, so the next step adds a
    // second contact.
    b2Body* wall = MakeBody(world, b2_staticBody, b2Vec2(0.5f, 0));
    AddBox(wall, 0.1f, 3, 0, 0);
    Step(world);
    b2Contact* first = wheel->GetContactList()->contact;
    // The wall's contact is newer, so it now heads the wheel's list and pushes the road contact to
    // second place.
    EXPECT_EQ(GetFixtureTag(first->GetFixtureA()), 0);
    EXPECT_EQ(GetFixtureTag(wheel->GetContactList()->next->contact->GetFixtureA()), 1003);
}

// The body creation order is swapped between the two passes. The contact still puts the polygon as
// A and the circle as B, so callers can read the tags without checking the order.
TEST(Box2DAdapterTest, PolygonIsFixtureAAgainstACircleWhicheverCameFirst) {
    for (bool circleFirst : {true, false}) {
        b2World world(b2Vec2(0, 0));
        b2Body* wheel = nullptr;
        b2Body* canister = nullptr;
        if (circleFirst) wheel = MakeBody(world, b2_dynamicBody, b2Vec2(0, 0));
        canister = MakeBody(world, b2_kinematicBody, b2Vec2(0.5f, 0));
        if (!circleFirst) wheel = MakeBody(world, b2_dynamicBody, b2Vec2(0, 0));
        AddCircle(wheel, 1, 1002);
        b2FixtureDef def;
        b2PolygonShape box;
        box.SetAsBox(0.6f, 0.8f);
        def.shape = &box;
        // A sensor fixture on a kinematic body still gets a contact with a dynamic body, which is
        // what the test reads.
        def.isSensor = true;
        SetFixtureTag(def, 1001);
        canister->CreateFixture(&def);
        Step(world);
        ASSERT_NE(canister->GetContactList(), nullptr);
        b2Contact* contact = canister->GetContactList()->contact;
        EXPECT_EQ(GetFixtureTag(contact->GetFixtureA()), 1001) << circleFirst;
        EXPECT_EQ(GetFixtureTag(contact->GetFixtureB()), 1002) << circleFirst;
    }
}

// Deactivating the body removes its contacts at once. Reactivating it only restores its
// broad-phase entries, so its contacts come back only after the next step.
TEST(Box2DAdapterTest, InactiveBodyDropsItsContactsUntilActivatedAndStepped) {
    b2World world(b2Vec2(0, 0));
    b2Body* car = MakeBody(world, b2_dynamicBody, b2Vec2(0, 0));
    AddBox(car, 1, 1, 1002);
    b2Body* coin = MakeBody(world, b2_kinematicBody, b2Vec2(0.5f, 0));
    AddCircle(coin, 0.78125f, 0x2A00);
    Step(world);
    ASSERT_NE(coin->GetContactList(), nullptr);

    SetBodyActive(coin, false);
    EXPECT_FALSE(IsBodyActive(coin));
    EXPECT_EQ(coin->GetContactList(), nullptr);

    SetBodyActive(coin, true);
    // Straight after reactivation the list is still empty. Code that checks contacts before
    // stepping would miss the overlap.
    EXPECT_EQ(coin->GetContactList(), nullptr);
    Step(world);
    EXPECT_NE(coin->GetContactList(), nullptr);
}

TEST(Box2DAdapterTest, AngularImpulseWakesASleepingBody) {
    b2World world(b2Vec2(0, 0));
    b2Body* wheel = MakeBody(world, b2_dynamicBody, b2Vec2(0, 0));
    AddCircle(wheel, 1, 1002);
    // Box2D ignores an impulse on a sleeping body unless it is told to wake the body. Both the
    // awake check and the exact velocity therefore depend on the adapter waking it.
    wheel->SetAwake(false);
    ApplyAngularImpulse(wheel, -2);
    EXPECT_TRUE(wheel->IsAwake());
    // From rest, the angular velocity equals the impulse times the inverse inertia.
    EXPECT_FLOAT_EQ(wheel->GetAngularVelocity(), -2 / wheel->GetInertia());
}

TEST(Box2DAdapterTest, WheelSpringStiffnessComesFromTheReducedMass) {
    b2World world(b2Vec2(0, -13));
    b2Body* chassis = MakeBody(world, b2_dynamicBody, b2Vec2(0, 2));
    AddBox(chassis, 2, 1, 1002);
    b2Body* wheel = MakeBody(world, b2_dynamicBody, b2Vec2(1, 0.5f));
    AddCircle(wheel, 0.5f, 1002);
    b2WheelJointDef def;
    // The axis is left unnormalised, the same way the car passes it.
    def.Initialize(chassis, wheel, wheel->GetPosition(), b2Vec2(0, 0.19f));
    SetWheelSpring(def, 11.0f, 0.77f);

    // The reduced mass is m1·m2/(m1+m2). The chassis is 4 × 2 at density 1, so it weighs 8. The
    // wheel weighs π·0.25 ≈ 0.785. The reduced mass is about 0.715. Stiffness is then m·ω² and
    // damping is 2·m·ζ·ω.
    const float mass =
        chassis->GetMass() * wheel->GetMass() / (chassis->GetMass() + wheel->GetMass());
    const float omega = 2 * b2_pi * 11.0f;
    EXPECT_FLOAT_EQ(def.stiffness, mass * omega * omega);
    EXPECT_FLOAT_EQ(def.damping, 2 * mass * 0.77f * omega);
}

// Times the swings of a wheel hung on a fixed chassis through its rest point.
float MeasuredSpringFrequency(b2Vec2 axis, float frequencyHz) {
    // Without gravity the wheel swings about the rest point it was created at. Sleeping is turned
    // off so the wheel is not frozen when its velocity passes near zero at a turning point.
    b2World world(b2Vec2(0, 0));
    world.SetAllowSleeping(false);
    b2Body* chassis = MakeBody(world, b2_staticBody, b2Vec2(0, 2));
    AddBox(chassis, 2, 1, 1002);
    b2Body* wheel = MakeBody(world, b2_dynamicBody, b2Vec2(1, 0.5f));
    AddCircle(wheel, 0.5f, 1002);
    b2WheelJointDef def;
    def.Initialize(chassis, wheel, wheel->GetPosition(), axis);
    SetWheelSpring(def, frequencyHz, 0);
    world.CreateJoint(&def);
    // An upward kick of 0.5 m/s starts the oscillation. No damping is set, so the amplitude holds
    // for the whole 3 seconds.
    wheel->SetLinearVelocity(b2Vec2(0, 0.5f));
    // 2400 steps per second give fine timing. At 11 Hz, half a period is about 109 steps.
    const int stepsPerSecond = 2400;
    float previous = 0;
    int crossings = 0, first = 0, last = 0;
    for (int i = 1; i <= stepsPerSecond * 3; ++i) {
        world.Step(1.0f / stepsPerSecond, 8, 6);
        const float offset = wheel->GetPosition().y - 0.5f;
        // A crossing is a sign change of the offset from the rest height 0.5. The first step is
        // skipped because previous has not been set from a real position yet.
        if (i > 1 && (offset < 0) != (previous < 0)) {
            if (crossings++ == 0) first = i;
            last = i;
        }
        previous = offset;
    }
    // There are two crossings per period, so crossings - 1 intervals make (crossings - 1) / 2
    // periods between the first and last crossing. For example, at 11 Hz, 66 crossings give 32.5
    // periods over about 7091 steps, which is 2.955 s, or about 11.0 Hz.
    return (crossings - 1) / 2.0f / ((last - first) / float(stepsPerSecond));
}

// The car's axis (0, 0.19) is passed unnormalised, which makes its springs
// swing at 0.19 times the frequency asked for.
TEST(Box2DAdapterTest, WheelSpringOnAShortAxisSwingsSlowerByTheAxisLength) {
    // A unit axis must match the requested frequency within 5%. The 0.19 axis must give 0.19 times
    // the frequency within 1% of the request.
    for (float hz : {11.0f, 15.3f}) {
        EXPECT_NEAR(MeasuredSpringFrequency(b2Vec2(0, 1), hz), hz, 0.05f * hz) << hz;
        EXPECT_NEAR(MeasuredSpringFrequency(b2Vec2(0, 0.19f), hz), 0.19f * hz, 0.01f * hz) << hz;
    }
}

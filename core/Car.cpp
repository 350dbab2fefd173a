/*
 * Builds a car as Box2D bodies and drives it with angular impulses. InitCar reads the car number
 * and upgrade levels from the hub and takes that car's constants from PhysicsOf. It then places a
 * chassis, two wheels and, when sized, a driver and a head above the ground, joined by wheel
 * springs, a limited seat slider and a limited neck hinge. The pedals spin the wheels below a spin
 * cap and tilt the chassis while neither wheel touches the road. Destroy removes the bodies and,
 * with them, their joints.
 */
#include "Car.h"

#include <algorithm>
#include <cmath>

#include "FixtureTags.h"
#include "GroundHeight.h"
#include "PhysicsScale.h"
#include "ZTKCore.h"

namespace {

// The front wheel takes no further impulse once it turns at 70 rad/s or faster in either
// direction.
const double kFrontWheelSpinCap = 70;
// A negative group index shared by every fixture of the car keeps its parts from colliding with
// each other.
const int16 kCarGroup = -1;

// Per-car physics constants; the impulse and wheel values depend on upgrades.
struct CarPhysics {
    double impulse;
    float tilt;
    float chassisFriction;
    float chassisDensity;
    float stripDensity;
    double wheelFriction;
    double wheelDensity;
};

// Tires level 1 gives the base wheel friction and density. Example: a jeep with engine 2 and tires
// 3 gets impulse 0.465 + 0.1 + 0.018 = 0.583, wheel friction 0.95 and density 1.0. An unknown
// number gets no impulse and wheels of density 0.
CarPhysics PhysicsOf(int number, int engine, int tires) {
    const int u = tires - 1;
    // clang-format off
    // drive impulse, airborne tilt, chassis friction and density, strip density,
    // wheel friction and density
    switch (number) {
        case ZTKCarJeep:       return {0.465 + 0.05 * engine + 0.006 * tires, 1.4f, 0.75f, 0.3f, 0.2f, 0.65 + 0.15 * u, 0.8 + 0.1 * u};
        case ZTKCarArmored:    return {0.8 + 0.17 * engine + 0.01 * tires,    2.1f, 1.0f,  0.5f, 0.6f, 0.6 + 0.22 * u,  1.0 + 0.1 * u};
        case ZTKCarSafari:     return {0,                                     1.4f, 0.75f, 0.3f, 0.2f, 10,              20};
        case ZTKCarGhostRider: return {0.7 + 0.15 * engine + 0.008 * tires,   1.6f, 0.75f, 0.4f, 0.4f, 0.8 + 0.18 * u,  0.7 + 0.1 * u};
        default:               return {0,                                     1.4f, 0.75f, 0.3f, 0.2f, 0.2,             0};
    }
    // clang-format on
}

b2Body* CreateDynamicBody(b2World* world, float x, float y, float angularDamping) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, y);
    def.angularDamping = angularDamping;
    return world->CreateBody(&def);
}

void AddCarFixture(b2Body* body, const b2Shape& shape, float friction, float density,
                   float restitution, int tag) {
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = friction;
    def.density = density;
    def.restitution = restitution;
    def.filter.groupIndex = kCarGroup;
    SetFixtureTag(def, tag);
    body->CreateFixture(&def);
}

// count must be at most b2_maxPolygonVertices, the size of the local array.
b2PolygonShape PolygonInPixels(const b2Vec2* pixels, int count) {
    b2Vec2 metres[b2_maxPolygonVertices];
    for (int i = 0; i < count; ++i) metres[i] = PixelsToMetres(pixels[i]);
    b2PolygonShape shape;
    shape.Set(metres, count);
    return shape;
}

// Takes full width and height in pixels, while SetAsBox wants half-extents in metres.
b2PolygonShape BoxInPixels(float width, float height) {
    b2PolygonShape shape;
    shape.SetAsBox(width / 2 / kPixelsPerMetre, height / 2 / kPixelsPerMetre);
    return shape;
}

b2CircleShape CircleInPixels(float radius) {
    b2CircleShape shape;
    shape.m_radius = radius / kPixelsPerMetre;
    return shape;
}

b2Joint* CreateWheelJoint(b2World* world, b2Body* chassis, b2Body* wheel, float frequencyHz,
                          float dampingRatio) {
    b2WheelJointDef def;
    // Anchored at the wheel's centre, with the suspension axis (0, 0.19) given in world space.
    def.Initialize(chassis, wheel, wheel->GetPosition(), b2Vec2(0, 0.19f));
    def.enableMotor = false;
    def.motorSpeed = 0;
    def.maxMotorTorque = 0;
    SetWheelSpring(def, frequencyHz, dampingRatio);
    return world->CreateJoint(&def);
}

void StopLinearMotion(b2Body* body) {
    if (body && body->GetType() != b2_staticBody) body->SetLinearVelocity(b2Vec2(0, 0));
}

}  // namespace

Car::Car(b2World* world)
    : m_world(world),
      m_frontWheelBody(nullptr),
      m_backWheelBody(nullptr),
      m_chassisBody(nullptr),
      m_driverBody(nullptr),
      m_headBody(nullptr),
      m_frontWheelJoint(nullptr),
      m_backWheelJoint(nullptr),
      m_awdLevel(0),
      m_engineLevel(0),
      m_suspensionLevel(0),
      m_tiresLevel(0),
      m_frontImpulse(0),
      m_backImpulse(0),
      m_number(0) {}

// Bodies stay in the world until Destroy is called.
Car::~Car() {}

void Car::InitCar(float frontWheelRadius, float frontWheelX, float frontWheelY,
                  float backWheelRadius, float backWheelX, float backWheelY, float chassisWidth,
                  float chassisHeight, float chassisX, float chassisY, float driverX, float driverY,
                  float driverWidth, float driverHeight, float headX, float headY, float headWidth,
                  float headHeight) {
    m_number = g_ZTKCore->GetNumberOfCar();
    m_awdLevel = g_ZTKCore->GetUpdAwdLevel();
    m_engineLevel = g_ZTKCore->GetUpdEngineLevel();
    m_suspensionLevel = g_ZTKCore->GetUpdSuspensionLevel();
    m_tiresLevel = g_ZTKCore->GetUpdTiresLevel();

    const CarPhysics physics = PhysicsOf(m_number, m_engineLevel, m_tiresLevel);
    const float impulse = static_cast<float>(physics.impulse);
    // Levels 0 and 1 send the whole impulse to the back wheel. Above that, the front gets impulse
    // × awd / 20 and the back gets the rest. Example: impulse 0.6 at awd 4 gives front 0.12 and
    // back 0.48, and awd 10 splits it evenly.
    if (m_awdLevel <= 1) {
        m_backImpulse = impulse;
        m_frontImpulse = 0;
    } else {
        m_frontImpulse = static_cast<float>((impulse * 0.5) / (10.0 / m_awdLevel));
        m_backImpulse = impulse - m_frontImpulse;
    }

    // Lifts the car so the lowest wheel centre sits the largest radius plus 2 px above the ground
    // at chassisX. Example: ground 250, radii 20 and 25, and wheel ys -30 and -28 give baseY 307
    // px, which puts the lower wheel centre at 277.
    const int ground = GroundHeightAt(g_ZTKCore->GetYbyXVector(), static_cast<int>(chassisX));
    const float baseY = (ground + std::max(frontWheelRadius, backWheelRadius) + 2 -
                         std::min(frontWheelY, backWheelY)) /
                        kPixelsPerMetre;
    // x stays absolute while y is an offset from baseY; both are turned from pixels to metres.
    auto at = [baseY](float x, float y) {
        return b2Vec2(x / kPixelsPerMetre, baseY + y / kPixelsPerMetre);
    };

    const float wheelFriction = static_cast<float>(physics.wheelFriction);
    const float wheelDensity = static_cast<float>(physics.wheelDensity);

    const b2Vec2 chassisAt = at(chassisX, chassisY);
    m_chassisBody = CreateDynamicBody(m_world, chassisAt.x, chassisAt.y, 0);
    const float w = 0.9f * chassisWidth;
    const float h = chassisHeight;
    const b2Vec2 hull[8] = {{w / 2.6f, -h / 2},   {w / 2.1f, -h / 10}, {w / 2.4f, h / 8},
                            {w / 6, h / 2.2f},    {-w / 4, h / 2.2f},  {-w / 2.4f, h / 8},
                            {-w / 2.1f, -h / 10}, {-w / 2.6f, -h / 2}};
    AddCarFixture(m_chassisBody, PolygonInPixels(hull, 8), physics.chassisFriction,
                  physics.chassisDensity, 0, FixtureTag::kCar);
    // A thin plate along the underside, with friction 0.2 whatever the car.
    const b2Vec2 strip[4] = {{w / 3, -h / 2.25f},
                             {w / 2.5f, -h / 2.75f},
                             {-w / 2.2f, -h / 2.75f},
                             {-w / 2.2f, -h / 2.25f}};
    AddCarFixture(m_chassisBody, PolygonInPixels(strip, 4), 0.2f, physics.stripDensity, 0,
                  FixtureTag::kCar);

    // The front wheel gets angular damping 0.5 only for numbers from ZTKCarJeep to
    // ZTKCarGhostRider; the back wheel always gets 0.5.
    const bool knownCar = m_number >= ZTKCarJeep && m_number <= ZTKCarGhostRider;
    const b2Vec2 frontAt = at(frontWheelX, frontWheelY);
    m_frontWheelBody = CreateDynamicBody(m_world, frontAt.x, frontAt.y, knownCar ? 0.5f : 0);
    AddCarFixture(m_frontWheelBody, CircleInPixels(frontWheelRadius), wheelFriction, wheelDensity,
                  0, FixtureTag::kCar);

    const b2Vec2 backAt = at(backWheelX, backWheelY);
    m_backWheelBody = CreateDynamicBody(m_world, backAt.x, backAt.y, 0.5f);
    AddCarFixture(m_backWheelBody, CircleInPixels(backWheelRadius), wheelFriction, wheelDensity, 0,
                  FixtureTag::kCar);

    // Suspension level 1 adds nothing to the driver's and head's restitution, level 3 adds 0.2,
    // and level 0 takes 0.1 off.
    const float bounce = 0.1f * (m_suspensionLevel - 1);
    // A driver or head of zero size gets no body; the getters below then return the origin and
    // angle 0.
    if (driverWidth > 0 && driverHeight > 0) {
        const b2Vec2 driverAt = at(driverX, driverY);
        m_driverBody = CreateDynamicBody(m_world, driverAt.x, driverAt.y, 0);
        AddCarFixture(m_driverBody, BoxInPixels(driverWidth, driverHeight), 0.2f, 0.3f,
                      0.2f + bounce, FixtureTag::kCar);
    }
    if (headWidth > 0 && headHeight > 0) {
        const b2Vec2 headAt = at(headX, headY);
        m_headBody = CreateDynamicBody(m_world, headAt.x, headAt.y, 0);
        AddCarFixture(m_headBody, BoxInPixels(headWidth, headHeight), 0.2f, physics.chassisDensity,
                      0.15f + bounce, FixtureTag::kHead);
    }

    // Set only after every fixture exists, since the spring's stiffness comes from the bodies'
    // masses. Example: suspension 2 gives 11.3 Hz and damping ratio 0.77.
    const float frequencyHz = 10.3f + 0.5f * m_suspensionLevel;
    const float dampingRatio = 0.57f + 0.1f * m_suspensionLevel;
    m_frontWheelJoint =
        CreateWheelJoint(m_world, m_chassisBody, m_frontWheelBody, frequencyHz, dampingRatio);
    m_backWheelJoint =
        CreateWheelJoint(m_world, m_chassisBody, m_backWheelBody, frequencyHz, dampingRatio);

    if (m_driverBody) {
        // The driver slides at most 0.1 m either way along the seat axis. The enabled motor has
        // zero force and zero speed, so it adds no push.
        b2PrismaticJointDef seat;
        seat.Initialize(m_driverBody, m_chassisBody, m_driverBody->GetPosition(), b2Vec2(0, 0.19f));
        seat.enableLimit = true;
        seat.lowerTranslation = -0.1f;
        seat.upperTranslation = 0.1f;
        seat.enableMotor = true;
        seat.maxMotorForce = 0;
        seat.motorSpeed = 0;
        m_world->CreateJoint(&seat);
    }
    if (m_headBody && m_driverBody) {
        // The head swings from -0.3 to 0.2 radians against the driver's body; this hinge is made
        // only when both bodies exist.
        b2RevoluteJointDef neck;
        neck.Initialize(m_headBody, m_driverBody, m_headBody->GetPosition());
        neck.enableLimit = true;
        neck.lowerAngle = -0.3f;
        neck.upperAngle = 0.2f;
        neck.enableMotor = true;
        neck.maxMotorTorque = 0;
        neck.motorSpeed = 0;
        m_world->CreateJoint(&neck);
    }
}

// Engine level 10 gives 70 rad/s, level 5 gives 50, and level 0 gives 30.
double Car::BackWheelSpinCap() const {
    return 70 - 4 * (10 - m_engineLevel);
}

// The tilt depends only on the car number, so the upgrade levels passed do not change it.
float Car::AirborneTilt() const {
    return PhysicsOf(m_number, m_engineLevel, m_tiresLevel).tilt;
}

// A negative impulse turns a wheel clockwise. The front wheel is driven only with AWD above 1. In
// the air, chassis spin is first damped and then tilted by a positive impulse.
void Car::PedalGasPush() {
    BackWheelAngularImpulseClockwise(m_backImpulse);
    if (m_awdLevel > 1) FrontWheelAngularImpulseClockwise(m_frontImpulse);
    if (!IsGroundAndWheelContact()) {
        RotateDown();
        ApplyAngularImpulse(m_chassisBody, AirborneTilt());
    }
}

// The front always gets m_frontImpulse, which is 0 without AWD; braking then only clears the front
// wheel's forward spin.
void Car::PedalBrakePush() {
    FrontWheelAngularImpulseCounterclockwise(m_frontImpulse);
    BackWheelAngularImpulseCounterclockwise(m_backImpulse);
    if (!IsGroundAndWheelContact()) {
        RotateDown();
        ApplyAngularImpulse(m_chassisBody, -AirborneTilt());
    }
}

// Each call divides both wheels' spin by 1.01, so 100 calls leave about 37%.
void Car::SpeedDown() {
    m_frontWheelBody->SetAngularVelocity(
        static_cast<float>(m_frontWheelBody->GetAngularVelocity() / 1.01));
    m_backWheelBody->SetAngularVelocity(
        static_cast<float>(m_backWheelBody->GetAngularVelocity() / 1.01));
}

// Spin above 0.5 rad/s in either direction is divided by 1.1 per call, so 2 becomes about 1.82;
// slower spin is kept.
void Car::RotateDown() {
    const float w = m_chassisBody->GetAngularVelocity();
    if (std::fabs(w) > 0.5f) m_chassisBody->SetAngularVelocity(w / 1.1f);
}

void Car::FrontWheelAngularImpulseClockwise(float impulse) {
    if (std::fabs(m_frontWheelBody->GetAngularVelocity()) < kFrontWheelSpinCap)
        ApplyAngularImpulse(m_frontWheelBody, -impulse);
}

void Car::BackWheelAngularImpulseClockwise(float impulse) {
    if (std::fabs(m_backWheelBody->GetAngularVelocity()) < BackWheelSpinCap())
        ApplyAngularImpulse(m_backWheelBody, -impulse);
}

void Car::FrontWheelAngularImpulseCounterclockwise(float impulse) {
    // Setting 0 never wakes the body, so a parked wheel stays asleep here.
    if (m_frontWheelBody->GetAngularVelocity() < 0) m_frontWheelBody->SetAngularVelocity(0);
    if (std::fabs(m_frontWheelBody->GetAngularVelocity()) < kFrontWheelSpinCap)
        ApplyAngularImpulse(m_frontWheelBody, impulse);
}

void Car::BackWheelAngularImpulseCounterclockwise(float impulse) {
    // Both tests read the front wheel: the back wheel reverses only once the
    // front has stopped turning forward.
    if (m_frontWheelBody->GetAngularVelocity() < 0) m_backWheelBody->SetAngularVelocity(0);
    if (m_frontWheelBody->GetAngularVelocity() > -0.3f &&
        std::fabs(m_backWheelBody->GetAngularVelocity()) < BackWheelSpinCap())
        ApplyAngularImpulse(m_backWheelBody, impulse);
}

bool Car::IsGroundAndFrontWheelContact() {
    return FixtureTag::FirstContactIs(m_frontWheelBody, FixtureTag::kRoad, FixtureTag::kCar);
}

bool Car::IsGroundAndBackWheelContact() {
    return FixtureTag::FirstContactIs(m_backWheelBody, FixtureTag::kRoad, FixtureTag::kCar);
}

bool Car::IsGroundAndWheelContact() {
    return IsGroundAndFrontWheelContact() || IsGroundAndBackWheelContact();
}

// Only the head is tested; with no head body this is false.
bool Car::IsDriverAndGroundContact() {
    return m_headBody &&
           FixtureTag::FirstContactIs(m_headBody, FixtureTag::kHead, FixtureTag::kRoad);
}

b2Vec2 Car::GetFrontWheelPos() {
    return m_frontWheelBody->GetPosition();
}
b2Vec2 Car::GetBackWheelPos() {
    return m_backWheelBody->GetPosition();
}
b2Vec2 Car::GetBodyPos() {
    return m_chassisBody->GetPosition();
}
float Car::GetFrontWheelAngle() {
    return m_frontWheelBody->GetAngle();
}
float Car::GetBackWheelAngle() {
    return m_backWheelBody->GetAngle();
}
float Car::GetBodyAngle() {
    return m_chassisBody->GetAngle();
}

b2Vec2 Car::GetBodyOfDriverPos() {
    return m_driverBody ? m_driverBody->GetPosition() : b2Vec2(0, 0);
}

b2Vec2 Car::GetHeadOfDriverPos() {
    return m_headBody ? m_headBody->GetPosition() : b2Vec2(0, 0);
}

float Car::GetBodyOfDriverAngle() {
    return m_driverBody ? m_driverBody->GetAngle() : 0;
}
float Car::GetHeadOfDriverAngle() {
    return m_headBody ? m_headBody->GetAngle() : 0;
}
float Car::GetSpeed() {
    return m_chassisBody->GetLinearVelocity().x;
}
// The back wheel's angular velocity in rad/s, unconverted.
float Car::GetRPM() {
    return m_backWheelBody->GetAngularVelocity();
}
float Car::GetFrontWheelAngularVelocity() {
    return m_frontWheelBody->GetAngularVelocity();
}
float Car::GetBackWheelAngularVelocity() {
    return m_backWheelBody->GetAngularVelocity();
}

// Only whether x is zero matters. Non-zero lifts and levels the chassis, sets its vertical speed
// to 0 and adds 0.5 m/s to its horizontal speed while that is below 1000. Zero stops every part's
// linear motion and levels the chassis.
void Car::ForceX(float x) {
    if (x != 0) {
        // A function-level static: set on the first non-zero call from that chassis's height plus
        // 1.5 m, then reused by every later call on any car.
        static const float liftedY = m_chassisBody->GetPosition().y + 1.5f;
        m_chassisBody->SetTransform(b2Vec2(m_chassisBody->GetPosition().x, liftedY), 0);
        float vx = m_chassisBody->GetLinearVelocity().x;
        if (vx < 1000) vx += 0.5f;
        if (m_chassisBody->GetType() != b2_staticBody) {
            m_chassisBody->SetLinearVelocity(b2Vec2(vx, 0));
            m_chassisBody->SetAngularVelocity(0);
        }
        return;
    }
    if (m_chassisBody->GetType() != b2_staticBody) {
        m_chassisBody->SetAngularVelocity(0);
        m_chassisBody->SetLinearVelocity(b2Vec2(0, 0));
    }
    m_chassisBody->SetTransform(m_chassisBody->GetPosition(), 0);
    // The wheels keep their spin; only their linear velocity is cleared.
    StopLinearMotion(m_frontWheelBody);
    StopLinearMotion(m_backWheelBody);
    StopLinearMotion(m_driverBody);
    StopLinearMotion(m_headBody);
}

// Box2D destroys a body's joints along with it, so the joint pointers are only cleared. The nulled
// pointers make a second Destroy do nothing.
void Car::Destroy() {
    for (b2Body** body :
         {&m_frontWheelBody, &m_backWheelBody, &m_chassisBody, &m_driverBody, &m_headBody}) {
        if (*body) m_world->DestroyBody(*body);
        *body = nullptr;
    }
    m_frontWheelJoint = nullptr;
    m_backWheelJoint = nullptr;
}

// ZTKCore: the terrain, the physics world of a run and its stepping, the
// streamed road with its end walls, the fuel canister, the coin rows and the car.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "Car.h"
#include "FixtureTags.h"
#include "GroundHeight.h"
#include "LandscapeManager.h"
#include "PhysicsScale.h"
#include "ZTKCore.h"
#include "ZTKWorldScene.h"

namespace {

// Box2D never lets fixtures with the same negative group index touch. Road triangles therefore
// ignore each other, the two walls ignore each other, and road against wall falls back to the
// category and mask filter.
const int16 kRoadGroup = -2;
const int16 kWallGroup = -3;

b2Body* CreateBody(b2World* world, b2BodyType type, b2Vec2 position) {
    b2BodyDef def;
    def.type = type;
    def.position = position;
    return world->CreateBody(&def);
}

// Density 0 and restitution 0. Every body built here is static or kinematic, so the mass from
// density plays no part.
void AddFixture(b2Body* body, const b2Shape& shape, float friction, bool sensor, int16 group,
                int tag) {
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = friction;
    def.restitution = 0;
    def.density = 0;
    def.isSensor = sensor;
    def.filter.groupIndex = group;
    SetFixtureTag(def, tag);
    body->CreateFixture(&def);
}

// A zero-width box centred at half the design height with a half-height of two design heights. In
// design heights it spans from -1.5 to 2.5, well past the screen both ways.
b2Body* CreateWall(b2World* world, float x, float designHeight) {
    b2Body* wall = CreateBody(world, b2_staticBody, b2Vec2(x, designHeight / kPixelsPerMetre / 2));
    b2PolygonShape box;
    box.SetAsBox(0, 2 * designHeight / kPixelsPerMetre);
    AddFixture(wall, box, 0.2f, false, kWallGroup, FixtureTag::kWall);
    return wall;
}

// Ground height in metres under an x in metres.
float GroundAt(const std::vector<int>& heights, float x) {
    return GroundHeightAt(heights, x * kPixelsPerMetre) / kPixelsPerMetre;
}

// Box2D stops the program on a polygon whose corners coincide or lie on one
// line, which a track with a level stretch at height 0 or a step back gives.
bool IsSolidTriangle(const b2Vec2 (&corners)[3]) {
    // b2Cross of the two edges is twice the triangle's area. The triangle is accepted only if
    // every edge and that area exceed the squared linear slop.
    const float slop2 = b2_linearSlop * b2_linearSlop;
    for (int i = 0; i < 3; ++i)
        if (!(b2DistanceSquared(corners[i], corners[(i + 1) % 3]) > slop2)) return false;
    return std::fabs(b2Cross(corners[1] - corners[0], corners[2] - corners[0])) > slop2;
}

// Where a road segment that begins at this polyline point starts, in metres.
float SegmentStart(const b2Vec2& point) {
    return point.x / kPixelsPerMetre;
}

// No x falls, and none is NaN: the segment starts are sorted.
bool IsInXOrder(const std::vector<b2Vec2>& points) {
    // The test !(a.x <= b.x) is true for a drop and also for any NaN, since every comparison with
    // NaN is false.
    return std::adjacent_find(points.begin(), points.end(), [](const b2Vec2& a, const b2Vec2& b) {
               return !(a.x <= b.x);
           }) == points.end();
}

// Segment i starts at point i - 1: the first segment whose start lies beyond x.
size_t FirstSegmentStartingAfter(const std::vector<b2Vec2>& points, float x) {
    // Searches every point but the last, since the last starts no segment; this needs at least two
    // points. With segment starts of 0, 1 and 2 metres and x = 1, upper_bound stops at point 2,
    // giving segment 3. If no start lies beyond x it returns points.size(), an empty range.
    const auto start = std::upper_bound(
        points.begin(), points.end() - 1, x,
        [](float value, const b2Vec2& point) { return value < SegmentStart(point); });
    return static_cast<size_t>(start - points.begin()) + 1;
}

// Draws 2 to 5 map to 50, 75, 100 and 250; anything else gives 25. Every value fits the low byte
// of the fixture tag that GetMonetNominal reads.
int CoinValue(int draw) {
    switch (draw) {
        case 2:
            return 50;
        case 3:
            return 75;
        case 4:
            return 100;
        case 5:
            return 250;
        default:
            return 25;
    }
}

// Where a car's wheels sit on its body and how deep its driver is seated.
struct CarLayout {
    // Front wheel x as a fraction of half the body width, measured forward from the body centre.
    double frontX;
    double backX;
    // The wheel size is divided by this to set how far below the body's lower edge the wheel
    // centre sits.
    double wheelDivisor;
    // Fraction of the driver sprite's height by which the seat is lowered; seatRaise pixels are
    // then added back.
    double seatDropOfBodyHeight;
    double seatRaise;
};

// ZTKCarSafari has no layout. InitCar zeroes every value a layout would decide for it.
bool HasLayout(int car) {
    return car == ZTKCarJeep || car == ZTKCarArmored || car == ZTKCarGhostRider;
}

CarLayout LayoutOf(int car) {
    switch (car) {
        case ZTKCarArmored:
            return {0.53, 0.53, 1.6, 1 / 2.5, 0};
        case ZTKCarGhostRider:
            return {0.7, 0.7, 1.8, 1 / 2.0, 10};
        default:
            return {0.57, 0.53, 1.4, 0, 0};
    }
}

}  // namespace

// Terrain

void ZTKCore::GenerateLandscape() {
    m_landscape->ClearLandscape();
    m_landscape->ReadLandscapeFromFile(299.0f * m_designWidth);
}

std::vector<b2Vec2>& ZTKCore::GetLandscapeVector() {
    return m_landscape->GetLanscapeVector();
}

std::vector<int>& ZTKCore::GetYbyXVector() {
    return m_landscape->GetYbyXVector();
}

// Physics world, track streaming and the car of a run

void ZTKCore::ReInitWorld() {
    InitWorld();
}

void ZTKCore::InitWorld() {
    // Joints and bodies are destroyed with the next pointer saved first, because destroying one
    // unlinks it from the list. Afterwards every run body pointer is nulled, so DoStep sees no car
    // and rebuilds the run. The run counters reset, while m_money carries over.
    if (m_world) {
        for (b2Joint* joint = m_world->GetJointList(); joint;) {
            b2Joint* next = joint->GetNext();
            m_world->DestroyJoint(joint);
            joint = next;
        }
        for (b2Body* body = m_world->GetBodyList(); body;) {
            b2Body* next = body->GetNext();
            m_world->DestroyBody(body);
            body = next;
        }
        delete m_world;
        m_world = nullptr;
        if (m_car) {
            delete m_car;
            m_car = nullptr;
        }
        std::fill(std::begin(m_coinBodies), std::end(m_coinBodies), nullptr);
        m_roadBody = nullptr;
        m_leftWallBody = nullptr;
        m_rightWallBody = nullptr;
        m_canisterBody = nullptr;
        m_leftWallStartX = 0;
        m_roadLength = 0;
        m_roadBuiltToX = 0;
        m_lastCanisterX = 0;
        m_nextCoinRowX = 0;
        m_moneyText.clear();
        m_runCoins = 0;
        m_runDistance = 0;
        m_airTimes = 0;
        m_flips = 0;
        m_backFlips = 0;
        m_neckFlips = 0;
        StopMotorNoise();
    }
    // Gravity is 13 m/s² downward. On the first call there is no old world, so nothing is reset.
    m_world = new b2World(b2Vec2(0, -13));
    m_world->SetAllowSleeping(true);
    m_world->SetContinuousPhysics(true);
}

void ZTKCore::DoStep(float dt) {
    // The run's car, road, canister and coins are built lazily on the first step that finds no
    // car. InitCar must come first, because it sets m_leftWallStartX, which InitPhysicRoad places
    // the left wall at.
    if (!m_world || m_paused) return;
    if (!m_car) {
        InitCar();
        InitPhysicRoad();
        InitCanister();
        InitMoney();
    }
    // A frame longer than m_timeStep is clamped to it, e.g. dt 0.05 with a 1/60 step gives 1/60.
    // The first step after a pause always takes the full step, whatever dt is. Box2D then runs 8
    // velocity and 6 position iterations.
    float step = std::min(dt, m_timeStep);
    if (m_fullStepAfterPause) {
        step = m_timeStep;
        m_fullStepAfterPause = false;
    }
    m_world->Step(step, 8, 6);
}

void ZTKCore::AddSegmentToPhysicRoad(b2Vec2 a, b2Vec2 b) {
    // The mark advances even for a piece rejected as a gap, so streaming does not try that piece
    // again.
    m_roadBuiltToX = std::max(m_roadBuiltToX, a.x);
    // Counter-clockwise with the segment as the upper edge; the left end lands
    // at vertex 1, which the road cutting reads.
    const b2Vec2 points[3] = {b, a, b2Vec2((a.x + b.x) / 2, std::min(a.y, b.y) / 2)};
    if (!IsSolidTriangle(points)) return;  // a gap in the road, not a crash
    b2PolygonShape triangle;
    triangle.Set(points, 3);
    AddFixture(m_roadBody, triangle, 1.0f, false, kRoadGroup, FixtureTag::kRoad);
    // Only pieces that get a fixture add their width. The canister and the coin rows are placed at
    // this length.
    m_roadLength += b.x - a.x;
}

void ZTKCore::InitPhysicRoad() {
    // The body sits at the origin, so fixture corners are world coordinates in metres.
    m_roadBody = CreateBody(m_world, b2_staticBody, b2Vec2(0, 0));
    m_roadBuiltToX = 0;
    const std::vector<b2Vec2>& points = GetLandscapeVector();
    // Checked once per run. SetPhysicsRoadX0 relies on it to choose between a binary search and a
    // full scan.
    m_roadInXOrder = IsInXOrder(points);
    // The points are in pixels, so only segments ending within 2.5 design widths are built at the
    // start.
    const float reach = 2.5f * m_designWidth;
    for (size_t i = 1; i < points.size() && points[i].x <= reach; ++i)
        AddSegmentToPhysicRoad(PixelsToMetres(points[i - 1]), PixelsToMetres(points[i]));
    m_leftWallBody = CreateWall(m_world, m_leftWallStartX, m_designHeight);
    // Half a pixel short of 297 design widths.
    const float rightWallX = 297 * m_designWidth / kPixelsPerMetre - 0.5f / kPixelsPerMetre;
    m_rightWallBody = CreateWall(m_world, rightWallX, m_designHeight);
}

void ZTKCore::SetPhysicsRoadX0(float x) {
    if (!m_roadBody) return;  // no run's bodies before its first step
    // Road more than 1.5 design heights behind x is cut, and road up to 2.5 design widths ahead is
    // built. For x = 1000 and a height of 320, the cut line is 520 pixels.
    const float cut = std::max(0.0f, x - 1.5f * m_designHeight) / kPixelsPerMetre;
    const float far = (x + 2.5f * m_designWidth) / kPixelsPerMetre;

    // Newest fixture first, so this walks the road from its right end.
    bool wallMoved = false;
    for (b2Fixture* fixture = m_roadBody->GetFixtureList(); fixture;) {
        // Saved before DestroyFixture frees this fixture.
        b2Fixture* next = fixture->GetNext();
        const b2PolygonShape& shape = *static_cast<b2PolygonShape*>(fixture->GetShape());
        const float ax = GetPolygonVertex(shape, 1).x;
        if (ax < cut) {
            // Walking newest first, the first cut piece met is the rightmost one. The left wall
            // moves to its left end once per call, so the car cannot drive back onto removed road.
            if (!wallMoved) {
                m_leftWallBody->SetTransform(b2Vec2(ax, m_leftWallBody->GetPosition().y), 0);
                wallMoved = true;
            }
            m_roadBody->DestroyFixture(fixture);
        }
        fixture = next;
    }

    // Resumes after the last piece built, which on a track whose x grows is
    // the newest fixture's left end while one is left.
    const float lastX = m_roadBuiltToX;
    const std::vector<b2Vec2>& points = GetLandscapeVector();
    // On a track in x order the segments to build lie together: those before
    // the first start past lastX, and from the first start past far on, are
    // skipped without a look.
    size_t from = 1, to = points.size();
    // The binary search runs only on a sorted track with at least two points. Otherwise every
    // segment is scanned and the range test below does the filtering.
    if (m_roadInXOrder && to > from) {
        from = FirstSegmentStartingAfter(points, lastX);
        to = FirstSegmentStartingAfter(points, far);
    }
    for (size_t i = from; i < to; ++i) {
        const float start = SegmentStart(points[i - 1]);
        // With starts 0, 1 and 2 m, lastX = 1 and far = 2.5, the search gives from 3 and to 4.
        // That builds only the segment starting at 2 m, which passes this test.
        if (lastX < start && start <= far)
            AddSegmentToPhysicRoad(PixelsToMetres(points[i - 1]), PixelsToMetres(points[i]));
    }

    // Run after the road has grown, so both placements see the new m_roadLength.
    CanisterSetter();
    MoneySetter();
}

void ZTKCore::InitCanister() {
    ZTKWorldScene* scene = GetMainWorldScene();
    // Without the world scene there is no canister body. CanisterSetter then does nothing, and the
    // canister getters need this body.
    if (!scene) return;
    // A kinematic body with a sensor fixture reports contact with the car without pushing it.
    m_canisterBody = CreateBody(m_world, b2_kinematicBody, b2Vec2(0, 0));
    b2PolygonShape box;
    box.SetAsBox(scene->GetCanisterW() / kPixelsPerMetre * 0.5f,
                 scene->GetCanisterH() / kPixelsPerMetre * 0.5f);
    AddFixture(m_canisterBody, box, 0.2f, true, 0, FixtureTag::kCanister);
}

void ZTKCore::CanisterSetter() {
    if (!m_canisterBody) return;
    // A canister is placed each time 225 m more road has been built. At a road length of 230, with
    // the last at 0, it goes to 230 m, 3.125 m above the ground; the next one needs more than 455.
    if (m_roadLength - m_lastCanisterX > 225) {
        m_lastCanisterX = m_roadLength;
        SetBodyActive(m_canisterBody, true);
        const float y = GroundAt(GetYbyXVector(), m_roadLength) + 3.125f;
        m_canisterBody->SetTransform(b2Vec2(m_roadLength, y), 0);
    }
}

bool ZTKCore::IsCanisterAndCarContact() {
    return FixtureTag::FirstContactIs(m_canisterBody, FixtureTag::kCar, FixtureTag::kCanister);
}

bool ZTKCore::CanisterIsActive() {
    return IsBodyActive(m_canisterBody);
}
void ZTKCore::CanisterDisable() {
    SetBodyActive(m_canisterBody, false);
}
float ZTKCore::GetCanisterPosX() {
    return m_canisterBody->GetPosition().x;
}
float ZTKCore::GetCanisterPosY() {
    return m_canisterBody->GetPosition().y;
}
float ZTKCore::GetCanisterAngle() {
    return m_canisterBody->GetAngle();
}

void ZTKCore::InitMoney() {
    b2CircleShape circle;
    // Radius converted to metres. Slots that already hold a body are skipped, and new coins stay
    // inactive until MoneySetter places a row.
    circle.m_radius = GetMonetsRadius() / kPixelsPerMetre;
    for (b2Body*& coin : m_coinBodies) {
        if (coin) continue;
        coin = CreateBody(m_world, b2_kinematicBody, b2Vec2(0, 0));
        AddFixture(coin, circle, 0.2f, true, 0, FixtureTag::kCoinMark);
        SetBodyActive(coin, false);
    }
}

// Divides rand() by b until it is at most b, then adds a until it is at least a. Random(10, 20)
// turns 47 into 2 and then 12. Both loops end only for b of at least 2 and a of at least 1.
int ZTKCore::Random(int a, int b) {
    int r = rand();
    while (r > b) r = r / b;
    while (r < a) r = r + a;
    return r;
}

void ZTKCore::MoneySetter() {
    // Waits while the next row's mark is still ahead of the built road. The first call, with the
    // mark at 0, goes on.
    if (m_nextCoinRowX != 0 && m_nextCoinRowX >= m_roadLength) return;
    // Any coin left from the previous row is hidden before a new row is tried. If the gap check
    // below returns, the coins stay hidden.
    for (b2Body* coin : m_coinBodies)
        if (coin) SetBodyActive(coin, false);

    const int gap = Random(static_cast<int>(m_designWidth), static_cast<int>(2 * m_designWidth));
    // The gap of one to two design widths in pixels is cut to whole metres. A row is laid only
    // when more road than that has been built past the mark.
    if (m_roadLength - m_nextCoinRowX <=
        static_cast<float>(static_cast<int>(gap / kPixelsPerMetre)))
        return;

    const int count = Random(10, kCoinSlots);
    const float radius = GetMonetsRadius();
    for (int j = 0; j < count; ++j) {
        b2Body* coin = m_coinBodies[j];
        if (!coin) continue;
        // Coins sit 6 radii apart. With a radius of 25 pixels, coin j lies 150·j pixels past the
        // road end.
        const float x = m_roadLength + 6 * j * radius / kPixelsPerMetre;
        // After the loop the mark is the last coin's x plus 4 design widths.
        m_nextCoinRowX = x + 4 * m_designWidth / kPixelsPerMetre;
        const float y = GroundAt(GetYbyXVector(), x) + 2.5f;
        SetBodyActive(coin, true);
        coin->SetTransform(b2Vec2(x, y), 0);
        int draw = Random(1, 4);
        // Past a distance of 300, draws of 3 to 5 give only 75, 100 and 250 coins.
        if (m_runDistance > 300) draw = Random(3, 5);
        // The tag packs the slot index from bit 16 up, the coin mark, and the value in the low
        // byte that GetMonetNominal masks out.
        SetFixtureTag(coin->GetFixtureList(), (j << 16) | FixtureTag::kCoinMark | CoinValue(draw));
    }
}

bool ZTKCore::GetMonetAndCarContact(unsigned int i) {
    b2Body* coin = m_coinBodies[i];
    // i must be below kCoinSlots; it is not checked. The coin is deactivated once counted, so each
    // coin pays only once.
    if (!coin || !IsBodyActive(coin)) return false;
    for (b2ContactEdge* edge = coin->GetContactList(); edge; edge = edge->next) {
        // Matches only contacts where fixture A is the car and fixture B the coin.
        if (GetFixtureTag(edge->contact->GetFixtureA()) == FixtureTag::kCar &&
            FixtureTag::IsCoin(GetFixtureTag(edge->contact->GetFixtureB()))) {
            AddMoney(GetMonetNominal(i));
            SetBodyActive(coin, false);
            return true;
        }
    }
    return false;
}

bool ZTKCore::GetMonetIsActive(unsigned int i) {
    // These slot getters read the body without a null check, so they need InitMoney to have filled
    // the slot.
    return IsBodyActive(m_coinBodies[i]);
}

unsigned char ZTKCore::GetMonetNominal(unsigned int i) {
    return static_cast<unsigned char>(GetFixtureTag(m_coinBodies[i]->GetFixtureList()) & 0xFF);
}

float ZTKCore::GetMonetX(unsigned int i) {
    return m_coinBodies[i]->GetPosition().x;
}
float ZTKCore::GetMonetY(unsigned int i) {
    return m_coinBodies[i]->GetPosition().y;
}
float ZTKCore::GetMonetsRadius() {
    // 25 pixels in the first world; elsewhere 0, which also gives coins of zero radius.
    return m_worldNumber == ZTKWorldGreen ? 25.0f : 0.0f;
}
float ZTKCore::GetLeftBorderOfRightLimiter() {
    return m_rightWallBody->GetPosition().x;
}
float ZTKCore::GetRightBorderOfLeftLimiter() {
    return m_leftWallBody->GetPosition().x;
}

void ZTKCore::InitCar() {
    if (m_car) {
        m_car->Destroy();
        delete m_car;
        m_car = nullptr;
    }
    ZTKWorldScene* scene = GetMainWorldScene();
    // Only the world scene with a scene object gets a car. The old car is already gone, so DoStep
    // will try again on its next step.
    if (m_sceneType != ZTKSceneWorld || !scene) return;

    m_car = new Car(m_world);
    // Worked in double, sizes in pixels with their sprite's scale.
    const double width = m_designWidth, height = m_designHeight;
    const double frontWheelSize = scene->GetFrontWheelW();
    const double backWheelSize = scene->GetBackWheelW();
    const double bodyWidth = scene->GetCarBodyW(), bodyHeight = scene->GetCarBodyH();
    const double manWidth = scene->GetManBodyW(), manHeight = scene->GetManBodyH();
    const double manHeadWidth = scene->GetManHeadW(), manHeadHeight = scene->GetManHeadH();
    const CarLayout layout = LayoutOf(m_carNumber);
    // Armored with a 60-pixel driver gets -60 × 0.4 = -24. GhostRider gets -30 + 10 = -20.
    const double seat = -manHeight * layout.seatDropOfBodyHeight + layout.seatRaise;
    // A car without a layout gets 0 for everything its layout would decide.
    const bool hasLayout = HasLayout(m_carNumber);
    auto byLayout = [hasLayout](double value) {
        return hasLayout ? static_cast<float>(value) : 0.0f;
    };

    const float frontWheelRadius = static_cast<float>(frontWheelSize / 2);
    // With width 480, a body width of 200 and the Jeep's layout, the front wheel lands at 240 + 57
    // = 297 and the back wheel at 240 - 53 = 187.
    const float frontWheelX = byLayout(width / 2 + layout.frontX * bodyWidth / 2);
    // With height 320, body height 80, a 40-pixel wheel and divisor 1.4: 320 - 40 - 28.6 ≈ 251.4.
    const float frontWheelY =
        byLayout(height - bodyHeight / 2 - frontWheelSize / layout.wheelDivisor);
    const float backWheelRadius = static_cast<float>(backWheelSize / 2);
    const float backWheelX = byLayout(width / 2 - layout.backX * bodyWidth / 2);
    const float backWheelY =
        byLayout(height - bodyHeight / 2 - backWheelSize / layout.wheelDivisor);
    const float chassisWidth = static_cast<float>(bodyWidth);
    const float chassisHeight = static_cast<float>(bodyHeight);
    const float chassisX = static_cast<float>(width / 2);
    // The chassis height uses the back wheel's size, for every car.
    const float chassisY = static_cast<float>(height - backWheelSize / 2);
    const float driverX = static_cast<float>(width / 2 - manWidth / 8);
    const float driverY = byLayout(height - manHeight / 5 + seat);
    const float driverWidth = byLayout(manWidth);
    const float driverHeight = byLayout(manHeight);
    const float headX = static_cast<float>(width / 2 - manWidth / 2.5);
    const float headY = byLayout(height + manHeadHeight / 12 + seat);
    const float headWidth = byLayout(manHeadWidth);
    const float headHeight = byLayout(manHeadHeight);
    m_car->InitCar(frontWheelRadius, frontWheelX, frontWheelY, backWheelRadius, backWheelX,
                   backWheelY, chassisWidth, chassisHeight, chassisX, chassisY, driverX, driverY,
                   driverWidth, driverHeight, headX, headY, headWidth, headHeight);
    // InitPhysicRoad reads this next to place the left wall, a quarter of the limiter's width in
    // metres.
    m_leftWallStartX = scene->GetLimiterW() / kPixelsPerMetre / 4;
}

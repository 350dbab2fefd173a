#pragma once

// Runs on the real track in the real race scene, driven frame by frame the way
// the race loop does it: the world step first, then the camera, the ground and
// road scrolled to it, the car and driver sprites placed on their bodies, and
// the pedal.

#include <gtest/gtest.h>

#include <vector>

#include "Box2DAdapter.h"
#include "Car.h"
#include "EngineHarness.h"
#include "LandscapeSprite.h"
#include "PhysicsScale.h"
#include "ZTKCore.h"
#include "ZTKWorldScene.h"

namespace race_run {

inline void StartHub() {
    g_ZTKCore = new ZTKCore();
    g_ZTKCore->Init();
}

// Starts a run the way the garage does. The hub must exist. The run's scene
// is on screen after its first frame; its bodies come with the first step.
inline ZTKWorldScene* StartRun(int car = ZTKCarJeep) {
    g_ZTKCore->SetNumberOfCar(car);
    g_ZTKCore->GenerateLandscape();
    g_ZTKCore->ReInitWorld();
    g_ZTKCore->GoToScene(ZTKSceneWorld);
    ztk_test::EngineHarness::stepFrame();
    return g_ZTKCore->GetMainWorldScene();
}

// The camera's left edge in track pixels, trailing the front wheel.
inline float CameraX() {
    Car* car = g_ZTKCore->GetCarPtr();
    return car ? car->GetFrontWheelPos().x * kPixelsPerMetre - 0.6f * g_ZTKCore->GetHalfWidth() : 0;
}

// A frame's physics: the world step, then the road streamed around the camera.
inline void PhysicsStep(float dt = ztk_test::EngineHarness::kFrameDt) {
    g_ZTKCore->DoStep(dt);
    g_ZTKCore->SetPhysicsRoadX0(CameraX());
}

inline void Place(cocos2d::CCSprite* sprite, const b2Vec2& position, float angle, float camera) {
    sprite->setPosition(
        cocos2d::ccp(position.x * kPixelsPerMetre - camera, position.y * kPixelsPerMetre));
    sprite->setRotation(-angle * 57.29578f);
}

// Everything of a frame but its drawing.
inline void AdvanceRun(ZTKWorldScene* scene, bool gas) {
    g_ZTKCore->DoStep(ztk_test::EngineHarness::kFrameDt);
    Car* car = g_ZTKCore->GetCarPtr();
    const float camera = CameraX();
    scene->m_cameraPixelX = static_cast<int>(camera);
    scene->m_ground->SetX(camera);
    g_ZTKCore->SetPhysicsRoadX0(camera);
    Place(scene->m_frontWheel, car->GetFrontWheelPos(), car->GetFrontWheelAngle(), camera);
    Place(scene->m_backWheel, car->GetBackWheelPos(), car->GetBackWheelAngle(), camera);
    Place(scene->m_carBody, car->GetBodyPos(), car->GetBodyAngle(), camera);
    Place(scene->m_manBody, car->GetBodyOfDriverPos(), car->GetBodyOfDriverAngle(), camera);
    Place(scene->m_manHead, car->GetHeadOfDriverPos(), car->GetHeadOfDriverAngle(), camera);
    if (gas) {
        car->PedalGasPush();
    } else {
        car->SpeedDown();
    }
}

inline void DriveFrame(ZTKWorldScene* scene, bool gas) {
    AdvanceRun(scene, gas);
    ztk_test::EngineHarness::stepFrame();
}

}  // namespace race_run

namespace ztk_test {

// A fixture for tests of the run's physics: no sprite placement, only the
// world step and the road streamed around the camera.
class RaceRunTest : public EngineTest {
  protected:
    static constexpr float kDt = EngineHarness::kFrameDt;

    void SetUp() override {
        EngineTest::SetUp();
        race_run::StartHub();
    }

    void StartRun(int car = ZTKCarJeep) { ASSERT_NE(race_run::StartRun(car), nullptr); }

    float CameraX() { return race_run::CameraX(); }

    void PhysicsFrame(float dt = kDt) { race_run::PhysicsStep(dt); }

    Car* car() { return g_ZTKCore->GetCarPtr(); }
    b2World* world() { return g_ZTKCore->GetWorld(); }

    // Bodies oldest first (the world lists the newest first).
    std::vector<b2Body*> BodiesInCreationOrder() {
        std::vector<b2Body*> bodies;
        for (b2Body* body = world()->GetBodyList(); body; body = body->GetNext())
            bodies.insert(bodies.begin(), body);
        return bodies;
    }

    static int TagOf(b2Body* body) { return GetFixtureTag(body->GetFixtureList()); }

    b2Body* RoadBody() {
        for (b2Body* body : BodiesInCreationOrder())
            if (body->GetFixtureList() && TagOf(body) == 1003) return body;
        return nullptr;
    }

    b2Body* CanisterBody() {
        for (b2Body* body : BodiesInCreationOrder())
            if (body->GetFixtureList() && TagOf(body) == 1001) return body;
        return nullptr;
    }

    // Left ends (vertex 1) of the road triangles, newest first.
    std::vector<float> RoadLeftEnds() {
        std::vector<float> ends;
        for (b2Fixture* f = RoadBody()->GetFixtureList(); f; f = f->GetNext())
            ends.push_back(GetPolygonVertex(*static_cast<b2PolygonShape*>(f->GetShape()), 1).x);
        return ends;
    }

    const std::vector<b2Vec2>& Track() { return g_ZTKCore->GetLandscapeVector(); }

    float GroundMetres(float x) {
        return g_ZTKCore->GetYbyXVector()[static_cast<unsigned>(x * kPixelsPerMetre)] /
               kPixelsPerMetre;
    }
};

}  // namespace ztk_test

#pragma once

// Runs on the real track in the real race scene, started the way the garage
// starts them. The scene's own frame loop drives them; tests of the physics
// alone step the world themselves instead.

#include <gtest/gtest.h>

#include <vector>

#include "Box2DAdapter.h"
#include "CCDirector.h"
#include "Car.h"
#include "EngineHarness.h"
#include "PhysicsScale.h"
#include "ZTKCore.h"
#include "ZTKWorldScene.h"

namespace race_run {

inline void StartHub() {
    g_ZTKCore = new ZTKCore();
    g_ZTKCore->Init();
}

inline void RequestRun(int car) {
    g_ZTKCore->SetNumberOfCar(car);
    g_ZTKCore->GenerateLandscape();
    g_ZTKCore->ReInitWorld();
    g_ZTKCore->GoToScene(ZTKSceneWorld);
}

// The hub must exist. The run's first frame enters its scene and runs the
// loop's first call, whose world step makes the run's bodies.
inline ZTKWorldScene* StartRun(int car = ZTKCarJeep) {
    RequestRun(car);
    ztk_test::EngineHarness::stepFrame();
    return g_ZTKCore->GetMainWorldScene();
}

// The scene as onEnter built it: its first frame is run with the director
// held, so the loop has not run and the run has no bodies yet.
inline ZTKWorldScene* EnterRun(int car = ZTKCarJeep) {
    RequestRun(car);
    cocos2d::CCDirector* director = cocos2d::CCDirector::sharedDirector();
    director->pause();
    ztk_test::EngineHarness::stepFrame();
    director->resume();
    return g_ZTKCore->GetMainWorldScene();
}

// A frame's physics alone: the world step, then the road streamed around the
// scene's camera.
inline void PhysicsStep(float dt = ztk_test::EngineHarness::kFrameDt) {
    g_ZTKCore->DoStep(dt);
    g_ZTKCore->SetPhysicsRoadX0(g_ZTKCore->GetMainWorldScene()->CameraX());
}

}  // namespace race_run

namespace ztk_test {

// A fixture for tests of the run's physics: the scene entered, then only the
// world step and the road streamed around the camera, never the scene's loop.
class RaceRunTest : public EngineTest {
  protected:
    static constexpr float kDt = EngineHarness::kFrameDt;

    void SetUp() override {
        EngineTest::SetUp();
        race_run::StartHub();
    }

    void StartRun(int car = ZTKCarJeep) { ASSERT_NE(race_run::EnterRun(car), nullptr); }

    float CameraX() { return g_ZTKCore->GetMainWorldScene()->CameraX(); }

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

    // Left ends (vertex 1) of the road triangles, newest first; none when the
    // road has no piece (then its body has no tag to be found by).
    std::vector<float> RoadLeftEnds() {
        std::vector<float> ends;
        b2Body* road = RoadBody();
        if (!road) return ends;
        for (b2Fixture* f = road->GetFixtureList(); f; f = f->GetNext())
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

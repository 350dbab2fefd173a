#pragma once

// A run on the real track in the real race scene, driven frame by frame the way
// the race loop does it: physics step first, then the road streamed around the
// camera.

#include <gtest/gtest.h>

#include <vector>

#include "Box2DAdapter.h"
#include "Car.h"
#include "EngineHarness.h"
#include "ZTKCore.h"
#include "ZTKWorldScene.h"

namespace ztk_test {

class RaceRunTest : public EngineTest {
  protected:
    static constexpr float kDt = EngineHarness::kFrameDt;

    void SetUp() override {
        EngineTest::SetUp();
        g_ZTKCore = new ZTKCore();
        g_ZTKCore->Init();
    }

    // The run's scene is shown and built; its bodies come with the first step.
    void StartRun(int car = ZTKCarJeep) {
        g_ZTKCore->SetNumberOfCar(car);
        g_ZTKCore->GenerateLandscape();
        g_ZTKCore->ReInitWorld();
        g_ZTKCore->GoToScene(ZTKSceneWorld);
        EngineHarness::stepFrame();
        ASSERT_NE(g_ZTKCore->GetMainWorldScene(), nullptr);
    }

    // The camera's left edge in track pixels, trailing the front wheel.
    float CameraX() {
        Car* car = g_ZTKCore->GetCarPtr();
        return car ? car->GetFrontWheelPos().x * 32 - 0.6f * g_ZTKCore->GetHalfWidth() : 0;
    }

    void PhysicsFrame(float dt = kDt) {
        g_ZTKCore->DoStep(dt);
        g_ZTKCore->SetPhysicsRoadX0(CameraX());
    }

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
        return g_ZTKCore->GetYbyXVector()[static_cast<unsigned>(x * 32)] / 32.0f;
    }
};

}  // namespace ztk_test

#pragma once

#include "Car.h"
#include "EngineHarness.h"
#include "LandscapeSprite.h"
#include "ZTKCore.h"
#include "ZTKWorldScene.h"

// Starts a run the way the garage does and, frame by frame, does what the run
// needs to be seen: the world step, the camera, the ground and road scrolled to
// it, the car and driver sprites placed on their bodies, and the pedal.
namespace race_run {

inline void StartHub() {
    g_ZTKCore = new ZTKCore();
    g_ZTKCore->Init();
}

// The hub must exist. The run's scene is on screen after its first frame.
inline ZTKWorldScene* StartRun(int car = ZTKCarJeep) {
    g_ZTKCore->SetNumberOfCar(car);
    g_ZTKCore->GenerateLandscape();
    g_ZTKCore->ReInitWorld();
    g_ZTKCore->GoToScene(ZTKSceneWorld);
    ztk_test::EngineHarness::stepFrame();
    return g_ZTKCore->GetMainWorldScene();
}

inline void Place(cocos2d::CCSprite* sprite, const b2Vec2& position, float angle, float camera) {
    sprite->setPosition(cocos2d::ccp(position.x * 32 - camera, position.y * 32));
    sprite->setRotation(-angle * 57.29578f);
}

// Everything of a frame but its drawing.
inline void AdvanceRun(ZTKWorldScene* scene, bool gas) {
    g_ZTKCore->DoStep(ztk_test::EngineHarness::kFrameDt);
    Car* car = g_ZTKCore->GetCarPtr();
    const float camera = car->GetFrontWheelPos().x * 32 - 300;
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

#pragma once

// A run on the real track, driven through the race scene's own frame loop and
// injected touches, with the means to put the car where a case needs it.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CCArray.h"
#include "CCLabelBMFont.h"
#include "CCMenu.h"
#include "CCMenuItemSprite.h"
#include "GroundHeight.h"
#include "PhysicsScale.h"
#include "RaceRun.h"
#include "SoundLog.h"
#include "ZTKMessageBox.h"
#include "ZTKSettings.h"

namespace race_test {

using cocos2d::CCPoint;
using ztk_test::EngineHarness;
using ztk_test::SoundLog;

// Points inside the pedal zones and on the pause button, in design pixels.
const CCPoint kBrakePoint(300, 300);
const CCPoint kGasPoint(700, 300);
const CCPoint kPauseButton(900, 560);

// Every text a legend label has shown, in order, with the frame count at the
// moment it appeared. Call After() after every frame.
class LegendLog {
  public:
    LegendLog(cocos2d::CCLabelBMFont* label, const int& timer) : m_label(label), m_timer(timer) {}
    void After(int frameCount) {
        if (m_lastTimer == 0 && m_timer != 0) shown.push_back({m_label->getString(), frameCount});
        m_lastTimer = m_timer;
    }
    std::vector<std::pair<std::string, int>> shown;

  private:
    cocos2d::CCLabelBMFont* m_label;
    const int& m_timer;
    int m_lastTimer = 0;
};

class RaceSceneTest : public ztk_test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        race_run::StartHub();
    }

    // A run whose first frame has run.
    void Start(int car = ZTKCarJeep) {
        m_scene = race_run::StartRun(car);
        ASSERT_NE(nullptr, m_scene);
        ASSERT_NE(nullptr, this->car());
    }

    // The run settled on its wheels at the start, with no pedal pressed.
    void StartAtRest() {
        Start();
        Frames(120);
        ASSERT_TRUE(car()->IsGroundAndWheelContact());
    }

    Car* car() { return g_ZTKCore->GetCarPtr(); }
    b2World* world() { return g_ZTKCore->GetWorld(); }
    static void Frames(int count) { EngineHarness::stepFrames(count); }

    // Frames until the condition holds after one, at most the limit; the
    // frames run.
    template <typename Condition>
    int FramesUntil(Condition condition, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            EngineHarness::stepFrame();
            if (condition()) return frame;
        }
        return -1;
    }

    // Frames until the loop's next frame is one whose count is a multiple of
    // the period.
    void FramesToMultipleOf(int period) {
        while (m_scene->m_frameCount % period != 0) EngineHarness::stepFrame();
    }

    // The car's bodies (chassis, wheels, driver) with their poses.
    using Pose = std::vector<std::pair<b2Body*, b2Transform>>;
    Pose CarPose() {
        Pose pose;
        for (b2Body* body = world()->GetBodyList(); body; body = body->GetNext())
            if (body->GetType() == b2_dynamicBody) pose.push_back({body, body->GetTransform()});
        return pose;
    }
    // Puts the car back to a pose, moved by an offset, still.
    static void SetCarPose(const Pose& pose, const b2Vec2& offset = b2Vec2(0, 0)) {
        for (const auto& [body, transform] : pose) {
            body->SetTransform(transform.p + offset, transform.q.GetAngle());
            body->SetLinearVelocity(b2Vec2(0, 0));
            body->SetAngularVelocity(0);
        }
    }
    void MoveCar(const b2Vec2& offset) { SetCarPose(CarPose(), offset); }

    // Keeps the car 10 m above the road for the given frames, then sets it
    // back where it was; the landing is the next frame.
    void FlyCar(int frames) {
        const Pose resting = CarPose();
        for (int i = 0; i < frames; ++i) {
            SetCarPose(resting, b2Vec2(0, 10));
            EngineHarness::stepFrame();
        }
        SetCarPose(resting);
    }

    // Turns the car on its roof about its chassis, with the driver's head just
    // above the road under it.
    void TurnCarOver() {
        const b2Vec2 centre = car()->GetBodyPos();
        Pose pose = CarPose();
        for (auto& [body, transform] : pose) {
            transform.p = 2 * centre - transform.p;
            transform.q.Set(transform.q.GetAngle() + b2_pi);
        }
        const b2Vec2 head = 2 * centre - car()->GetHeadOfDriverPos();
        const float ground = GroundMetres(head.x);
        const float headHalf = m_scene->GetManHeadH() / kPixelsPerMetre / 2;
        SetCarPose(pose, b2Vec2(0, ground + headHalf + 0.02f - head.y));
    }

    static float GroundMetres(float x) {
        return GroundHeightAt(g_ZTKCore->GetYbyXVector(), x * kPixelsPerMetre) / kPixelsPerMetre;
    }

    ZTKMessageBox* Box() {
        return static_cast<ZTKMessageBox*>(m_scene->getChildByTag(ZTKMessageBox::kMessageBoxTag));
    }
    // Whether a label of the open box shows the text.
    bool BoxShows(const std::string& text) {
        ZTKMessageBox* box = Box();
        if (!box || !box->isVisible()) return false;
        cocos2d::CCArray* children = box->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i) {
            auto* label = dynamic_cast<cocos2d::CCLabelBMFont*>(children->objectAtIndex(i));
            if (label && text == label->getString()) return true;
        }
        return false;
    }
    // Taps the box's button that stands at a point of the box.
    void TapBoxButton(const CCPoint& inBox) {
        ZTKMessageBox* box = Box();
        ASSERT_NE(nullptr, box);
        cocos2d::CCArray* children = box->getChildren();
        for (unsigned int i = 0; i < children->count(); ++i) {
            auto* menu = dynamic_cast<cocos2d::CCMenu*>(children->objectAtIndex(i));
            if (!menu || menu->getChildrenCount() != 1) continue;
            auto* item =
                static_cast<cocos2d::CCMenuItemSprite*>(menu->getChildren()->objectAtIndex(0));
            if (!item->getPosition().equals(inBox)) continue;
            EngineHarness::tap(menu->convertToWorldSpace(item->getPosition()));
            return;
        }
        FAIL() << "no button at " << inBox.x << ", " << inBox.y;
    }

    // The progress on disk, as the game will find it next time.
    static int StoredCoins() {
        ZTKSettings store;
        int coins = -1;
        store.GetMoneyCount(coins);
        return coins;
    }
    static int StoredBestDistance(int world = ZTKWorldGreen) {
        ZTKSettings store;
        store.ReadParams();
        return store.GetBestDistanceForWorld(world);
    }

    ZTKWorldScene* m_scene = nullptr;
};

// Buttons of the boxes, in box coordinates.
const CCPoint kResumeButton(500, 350);
const CCPoint kPauseRestartButton(500, 250);
const CCPoint kPauseMainMenuButton(500, 150);
const CCPoint kEndRestartButton(300, 100);
const CCPoint kEndMainMenuButton(700, 100);

}  // namespace race_test

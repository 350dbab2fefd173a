#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cocos2d.h"

namespace ztk_test {

// Drives the real engine headless: offscreen video with a real GLES context,
// the dummy audio driver, a fresh temporary XDG_DATA_HOME. Frames run with a
// fixed dt of 1/60 s; touches are given in design coordinates.
class EngineHarness {
  public:
    static constexpr float kFrameDt = 1.0f / 60;

    // Opens the window (frame size) and sets the design size with the
    // no-border policy and the resource root "app/native/Resources/". Call
    // once per process; false when no GL context could be had.
    static bool start(float frameWidth = 1000, float frameHeight = 600, float designWidth = 1000,
                      float designHeight = 600);
    // The temporary data folder of this process, removed when it exits.
    static const std::string& dataHome();

    static void stepFrame();
    static void stepFrames(int count);

    static void touchBegin(int id, const cocos2d::CCPoint& designPoint);
    static void touchMove(int id, const cocos2d::CCPoint& designPoint);
    static void touchEnd(int id, const cocos2d::CCPoint& designPoint);
    static void touchCancel(int id, const cocos2d::CCPoint& designPoint);
    // Begin and end at one point, without a frame between them.
    static void tap(const cocos2d::CCPoint& designPoint, int id = 0);

    // The pixel of the last drawn frame under a design point.
    static cocos2d::ccColor4B pixelAt(const cocos2d::CCPoint& designPoint);
    // The whole last frame as a PNG, for a person to look at.
    static bool savePNG(const std::string& path);

    // Points the resource root at a copy of the staged resources without the
    // named files; false when a file was not there to remove.
    static bool useResourcesWithout(const std::vector<std::string>& missing);

    // A texture of one colour, not cached.
    static cocos2d::CCTexture2D* solidTexture(int width, int height, cocos2d::ccColor4B color);
    // A texture whose pixel (x, row), rows from the top, is colorAt(x, row); not cached.
    static cocos2d::CCTexture2D* patternTexture(
        int width, int height, const std::function<cocos2d::ccColor4B(int x, int row)>& colorAt);
    // Writes a one-colour PNG file; returns its path.
    static std::string writeSolidPNG(const std::string& name, int width, int height,
                                     cocos2d::ccColor4B color);
    // A new scene with a layer just made with new as its only child; the
    // layer is autoreleased, the way the game builds its scenes.
    static cocos2d::CCScene* sceneWith(cocos2d::CCLayer* newLayer);
    // Replaces the running scene by a new one holding the layer (which the
    // caller has autoreleased or keeps) and steps one frame, so the layer is
    // on screen.
    static cocos2d::CCScene* showLayer(cocos2d::CCLayer* layer);
};

// Fixture: the engine started with a 1000 by 600 frame and design size.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(EngineHarness::start()); }
};

// Fixture: the engine started and an empty layer on screen, m_layer, to add
// the nodes under test to.
class LayerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_layer = cocos2d::CCLayer::create();
        EngineHarness::showLayer(m_layer);
    }

    cocos2d::CCLayer* m_layer = nullptr;
};

// Opaque colours for the pictures tests draw and the pixels they read back.
namespace colors {
const cocos2d::ccColor4B kRed = {255, 0, 0, 255};
const cocos2d::ccColor4B kGreen = {0, 255, 0, 255};
const cocos2d::ccColor4B kBlue = {0, 0, 255, 255};
const cocos2d::ccColor4B kBlack = {0, 0, 0, 255};
}  // namespace colors

// Colour comparison with a small tolerance for blending and filtering.
::testing::AssertionResult ColorNear(const cocos2d::ccColor4B& actual,
                                     const cocos2d::ccColor4B& expected, int tolerance = 2);

}  // namespace ztk_test

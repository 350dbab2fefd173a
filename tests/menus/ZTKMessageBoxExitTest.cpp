#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../core/SaveFile.h"
#include "EngineHarness.h"
#include "ZTKCore.h"
#include "ZTKMessageBox.h"

using namespace cocos2d;
using ztk_test::EngineHarness;

namespace {

// The save folder, made by the test and found again by the game process it
// starts, which inherits the environment.
const char* const kSaveHomeVariable = "ZTK_TEST_EXIT_SAVE_HOME";

enum ChildFailure { kNoEngine = 2, kOwnerTold = 3, kGameGoesOn = 4 };

// Yes must end the game without a result; hearing one ends the process with
// a status the test tells apart.
class OwnerThatMustNotBeTold : public ZTKOwnerMessageBox {
  public:
    void MessageBoxClose(ZTKMessageBoxResult) override { std::_Exit(kOwnerTold); }
};

// Runs in the game process: a balance the save file does not hold yet, the
// exit confirmation on screen, and a finger on yes.
void PressYes(const std::string& saveHome) {
    if (!EngineHarness::start()) std::_Exit(kNoEngine);
    std::filesystem::remove_all(EngineHarness::dataHome());
    setenv("XDG_DATA_HOME", saveHome.c_str(), 1);
    g_ZTKCore = new ZTKCore();
    g_ZTKCore->SetOriginalSizeScene(1000, 600);
    g_ZTKCore->AddMoney(4321);

    static OwnerThatMustNotBeTold owner;
    CCLayer* screen = CCLayer::create();
    EngineHarness::showLayer(screen);
    ZTKMessageBox* box = ZTKMessageBox::create(&owner);
    screen->addChild(box, ZTKMessageBox::kMessageBoxZOrder);
    box->MessageBoxBeforeExit();
    EngineHarness::stepFrame();
    EngineHarness::tap(CCPoint(400, 160));
    EngineHarness::stepFrames(10);
    std::_Exit(kGameGoesOn);
}

TEST(MessageBoxExit, YesSavesTheBalanceThenEndsTheGameWithoutTellingTheOwner) {
    // The game process starts afresh instead of forking a live GL context.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::unique_ptr<TempFolder> folder;
    if (!getenv(kSaveHomeVariable)) {
        folder = std::make_unique<TempFolder>();
        setenv(kSaveHomeVariable, folder->Path().c_str(), 1);
    }
    const std::string saveHome = getenv(kSaveHomeVariable);

    EXPECT_EXIT(PressYes(saveHome), testing::ExitedWithCode(0), "");

    const std::string saved = ReadFile(saveHome + "/ztk/data.data");
    ASSERT_EQ(128u, saved.size());
    EXPECT_EQ(4321, SaveValueAt(saved, 4)) << "the coin balance";
    unsetenv(kSaveHomeVariable);
}

}  // namespace

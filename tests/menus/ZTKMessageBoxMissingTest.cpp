/*
 * Tests the box with one resource file absent. UseResourcesWithout copies the img and font folders
 * into a new folder under the harness's data home, deletes one file and points the engine's
 * resource root there. The fixture's TearDown points the root back. Without the first box picture
 * create returns null and logs one line. Any other missing file drops only its elements and logs
 * lines naming it, while the remaining button still reports and the pause box keeps the first
 * picture.
 */
#include <filesystem>

#include "CCFileUtils.h"
#include "CCTextureCache.h"
#include "MessageBoxTest.h"
#include "TextLines.h"

using namespace cocos2d;
namespace fs = std::filesystem;

namespace {

using ztk_test::EngineHarness;

// Gives the game's own resources back afterwards.
class MissingResourceTest : public box_test::MessageBoxTest {
  protected:
    void TearDown() override {
        CCFileUtils::sharedFileUtils()->setResourceRootPath("app/native/Resources/");
        box_test::MessageBoxTest::TearDown();
    }
};

// The box's resources in a folder of their own, without one file; the engine
// resolves every name there from now on.
void UseResourcesWithout(const std::string& missing, const std::string& folderName) {
    // Static, so the game's resource folder is found on the first call; later calls would resolve
    // "" inside the copy the root now points to.
    static const fs::path staged = CCFileUtils::sharedFileUtils()->fullPathForFilename("");
    const fs::path copy = fs::path(EngineHarness::dataHome()) / folderName;
    fs::create_directories(copy);
    for (const char* folder : {"img", "font"}) {
        // Copying fails on files already there, so each call needs a folder name not used before,
        // as the counter below gives.
        fs::copy(staged / folder, copy / folder, fs::copy_options::recursive);
    }
    // remove returns false when the file is absent, so a misspelt name fails here instead of
    // testing with nothing missing.
    ASSERT_TRUE(fs::remove(copy / missing)) << missing;
    CCFileUtils::sharedFileUtils()->setResourceRootPath(copy.string() + "/");
}

// A child as a word: a label's text, or "button" for a button's menu.
std::vector<std::string> Describe(CCNode* box) {
    std::vector<std::string> words;
    for (CCNode* child : box_test::Children(box)) {
        CCLabelBMFont* label = dynamic_cast<CCLabelBMFont*>(child);
        // "?" marks a child that is neither a label nor a button.
        words.push_back(label ? label->getString() : box_test::ButtonOf(child) ? "button" : "?");
    }
    return words;
}

TEST_F(MissingResourceTest, WithoutTheFirstBoxPictureNoBoxIsMade) {
    UseResourcesWithout("img/message_box_1.png", "without_box");
    // stderr is captured around create alone, so the single expected line is the log of the
    // missing picture.
    testing::internal::CaptureStderr();
    EXPECT_EQ(nullptr, ZTKMessageBox::create(m_owner));
    const std::vector<std::string> lines = LinesOf(testing::internal::GetCapturedStderr());
    ASSERT_EQ(1u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("img/message_box_1.png")) << lines[0];
}

TEST_F(MissingResourceTest, AMissingPictureOrFontLeavesItsElementsOutAndTheBoxStillWorks) {
    const struct {
        const char* missing;
        box_test::Build build;
        std::vector<std::string> children;
        // Where the remaining button is tapped, and what it must report.
        CCPoint button;
        int result;
    } cases[] = {
        {"img/btns.png",
         [](ZTKMessageBox* b) { b->MessageBoxBeforeExit(); },
         {"EXIT", "ARE_YOU_SURE_YOU_WANT", "TO_EXIT_THE_GAME?", "button"},
         CCPoint(750, 535),
         1},
        {"img/message_box_btn_close.png",
         [](ZTKMessageBox* b) { b->ShowBuyApprove("ONE TWO", "TITLE"); },
         {"button", "TITLE", "ONE", "TWO"},
         CCPoint(500, 160),
         3},
        {"font/Cartoon_ad_grey_42.fnt",
         [](ZTKMessageBox* b) { b->ShowGetCoins(); },
         {"GET_COINS", "button"},
         CCPoint(750, 535),
         1},
        {"font/Cartoon_ad_green_42.png",
         [](ZTKMessageBox* b) { b->MessageBoxGameOver(ZTK_GAME_OVER_FINISH); },
         {"FINISH", "button", "button", "NEW_DISTANCE:", "NEW_COINS:", "TOTAL_COINS:", "AIR_TIMES:",
          "FLIPS:", "BACK_FLIPS:", "NECK_FLIPS:", "0", "+0", "0", "0", "0", "0", "0"},
         CCPoint(300, 100),
         6},
        {"img/message_box_2.png",
         [](ZTKMessageBox* b) { b->MessageBoxPause(); },
         {"PAUSE", "button", "button", "button"},
         CCPoint(500, 350),
         4},
    };
    int folder = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        UseResourcesWithout(c.missing, "without_" + std::to_string(folder++));
        testing::internal::CaptureStderr();
        ZTKMessageBox* box = Open(c.build);
        const std::vector<std::string> lines = LinesOf(testing::internal::GetCapturedStderr());
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(c.children, Describe(box));
        EXPECT_TRUE(box->isVisible());
        // At least one log line, and every line must name the missing file.
        ASSERT_FALSE(lines.empty());
        for (const std::string& line : lines) {
            EXPECT_NE(std::string::npos, line.find(c.missing)) << line;
        }
        // E.g. the exit box without img/btns.png keeps only its close button at 750, 535, which
        // reports 1.
        EngineHarness::tap(c.button);
        EngineHarness::stepFrame();
        EXPECT_EQ(std::vector<int>{c.result}, m_owner->results);
        m_owner->results.clear();
    }
}

// The pause and end-of-run boxes keep the first box's picture then.
TEST_F(MissingResourceTest, WithoutTheSecondBoxPictureTheBoxKeepsTheFirst) {
    // The first box picture is still there, so create succeeds before the pause box is built.
    UseResourcesWithout("img/message_box_2.png", "without_second");
    ZTKMessageBox* box = Open([](ZTKMessageBox* b) { b->MessageBoxPause(); });
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage("img/message_box_1.png"),
              box->getTexture());
}

}  // namespace

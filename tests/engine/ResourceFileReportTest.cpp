// A missing or broken picture, font or sound is named once per process,
// however often screens ask for it and however often the audio restarts.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "EngineHarness.h"
#include "SimpleAudioEngine.h"
#include "cocos2d.h"

using namespace cocos2d;
using CocosDenshion::SimpleAudioEngine;
using ztk_test::EngineHarness;

namespace {

// Writes the bytes into the harness's data directory and returns the full path. The temporary
// stream is closed, and the file complete, by the end of the statement.
std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = EngineHarness::dataHome() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

struct Case {
    const char* kind;
    std::string file;   // what is used
    std::string named;  // what the line names
    std::function<void(const char* file)> use;
};

void UsePicture(const char* file) {
    EXPECT_EQ(CCSprite::create(file), nullptr);
}

void UseFont(const char* file) {
    // A bad font still yields a label, but one with no glyph children.
    CCLabelBMFont* label = CCLabelBMFont::create("A", file, 100);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getChildrenCount(), 0u);
}

void UseSound(const char* file) {
    // A sound that fails to load gives effect id 0.
    EXPECT_EQ(SimpleAudioEngine::sharedEngine()->playEffect(file, true), 0u);
}

class ResourceFileReportTest : public ztk_test::EngineTest {};

TEST_F(ResourceFileReportTest, EachMissingOrBrokenFileIsNamedOnceHoweverOftenItIsUsed) {
    const std::string home = EngineHarness::dataHome() + "/";
    // The font names a page picture, nopage.png, that is never written, so the line must name that
    // picture rather than the font.
    const std::string pageless =
        WriteFile("pageless.fnt", "common lineHeight=10 pages=1\npage id=0 file=\"nopage.png\"\n");
    const std::string brokenPicture = WriteFile("broken.png", "not a picture");
    const std::string brokenFont = WriteFile("broken.fnt", "char id=65 x=0\n");
    const std::string brokenSound = WriteFile("broken.wav", "not a sound");
    const Case cases[] = {
        {"missing picture", home + "none.png", home + "none.png", UsePicture},
        {"broken picture", brokenPicture, brokenPicture, UsePicture},
        {"missing font", home + "none.fnt", home + "none.fnt", UseFont},
        {"broken font", brokenFont, brokenFont, UseFont},
        {"font without its page", pageless, home + "nopage.png", UseFont},
        {"missing sound", home + "none.wav", home + "none.wav", UseSound},
        {"broken sound", brokenSound, brokenSound, UseSound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        testing::internal::CaptureStderr();
        // Five uses per case, with the audio engine shut down after each one, must still yield a
        // single line.
        for (int use = 0; use < 5; ++use) {
            c.use(c.file.c_str());
            // A fresh audio engine forgets what it failed to load.
            SimpleAudioEngine::end();
        }
        const std::string said = testing::internal::GetCapturedStderr();
        // Over all five uses the output must hold exactly one newline, and that line must contain
        // the named path.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(c.named), std::string::npos) << said;
    }
}

}  // namespace

/*
 * Tests that CCImage loads only PNG pictures, refuses pictures whose header claims a side above
 * the GL limit before decoding, and that CCSprite::create prints one line naming a file that
 * fails. The fixture writes each test's bytes into a temporary folder and builds real pictures by
 * saving them: a BMP through SDL, and a PNG through CCImage's own saveToFile. Failure cases match
 * failureReason by substring and require the width to stay 0.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../core/TempFolder.h"
#include "EngineHarness.h"
#include "PictureBytes.h"
#include "cocos2d.h"

using namespace cocos2d;
using ztk_test::PngHeaderClaiming;

namespace {

class CCImageTest : public ztk_test::EngineTest {
  protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        m_folder.Write(name, bytes);
        return m_folder.Path() + "/" + name;
    }

    // A real BMP that SDL decodes, for a file that is misnamed ".png".
    std::string BmpBytes() {
        // Only the BMP format matters, not the pixels.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        const std::string path = m_folder.Path() + "/made.bmp";
        SDL_SaveBMP(surface, path.c_str());
        SDL_FreeSurface(surface);
        return m_folder.Read("made.bmp");
    }

    std::string PngBytes(int width, int height) {
        // Every byte is 99, so the decoded data's first byte can be checked.
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 99);
        CCImage image;
        image.initWithRawData(pixels.data(), width, height);
        const std::string path = m_folder.Path() + "/made.png";
        image.saveToFile(path.c_str());
        return m_folder.Read("made.png");
    }

    TempFolder m_folder;
};

TEST_F(CCImageTest, DecodesPngOnlyAndRefusesOversizedPicturesBeforeDecoding) {
    const int largest = CCImage::largestSide();
    ASSERT_GE(largest, 2048) << "GL's largest texture, read from the context";
    const std::string png = PngBytes(3, 2);
    // A header claiming exactly the largest side passes the size check and reaches the decoder,
    // which then calls it broken, so the limit itself is allowed.
    const struct {
        const char* name;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"a BMP named png", BmpBytes(), "not a PNG picture"},
        {"a GIMP picture named png", std::string("gimp xcf file\0\0\0\0\x10\0\0\0\x10", 22),
         "not a PNG picture"},
        {"a GIF named png", "GIF89a\x04\0\x04\0\x80\0\0", "not a PNG picture"},
        {"an empty file", "", "not a PNG picture"},
        {"a PNG signature alone", png.substr(0, 8), "not a PNG picture"},
        {"30000 by 30000 px", PngHeaderClaiming(30000, 30000),
         "30000 by 30000 px is larger than the " + std::to_string(largest) + " px a side"},
        {"one px too wide", PngHeaderClaiming(largest + 1, 1), "is larger than"},
        {"one px too high", PngHeaderClaiming(1, largest + 1), "is larger than"},
        {"the largest side passes to the decoder", PngHeaderClaiming(largest, 1),
         "broken PNG picture"},
        {"a cut PNG", png.substr(0, png.size() - 20), "broken PNG picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCImage image;
        // Every case reuses one file name, overwriting the previous bytes.
        EXPECT_FALSE(image.initWithImageFile(Write("picture.png", c.bytes).c_str()));
        EXPECT_NE(image.failureReason().find(c.reason), std::string::npos) << image.failureReason();
        EXPECT_EQ(image.getWidth(), 0);
    }

    CCImage image;
    ASSERT_TRUE(image.initWithImageFile(Write("picture.png", png).c_str()));
    EXPECT_EQ(image.getWidth(), 3);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_EQ(image.getData()[0], 99);
}

TEST_F(CCImageTest, ASpriteOfAWrongPictureIsNullAfterOneLineNamingTheFile) {
    const std::string path = Write("img/wrong.png", BmpBytes());
    testing::internal::CaptureStderr();
    EXPECT_EQ(CCSprite::create(path.c_str()), nullptr);
    // The line names the path asked for and, in parentheses, the path looked at; an absolute path
    // gives the same string twice.
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "ztk: cannot load picture \"" + path + "\" (looked for " + path + "): not a PNG picture\n");
}

}  // namespace

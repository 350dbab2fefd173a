// Every resource the game names exists, decodes and fits its use. The list
// of resources and what each must satisfy is data: resources.txt beside
// this file. The resources checked are the staged copy next to the test
// executable, the same folder the game reads.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "BitmapFontFile.h"
#include "ResourceChecks.h"
#include "ResourceList.h"

namespace fs = std::filesystem;

namespace {

// The largest positive 16-bit sample value, the full scale that the peak limits below are
// fractions of.
constexpr int kFullScale = 32767;

// SDL_GetBasePath gives the executable's folder with its trailing separator, so the staged
// resources lie at that folder plus app/native/Resources/. Without a base path, the current folder
// is used.
std::string resourceRoot() {
    char* base = SDL_GetBasePath();
    std::string root = std::string(base ? base : "./") + "app/native/Resources/";
    SDL_free(base);
    return root;
}

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
};

std::string describe(const Size& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// Whether a w by h rectangle at x, y lies wholly within the picture; a zero or negative size never
// fits. In a 64 by 32 picture, x 48 with width 16 ends at 64 and fits, while width 17 does not.
bool inside(const Size& picture, int x, int y, int w, int h) {
    return x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= picture.width && y + h <= picture.height;
}

class Resources : public ::testing::Test {
  protected:
    // If the list does not load, this fatal failure stops the test body before it reads an empty
    // list.
    void SetUp() override {
        std::string error;
        list = ResourceList::load(ZTK_RESOURCE_LIST, error);
        ASSERT_EQ(error, "");
        root = resourceRoot();
    }

    // Decoded size, or nullopt with a test failure naming the file.
    std::optional<Size> decodePicture(const std::string& path) {
        // Only the size is kept, and the surface is freed at once. A picture that fails to decode
        // has its failure recorded here, so callers just skip it.
        SDL_Surface* surface = IMG_Load((root + path).c_str());
        if (!surface) {
            ADD_FAILURE() << path << ": does not decode: " << IMG_GetError();
            return std::nullopt;
        }
        Size size{surface->w, surface->h};
        SDL_FreeSurface(surface);
        return size;
    }

    // A file that cannot be opened reads as an empty string, so callers treat a missing file and
    // an empty one alike.
    std::string readText(const std::string& path) {
        std::ifstream in(root + path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    ResourceList list;
    std::string root;
};

// The check runs both ways: each named file and font page must be present, and each regular file
// found must be named, so stray and missing files both fail.
TEST_F(Resources, FolderHoldsExactlyTheListedFiles) {
    std::set<std::string> expected;
    for (const auto& p : list.paths()) expected.insert(p);
    for (const auto& fontPath : list.fonts) {
        std::string error;
        // A font file names its own pages relative to the font's folder, so each page is added
        // with that folder as a prefix.
        BitmapFontFile font = BitmapFontFile::load(root + fontPath, error);
        std::string folder = fs::path(fontPath).parent_path().string() + "/";
        for (const auto& page : font.pages) expected.insert(folder + page.second);
    }
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        // Paths relative to the root with forward slashes, the form the list uses.
        std::string rel = fs::relative(entry.path(), root).generic_string();
        // rfind from position 0 matches only at the start, so any file whose path begins with
        // font/LICENSE- is allowed without being named.
        bool licence = rel.rfind("font/LICENSE-", 0) == 0;
        if (!licence) found.insert(rel);
    }
    for (const auto& path : expected) {
        EXPECT_TRUE(found.count(path)) << path << ": missing";
    }
    for (const auto& path : found) {
        EXPECT_TRUE(expected.count(path)) << path << ": not named by the game";
    }
}

// Sizes of decoded pictures are kept by path. The rectangle, grid and same-size checks look paths
// up in this map and skip any path not in it; a listed picture that failed to decode has already
// been reported.
TEST_F(Resources, PicturesDecodeAndHoldTheirCuts) {
    ASSERT_EQ(IMG_Init(IMG_INIT_PNG), IMG_INIT_PNG) << IMG_GetError();
    std::map<std::string, Size> sizes;
    for (const auto& p : list.pictures) {
        auto size = decodePicture(p.path);
        if (!size) continue;
        sizes[p.path] = *size;
        // Only a dimension of zero or more is compared, so a negative width or height accepts any
        // size.
        if (p.width >= 0) {
            EXPECT_EQ(size->width, p.width) << p.path << " is " << describe(*size);
        }
        if (p.height >= 0) {
            EXPECT_EQ(size->height, p.height) << p.path << " is " << describe(*size);
        }
    }
    for (const auto& r : list.rects) {
        auto it = sizes.find(r.path);
        if (it == sizes.end()) continue;
        EXPECT_TRUE(inside(it->second, r.x, r.y, r.width, r.height))
            << r.path << " (" << describe(it->second) << ") does not hold the rectangle " << r.x
            << "," << r.y << " " << r.width << "x" << r.height;
    }
    for (const auto& g : list.grids) {
        auto it = sizes.find(g.path);
        if (it == sizes.end()) continue;
        // A grid's frames start at the top-left corner, so 4 columns of 32-pixel frames need a
        // picture at least 128 pixels wide.
        EXPECT_TRUE(inside(it->second, 0, 0, g.frameWidth * g.columns, g.frameHeight * g.rows))
            << g.path << " (" << describe(it->second) << ") does not hold " << g.columns << "x"
            << g.rows << " frames of " << g.frameWidth << "x" << g.frameHeight;
    }
    for (const auto& s : list.sameSizes) {
        if (!sizes.count(s.path) || !sizes.count(s.other)) continue;
        // operator[] only reads here: both paths were found present just above, so no empty size
        // is inserted.
        EXPECT_EQ(sizes[s.path], sizes[s.other])
            << s.path << " is " << describe(sizes[s.path]) << ", " << s.other << " is "
            << describe(sizes[s.other]);
    }
    IMG_Quit();
}

TEST_F(Resources, FontsCoverTheirTextsFromDecodablePages) {
    ASSERT_EQ(IMG_Init(IMG_INIT_PNG), IMG_INIT_PNG) << IMG_GetError();
    std::map<std::string, BitmapFontFile> fonts;
    for (const auto& path : list.fonts) {
        std::string error;
        BitmapFontFile font = BitmapFontFile::load(root + path, error);
        if (!error.empty()) {
            ADD_FAILURE() << error;
            continue;
        }
        // The base must lie within the first line, above zero and at most lineHeight.
        EXPECT_GT(font.lineHeight, 0) << path;
        EXPECT_TRUE(font.base > 0 && font.base <= font.lineHeight)
            << path << ": base " << font.base;
        std::string folder = fs::path(path).parent_path().string() + "/";
        for (const auto& page : font.pages) {
            // Every page is compared with the one size the font declares for all its pages. A page
            // that fails to decode has its failure already recorded.
            auto size = decodePicture(folder + page.second);
            if (size) {
                EXPECT_EQ(*size, (Size{font.pageWidth, font.pageHeight})) << folder + page.second;
            }
        }
        const Size page{font.pageWidth, font.pageHeight};
        for (const auto& [code, g] : font.glyphs) {
            EXPECT_TRUE(font.pages.count(g.page))
                << path << ": glyph " << code << " on a missing page";
            // A zero by zero glyph has no pixels and skips the bounds check, but it must still
            // name an existing page.
            bool empty = g.width == 0 && g.height == 0;
            EXPECT_TRUE(empty || inside(page, g.x, g.y, g.width, g.height))
                << path << ": glyph " << code << " lies outside its page";
        }
        // Only fonts that loaded enter the map, so a text naming a font that failed trips the
        // assertion below.
        fonts[path] = font;
    }
    for (const auto& t : list.texts) {
        auto it = fonts.find(t.font);
        // ASSERT ends the whole test at the first text whose font is absent, before IMG_Quit.
        ASSERT_NE(it, fonts.end())
            << t.font << ": a text uses a font that is not listed or does not load";
        for (const auto& line : t.lines) {
            // Each byte is taken as unsigned char, so a byte above 127 is looked up as a code from
            // 128 to 255, not as a negative one.
            for (unsigned char c : line) {
                EXPECT_TRUE(it->second.glyphs.count(c))
                    << t.font << " has no '" << c << "' for " << line;
            }
            if (t.maxWidth >= 0) {
                EXPECT_LE(it->second.lineWidth(line) * t.scale, t.maxWidth)
                    << line << " in " << t.font << " at scale " << t.scale;
            }
        }
    }
    IMG_Quit();
}

TEST_F(Resources, SoundsDecodeWithTheLengthAndLoopOfTheirRole) {
    // Overwrite flag 0 keeps a driver already chosen in the environment.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);  // never needs a sound card
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may grant settings other than those asked for. The rate and channel count come
    // from what was granted, and the format must be signed 16-bit for abuf to be read as int16_t.
    ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
    ASSERT_EQ(format, AUDIO_S16SYS);
    for (const auto& want : list.sounds) {
        Mix_Chunk* chunk = Mix_LoadWAV((root + want.path).c_str());
        if (!chunk) {
            ADD_FAILURE() << want.path << ": does not decode: " << Mix_GetError();
            continue;
        }
        // alen counts bytes across all channels. 352800 bytes of stereo 16-bit audio are 352800 /
        // 4 = 88200 frames, which at 44100 Hz is 2 seconds.
        resource_checks::Samples s{reinterpret_cast<const int16_t*>(chunk->abuf),
                                   chunk->alen / (sizeof(int16_t) * channels), channels};
        float seconds = float(s.frames) / rate;
        EXPECT_LE(seconds, want.maxSeconds) << want.path;
        EXPECT_GE(seconds, want.minSeconds) << want.path;
        int peak = resource_checks::peak(s);
        // The loudest sample must lie strictly between 1638, a twentieth of full scale, and 32111,
        // 98% of it, after integer division.
        EXPECT_LT(peak, kFullScale * 98 / 100) << want.path << ": peak at full scale";
        EXPECT_GT(peak, kFullScale / 20) << want.path << ": nearly silent";
        EXPECT_TRUE(resource_checks::hasNoClicks(s)) << want.path << ": clicks somewhere inside";
        // A looping sound is judged at the seam where its end meets its start; any other sound is
        // judged at its two ends.
        if (want.loop) {
            EXPECT_TRUE(resource_checks::loopJoins(s))
                << want.path << ": the loop's end jumps to its start";
        } else {
            EXPECT_TRUE(resource_checks::startsAndEndsQuietly(s))
                << want.path << ": starts or ends with a click";
        }
        // Freed only after every check that reads abuf.
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_Quit();
}

TEST_F(Resources, TrackIsWellFormedAndClimbable) {
    // An empty track list fails instead of passing with nothing checked.
    ASSERT_FALSE(list.tracks.empty());
    for (const auto& want : list.tracks) {
        std::string text = readText(want.path);
        ASSERT_FALSE(text.empty()) << want.path << ": missing or empty";
        // Each problem becomes its own failure, so one run reports them all.
        for (const auto& problem : resource_checks::trackProblems(text, want))
            ADD_FAILURE() << want.path << ": " << problem;
    }
}

}  // namespace

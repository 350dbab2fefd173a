// The checks the resource test relies on must catch the faults they name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ResourceChecks.h"

namespace {

// The sample count truncates seconds × 44100, so 0.5 s gives 22050 samples: exactly 50 periods of
// 100 Hz, with the last sample one step short of zero.
std::vector<int16_t> sine(double hz, double seconds, double amplitude = 20000) {
    std::vector<int16_t> out(size_t(seconds * 44100));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = int16_t(std::lround(amplitude * std::sin(2 * M_PI * hz * i / 44100)));
    return out;
}

TEST(LoopCheck, AcceptsWholePeriodsAndRejectsACut) {
    auto whole = sine(100, 0.5);
    EXPECT_TRUE(resource_checks::loopJoins({whole.data(), whole.size(), 1}));
    // 0.5025 × 44100 truncates to 22160 samples, 110 past a whole period of 441; the last sample
    // is near the crest while the first is 0, so the seam far exceeds the ordinary step.
    auto cut = sine(100, 0.5025);  // ends a quarter period late, at the crest
    EXPECT_FALSE(resource_checks::loopJoins({cut.data(), cut.size(), 1}));
}

TEST(EdgeCheck, FindsALoudStartOrEnd) {
    auto quiet = sine(100, 0.5);
    EXPECT_TRUE(resource_checks::startsAndEndsQuietly({quiet.data(), quiet.size(), 1}));
    auto cut = sine(100, 0.5025);
    EXPECT_FALSE(resource_checks::startsAndEndsQuietly({cut.data(), cut.size(), 1}));
}

TEST(ClickCheck, FindsASuddenCutInside) {
    auto smooth = sine(440, 0.5);
    EXPECT_TRUE(resource_checks::hasNoClicks({smooth.data(), smooth.size(), 1}));
    auto cut = smooth;
    // Silence from the crest of one period on: the sound drops at once.
    std::fill(cut.begin() + 10000 + 25, cut.end(), 0);
    EXPECT_FALSE(resource_checks::hasNoClicks({cut.data(), cut.size(), 1}));
}

struct TrackCase {
    const char* text;
    const char* problem;  // nullptr: no problem
};

TEST(TrackCheck, ReportsEachFault) {
    // With these bounds, the sound case's entries land at x 0, 1500, 2000, 2500 and 18500; 18500
    // lies inside the required end window of 13000 to 19000, and its 50 px rise over 500 px is
    // 0.13 after the 4/3 factor, below tan 25° ≈ 0.47.
    const TrackSpec want{"track", 20000, 220, 2000, 25.0f};
    const TrackCase cases[] = {
        {"0,250 1500,250 500,300 500,250 16000,250", nullptr},
        {"100,250 1400,250 500,300 500,250 16000,250", "does not start at x 0"},
        {"0,250 1500,250 20,250 500,250 16000,250", "shorter than 30"},
        {"0,250 1500,250 500,2500 500,250 16000,250", "out of range"},
        {"0,250 1500,250 100,400 500,250 16000,250", "too steep"},
        {"0,250 1000,300 500,250 500,250 16000,250", "not flat"},
        {"0,250 1500,250 500,300 500,250 10000,250", "shortly before"},
        {"0,250 1500,250 500;300 500,250 16000,250", "not a \"dx,y\""},
    };
    // A faulty case passes when any reported line contains its phrase, so further problems from
    // the same text do not fail it.
    for (const auto& c : cases) {
        auto problems = resource_checks::trackProblems(c.text, want);
        if (!c.problem) {
            EXPECT_TRUE(problems.empty())
                << c.text << ": " << (problems.empty() ? "" : problems[0]);
            continue;
        }
        bool found = false;
        for (const auto& p : problems) found = found || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << c.text << " should report " << c.problem;
    }
}

}  // namespace

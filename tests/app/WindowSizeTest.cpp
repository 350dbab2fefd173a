/*
 * Checks WindowSizeFromEnvironment against WIDTH and HEIGHT: each case sets or unsets both
 * variables, captures stderr around the call and compares the result. A size comes back silently,
 * falling back to 1024 x 600 when either value is unset, empty, not positive or unreadable; a
 * refused size comes back empty with one line printed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "WindowSize.h"

namespace {

struct SizeCase {
    const char* width;  // null: not set
    const char* height;
    int expectedWidth;  // 0: refused
    int expectedHeight;
};

TEST(WindowSize, EnvironmentRules) {
    // Leading blanks and a plus are skipped and trailing text is ignored, so '  +640' gives 640; a
    // value above 16384 is refused even when the other one falls back, as '0' with ' +20000'
    // shows.
    const SizeCase cases[] = {
        {nullptr, nullptr, 1024, 600},
        {"1280", "768", 1280, 768},
        {"1280", nullptr, 1024, 600},
        {nullptr, "768", 1024, 600},
        {"800px", "480", 800, 480},
        {"  +640", "\t360x", 640, 360},
        {"", "", 1024, 600},
        {"0", "600", 1024, 600},
        {"800", "-1", 1024, 600},
        {"wide", "480", 1024, 600},
        {"16384", "16384", 16384, 16384},
        {"16385", "600", 0, 0},
        {"600", "99999999999", 0, 0},
        {"0", " +20000", 0, 0},
        {"99999999999", nullptr, 1024, 600},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.width ? c.width : "(unset)") << " x "
                                        << (c.height ? c.height : "(unset)"));
        // Both variables are overwritten or unset every time so that no earlier case's value
        // carries over.
        if (c.width) {
            setenv("WIDTH", c.width, 1);
        } else {
            unsetenv("WIDTH");
        }
        if (c.height) {
            setenv("HEIGHT", c.height, 1);
        } else {
            unsetenv("HEIGHT");
        }
        testing::internal::CaptureStderr();
        const std::optional<WindowSize> size = WindowSizeFromEnvironment();
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.expectedWidth == 0) {
            EXPECT_FALSE(size.has_value());
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            continue;
        }
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(said, "");
        EXPECT_EQ(size->width, c.expectedWidth);
        EXPECT_EQ(size->height, c.expectedHeight);
    }
}

}  // namespace

/*
 * Turns WIDTH and HEIGHT into a window size. Missing or non-positive values fall back to 1024 by
 * 600, and a side over SDL's limit makes the result empty.
 */
#include "WindowSize.h"

#include <climits>
#include <cstdlib>

#include "CCLog.h"

namespace {

const WindowSize kDefaultSize = {1024, 600};

// SDL 2 refuses a window wider or taller than this.
constexpr int kLargestWindowSide = 16384;

// atoi without its undefined overflow.
int ToInt(const char* text) {
    // strtol gives LONG_MAX or LONG_MIN on overflow and 0 for text without digits; the clamps then
    // keep the value within int.
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

bool Fits(const char* name, const char* text) {
    if (ToInt(text) <= kLargestWindowSide) return true;
    cocos2d::CCLog("cannot open the game's window: %s is %s, above the largest side SDL opens (%d)",
                   name, text, kLargestWindowSide);
    return false;
}

}  // namespace

std::optional<WindowSize> WindowSizeFromEnvironment() {
    const char* width = std::getenv("WIDTH");
    const char* height = std::getenv("HEIGHT");
    if (!width || !height) return kDefaultSize;
    // Checked before the sign test, so WIDTH=20000 with HEIGHT=-1 is refused rather than
    // defaulted.
    if (!Fits("WIDTH", width) || !Fits("HEIGHT", height)) return std::nullopt;
    WindowSize size = {ToInt(width), ToInt(height)};
    if (size.width <= 0 || size.height <= 0) return kDefaultSize;
    return size;
}

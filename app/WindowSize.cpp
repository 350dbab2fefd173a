#include "WindowSize.h"

#include <climits>
#include <cstdlib>

namespace {

const WindowSize kDefaultSize = {1024, 600};

// atoi without its undefined overflow.
int ToInt(const char* text) {
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

WindowSize WindowSizeFromEnvironment() {
    const char* width = std::getenv("WIDTH");
    const char* height = std::getenv("HEIGHT");
    if (!width || !height) return kDefaultSize;
    WindowSize size = {ToInt(width), ToInt(height)};
    if (size.width <= 0 || size.height <= 0) return kDefaultSize;
    return size;
}

#pragma once

#include <optional>

// The window's size in pixels.
struct WindowSize {
    int width;
    int height;
};

// From the environment variables WIDTH and HEIGHT, read as atoi does, when
// both are set; 1024 by 600 when either is missing or either reads 0 or less.
// Empty, after one line naming the variable and its value, when either reads
// more than SDL opens a window with: the game cannot be shown at that size.
std::optional<WindowSize> WindowSizeFromEnvironment();

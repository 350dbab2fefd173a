#pragma once

// The window's size in pixels.
struct WindowSize {
    int width;
    int height;
};

// From the environment variables WIDTH and HEIGHT, read as atoi does, when
// both are set; 1024 by 600 when either is missing or either reads 0 or less.
WindowSize WindowSizeFromEnvironment();

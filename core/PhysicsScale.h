#pragma once

#include "Box2DAdapter.h"

// The physics world measures in metres, the screen in design pixels; 32 pixels
// make one metre: divide by it for metres, multiply by it for pixels. A power
// of two, so dividing by it and multiplying by its inverse give the same float
// bits.
constexpr float kPixelsPerMetre = 32.0f;

inline b2Vec2 PixelsToMetres(const b2Vec2& pixels) {
    return b2Vec2(pixels.x / kPixelsPerMetre, pixels.y / kPixelsPerMetre);
}

// A world x in metres as a screen x, for a camera whose left edge stands at
// cameraX pixels; worked in double, as every sprite of a run is placed.
inline float MetresToScreenX(float metres, float cameraX) {
    return static_cast<float>(static_cast<double>(metres) * kPixelsPerMetre - cameraX);
}

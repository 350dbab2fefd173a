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

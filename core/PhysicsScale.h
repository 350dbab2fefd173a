#pragma once

// The physics world measures in metres, the screen in design pixels; 32 pixels
// make one metre. A power of two, so dividing by it and multiplying by its
// inverse give the same float bits.
constexpr float kPixelsPerMetre = 32.0f;

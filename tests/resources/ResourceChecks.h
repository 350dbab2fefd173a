#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ResourceList.h"

namespace resource_checks {

// Interleaved 16-bit samples of a decoded sound.
struct Samples {
    const int16_t* data;
    size_t frames;
    int channels;

    int16_t at(size_t frame, int channel) const { return data[frame * channels + channel]; }
};

int peak(const Samples& s);

// A sound whose first or last frame is loud clicks when it starts or ends.
bool startsAndEndsQuietly(const Samples& s);

// False when a single spot bends far more sharply than the rest of the
// sound: a cut or a jump that is heard as a click.
bool hasNoClicks(const Samples& s);

// True when the step from the last frame back to the first is no larger
// than the sound's ordinary steps from one frame to the next.
bool loopJoins(const Samples& s);

// What is wrong with a terrain file's text, one line each; empty when sound.
std::vector<std::string> trackProblems(const std::string& text, const TrackSpec& want);

}  // namespace resource_checks

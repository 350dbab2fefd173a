#include "ResourceChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>

namespace resource_checks {

namespace {

// The car sets down at x 500, so the start stays flat well past it.
constexpr int kStartFlatUntil = 1500;
// Flag and end wall stand in the last few thousand pixels.
constexpr int kFinishFlatSpan = 7000;
// The reader's own extension continues at this height.
constexpr int kRestHeight = 250;
// Smoothing keeps every control point a flat tangent, so a segment's
// steepest slope is 4/3 of its mean slope.
constexpr double kSteepestOfMean = 4.0 / 3.0;

struct Point {
    long x, y;
};

// Absolute differences of the given order (1: steps, 2: bends) of one channel.
std::vector<int> differences(const Samples& s, int channel, int order) {
    std::vector<int> out;
    for (size_t i = size_t(order); i < s.frames; ++i) {
        int d = order == 1 ? s.at(i, channel) - s.at(i - 1, channel)
                           : s.at(i, channel) - 2 * s.at(i - 1, channel) + s.at(i - 2, channel);
        out.push_back(std::abs(d));
    }
    return out;
}

// The value that the given share (per mille) of the values do not exceed.
int perMille(std::vector<int> values, int share) {
    auto at = values.begin() + values.size() * share / 1000;
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

}  // namespace

int peak(const Samples& s) {
    int most = 0;
    for (size_t i = 0; i < s.frames * s.channels; ++i)
        most = std::max(most, std::abs(int(s.data[i])));
    return most;
}

bool startsAndEndsQuietly(const Samples& s) {
    constexpr int kQuiet = 32767 / 50;
    for (int c = 0; c < s.channels && s.frames > 0; ++c) {
        if (std::abs(int(s.at(0, c))) > kQuiet || std::abs(int(s.at(s.frames - 1, c))) > kQuiet)
            return false;
    }
    return true;
}

bool hasNoClicks(const Samples& s) {
    if (s.frames < 3) return true;
    for (int c = 0; c < s.channels; ++c) {
        std::vector<int> bends = differences(s, c, 2);
        int sharpest = *std::max_element(bends.begin(), bends.end());
        if (sharpest > 4 * perMille(bends, 999) + 64) return false;
    }
    return true;
}

bool loopJoins(const Samples& s) {
    if (s.frames < 2) return false;
    for (int c = 0; c < s.channels; ++c) {
        int seam = std::abs(s.at(0, c) - s.at(s.frames - 1, c));
        // Rounding alone may leave a few units even on a perfect loop.
        if (seam > 2 * perMille(differences(s, c, 1), 990) + 16) return false;
    }
    return true;
}

std::vector<std::string> trackProblems(const std::string& text, const TrackSpec& want) {
    std::vector<std::string> problems;
    static const std::regex entry("(-?[0-9]+),(-?[0-9]+)");
    std::istringstream words(text);
    std::vector<Point> points;
    long x = 0;
    for (std::string word; words >> word;) {
        std::smatch m;
        if (!std::regex_match(word, m, entry)) {
            problems.push_back("not a \"dx,y\" entry: " + word);
            continue;
        }
        long dx = std::stol(m[1]), y = std::stol(m[2]);
        if (points.empty() && dx != 0) problems.push_back("the first entry does not start at x 0");
        if (!points.empty() && dx < 30)
            problems.push_back("step shorter than 30 px at x " + std::to_string(x));
        x += dx;
        if (y < want.lowest || y > want.highest)
            problems.push_back("height " + std::to_string(y) + " out of range at x " +
                               std::to_string(x));
        points.push_back({x, y});
    }
    if (points.size() < 3) {
        problems.push_back("fewer than three entries");
        return problems;
    }
    const long finishFrom = want.length - kFinishFlatSpan;
    if (points.back().x > want.length - 1000 || points.back().x < finishFrom)
        problems.push_back("the last entry is not shortly before the track's end: x " +
                           std::to_string(points.back().x));
    const double climbLimit = std::tan(want.steepestClimbDegrees * M_PI / 180.0);
    for (size_t i = 1; i < points.size(); ++i) {
        const Point& a = points[i - 1];
        const Point& b = points[i];
        bool flatZone = a.x < kStartFlatUntil || b.x > finishFrom;
        if (flatZone && (a.y != kRestHeight || b.y != kRestHeight))
            problems.push_back("not flat at " + std::to_string(kRestHeight) + " between x " +
                               std::to_string(a.x) + " and " + std::to_string(b.x));
        if (b.y > a.y && b.x > a.x &&
            kSteepestOfMean * (b.y - a.y) / double(b.x - a.x) > climbLimit)
            problems.push_back("climb too steep between x " + std::to_string(a.x) + " and " +
                               std::to_string(b.x));
    }
    return problems;
}

}  // namespace resource_checks

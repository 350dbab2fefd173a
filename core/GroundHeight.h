#pragma once

#include <cstddef>
#include <vector>

// Ground height in pixels under a track pixel column. A column outside the
// table takes the nearest entry, so a body placed past either end of the track
// reads the end's height instead of memory past the table; an empty table
// reads 0.
inline int GroundHeightAt(const std::vector<int>& heights, double column) {
    if (heights.empty()) return 0;
    if (!(column >= 1)) return heights.front();  // also catches NaN
    if (column >= static_cast<double>(heights.size())) return heights.back();
    return heights[static_cast<size_t>(column)];
}

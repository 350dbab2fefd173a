#pragma once

#include <vector>

#include "Box2DAdapter.h"

// Turns a road profile into the terrain polyline (smoothed points in track
// pixels) and the ground-height table (one entry per pixel column).
class LandscapeManager {
  public:
    LandscapeManager();
    ~LandscapeManager();

    void ClearLandscape();
    // Reads "landscape/landscape.file", extends it with flat ground to the
    // length and smooths it. A file that is missing, empty or unreadable, holds
    // no entry, or whose reading stops before its end is named in one line,
    // once per process; the profile is then made of the entries read.
    void ReadLandscapeFromFile(float length);
    void CalculateLandscape(std::vector<b2Vec2>& controlPoints);
    void GenerateManualLandscape(float length);
    void GenerateRandomLandscape(float length, float lowest, float highest, float shortestStep,
                                 float longestStep);

    std::vector<b2Vec2>& GetLanscapeVector() { return m_landscapeVector; }
    std::vector<int>& GetYbyXVector() { return m_yByXVector; }

  private:
    void BuildYbyXTable();

    std::vector<b2Vec2> m_landscapeVector;
    std::vector<int> m_yByXVector;
};

#pragma once

#include <string>
#include <vector>

// What the resource test checks, read from a plain list (resources.txt).
struct PictureSpec {
    std::string path;
    int width = -1;  // -1: any
    int height = -1;
};

struct RectSpec {
    std::string path;
    int x, y, width, height;
};

struct GridSpec {
    std::string path;
    int frameWidth, frameHeight, columns, rows;
};

struct SameSizeSpec {
    std::string path, other;
};

struct TextSpec {
    std::string font;
    float scale;
    float maxWidth;  // negative: any
    std::vector<std::string> lines;
};

struct SoundSpec {
    std::string path;
    bool loop;
    float minSeconds, maxSeconds;
};

struct TrackSpec {
    std::string path;
    int length, lowest, highest;
    float steepestClimbDegrees;
};

class ResourceList {
  public:
    // Empty error on success; otherwise the file, line and what is wrong.
    static ResourceList load(const std::string& file, std::string& error);

    // Every file the list names, fonts' pages excluded.
    std::vector<std::string> paths() const;

    std::vector<PictureSpec> pictures;
    std::vector<RectSpec> rects;
    std::vector<GridSpec> grids;
    std::vector<SameSizeSpec> sameSizes;
    std::vector<std::string> fonts;
    std::vector<TextSpec> texts;
    std::vector<SoundSpec> sounds;
    std::vector<TrackSpec> tracks;
};

#pragma once

#include <string>
#include <vector>

#include "CCObject.h"

namespace cocos2d {

// Decoded picture: RGBA, 8 bits a channel, straight alpha, rows top first.
class CCImage : public CCObject {
  public:
    // False when the file is missing or not a picture SDL2_image decodes.
    bool initWithImageFile(const char* fullPath);
    bool initWithRawData(const unsigned char* rgba, int width, int height);

    const unsigned char* getData() const { return m_pixels.data(); }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    // Writes a PNG; false when it cannot be written.
    bool saveToFile(const char* path) const;

  private:
    std::vector<unsigned char> m_pixels;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace cocos2d

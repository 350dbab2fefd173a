#pragma once

#include <string>
#include <vector>

#include "CCObject.h"

namespace cocos2d {

// Decoded picture: RGBA, 8 bits a channel, straight alpha, rows top first.
class CCImage : public CCObject {
  public:
    // Pictures are PNG files only. False when the file is missing, is no PNG,
    // claims more pixels a side than the largest texture GL takes (8192
    // without GL; refused before anything is decoded) or does not decode;
    // failureReason() then says which, for the caller's one line.
    bool initWithImageFile(const char* fullPath);
    bool initWithRawData(const unsigned char* rgba, int width, int height);

    const unsigned char* getData() const { return m_pixels.data(); }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    const std::string& failureReason() const { return m_failureReason; }
    // Writes a PNG; false when it cannot be written.
    bool saveToFile(const char* path) const;

    // The largest side a picture may have: GL's largest texture while a
    // context is current, else 8192 px.
    static int largestSide();

  private:
    bool fail(const std::string& reason);

    std::vector<unsigned char> m_pixels;
    int m_width = 0;
    int m_height = 0;
    std::string m_failureReason;
};

}  // namespace cocos2d

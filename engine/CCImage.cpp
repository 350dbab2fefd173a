/*
 * Loads PNG files into a tightly packed RGBA byte buffer, wraps caller pixels, and writes the
 * buffer back out as PNG, all through SDL and SDL_image. Loading first reads and checks the
 * fixed-size PNG header, so a picture too large is refused by its declared size before any
 * decoding; the limit is the current GL context's largest texture. Each failing path stores its
 * reason through fail(), and a successful file load clears it.
 */
#include "CCImage.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace cocos2d {

namespace {

// The limit used when no GL context is current or GL reports no usable size.
const int kLargestSideWithoutGL = 8192;

// A PNG starts with its signature and then its header chunk, whose first two
// words are the width and the height, most significant byte first.
const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature (8 bytes), chunk length (4), chunk type (4), width (4) and height (4): 24 bytes in
// all.
const size_t kPngHeaderBytes = 24;
const size_t kPngHeaderTypeOffset = 12;
const size_t kPngWidthOffset = 16;
const size_t kPngHeightOffset = 20;

// Example: the bytes 00 00 01 00 give 256.
uint32_t ReadBigEndian32(const unsigned char* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

}  // namespace

int CCImage::largestSide() {
    // Querying GL without a current context is not possible, so the fallback applies before any GL
    // call.
    if (!SDL_GL_GetCurrentContext()) return kLargestSideWithoutGL;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // A zero or negative answer from the driver also falls back to the fixed limit.
    return largest > 0 ? largest : kLargestSideWithoutGL;
}

// Returns false so callers can write return fail(...) on any failing path.
bool CCImage::fail(const std::string& reason) {
    m_failureReason = reason;
    return false;
}

bool CCImage::initWithImageFile(const char* fullPath) {
    if (!fullPath) return fail("no file name");
    SDL_RWops* file = SDL_RWFromFile(fullPath, "rb");
    if (!file) return fail("no such file");
    unsigned char header[kPngHeaderBytes];
    // A file shorter than the header is treated the same as one with a wrong signature.
    const bool whole = SDL_RWread(file, header, 1, sizeof header) == sizeof header;
    if (!whole || std::memcmp(header, kPngSignature, sizeof kPngSignature) != 0 ||
        std::memcmp(header + kPngHeaderTypeOffset, "IHDR", 4) != 0) {
        SDL_RWclose(file);
        return fail("not a PNG picture");
    }
    const uint32_t width = ReadBigEndian32(header + kPngWidthOffset);
    const uint32_t height = ReadBigEndian32(header + kPngHeightOffset);
    const uint32_t largest = static_cast<uint32_t>(largestSide());
    // Either side alone over the limit refuses the picture; for example 9000 by 100 fails under
    // the 8192 fallback.
    if (width > largest || height > largest) {
        SDL_RWclose(file);
        return fail(std::to_string(width) + " by " + std::to_string(height) +
                    " px is larger than the " + std::to_string(largest) +
                    " px a side that a texture may have");
    }
    // Reading the header moved the stream forward; the decoder needs the file from its first byte.
    SDL_RWseek(file, 0, RW_SEEK_SET);
    SDL_Surface* loaded = IMG_LoadPNG_RW(file);
    SDL_RWclose(file);
    if (!loaded) return fail(std::string("broken PNG picture (") + IMG_GetError() + ")");
    // Whatever the file's own pixel layout, the result is always converted to four bytes per
    // pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return fail(std::string("cannot convert the picture (") + SDL_GetError() + ")");
    // ABGR8888 is packed native-endian, i.e. the bytes R, G, B, A on little-endian.
    m_width = rgba->w;
    m_height = rgba->h;
    // Rows are stored with no padding: width times 4 bytes each, top row first.
    m_pixels.resize(static_cast<size_t>(m_width) * m_height * 4);
    SDL_LockSurface(rgba);
    for (int row = 0; row < m_height; ++row) {
        // The surface pitch may be longer than width times 4, so each row is copied separately to
        // drop any padding.
        std::memcpy(&m_pixels[static_cast<size_t>(row) * m_width * 4],
                    static_cast<const unsigned char*>(rgba->pixels) + row * rgba->pitch,
                    static_cast<size_t>(m_width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    // A reason left from an earlier failed load is cleared only once the new load has fully
    // succeeded.
    m_failureReason.clear();
    return true;
}

bool CCImage::initWithRawData(const unsigned char* rgba, int width, int height) {
    // On refusal the previous pixels, size and failure reason stay as they were; the caller's
    // buffer must hold width times height times 4 bytes.
    if (!rgba || width <= 0 || height <= 0) return false;
    m_width = width;
    m_height = height;
    m_pixels.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
    return true;
}

bool CCImage::saveToFile(const char* path) const {
    if (!path || m_pixels.empty()) return false;
    // The surface uses the pixel buffer in place rather than copying it, with a pitch matching the
    // tight row layout.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(m_pixels.data()), m_width,
                                           m_height, 32, m_width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    // IMG_SavePNG returns 0 on success.
    bool saved = IMG_SavePNG(surface, path) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace cocos2d

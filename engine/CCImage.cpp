#include "CCImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace cocos2d {

bool CCImage::initWithImageFile(const char* fullPath) {
    if (!fullPath) return false;
    SDL_Surface* loaded = IMG_Load(fullPath);
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    // ABGR8888 is packed native-endian, i.e. the bytes R, G, B, A on little-endian.
    m_width = rgba->w;
    m_height = rgba->h;
    m_pixels.resize(static_cast<size_t>(m_width) * m_height * 4);
    SDL_LockSurface(rgba);
    for (int row = 0; row < m_height; ++row) {
        std::memcpy(&m_pixels[static_cast<size_t>(row) * m_width * 4],
                    static_cast<const unsigned char*>(rgba->pixels) + row * rgba->pitch,
                    static_cast<size_t>(m_width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

bool CCImage::initWithRawData(const unsigned char* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return false;
    m_width = width;
    m_height = height;
    m_pixels.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
    return true;
}

bool CCImage::saveToFile(const char* path) const {
    if (!path || m_pixels.empty()) return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(m_pixels.data()), m_width,
                                           m_height, 32, m_width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    bool saved = IMG_SavePNG(surface, path) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace cocos2d

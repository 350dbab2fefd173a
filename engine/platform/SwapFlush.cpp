/*
 * Looks up the driver name once, on the first call, and flushes GL after each swap only under the
 * offscreen driver.
 */
#include "SwapFlush.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstring>

namespace cocos2d {

void FlushWhereSwapDoesNot() {
    static const bool offscreen = [] {
        const char* driver = SDL_GetCurrentVideoDriver();
        return driver && std::strcmp(driver, "offscreen") == 0;
    }();
    if (offscreen) glFlush();
}

}  // namespace cocos2d

#include "ProcessExit.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace cocos2d {

void ccExitProcess(int status) {
    std::fflush(nullptr);
    // Closes the window and the audio device; static destructors are skipped on
    // purpose, as engine objects may still be alive.
    SDL_Quit();
    std::_Exit(status);
}

}  // namespace cocos2d

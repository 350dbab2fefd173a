#include "SDLWindow.h"

#include <SDL.h>

#include "CCLog.h"
#include "SwapFlush.h"
#include "ccGLStateCache.h"

namespace cocos2d {

SDLWindow* SDLWindow::shared() {
    static SDLWindow* window = new SDLWindow();
    return window;
}

bool SDLWindow::open(int width, int height) {
    if (m_window) return true;
    // EGL keeps the GLES entry points we link against valid on every driver.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        CCLog("no video (%s); running without drawing", SDL_GetError());
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    m_window = SDL_CreateWindow("ZTK", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!m_window) {
        CCLog("cannot open a %dx%d window (%s); running without drawing", width, height,
              SDL_GetError());
        return false;
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        CCLog("no OpenGL ES 2 context (%s); running without drawing", SDL_GetError());
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    // The application loop paces the frames itself.
    SDL_GL_SetSwapInterval(0);
    ccGLInvalidateStateCache();
    return true;
}

void SDLWindow::swap() {
    if (!m_window) return;
    SDL_GL_SwapWindow(m_window);
    FlushWhereSwapDoesNot();
}

}  // namespace cocos2d

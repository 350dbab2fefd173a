#include "SDLWindow.h"

#include <SDL.h>

#include <string>

#include "CCLog.h"
#include "SwapFlush.h"
#include "ccGLStateCache.h"

namespace cocos2d {

namespace {

// Drivers that draw where no one sees it. SDL falls back to them when there is
// no display, and the game would run unseen; they serve only when
// SDL_VIDEODRIVER asks for them, as the tests do.
bool IsHeadless(const std::string& driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Without a runtime folder Wayland cannot be reached, and its library says so
// on stderr by itself.
bool WaylandReachable() {
    const char* display = SDL_getenv("WAYLAND_DISPLAY");
    return SDL_getenv("XDG_RUNTIME_DIR") || (display && display[0] == '/');
}

// The drivers that show a window, comma-separated, in SDL's order.
std::string DisplayDrivers() {
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string driver = SDL_GetVideoDriver(i);
        if (IsHeadless(driver) || (driver == "wayland" && !WaylandReachable())) continue;
        drivers += (drivers.empty() ? "" : ",") + driver;
    }
    return drivers;
}

// An empty variable is as good as none.
const char* Setting(const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value ? value : nullptr;
}

bool NamesX11(const std::string& drivers) {
    size_t start = 0;
    for (;;) {
        const size_t end = drivers.find(',', start);
        if (SDL_strcasecmp(drivers.substr(start, end - start).c_str(), "x11") == 0) return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

// SDL's own reason names the drivers only; the player is told where to look.
void ReportNoWindow(const std::string& drivers) {
    const char* display = Setting("DISPLAY");
    if (display && NamesX11(drivers)) {
        CCLog("cannot open the game's window: cannot reach the X display %s (%s)", display,
              SDL_GetError());
        return;
    }
    const bool noneNamed = !display && !Setting("WAYLAND_DISPLAY");
    CCLog("cannot open the game's window: %s%s", SDL_GetError(),
          noneNamed ? " (neither DISPLAY nor WAYLAND_DISPLAY is set)" : "");
}

bool InitVideo() {
    std::string drivers;
    if (const char* requested = Setting("SDL_VIDEODRIVER")) {
        drivers = requested;
    } else {
        drivers = DisplayDrivers();
        if (drivers.empty()) {
            CCLog("cannot open the game's window: this SDL has no video driver with a display");
            return false;
        }
        // SDL lets the variable, even an empty one, outrank a normal hint,
        // and when it is empty tries every driver, the headless ones too.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ReportNoWindow(drivers);
        return false;
    }
    return true;
}

}  // namespace

SDLWindow* SDLWindow::shared() {
    static SDLWindow* window = new SDLWindow();
    return window;
}

bool SDLWindow::open(int width, int height) {
    if (m_window) return true;
    // EGL keeps the GLES entry points we link against valid on every driver.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (!InitVideo()) return false;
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
        CCLog("cannot open the game's %dx%d window: %s", width, height, SDL_GetError());
        return false;
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        CCLog("cannot open the game's window: no OpenGL ES 2 context (%s)", SDL_GetError());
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

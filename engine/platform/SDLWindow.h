#pragma once

struct SDL_Window;

namespace cocos2d {

// The one SDL window with its GLES 2 context, current on the main thread.
class SDLWindow {
  public:
    static SDLWindow* shared();

    // Opens a window of the given size with a GLES 2 context, on a driver
    // with a display unless SDL_VIDEODRIVER names another (an empty one names
    // none). False, after one line with SDL's reason and the X display that
    // could not be reached, if any, when there is none or the context fails.
    bool open(int width, int height);
    void swap();

  private:
    SDLWindow() = default;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

}  // namespace cocos2d

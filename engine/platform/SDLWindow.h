#pragma once

struct SDL_Window;

namespace cocos2d {

// The one SDL window with its GLES 2 context, current on the main thread.
class SDLWindow {
  public:
    static SDLWindow* shared();

    // Opens a window of the given size with a GLES 2 context. False when no
    // video driver can be initialised (then nothing is drawn) or the context
    // fails; the reason goes to stderr.
    bool open(int width, int height);
    void swap();

  private:
    SDLWindow() = default;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

}  // namespace cocos2d

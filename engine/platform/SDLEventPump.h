#pragma once

#include <SDL_events.h>

#include <map>

namespace cocos2d {

// Turns SDL events into engine input: the left mouse button as touch 0,
// fingers as further touches, minimise or focus loss as one background event
// and its return as one foreground event, quit (window close, SIGTERM, a
// SIGHUP that ccSetProcessSignals caught) as a background event, unless
// already there, followed by the end of the process with status 0. Keys are
// not delivered.
class SDLEventPump {
  public:
    static SDLEventPump* shared();

    void handleEvent(const SDL_Event& event);
    // Handles the queued events, then more, waiting at most waitMs for each,
    // until none comes or the SDL tick count reaches deadlineTicks.
    void drain(int waitMs, unsigned long long deadlineTicks);
    bool isInBackground() const { return m_minimised || !m_focused; }

  private:
    SDLEventPump() = default;
    void handleWindowEvent(const SDL_WindowEvent& event);
    void touch(Uint32 type, int id, float x, float y);
    [[noreturn]] void quit();
    void updateBackground(bool wasInBackground);

    bool m_minimised = false;
    bool m_focused = true;
    bool m_mouseDown = false;
    std::map<SDL_FingerID, int> m_fingerIds;
    int m_nextFingerId = 1;
};

}  // namespace cocos2d

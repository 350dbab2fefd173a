#include "SDLEventPump.h"

#include <SDL.h>

#include "CCApplication.h"
#include "CCEGLView.h"
#include "ProcessExit.h"
#include "ProcessSignals.h"

namespace cocos2d {

namespace {
// The mouse is always touch 0; fingers count up from 1.
constexpr int kMouseTouchId = 0;
}  // namespace

SDLEventPump* SDLEventPump::shared() {
    static SDLEventPump* pump = [] {
        // Touch screens must not also produce mouse events we would deliver twice,
        // and the mouse must not turn into fingers.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER);
        return new SDLEventPump();
    }();
    return pump;
}

void SDLEventPump::drain(int waitMs, unsigned long long deadlineTicks) {
    if (ccHangUpRequested()) quit();
    SDL_Event event;
    // What is queued is handled even when the deadline has passed: frames
    // slower than the interval would otherwise starve input and quitting.
    while (SDL_PollEvent(&event)) handleEvent(event);
    while (SDL_GetTicks64() < deadlineTicks && SDL_WaitEventTimeout(&event, waitMs)) {
        handleEvent(event);
    }
}

void SDLEventPump::touch(Uint32 type, int id, float x, float y) {
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) {
        view->handleTouchesBegin(1, &id, &x, &y);
    } else if (type == SDL_MOUSEMOTION || type == SDL_FINGERMOTION) {
        view->handleTouchesMove(1, &id, &x, &y);
    } else {
        view->handleTouchesEnd(1, &id, &x, &y);
    }
}

void SDLEventPump::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit();
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                break;
            }
            if ((event.type == SDL_MOUSEBUTTONDOWN) == m_mouseDown) break;
            m_mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
            touch(event.type, kMouseTouchId, static_cast<float>(event.button.x),
                  static_cast<float>(event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) break;
            touch(event.type, kMouseTouchId, static_cast<float>(event.motion.x),
                  static_cast<float>(event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touchpads already move the mouse; only screen fingers are touches.
            SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.tfinger.touchId);
            if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
                device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
                break;
            }
            auto found = m_fingerIds.find(event.tfinger.fingerId);
            if (found == m_fingerIds.end()) {
                if (event.type != SDL_FINGERDOWN) break;
                found = m_fingerIds.emplace(event.tfinger.fingerId, m_nextFingerId++).first;
            }
            int id = found->second;
            if (event.type == SDL_FINGERUP) m_fingerIds.erase(found);
            const CCSize& frame = CCEGLView::sharedOpenGLView()->getFrameSize();
            touch(event.type, id, event.tfinger.x * frame.width, event.tfinger.y * frame.height);
            break;
        }
        default:
            break;
    }
}

void SDLEventPump::handleWindowEvent(const SDL_WindowEvent& event) {
    bool wasInBackground = isInBackground();
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            quit();
        case SDL_WINDOWEVENT_MINIMIZED:
            m_minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            m_minimised = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            m_focused = true;
            break;
        default:
            return;
    }
    updateBackground(wasInBackground);
}

void SDLEventPump::quit() {
    // A phone sends an application to the background before it ends it, and
    // the game saves what a run has earned there; do the same here.
    bool wasInBackground = isInBackground();
    m_focused = false;
    updateBackground(wasInBackground);
    ccExitProcess(0);
}

void SDLEventPump::updateBackground(bool wasInBackground) {
    bool inBackground = isInBackground();
    CCApplication* application = CCApplication::sharedApplication();
    if (inBackground == wasInBackground || !application) return;
    if (inBackground) {
        application->applicationDidEnterBackground();
    } else {
        application->applicationWillEnterForeground();
    }
}

}  // namespace cocos2d

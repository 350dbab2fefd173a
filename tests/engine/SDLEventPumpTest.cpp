/*
 * Checks that the SDL event pump turns SDL mouse, finger and window events into engine touches and
 * application lifecycle calls. Most tests hand single events straight to handleEvent through send.
 * Two touch tests instead push events onto SDL's queue and let drain take them, and the signal
 * test relies on drain alone. A TouchRecorder captures touches as "verb id" strings plus
 * locations, while app subclasses record background and foreground calls in a string or print them
 * to stderr. Paths that end the process run inside death tests, so the exit code and stderr are
 * checked in a child process.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "SDLEvents.h"
#include "TouchRecorder.h"
#include "cocos2d.h"
#include "platform/ProcessSignals.h"
#include "platform/SDLEventPump.h"

using namespace cocos2d;
using ztk_test::EngineHarness;
using ztk_test::finger;
using ztk_test::mouseButton;
using ztk_test::mouseMotion;

namespace {

// Appends "B" for each background call and "F" for each foreground call, so both the order and the
// number of lifecycle changes can be compared as one string such as "BF".
class CountingApp : public CCApplication {
  public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { changes += "B"; }
    void applicationWillEnterForeground() override { changes += "F"; }
    std::string changes;
};

// Zero-initialises the event so every field other than the type and the window sub-event is zero.
SDL_Event windowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

class SDLEventPumpTest : public ztk_test::EngineTest {
  protected:
    // Goes straight to handleEvent, skipping SDL's queue and any deadline that drain would apply.
    void send(const SDL_Event& event) { SDLEventPump::shared()->handleEvent(event); }
};

// Motion before the press and after the release gives no touch, and the right-button press adds
// nothing. The second location shows y flipped: window (600, 100) becomes (600, 500), which
// matches a view 600 high, while y 300 maps to itself.
TEST_F(SDLEventPumpTest, LeftMouseButtonIsOneTouch) {
    ztk_test::TouchRecorder recorder;
    // Through SDL's own queue, as the application loop drains it.
    for (SDL_Event event :
         {mouseMotion(10, 10), mouseButton(SDL_MOUSEBUTTONDOWN, 500, 300), mouseMotion(600, 100),
          mouseButton(SDL_MOUSEBUTTONDOWN, 600, 100, SDL_BUTTON_RIGHT),
          mouseButton(SDL_MOUSEBUTTONUP, 600, 100), mouseMotion(700, 100)}) {
        SDL_PushEvent(&event);
    }
    // The deadline is one second past the current SDL tick count, which leaves time to take all
    // six queued events.
    SDLEventPump::shared()->drain(1, SDL_GetTicks64() + 1000);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"began 0", "moved 0", "ended 0"}));
    ASSERT_EQ(recorder.locations.size(), 3u);
    EXPECT_EQ(recorder.locations[0], ccp(500, 300));
    EXPECT_EQ(recorder.locations[1], ccp(600, 500));
}

// Frames slower than the interval leave no time before the next deadline;
// input must still come through.
TEST_F(SDLEventPumpTest, QueuedEventsAreHandledWhenTheFrameIsAlreadyDue) {
    ztk_test::TouchRecorder recorder;
    for (SDL_Event event :
         {mouseButton(SDL_MOUSEBUTTONDOWN, 500, 300), mouseButton(SDL_MOUSEBUTTONUP, 500, 300)}) {
        SDL_PushEvent(&event);
    }
    // A deadline of 0 is already past when drain starts, yet both queued events must still reach
    // the recorder.
    SDLEventPump::shared()->drain(1, 0);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"began 0", "ended 0"}));
}

TEST_F(SDLEventPumpTest, FingersAreTouchesOfTheirOwnAndNotAlsoMouse) {
    ztk_test::TouchRecorder recorder;
    // Finger coordinates are fractions of the view: 0.25 and 0.5 give (250, 300), and 0.8 later
    // gives 800 for x.
    send(finger(SDL_FINGERDOWN, 11, 0.25f, 0.5f));
    // The system's mouse copy of the finger is not delivered again.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 250, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    send(finger(SDL_FINGERDOWN, 12, 0.75f, 0.5f));
    send(finger(SDL_FINGERMOTION, 12, 0.8f, 0.5f));
    send(finger(SDL_FINGERUP, 11, 0.25f, 0.5f));
    send(finger(SDL_FINGERUP, 12, 0.8f, 0.5f));
    send(finger(SDL_FINGERMOTION, 12, 0.9f, 0.5f));
    ASSERT_EQ(recorder.seen.size(), 5u);
    // substr(6) drops the six-character verb and its space ("began "), which leaves the touch id.
    std::string first = recorder.seen[0].substr(6);
    std::string second = recorder.seen[1].substr(6);
    EXPECT_NE(first, second);
    // A finger must not reuse id 0, the id the left mouse button's touch gets.
    EXPECT_NE(first, "0");
    EXPECT_EQ(recorder.seen[2], "moved " + second);
    EXPECT_EQ(recorder.seen[3], "ended " + first);
    EXPECT_EQ(recorder.seen[4], "ended " + second);
    EXPECT_EQ(recorder.locations[0], ccp(250, 300));
    EXPECT_EQ(recorder.locations[2], ccp(800, 300));
}

// One table row for the test: a label, the window sub-events to feed in order, and the expected
// letters from CountingApp.
struct WindowCase {
    const char* name;
    std::vector<Uint8> events;
    const char* changes;
};

// Lets gtest print a parameter by its label instead of dumping its bytes.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class BackgroundChanges : public ztk_test::EngineTest,
                          public testing::WithParamInterface<WindowCase> {};

TEST_P(BackgroundChanges, ComeOncePerChange) {
    CountingApp app;
    for (Uint8 what : GetParam().events) SDLEventPump::shared()->handleEvent(windowEvent(what));
    EXPECT_EQ(app.changes, GetParam().changes) << GetParam().name;
}

// A minimise followed by a focus loss counts as a single background change. A restore while the
// window is still unfocused brings no foreground call, and a repeated minimise changes nothing.
// The naming lambda gives each instance its case label.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundChanges,
    testing::Values(
        WindowCase{"MinimiseAndRestore",
                   {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
                    SDL_WINDOWEVENT_FOCUS_GAINED},
                   "BF"},
        WindowCase{
            "FocusLostAndBack", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, "BF"},
        WindowCase{"RepeatedMinimise", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED}, "B"},
        WindowCase{
            "RestoredButStillUnfocused",
            {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED},
            "B"},
        WindowCase{"OtherWindowEvents", {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_EXPOSED}, ""}),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

// Both a window close and SDL_QUIT must end the process with status 0. EXPECT_EXIT runs each send
// in a child process, so the test itself survives.
TEST_F(SDLEventPumpTest, WindowCloseExitsWithStatusZero) {
    EXPECT_EXIT(send(windowEvent(SDL_WINDOWEVENT_CLOSE)), testing::ExitedWithCode(0), "");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EXIT(send(quit), testing::ExitedWithCode(0), "");
}

// Prints its background callbacks, which a death test can read from stderr.
class ReportingApp : public CCApplication {
  public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { std::fprintf(stderr, "background\n"); }
    void applicationWillEnterForeground() override { std::fprintf(stderr, "foreground\n"); }
};

// StrEq requires stderr to be exactly one "background" line, so there must be one background call,
// with no foreground call, before the exit.
TEST_F(SDLEventPumpTest, QuitGoesToTheBackgroundFirst) {
    ReportingApp app;
    EXPECT_EXIT(send(windowEvent(SDL_WINDOWEVENT_CLOSE)), testing::ExitedWithCode(0),
                testing::StrEq("background\n"));
}

// The minimise has already sent the app to the background, so the quit that follows must not
// report it again.
TEST_F(SDLEventPumpTest, QuitFromTheBackgroundGoesThereNoSecondTime) {
    ReportingApp app;
    EXPECT_EXIT(
        {
            send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            send(quit);
        },
        testing::ExitedWithCode(0), testing::StrEq("background\n"));
}

// The signals that end the game as its window's close button does: through
// the loop, by way of the background, where a run's coins are saved.
TEST_F(SDLEventPumpTest, SigtermAndSighupGoToTheBackgroundAndExitWithStatusZero) {
    // The handlers are set up once, before the loop and outside the death tests. Inside each
    // child, the raised signal has to end the process with status 0 while drain runs. If drain
    // returns instead, the child prints a different line and exits with 1, which fails both
    // checks.
    ccSetProcessSignals();
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        ReportingApp app;
        EXPECT_EXIT(
            {
                std::raise(signal);
                SDLEventPump::shared()->drain(1, SDL_GetTicks64() + 5000);
                std::fprintf(stderr, "no quit event\n");
                std::exit(1);
            },
            testing::ExitedWithCode(0), testing::StrEq("background\n"));
    }
}

}  // namespace

#pragma once

// The game itself as a child process, started as a player starts it. Every
// wait is for the event itself, bounded only against a hang, so that a slow
// or busy machine changes no verdict.

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "../core/TempFolder.h"
#include "ChildProcess.h"
#include "Deadline.h"

// How the game is started: by default as a player would, headless.
struct Launch {
    std::string game = BuiltProgram("ztk");
    const char* width = nullptr;  // null: not set
    const char* height = nullptr;
    // Null: not set, and then no display either unless `display` names one.
    const char* videoDriver = "offscreen";
    const char* display = nullptr;
    // Run in the child just before the game starts, its stderr already set:
    // for limits and descriptors the game is to find.
    std::function<void()> beforeExec;
};

// How a started game ended.
struct Finished {
    bool endedBeforeClose;  // by itself, before the test closed it or gave up on it
    int status;             // its exit status; -1 when a signal ended it
    std::string errors;     // all it wrote to stderr
};

// How long a game that should run is watched for ending by itself before it
// is closed. Nothing needs to happen in it, so no machine is too slow for it.
constexpr std::chrono::milliseconds kPlayBeforeClosing(1000);

// A started game with its own data folder and its stderr going to a file;
// killed if it is still running when this goes.
class StartedGame {
  public:
    StartedGame(const std::string& dataHome, const std::string& errors,
                const Launch& launch = Launch())
        : m_errors(errors) {
        m_pid = fork();
        if (m_pid == 0) {
            for (const char* name :
                 {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "WIDTH", "HEIGHT"}) {
                unsetenv(name);
            }
            setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (launch.videoDriver) setenv("SDL_VIDEODRIVER", launch.videoDriver, 1);
            if (launch.display) setenv("DISPLAY", launch.display, 1);
            if (launch.width) setenv("WIDTH", launch.width, 1);
            if (launch.height) setenv("HEIGHT", launch.height, 1);
            if (!freopen(errors.c_str(), "w", stderr)) _exit(100);
            if (launch.beforeExec) launch.beforeExec();
            execl(launch.game.c_str(), launch.game.c_str(), "ignored-argument",
                  static_cast<char*>(nullptr));
            _exit(101);
        }
        m_ended = m_pid < 0;
    }
    ~StartedGame() {
        if (m_ended) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    pid_t Pid() const { return m_pid; }

    // Whether it has ended by now; it is collected when it has.
    bool Ended() {
        int status = 0;
        if (!m_ended && waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_ended = true;
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return m_ended;
    }

    // Waits until the game is seen running, which is when it catches SIGTERM:
    // SDL turns that into the quit event from the start of the event pump on,
    // before the window opens. False when it ended first.
    bool WaitUntilRunning() {
        return WaitUntil([this] { return Ended() || CatchesSigterm(); }) && !Ended();
    }

    // Waits for the game to end by itself; one that has not by the hang
    // deadline is killed.
    Finished WaitForEnd() {
        const bool ended = WaitUntil([this] { return Ended(); });
        return Outcome(ended);
    }

    // Sends `signal` to a game seen running and waits for it to end. SIGTERM
    // ends it the way the window's close button does, through the quit event.
    Finished Close(int signal = SIGTERM) {
        if (Ended()) return Outcome(true);
        kill(m_pid, signal);
        WaitUntil([this] { return Ended(); });
        return Outcome(false);
    }

    // Closes the game once it is seen running and has played for
    // kPlayBeforeClosing; `endedBeforeClose` tells a game that did not wait.
    Finished PlayThenClose() {
        const auto played = [this] {
            return !PollUntil([this] { return Ended(); },
                              std::chrono::steady_clock::now() + kPlayBeforeClosing);
        };
        if (!WaitUntilRunning() || !played()) return WaitForEnd();
        return Close();
    }

  private:
    bool CatchesSigterm() const {
        std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
        const std::string field = "SigCgt:";
        for (std::string line; std::getline(status, line);) {
            if (line.rfind(field, 0) == 0) {
                return (std::stoull(line.substr(field.size()), nullptr, 16) >> (SIGTERM - 1)) & 1;
            }
        }
        return false;
    }

    Finished Outcome(bool endedBeforeClose) {
        if (!Ended()) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_ended = true;
            m_status = -1;
        }
        return {endedBeforeClose, m_status, ReadFile(m_errors)};
    }

    pid_t m_pid = -1;
    std::string m_errors;
    bool m_ended = false;
    int m_status = -1;
};

// Starts the game and closes it once it is seen running and has played for
// a moment; `endedBeforeClose` tells a game that did not wait to be closed.
inline Finished RunUntilClosed(const std::string& dataHome, const std::string& errors,
                               const Launch& launch = Launch()) {
    return StartedGame(dataHome, errors, launch).PlayThenClose();
}

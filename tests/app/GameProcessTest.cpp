#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "../core/SaveFile.h"
#include "../core/TempFolder.h"

namespace {

std::string GameExecutable() {
    char self[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, n > 0 ? static_cast<size_t>(n) : 0);
    return path.substr(0, path.rfind('/') + 1) + "ztk";
}

struct Finished {
    bool endedBeforeClose;
    int status;
    std::string errors;
};

// Starts the game as a player would, lets it run, then ends it the way the
// window's close button does (the quit event) and collects how it ended. The
// video driver is the headless one unless `headless` is false; then no display
// is there either.
Finished RunGame(const TempFolder& home, const char* width, const char* height,
                 bool headless = true) {
    const std::string errors = home.Path() + "/stderr.txt";
    const pid_t child = fork();
    if (child == 0) {
        setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
        if (headless) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        } else {
            for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
                unsetenv(name);
            }
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (width) setenv("WIDTH", width, 1);
        if (height) setenv("HEIGHT", height, 1);
        if (!freopen(errors.c_str(), "w", stderr)) _exit(100);
        const std::string game = GameExecutable();
        execl(game.c_str(), game.c_str(), "ignored-argument", static_cast<char*>(nullptr));
        _exit(101);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    int status = 0;
    const bool stillRunning = waitpid(child, &status, WNOHANG) == 0;
    kill(child, SIGTERM);
    if (stillRunning) waitpid(child, &status, 0);
    Finished finished;
    finished.endedBeforeClose = !stillRunning;
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    finished.errors = ReadFile(errors);
    return finished;
}

TEST(GameProcess, RunsUntilClosedThenEndsWithZeroAndItsProgressOnDisk) {
    const struct {
        const char* width;
        const char* height;
    } sizes[] = {{nullptr, nullptr}, {"1280", "768"}, {"0", "600"}, {"800", nullptr}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << (size.width ? size.width : "-") << " x "
                                        << (size.height ? size.height : "-"));
        TempFolder home;
        const Finished finished = RunGame(home, size.width, size.height);
        EXPECT_FALSE(finished.endedBeforeClose) << "the game ended before it was closed";
        EXPECT_EQ(finished.status, 0);
        EXPECT_EQ(finished.errors, "") << "every resource loads without complaint";
        EXPECT_EQ(ReadFile(home.Path() + "/ztk/data.data").size(), 128u);
    }
}

// With no display the game does not run unseen: one line says why, and it
// ends with status 1, its progress untouched.
TEST(GameProcess, WithoutADisplayEndsAtOnceWithOneLineAndStatusOne) {
    if (access("/dev/dri", F_OK) == 0) GTEST_SKIP() << "this machine may have a console display";
    TempFolder home;
    std::vector<int32_t> values = FreshSaveValues();
    values[1] = 4321;
    home.Write("ztk/data.data", SaveBytes(values));
    const Finished finished = RunGame(home, nullptr, nullptr, false);
    EXPECT_TRUE(finished.endedBeforeClose);
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(std::count(finished.errors.begin(), finished.errors.end(), '\n'), 1)
        << finished.errors;
    EXPECT_EQ(finished.errors.rfind("ztk: cannot open the game's window: ", 0), 0u)
        << finished.errors;
    EXPECT_NE(finished.errors.find("neither DISPLAY nor WAYLAND_DISPLAY is set"), std::string::npos)
        << finished.errors;
    EXPECT_EQ(home.Read("ztk/data.data"), SaveBytes(values));
}

}  // namespace

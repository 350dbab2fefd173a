#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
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

// Starts the game as a player would, with its own data folder and its stderr
// going to `errors`. The video driver is the headless one unless `headless` is
// false; then no display is there either.
pid_t StartGame(const std::string& dataHome, const std::string& errors, const char* width = nullptr,
                const char* height = nullptr, bool headless = true) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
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
    return child;
}

// Ends a started game the way the window's close button does (the quit
// event) and collects how it ended.
Finished CloseGame(pid_t child, const std::string& errors) {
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

// Starts the game, lets it run, then closes it.
Finished RunGame(const TempFolder& home, const char* width, const char* height,
                 bool headless = true) {
    const std::string errors = home.Path() + "/stderr.txt";
    const pid_t child = StartGame(home.Path(), errors, width, height, headless);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return CloseGame(child, errors);
}

// The exit status of a started game that is to end by itself; -1 when it has
// not ended within a few seconds (it is then killed).
int ExitStatusOf(pid_t child) {
    int status = 0;
    for (int waited = 0; waited < 500; ++waited) {
        if (waitpid(child, &status, WNOHANG) == child) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return -1;
}

ino_t InodeOf(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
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

// A second copy on the same data folder leaves at once with one line, before
// it reads or writes the progress; the first plays on, and the lock ends with
// it, so the next copy plays again.
TEST(GameProcess, ASecondCopyOnTheSameDataFolderEndsWithOneLineAndLeavesTheSaveAlone) {
    TempFolder home;
    std::vector<int32_t> values = FreshSaveValues();
    values[1] = 4321;
    home.Write("ztk/data.data", SaveBytes(values));
    const std::string save = home.Path() + "/ztk/data.data";
    const ino_t written = InodeOf(save);
    const std::string firstErrors = home.Path() + "/first.txt";
    const pid_t first = StartGame(home.Path(), firstErrors);
    // Once the first copy has replaced the save it holds the lock; stopped, it
    // cannot touch the save while the second copy runs.
    for (int waited = 0; waited < 500 && InodeOf(save) == written; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(first, SIGSTOP);
    struct stat before = {};
    EXPECT_EQ(stat(save.c_str(), &before), 0);
    EXPECT_NE(before.st_ino, written) << "the first copy has not started";
    const std::string bytes = ReadFile(save);
    EXPECT_EQ(SaveValueAt(bytes, 4), 4321);

    const std::string secondErrors = home.Path() + "/second.txt";
    EXPECT_EQ(ExitStatusOf(StartGame(home.Path(), secondErrors)), 1);
    EXPECT_EQ(ReadFile(secondErrors),
              "ztk: another copy of the game is using " + home.Path() + "/ztk/\n");
    struct stat after = {};
    EXPECT_EQ(stat(save.c_str(), &after), 0);
    EXPECT_EQ(ReadFile(save), bytes);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the save was replaced";
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec) << "the save was written";
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec) << "the save was written";

    kill(first, SIGCONT);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    const Finished firstEnd = CloseGame(first, firstErrors);
    EXPECT_FALSE(firstEnd.endedBeforeClose) << "the first copy ended before it was closed";
    EXPECT_EQ(firstEnd.status, 0);
    EXPECT_EQ(firstEnd.errors, "");
    EXPECT_EQ(SaveValueAt(ReadFile(save), 4), 4321);
    const Finished next = RunGame(home, nullptr, nullptr);
    EXPECT_FALSE(next.endedBeforeClose) << next.errors;
    EXPECT_EQ(next.status, 0);
}

}  // namespace

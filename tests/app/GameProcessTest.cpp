#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../core/SaveFile.h"
#include "../core/TempFolder.h"
#include "ChildProcess.h"

namespace {

struct Finished {
    bool endedBeforeClose;
    int status;
    std::string errors;
};

// How the game is started: by default as a player would, headless.
struct Launch {
    std::string game = BuiltProgram("ztk");
    const char* width = nullptr;  // null: not set
    const char* height = nullptr;
    // Null: not set, and then no display either unless `display` names one.
    const char* videoDriver = "offscreen";
    const char* display = nullptr;
};

// Starts the game with its own data folder and its stderr going to `errors`.
pid_t StartGame(const std::string& dataHome, const std::string& errors,
                const Launch& launch = Launch()) {
    const pid_t child = fork();
    if (child == 0) {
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
        execl(launch.game.c_str(), launch.game.c_str(), "ignored-argument",
              static_cast<char*>(nullptr));
        _exit(101);
    }
    return child;
}

// Lets a started game run, then ends it the way the window's close button
// does (the quit event) and collects how it ended.
Finished CloseGame(pid_t child, const std::string& errors) {
    int status = 0;
    bool stillRunning = true;
    const auto closeAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (stillRunning && std::chrono::steady_clock::now() < closeAt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stillRunning = waitpid(child, &status, WNOHANG) == 0;
    }
    if (stillRunning) {
        kill(child, SIGTERM);
        waitpid(child, &status, 0);
    }
    Finished finished;
    finished.endedBeforeClose = !stillRunning;
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    finished.errors = ReadFile(errors);
    return finished;
}

Finished RunGame(const TempFolder& home, const Launch& launch = Launch()) {
    const std::string errors = home.Path() + "/stderr.txt";
    return CloseGame(StartGame(home.Path(), errors, launch), errors);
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

long LineCount(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
}

void ExpectRanUntilClosed(const Finished& finished) {
    EXPECT_FALSE(finished.endedBeforeClose) << "the game ended before it was closed";
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(finished.errors, "") << "every resource loads without complaint";
}

// Ended by itself with status 1 and one line on why no window opened.
void ExpectNoWindow(const Finished& finished, const char* reason) {
    EXPECT_TRUE(finished.endedBeforeClose);
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(LineCount(finished.errors), 1) << finished.errors;
    EXPECT_EQ(finished.errors.rfind("ztk: cannot open the game's window: ", 0), 0u)
        << finished.errors;
    EXPECT_NE(finished.errors.find(reason), std::string::npos) << finished.errors;
}

// The game copied to `folder`/bin, with a copy of its resources beside it
// when `withResources`; returns the copy's path.
std::string CopyOfTheGame(const TempFolder& folder, bool withResources) {
    const std::filesystem::path game = BuiltProgram("ztk");
    const std::filesystem::path bin = folder.Path() + "/bin";
    std::filesystem::create_directories(bin);
    std::filesystem::copy_file(game, bin / "ztk");
    if (withResources) {
        std::filesystem::create_directories(bin / "app/native");
        std::filesystem::copy(game.parent_path() / "app/native/Resources",
                              bin / "app/native/Resources",
                              std::filesystem::copy_options::recursive);
    }
    return (bin / "ztk").string();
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
        Launch launch;
        launch.width = size.width;
        launch.height = size.height;
        ExpectRanUntilClosed(RunGame(home, launch));
        EXPECT_EQ(ReadFile(home.Path() + "/ztk/data.data").size(), 128u);
    }
}

// SDL opens no window wider or taller than 16384 pixels: above that the game
// says so at once; up to it, and where a size falls back, it runs. The widest
// window is a strip, quick to draw.
TEST(GameProcess, ASizeAboveTheLargestWindowEndsAtOnceWithOneLineNamingIt) {
    const struct {
        const char* width;
        const char* height;
        const char* named;  // null: the game runs
    } sizes[] = {{"16384", "10", nullptr},
                 {"-5", "600", nullptr},
                 {"16385", "600", "WIDTH is 16385"},
                 {"2147483647", "600", "WIDTH is 2147483647"},
                 {"800", "99999999999", "HEIGHT is 99999999999"}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        TempFolder home;
        Launch launch;
        launch.width = size.width;
        launch.height = size.height;
        const Finished finished = RunGame(home, launch);
        if (size.named) {
            ExpectNoWindow(finished, size.named);
        } else {
            ExpectRanUntilClosed(finished);
        }
    }
}

// With no display the game does not run unseen: one line says why, and it
// ends with status 1, its progress untouched.
TEST(GameProcess, WithoutADisplayEndsAtOnceWithOneLineAndStatusOne) {
    if (access("/dev/dri", F_OK) == 0) GTEST_SKIP() << "this machine may have a console display";
    const struct {
        const char* videoDriver;
        const char* display;
        const char* reason;
    } setups[] = {
        {nullptr, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        // An empty driver is no driver, not a licence to fall back to a headless one.
        {"", nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {nullptr, ":999", "cannot reach the X display :999"},
        {"x11", ":999", "cannot reach the X display :999"},
    };
    for (const auto& setup : setups) {
        SCOPED_TRACE(testing::Message()
                     << "SDL_VIDEODRIVER=" << (setup.videoDriver ? setup.videoDriver : "(unset)")
                     << " DISPLAY=" << (setup.display ? setup.display : ""));
        TempFolder home;
        std::vector<int32_t> values = FreshSaveValues();
        values[1] = 4321;
        home.Write("ztk/data.data", SaveBytes(values));
        Launch launch;
        launch.videoDriver = setup.videoDriver;
        launch.display = setup.display;
        ExpectNoWindow(RunGame(home, launch), setup.reason);
        EXPECT_EQ(home.Read("ztk/data.data"), SaveBytes(values));
    }
}

TEST(GameProcess, WithoutItsResourceFolderEndsAtOnceNamingTheFolderItLookedIn) {
    TempFolder home;
    Launch launch;
    launch.game = CopyOfTheGame(home, false);
    const Finished finished = RunGame(home, launch);
    EXPECT_TRUE(finished.endedBeforeClose);
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(finished.errors, "ztk: cannot find the game's resources: no folder " + home.Path() +
                                   "/bin/app/native/Resources/\n");
}

// The garage asks for its button sheet and its fonts again and again.
TEST(GameProcess, EachMissingOrBrokenResourceIsNamedOnce) {
    TempFolder home;
    Launch launch;
    launch.game = CopyOfTheGame(home, true);
    const std::string resources = home.Path() + "/bin/app/native/Resources/";
    const std::vector<std::string> damaged = {"img/btns.png", "font/Cartoon_ad_yellow_42.fnt",
                                              "font/Cartoon_ad_grey_42.fnt", "sound/bg.wav"};
    std::filesystem::remove(resources + damaged[0]);
    std::filesystem::remove(resources + damaged[1]);
    std::ofstream(resources + damaged[2]) << "char id=65 x=0\n";
    std::ofstream(resources + damaged[3]) << "not a sound";

    // A slow build reaches the garage, which uses most of them, late; once
    // all are named the game plays on long enough to name one again.
    const std::string errors = home.Path() + "/stderr.txt";
    const pid_t game = StartGame(home.Path(), errors, launch);
    const long expected = static_cast<long>(damaged.size());
    for (int waited = 0; waited < 1000 && LineCount(ReadFile(errors)) < expected; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const Finished finished = CloseGame(game, errors);
    EXPECT_FALSE(finished.endedBeforeClose);
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(LineCount(finished.errors), expected) << finished.errors;
    for (const std::string& file : damaged) {
        const std::string path = resources + file;
        size_t at = finished.errors.find(path);
        EXPECT_NE(at, std::string::npos) << file << "\n" << finished.errors;
        at = finished.errors.find('\n', at);
        EXPECT_EQ(finished.errors.find(path, at), std::string::npos) << file << "\n"
                                                                     << finished.errors;
    }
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
    const Finished firstEnd = CloseGame(first, firstErrors);
    EXPECT_FALSE(firstEnd.endedBeforeClose) << "the first copy ended before it was closed";
    EXPECT_EQ(firstEnd.status, 0);
    EXPECT_EQ(firstEnd.errors, "");
    EXPECT_EQ(SaveValueAt(ReadFile(save), 4), 4321);
    const Finished next = RunGame(home);
    EXPECT_FALSE(next.endedBeforeClose) << next.errors;
    EXPECT_EQ(next.status, 0);
}

}  // namespace

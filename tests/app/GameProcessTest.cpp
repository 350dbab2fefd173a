#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../core/SaveFile.h"
#include "../core/TempFolder.h"
#include "ChildProcess.h"
#include "Deadline.h"
#include "GameProcess.h"

namespace {

// The game run as a player runs it, from start to its end by itself or until
// the test closes it once it has seen it run.
Finished RunGame(const TempFolder& home, const Launch& launch = Launch()) {
    return RunUntilClosed(home.Path(), home.Path() + "/stderr.txt", launch);
}

// The game started for a refusal: it must end by itself.
Finished EndOf(const TempFolder& home, const Launch& launch) {
    return StartedGame(home.Path(), home.Path() + "/stderr.txt", launch).WaitForEnd();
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
        const Finished finished = size.named ? EndOf(home, launch) : RunGame(home, launch);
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
        ExpectNoWindow(EndOf(home, launch), setup.reason);
        EXPECT_EQ(home.Read("ztk/data.data"), SaveBytes(values));
    }
}

TEST(GameProcess, WithoutItsResourceFolderEndsAtOnceNamingTheFolderItLookedIn) {
    TempFolder home;
    Launch launch;
    launch.game = CopyOfTheGame(home, false);
    const Finished finished = EndOf(home, launch);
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
    StartedGame game(home.Path(), errors, launch);
    const long expected = static_cast<long>(damaged.size());
    WaitUntil([&] { return game.Ended() || LineCount(ReadFile(errors)) >= expected; });
    const Finished finished = game.PlayThenClose();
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
    StartedGame first(home.Path(), firstErrors);
    // Once the first copy has replaced the save it holds the lock; stopped, it
    // cannot touch the save while the second copy runs.
    WaitUntil([&] { return first.Ended() || InodeOf(save) != written; });
    kill(first.Pid(), SIGSTOP);
    struct stat before = {};
    EXPECT_EQ(stat(save.c_str(), &before), 0);
    EXPECT_NE(before.st_ino, written) << "the first copy has not started";
    const std::string bytes = ReadFile(save);
    EXPECT_EQ(SaveValueAt(bytes, 4), 4321);

    const Finished second = StartedGame(home.Path(), home.Path() + "/second.txt").WaitForEnd();
    EXPECT_TRUE(second.endedBeforeClose);
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.errors, "ztk: another copy of the game is using " + home.Path() + "/ztk/\n");
    struct stat after = {};
    EXPECT_EQ(stat(save.c_str(), &after), 0);
    EXPECT_EQ(ReadFile(save), bytes);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the save was replaced";
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec) << "the save was written";
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec) << "the save was written";

    kill(first.Pid(), SIGCONT);
    const Finished firstEnd = first.PlayThenClose();
    EXPECT_FALSE(firstEnd.endedBeforeClose) << "the first copy ended before it was closed";
    EXPECT_EQ(firstEnd.status, 0);
    EXPECT_EQ(firstEnd.errors, "");
    EXPECT_EQ(SaveValueAt(ReadFile(save), 4), 4321);
    const Finished next = RunGame(home);
    EXPECT_FALSE(next.endedBeforeClose) << next.errors;
    EXPECT_EQ(next.status, 0);
}

}  // namespace

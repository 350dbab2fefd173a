// The game as a process under signals, limits and files that would end it
// without a word, hang it or cost it its progress.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../core/LockFile.h"
#include "../core/SaveFile.h"
#include "GameProcess.h"
#include "PrivateDev.h"
#include "TextLines.h"

namespace {

// A player's progress, in the save before the game starts. The first car is
// owned as the garage marks it once it shows that car, so no later save of
// the game changes these bytes, however soon or late it is closed.
std::string PlayersSave(TempFolder& home) {
    std::vector<int32_t> values = FreshSaveValues();
    values[1] = 4321;
    values[5] = 3;
    const std::string bytes = SaveBytes(values);
    home.Write("ztk/data.data", bytes);
    return bytes;
}

// All that can still be read from `fd`, which is then closed.
std::string ReadToEnd(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    return text;
}

// The terminal the game was started from closing ends it as closing its
// window does.
TEST(GameSignals, SighupEndsTheGameWithStatusZeroAndItsProgressOnDisk) {
    TempFolder home;
    const std::string save = PlayersSave(home);
    StartedGame game(home.Path(), home.Path() + "/stderr.txt");
    ASSERT_TRUE(game.WaitUntilRunning());
    const Finished finished = game.Close(SIGHUP);
    EXPECT_EQ(finished.status, 0) << "-1: the signal ended it";
    EXPECT_EQ(finished.errors, "");
    EXPECT_EQ(home.Read("ztk/data.data"), save);
}

// A line to a closed stderr is lost, and the game plays on: a save cut short
// gives a line at the start.
TEST(GameSignals, AClosedStderrCostsTheLinesOnly) {
    TempFolder home;
    const std::string save = PlayersSave(home);
    home.Write("ztk/data.data", save.substr(0, 127));
    Launch launch;
    launch.beforeExec = [] {
        int ends[2];
        if (pipe(ends) != 0) _exit(102);
        close(ends[0]);
        dup2(ends[1], STDERR_FILENO);
        close(ends[1]);
    };
    StartedGame game(home.Path(), home.Path() + "/stderr.txt", launch);
    ASSERT_TRUE(game.WaitUntilRunning()) << "the first line ended it";
    const Finished finished = game.Close();
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(home.Read("ztk/data.data"), save) << "written back whole";
}

// Under a file-size limit of 0 no save can be written: the game says so and
// plays on, and the save keeps the progress it held.
TEST(GameSignals, AFileSizeLimitFailsTheSavesAndTheGamePlaysOn) {
    TempFolder home;
    const std::string save = PlayersSave(home);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    Launch launch;
    // A file would take no line under the limit: stderr is a pipe.
    launch.beforeExec = [&] {
        dup2(ends[1], STDERR_FILENO);
        close(ends[0]);
        close(ends[1]);
        const rlimit none = {0, 0};
        if (setrlimit(RLIMIT_FSIZE, &none) != 0) _exit(102);
    };
    StartedGame game(home.Path(), home.Path() + "/stderr.txt", launch);
    close(ends[1]);
    ASSERT_TRUE(game.WaitUntilRunning()) << "the first save ended it";
    const Finished finished = game.Close();
    EXPECT_EQ(finished.status, 0);
    const std::vector<std::string> lines = LinesOf(ReadToEnd(ends[0]));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(home.Path() + "/ztk/data.data\" cannot be saved (" +
                            std::strerror(EFBIG) + ")"),
              std::string::npos)
        << lines[0];
    EXPECT_EQ(home.Read("ztk/data.data"), save);
}

// A FIFO in the lock file's place would block the start for ever: the game
// says it plays unguarded, and plays.
TEST(GameSignals, ALockFileThatIsAFifoLeavesTheGameFreeToPlay) {
    TempFolder home;
    const std::string save = PlayersSave(home);
    const std::string lock = home.Path() + "/ztk/instance.lock";
    ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0);
    StartedGame game(home.Path(), home.Path() + "/stderr.txt");
    ASSERT_TRUE(game.WaitUntilRunning()) << "the game hangs at its lock";
    const Finished finished = game.Close();
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(finished.errors, NotARegularLockFileLine(lock));
    EXPECT_TRUE(IsFifo(lock));
    EXPECT_EQ(home.Read("ztk/data.data"), save);
}

// Where descriptor `fd` of process `pid` leads, and whether it reads or
// writes ("/dev/null O_WRONLY").
std::string DescriptorOf(pid_t pid, int fd) {
    const std::string proc = "/proc/" + std::to_string(pid);
    std::error_code failed;
    const std::string target =
        std::filesystem::read_symlink(proc + "/fd/" + std::to_string(fd), failed).string();
    std::ifstream info(proc + "/fdinfo/" + std::to_string(fd));
    int mode = -1;
    for (std::string line; std::getline(info, line);) {
        if (line.rfind("flags:", 0) == 0) mode = std::stoi(line.substr(6), nullptr, 8) & O_ACCMODE;
    }
    const char* modes[] = {"O_RDONLY", "O_WRONLY", "O_RDWR"};
    return (failed ? "closed" : target) + " " + (mode >= 0 && mode < 3 ? modes[mode] : "?");
}

// Started without its standard descriptors, as some launchers start
// programs, the game gives them /dev/null before it opens anything: else the
// lock file, a save or the display's connection would take them, and its
// lines would go there. A save cut short gives a line and a save at the start.
TEST(GameSignals, ClosedStandardDescriptorsLeadToDevNull) {
    const struct {
        const char* name;
        std::vector<int> closed;
    } cases[] = {{"all three", {0, 1, 2}}, {"stdout and stderr", {1, 2}}, {"stderr", {2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder home;
        const std::string save = PlayersSave(home);
        home.Write("ztk/data.data", save.substr(0, 127));
        Launch launch;
        launch.beforeExec = [&] {
            for (int fd : c.closed) close(fd);
        };
        StartedGame game(home.Path(), home.Path() + "/stderr.txt", launch);
        ASSERT_TRUE(game.WaitUntilRunning());
        EXPECT_TRUE(WaitUntil([&] { return home.Read("ztk/data.data") == save; }))
            << "written back whole";
        for (int fd : c.closed) {
            EXPECT_EQ(DescriptorOf(game.Pid(), fd),
                      fd == 0 ? "/dev/null O_RDONLY" : "/dev/null O_WRONLY")
                << fd;
        }
        const Finished finished = game.Close();
        EXPECT_EQ(finished.status, 0);
        EXPECT_EQ(home.Read("ztk/data.data"), save);
        for (const auto& entry : std::filesystem::directory_iterator(home.Path() + "/ztk")) {
            EXPECT_EQ(ReadFile(entry.path()).find("ztk: "), std::string::npos)
                << entry.path() << " holds a line";
        }
    }
}

// Without a /dev/null for a closed descriptor the game cannot keep its lines
// out of its files: it does not start, and leaves the save alone.
TEST(GameSignals, NoDevNullForAClosedDescriptorEndsTheGameAtOnce) {
    TempFolder home;
    const std::string save = PlayersSave(home);
    Launch launch;
    launch.beforeExec = [&] {
        if (!MakePrivateDev()) _exit(kNoPrivateDev);
        close(STDOUT_FILENO);
    };
    const Finished finished =
        StartedGame(home.Path(), home.Path() + "/stderr.txt", launch).WaitForEnd();
    if (finished.status == kNoPrivateDev) GTEST_SKIP() << "no private /dev can be made here";
    EXPECT_TRUE(finished.endedBeforeClose);
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(finished.errors,
              std::string("ztk: cannot open /dev/null for the closed descriptor 1: ") +
                  std::strerror(ENOENT) + "; the game does not start\n");
    EXPECT_EQ(home.Read("ztk/data.data"), save);
}

}  // namespace

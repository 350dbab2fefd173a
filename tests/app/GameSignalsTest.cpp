// The game as a process under signals, limits and files that would end it
// without a word, hang it or cost it its progress.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../core/LockFile.h"
#include "../core/SaveFile.h"
#include "GameProcess.h"
#include "TextLines.h"

namespace {

// A player's progress, in the save before the game starts.
std::string PlayersSave(TempFolder& home) {
    std::vector<int32_t> values = FreshSaveValues();
    values[1] = 4321;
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

}  // namespace

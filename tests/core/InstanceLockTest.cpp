#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ChildProcess.h"
#include "Deadline.h"
#include "InstanceLock.h"
#include "LockFile.h"
#include "SaveFile.h"
#include "TempFolder.h"
#include "ZTKSettings.h"

namespace {

// Each lock opens the file anew, so two in one process contend as two
// processes do.
TEST(InstanceLock, AFolderInUseIsRefusedWithOneLineUntilItsHolderLetsGo) {
    TempFolder temp;
    const std::string folder = temp.Path() + "/";
    testing::internal::CaptureStderr();
    auto first = std::make_unique<InstanceLock>(folder);
    EXPECT_FALSE(first->HeldByAnotherCopy());
    EXPECT_TRUE(InstanceLock(folder).HeldByAnotherCopy());
    first.reset();
    EXPECT_FALSE(InstanceLock(folder).HeldByAnotherCopy());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ztk: another copy of the game is using " + folder + "\n");
}

// Without a data folder nothing is locked and nothing said; a lock file that
// cannot be made is said, and the game plays on.
TEST(InstanceLock, NoFolderOrNoLockFileLeavesTheGameFreeToPlay) {
    TempFolder temp;
    const std::string missing = temp.Path() + "/missing/";
    const struct {
        std::string folder;
        std::string errors;
    } cases[] = {
        {"", ""},
        {missing, "ztk: cannot lock " + missing +
                      "instance.lock: No such file or directory; a second copy of the game would "
                      "go unnoticed\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(InstanceLock(c.folder).HeldByAnotherCopy());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.errors);
    }
    EXPECT_FALSE(std::filesystem::exists("instance.lock")) << "never in the working directory";
}

// A FIFO in the lock file's place, or where its link leads, would block the
// open for ever; it is turned away like any lock that cannot be had, and left
// as it is. The child's alarm only bounds a hang.
TEST(InstanceLock, LockFileThatIsNoRegularFileLeavesTheGameFreeToPlay) {
    const struct {
        const char* name;
        bool linked;
    } cases[] = {{"a FIFO", false}, {"a link to a FIFO", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        const std::string folder = temp.Path() + "/";
        const std::string fifo = folder + (c.linked ? "elsewhere" : "instance.lock");
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        if (c.linked) {
            ASSERT_EQ(symlink(fifo.c_str(), (folder + "instance.lock").c_str()), 0);
        }
        const ChildOutcome outcome = RunInChild([&] {
            alarm(static_cast<unsigned>(kHangDeadline.count()));
            InstanceLock lock(folder);
            return lock.HeldByAnotherCopy() || !lock.Renew() ? 1 : 0;
        });
        EXPECT_EQ(outcome.exitStatus, 0);
        EXPECT_EQ(outcome.errors, NotARegularLockFileLine(folder + "instance.lock"));
        EXPECT_TRUE(IsFifo(fifo));
    }
}

// What stands at the lock's place, found at the start or swapped in while the
// game runs, is neither opened nor made through: a link may lead out of the
// data folder. The lock fails in one line, and the real store saves on.
class LockPlaceTest : public SaveFolderTest {
  protected:
    std::string LockPath() const { return m_folder + "instance.lock"; }
    std::string Missing() const { return m_outside.Path() + "/made-through-the-lock"; }
    std::string PlayersFile() const { return m_outside.Path() + "/players-file"; }

    TempFolder m_outside;
};

TEST_F(LockPlaceTest, NothingOutsideTheFolderIsMadeOrOpenedThroughIt) {
    const int kNotPlaced = 200, kHeldByAnotherCopy = 201;  // above every errno
    const std::string playersBytes = "a file of the player's, outside the game's folder";
    m_outside.Write("players-file", playersBytes);
    const struct {
        const char* name;
        std::function<int(const char*)> make;  // at the path given; 0 when made
        mode_t type;
    } things[] = {
        {"a link to a missing file outside",
         [&](const char* at) { return symlink(Missing().c_str(), at); }, S_IFLNK},
        {"a link to a regular file outside",
         [&](const char* at) { return symlink(PlayersFile().c_str(), at); }, S_IFLNK},
        {"a FIFO", [](const char* at) { return mkfifo(at, 0600); }, S_IFIFO},
    };
    for (const auto& thing : things) {
        const auto place = [&] {
            std::remove(LockPath().c_str());
            return thing.make(LockPath().c_str()) == 0;
        };
        for (const bool swappedIn : {false, true}) {
            SCOPED_TRACE(std::string(thing.name) + (swappedIn ? ", swapped in" : ", at start"));
            EmptyTheFolder();
            if (!swappedIn) {
                ASSERT_TRUE(place());
            }
            const ChildOutcome outcome = RunInChild([&] {
                alarm(static_cast<unsigned>(kHangDeadline.count()));
                InstanceLock lock(m_folder);
                ZTKSettings store;
                store.Refresh();
                if (swappedIn && !place()) return kNotPlaced;
                store.SetMoneyCount(1111);
                store.SetMoneyCount(2222);
                if (lock.HeldByAnotherCopy()) return kHeldByAnotherCopy;
                return LockTried(PlayersFile());
            });
            EXPECT_EQ(outcome.exitStatus, 0) << "an errno: the file outside is gone or locked";
            EXPECT_EQ(outcome.errors, NotARegularLockFileLine(LockPath())) << "said once";
            EXPECT_EQ(SavedValueAt(4), 2222) << "the game saves on";
            struct stat status;
            EXPECT_NE(lstat(Missing().c_str(), &status), 0) << "made through the link";
            EXPECT_EQ(ReadFile(PlayersFile()), playersBytes);
            ASSERT_EQ(lstat(LockPath().c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & S_IFMT, thing.type) << "left as it is";
        }
    }
}

}  // namespace

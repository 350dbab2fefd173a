#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ChildProcess.h"
#include "Deadline.h"
#include "InstanceLock.h"
#include "LockFile.h"
#include "TempFolder.h"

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

}  // namespace

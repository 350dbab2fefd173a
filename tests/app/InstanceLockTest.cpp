#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../core/TempFolder.h"
#include "InstanceLock.h"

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

}  // namespace

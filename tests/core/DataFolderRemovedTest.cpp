// The data folder removed under a running game, which goes on saving into it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>

#include "CCFileUtils.h"
#include "ChildProcess.h"
#include "InstanceLock.h"
#include "LockFile.h"
#include "RaceRun.h"
#include "SaveFile.h"
#include "ZTKSettings.h"

namespace {

namespace fs = std::filesystem;
using ztk_test::EngineHarness;

// A run of the real game with the gas held, on a data folder this process
// holds the lock of, as the game's own start takes it.
class DataFolderRemovedTest : public ztk_test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_folder = cocos2d::CCFileUtils::sharedFileUtils()->getWritablePath();
        ASSERT_FALSE(m_folder.empty());
        m_lock = std::make_unique<InstanceLock>(m_folder);
        race_run::StartHub();
        m_run = race_run::StartRun();
        ASSERT_NE(m_run, nullptr);
        EngineHarness::touchBegin(1, m_run->m_gasZone.origin + cocos2d::ccp(100, 100));
    }
    void TearDown() override {
        delete g_ZTKCore;
        g_ZTKCore = nullptr;
    }

    // The loop saves the coins every fifth frame.
    void Drive(int frames) {
        for (int frame = 0; frame < frames && !m_run->m_messageBox; ++frame) {
            m_run->update(EngineHarness::kFrameDt);
        }
    }
    std::string SavePath() const { return m_folder + "data.data"; }

    std::string m_folder;
    std::unique_ptr<InstanceLock> m_lock;
    ZTKWorldScene* m_run = nullptr;
};

// errno of another process's try for the lock on `path`, 0 when it got it.
int LockTriedElsewhere(const std::string& path) {
    return RunInChild([&] { return LockTried(path); }).exitStatus;
}

TEST_F(DataFolderRemovedTest, TheNextSaveMakesItAgainWithTheLockInIt) {
    Drive(30);
    fs::remove_all(m_folder);
    testing::internal::CaptureStderr();
    Drive(30);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing failed";
    const std::string bytes = ReadFile(SavePath());
    ASSERT_EQ(bytes.size(), 128u);
    EXPECT_EQ(SaveValueAt(bytes, 4), g_ZTKCore->GetMoneyCount());
    EXPECT_EQ(LockTriedElsewhere(m_folder + "instance.lock"), EWOULDBLOCK)
        << "the lock is held again";
}

// A second copy started while the folder was gone made it anew and holds its
// lock: this copy says so once and never writes over that copy's progress.
TEST_F(DataFolderRemovedTest, AnotherCopyThatMadeItAnewKeepsIt) {
    Drive(30);
    fs::remove_all(m_folder);
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t other = fork();
    if (other == 0) {
        // The real store behind the real lock, as the other copy's start has
        // them; the copy of this process's lock is none of its own.
        m_lock.reset();
        cocos2d::CCFileUtils::sharedFileUtils()->getWritablePath();
        InstanceLock lock(m_folder);
        ZTKSettings store;
        store.Refresh();
        store.SetMoneyCount(777);
        char byte = lock.HeldByAnotherCopy() ? 'n' : 'y';
        close(ready[0]);
        close(done[1]);
        if (write(ready[1], &byte, 1) != 1 || read(done[0], &byte, 1) != 1) _exit(2);
        _exit(0);
    }
    close(ready[1]);
    close(done[0]);
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1) << "the other copy ended before it was ready";
    ASSERT_EQ(answer, 'y') << "the other copy holds the new folder";
    struct stat before;
    ASSERT_EQ(stat(SavePath().c_str(), &before), 0);
    const std::string theirs = ReadFile(SavePath());
    ASSERT_EQ(SaveValueAt(theirs, 4), 777);

    testing::internal::CaptureStderr();
    Drive(60);
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "ztk: another copy of the game is using " + m_folder + " now; this copy saves no more\n");
    EXPECT_EQ(ReadFile(SavePath()), theirs);

    ASSERT_EQ(write(done[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_EQ(status, 0);
    testing::internal::CaptureStderr();
    Drive(60);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "said once";
    struct stat after;
    ASSERT_EQ(stat(SavePath().c_str(), &after), 0);
    EXPECT_EQ(ReadFile(SavePath()), theirs);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the other copy's save was replaced";
    close(ready[0]);
    close(done[1]);
}

}  // namespace

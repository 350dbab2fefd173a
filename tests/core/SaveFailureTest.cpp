// The environment going wrong around the save file: a save that cannot be
// read, saves that fail and come back, a save of the wrong size. Permissions
// are tried as the ordinary user; a full disk on a small tmpfs where one can
// be mounted, and by failures the step hook injects everywhere.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "PrivateDev.h"
#include "SaveFile.h"
#include "StepHook.h"
#include "TextLines.h"
#include "ZTKCore.h"
#include "ZTKSettings.h"

namespace {

namespace fs = std::filesystem;
using Step = ProgressFile::Step;

// The progress of a player who has played a while.
std::vector<int32_t> PlayedSaveValues() {
    std::vector<int32_t> values = FreshSaveValues();
    values[1] = 12345;  // coins
    values[24] = 5;     // level reached in world 1
    values[28] = 900;   // best distance in world 1
    return values;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A socket bound at `path`, left there when the process ends.
bool BindSocket(const std::string& path) {
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    path.copy(address.sun_path, path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) close(fd);
    return bound;
}

// The game over a save it cannot use: it starts with fresh values, and a
// player earns, buys and drives as ever. 0 when it played so.
int PlayOnFreshValues() {
    ZTKCore hub;
    if (hub.GetMoneyCount() != 0) return 2;
    hub.AddMoney(60000);
    hub.SaveMonetsCount();
    hub.PurchaseProcessViaGameCoins(ZTKPurchaseCar, 2);
    hub.SetNewBestDistanceForWorld(1, 2000);
    return hub.GetMoneyCount() == 10000 ? 0 : 3;
}

// A tmpfs of a few pages mounted over a folder while it lives, so that the
// disk under the folder can be filled; nothing is mounted where mounting is
// refused.
class SmallDisk {
  public:
    explicit SmallDisk(const std::string& folder)
        : m_folder(folder),
          m_isMounted(::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0) {}
    ~SmallDisk() {
        if (m_isMounted) ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return m_isMounted; }
    // Takes all the space that is left.
    void Fill() const {
        std::ofstream filler(FillerPath(), std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    void Free() const { fs::remove(FillerPath()); }

  private:
    std::string FillerPath() const { return m_folder + "filler"; }

    std::string m_folder;
    bool m_isMounted;
};

class SaveFailureTest : public SaveFolderTest {
  protected:
    // Lets nobody reach the data folder, and gives it what is in it.
    void GiveTheFolderToNobody() const {
        ASSERT_EQ(chmod(m_home.Path().c_str(), 0755), 0);
        ASSERT_EQ(lchown(m_folder.c_str(), kNobody, kNobody), 0);
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            ASSERT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
        }
    }

    // A game that played on fresh values, with one line naming the save and
    // why it was left alone, and nothing left beside the save.
    void ExpectLeftAlone(const ChildOutcome& outcome, const std::string& reason) const {
        EXPECT_EQ(outcome.exitStatus, 0) << "the game plays on with fresh values";
        const std::vector<std::string> lines = LinesOf(outcome.errors);
        ASSERT_EQ(lines.size(), 1u) << outcome.errors;
        EXPECT_TRUE(Contains(lines[0], SavePath())) << lines[0];
        EXPECT_TRUE(Contains(lines[0], reason)) << lines[0];
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.data"})
            << "no temporary file is left";
    }

    // A store whose saves break, are tried twice, mend and are tried again,
    // in a child (as nobody, or as root): one line when they start to fail
    // with the system's reason, one when they work again, and the last save in
    // the file.
    void ExpectOneLineEachWay(const std::string& reason, bool asNobody,
                              const std::function<void()>& breakSaves,
                              const std::function<void()>& mendSaves) const {
        const auto play = [&] {
            ZTKSettings store;
            store.Refresh();
            breakSaves();
            store.SetMoneyCount(1);
            store.SetMoneyCount(2);
            mendSaves();
            store.SetMoneyCount(3);
            return 0;
        };
        const ChildOutcome outcome = asNobody ? RunAsNobody(play) : RunInChild(play);
        EXPECT_EQ(outcome.exitStatus, 0);
        const std::vector<std::string> lines = LinesOf(outcome.errors);
        ASSERT_EQ(lines.size(), 2u) << outcome.errors;
        EXPECT_TRUE(Contains(lines[0], SavePath())) << lines[0];
        EXPECT_TRUE(Contains(lines[0], reason)) << lines[0];
        EXPECT_TRUE(Contains(lines[1], SavePath())) << lines[1];
        EXPECT_TRUE(Contains(lines[1], "saved again")) << lines[1];
        EXPECT_EQ(SavedValueAt(4), 3);
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.data"})
            << "no temporary file is left";
    }
};

// The game, started over a save it cannot read, plays on with fresh values in
// memory and leaves the file as it was, so that once the file is mended the
// next start has all its progress.
TEST_F(SaveFailureTest, SaveThatCannotBeReadIsNeverWrittenOver) {
    const std::string path = SavePath();
    bool failing = true;
    const struct {
        const char* name;
        std::string reason;
        bool asNobody;
        std::function<void()> arrange;
        ProgressFile::StepHook hook;
    } cases[] = {
        {"no read permission", std::strerror(EACCES), true, [&] { chmod(path.c_str(), 0); },
         nullptr},
        {"a disk failing at the open", std::strerror(EIO), false, [] {},
         FailWhile(&failing, Step::Open, EIO)},
        {"a disk failing at the read", std::strerror(EIO), false, [] {},
         FailWhile(&failing, Step::Read, EIO)},
        {"a folder in its place", "it is a folder, not a regular file", false,
         [&] {
             fs::remove(path);
             fs::create_directory(path);
         },
         nullptr},
    };
    const std::string played = SaveBytes(PlayedSaveValues());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyTheFolder();
        WriteSave(played);
        if (c.asNobody) GiveTheFolderToNobody();
        c.arrange();

        const auto play = [&] {
            ScopedStepHook hook(c.hook);
            return PlayOnFreshValues();
        };
        const ChildOutcome outcome = c.asNobody ? RunAsNobody(play) : RunInChild(play);
        ASSERT_NO_FATAL_FAILURE(ExpectLeftAlone(outcome, c.reason));

        if (fs::is_directory(path)) {
            EXPECT_TRUE(fs::is_empty(path));
            continue;
        }
        EXPECT_EQ(SavedBytes(), played);
        ASSERT_EQ(chmod(path.c_str(), 0644), 0);
        ZTKSettings mended;
        mended.Refresh();
        int money = 0;
        mended.GetMoneyCount(money);
        EXPECT_EQ(money, 12345);
        EXPECT_EQ(mended.GetBestDistanceForWorld(1), 900);
    }
}

// What stands in the save's place, or where its link leads, and is no
// regular file is neither read nor written, even by root: the game plays on
// fresh values, one line names it, and it stays what it was.
TEST_F(SaveFailureTest, SaveThatIsNoRegularFileIsNeitherReadNorWritten) {
    const std::string path = SavePath();
    const std::string elsewhere = m_home.Path() + "/elsewhere";
    const struct {
        const char* name;
        std::string thing;  // what stands there, made by `make`
        std::function<bool()> make;
        mode_t type;
        std::string reason;
    } cases[] = {
        {"a FIFO in its place", path, [&] { return mkfifo(path.c_str(), 0644) == 0; }, S_IFIFO,
         "it is a FIFO, not a regular file"},
        {"a link to a FIFO", elsewhere,
         [&] {
             return mkfifo(elsewhere.c_str(), 0644) == 0 &&
                    symlink(elsewhere.c_str(), path.c_str()) == 0;
         },
         S_IFIFO, "it leads to \"" + elsewhere + "\", a FIFO, not a regular file"},
        {"a link to a socket", elsewhere,
         [&] { return BindSocket(elsewhere) && symlink(elsewhere.c_str(), path.c_str()) == 0; },
         S_IFSOCK, "it leads to \"" + elsewhere + "\", a socket, not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyTheFolder();
        fs::remove(elsewhere);
        ASSERT_TRUE(c.make());
        const ChildOutcome outcome = RunInChild(PlayOnFreshValues);
        ExpectLeftAlone(outcome, c.reason);
        struct stat after;
        ASSERT_EQ(stat(c.thing.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, c.type);
    }
}

// The devices of a private /dev, in a mount namespace of the child's own,
// so that a game that wrote over them could harm nothing outside the test.
TEST_F(SaveFailureTest, SaveThatLeadsToADeviceLeavesTheDeviceAlone) {
    const int kDeviceChanged = 97;
    for (const char* device : {"/dev/null", "/dev/urandom"}) {
        SCOPED_TRACE(device);
        EmptyTheFolder();
        const ChildOutcome outcome = RunInChild([&] {
            const dev_t number = std::string(device) == "/dev/null" ? makedev(1, 3) : makedev(1, 9);
            if (!MakePrivateDev() || mknod(device, S_IFCHR | 0666, number) != 0) {
                return kNoPrivateDev;
            }
            if (symlink(device, SavePath().c_str()) != 0) return kDeviceChanged;
            const int played = PlayOnFreshValues();
            struct stat after;
            if (stat(device, &after) != 0 || !S_ISCHR(after.st_mode) || after.st_rdev != number) {
                return kDeviceChanged;
            }
            return played;
        });
        if (outcome.exitStatus == kNoPrivateDev) GTEST_SKIP() << "no private /dev can be made here";
        ExpectLeftAlone(outcome, "it leads to \"" + std::string(device) +
                                     "\", a character device, not a regular file");
        EXPECT_EQ(fs::read_symlink(SavePath()), device);
    }
}

TEST_F(SaveFailureTest, FailedSavesAreToldOnceAndSoIsTheirEnd) {
    const std::string path = SavePath();
    const struct {
        const char* name;
        std::string reason;
        bool asNobody;
        std::function<void()> arrange;
        std::function<void()> breakSaves;
        std::function<void()> mendSaves;
    } cases[] = {
        {"a read-only data folder", std::strerror(EACCES), true, [] {},
         [&] { chmod(m_folder.c_str(), 0555); }, [&] { chmod(m_folder.c_str(), 0755); }},
        {"the data folder removed where it cannot be made again", std::strerror(EACCES), true,
         [&] { ASSERT_EQ(lchown(m_home.Path().c_str(), kNobody, kNobody), 0); },
         [&] {
             fs::remove_all(m_folder);
             chmod(m_home.Path().c_str(), 0555);
         },
         [&] { chmod(m_home.Path().c_str(), 0755); }},
        {"a folder in the file's place", "it is a folder, not a regular file", false, [] {},
         [&] {
             fs::remove(path);
             fs::create_directory(path);
         },
         [&] { fs::remove(path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyTheFolder();
        if (c.asNobody) GiveTheFolderToNobody();
        c.arrange();
        ExpectOneLineEachWay(c.reason, c.asNobody, c.breakSaves, c.mendSaves);
    }
}

// Each step of a save failing as a full or failing disk makes it fail.
TEST_F(SaveFailureTest, InjectedFailureOfEveryStepIsToldOnceAndSoIsItsEnd) {
    const struct {
        Step step;
        int reason;
    } cases[] = {
        {Step::Create, ENOSPC}, {Step::Write, ENOSPC},   {Step::Sync, EIO},
        {Step::Rename, EIO},    {Step::SyncFolder, EIO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        EmptyTheFolder();
        bool failing = false;
        ScopedStepHook hook(FailWhile(&failing, c.step, c.reason));
        ExpectOneLineEachWay(
            std::strerror(c.reason), false, [&] { failing = true; }, [&] { failing = false; });
    }
}

TEST_F(SaveFailureTest, FullDiskIsToldAndSavingResumesWhenSpaceIsFreed) {
    SmallDisk disk(m_folder);
    if (!disk.IsMounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
    ExpectOneLineEachWay(
        std::strerror(ENOSPC), false, [&] { disk.Fill(); }, [&] { disk.Free(); });
}

// A file cut short or grown long is told once, even when saving it back
// fails too; its values are read from its start as ever.
TEST_F(SaveFailureTest, SaveOfTheWrongSizeIsToldOnce) {
    const std::string whole = SaveBytes(PlayedSaveValues());
    const struct {
        size_t size;
        bool savesFail;
        int32_t coins;
    } cases[] = {
        {0, false, 0},        {127, false, 12345}, {129, false, 12345},
        {4096, false, 12345}, {127, true, 12345},  {128, false, 12345},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + (c.savesFail ? " with failing saves" : ""));
        WriteSave(c.size <= whole.size() ? whole.substr(0, c.size)
                                         : whole + std::string(c.size - whole.size(), '\x07'));
        bool failing = c.savesFail;
        ScopedStepHook hook(FailWhile(&failing, Step::Create, EACCES));
        int money = -1;
        testing::internal::CaptureStderr();
        {
            ZTKSettings store;
            store.Refresh();
            store.GetMoneyCount(money);
        }
        const std::vector<std::string> lines = LinesOf(testing::internal::GetCapturedStderr());
        EXPECT_EQ(money, c.coins);
        const size_t sizeLines = c.size == 128 ? 0 : 1;
        ASSERT_EQ(lines.size(), sizeLines + (c.savesFail ? 1 : 0));
        if (sizeLines == 0) continue;
        EXPECT_TRUE(Contains(lines[0], SavePath())) << lines[0];
        EXPECT_TRUE(Contains(lines[0], std::to_string(c.size) + " bytes")) << lines[0];
        if (!c.savesFail) {
            EXPECT_EQ(SavedBytes().size(), 128u);
        }
    }
}

}  // namespace

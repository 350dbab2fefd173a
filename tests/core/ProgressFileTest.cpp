// How the store's saves reach the disk: flushed around the rename, not
// written again when the file holds them already, and through a symbolic
// link to the file it leads to.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "SaveFile.h"
#include "StepHook.h"
#include "TextLines.h"
#include "ZTKSettings.h"

namespace {

namespace fs = std::filesystem;
using Step = ProgressFile::Step;

using ProgressFileTest = SaveFolderTest;

TEST_F(ProgressFileTest, SaveIsFlushedBeforeItsRenameAndItsFolderAfter) {
    ZTKSettings store;
    store.Refresh();
    std::vector<Step> steps;
    {
        ScopedStepHook hook(RecordInto(&steps));
        store.SetMoneyCount(5);
    }
    EXPECT_EQ(steps, (std::vector<Step>{Step::Save, Step::Create, Step::Write, Step::Sync,
                                        Step::Rename, Step::SyncFolder}));
    EXPECT_EQ(SavedValueAt(4), 5);
}

// A save of the bytes the file holds from this store is skipped: the file is
// the same either way. Once the file is not what the store left, it is
// written again.
TEST_F(ProgressFileTest, SaveOfWhatTheFileHoldsIsSkipped) {
    const struct {
        const char* name;
        std::function<void(ZTKSettings&)> change;
        bool writes;
        int32_t savedCoins;
    } cases[] = {
        {"the same balance", [](ZTKSettings& s) { s.SetMoneyCount(5); }, false, 5},
        {"the same switch", [](ZTKSettings& s) { s.SetSoundStatus(true); }, false, 5},
        {"another balance", [](ZTKSettings& s) { s.SetMoneyCount(6); }, true, 6},
        {"the same balance after the file was removed",
         [this](ZTKSettings& s) {
             fs::remove(SavePath());
             s.SetMoneyCount(5);
         },
         true, 5},
        {"the same balance after another program wrote the file",
         [this](ZTKSettings& s) {
             WriteSave(SaveBytes(FreshSaveValues()));
             s.SetMoneyCount(5);
         },
         true, 5},
        {"the same balance after another program rewrote the file in place and reset its time",
         [this](ZTKSettings& s) {
             struct stat before;
             ASSERT_EQ(stat(SavePath().c_str(), &before), 0);
             WriteSave(SaveBytes(FreshSaveValues()));
             const timespec times[2] = {before.st_atim, before.st_mtim};
             ASSERT_EQ(utimensat(AT_FDCWD, SavePath().c_str(), times, 0), 0);
             s.SetMoneyCount(5);
         },
         true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(SavePath());
        ZTKSettings store;
        store.Refresh();
        store.SetMoneyCount(5);
        std::vector<Step> steps;
        {
            ScopedStepHook hook(RecordInto(&steps));
            c.change(store);
        }
        EXPECT_EQ(std::count(steps.begin(), steps.end(), Step::Create), c.writes ? 1 : 0);
        std::vector<int32_t> expected = FreshSaveValues();
        expected[1] = c.savedCoins;
        EXPECT_EQ(SavedBytes(), SaveBytes(expected));
    }
}

// A save that is a symbolic link keeps its link: the file it leads to is
// replaced, through a temporary file beside that file.
TEST_F(ProgressFileTest, SaveThatIsALinkReplacesWhatItLeadsTo) {
    TempFolder elsewhere;
    const std::string target = elsewhere.Path() + "/kept/progress.bin";
    const struct {
        const char* name;
        std::vector<std::string> links;  // from the save on, each link's text
        bool targetExists;
    } cases[] = {
        {"an absolute link", {target}, true},
        {"a relative link", {fs::relative(target, m_folder).string()}, true},
        {"a chain of two links", {m_folder + "middle", target}, true},
        {"a link to a file not made yet", {target}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyTheFolder();
        fs::remove_all(fs::path(target).parent_path());
        fs::create_directories(fs::path(target).parent_path());
        std::vector<int32_t> values = FreshSaveValues();
        values[1] = 700;
        if (c.targetExists) std::ofstream(target, std::ios::binary) << SaveBytes(values);
        std::string from = SavePath();
        for (const std::string& link : c.links) {
            ASSERT_EQ(symlink(link.c_str(), from.c_str()), 0) << from;
            from = m_folder + "middle";
        }
        // Left by a save killed before, and a copy the player keeps.
        std::ofstream(elsewhere.Path() + "/kept/.progress.bin.saving-Left01") << "half";
        std::ofstream(target + ".zip001") << "the player's";

        ZTKSettings store;
        store.Refresh();
        int money = 0;
        store.GetMoneyCount(money);
        EXPECT_EQ(money, c.targetExists ? 700 : 0) << "read through the link";
        store.SetMoneyCount(money + 42);

        EXPECT_EQ(fs::read_symlink(SavePath()).string(), c.links[0]) << "the link stays";
        values[1] = money + 42;
        EXPECT_EQ(ReadFile(target), SaveBytes(values));
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(elsewhere.Path() + "/kept")) {
            kept.push_back(entry.path().filename().string());
        }
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, (std::vector<std::string>{"progress.bin", "progress.bin.zip001"}))
            << "no temporary file is left, and nothing else is removed";
    }
}

// A link into a folder that is not there cannot be saved: one line, and the
// link is left as it is.
TEST_F(ProgressFileTest, LinkIntoAMissingFolderIsAFailedSave) {
    const std::string target = m_home.Path() + "/gone/data.data";
    ASSERT_EQ(symlink(target.c_str(), SavePath().c_str()), 0);
    testing::internal::CaptureStderr();
    {
        ZTKSettings store;
        store.Refresh();
        store.SetMoneyCount(3);
    }
    const std::vector<std::string> lines = LinesOf(testing::internal::GetCapturedStderr());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(SavePath()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(std::strerror(ENOENT)), std::string::npos) << lines[0];
    EXPECT_EQ(fs::read_symlink(SavePath()).string(), target);
    EXPECT_FALSE(fs::exists(m_home.Path() + "/gone"));
}

}  // namespace

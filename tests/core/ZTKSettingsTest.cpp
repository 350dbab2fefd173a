/*
 * Checks the settings store against its save file, a 128-byte image of 32 four-byte words built
 * and read through the fixture's helpers FreshSaveValues, SaveBytes, SavedBytes and SaveValueAt.
 * The store reads nothing when built. Refresh or the first getter loads the file, each setter
 * rewrites it at once, and the destructor saves again. The tests cover the defaults, the word each
 * setter changes, and short, long, foreign-marked and out-of-range files with the error lines they
 * print. They also cover removing temporary files that a killed save left, a replacement that open
 * readers do not see, and keeping values in memory when no file can be written.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "CCFileUtils.h"
#include "SaveFile.h"
#include "TempFolder.h"
#include "ZTKSettings.h"

namespace {

using ZTKSettingsTest = SaveFolderTest;

// A missing file is created only on Refresh, filled with the defaults. The getters then give money
// 0, sound and music on, car and world 1, and 1 for every engine level, world level and best
// distance, while car 1 and world 1 still report closed.
TEST_F(ZTKSettingsTest, FreshStartWritesTheDefaults) {
    ZTKSettings store;
    EXPECT_EQ(store.GetFilePath(), SavePath());
    EXPECT_TRUE(FolderEntries().empty()) << "the constructor touches no file";
    store.Refresh();

    const std::string bytes = SavedBytes();
    ASSERT_EQ(bytes.size(), 128u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xF5\xAB\x1E\x00", 4));
    EXPECT_EQ(bytes, SaveBytes(FreshSaveValues()));

    int money = -1, car = -1, world = -1, level = -1;
    bool sound = false, music = false;
    store.GetMoneyCount(money);
    store.GetSoundStatus(sound);
    store.GetMusicStatus(music);
    store.GetCarNumber(car);
    store.GetWorldNumber(world);
    EXPECT_EQ(money, 0);
    EXPECT_TRUE(sound);
    EXPECT_TRUE(music);
    EXPECT_EQ(car, 1);
    EXPECT_EQ(world, 1);
    // Cars and worlds are numbered 1 to 4, and each of the four has its own engine word, world
    // level and best distance.
    for (int c = 1; c <= 4; ++c) {
        store.GetUpdEngineLevel(level, c);
        EXPECT_EQ(level, 1);
        EXPECT_EQ(store.GetLevelForWorld(c), 1);
        EXPECT_EQ(store.GetBestDistanceForWorld(c), 1);
    }
    EXPECT_FALSE(store.GetCarIsOpened(1));
    EXPECT_FALSE(store.GetWorldIsOpened(1));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.data"})
        << "no temporary file is left";
}

// One setter call and the words it must change, given as byte offsets. The word index is offset /
// 4, so offset 20 is word 5.
struct SetterCase {
    const char* name;
    std::function<void(ZTKSettings&)> change;
    std::vector<std::pair<size_t, int32_t>> expected;  // offset, value
};

// The offsets map the image: 4 money, 8 sound, 12 car, 16 world, 20 and 24 the opened cars and
// worlds, and 28 music. From 32 come sixteen bytes per car holding awd, tires, suspension and
// engine, so car 2's tires sit at 32 + 16 + 4 = 52. World levels start at 96 and best distances at
// 112.
TEST_F(ZTKSettingsTest, EverySetterRewritesItsOffsetAtOnce) {
    // The opened-cars word behaves as one bit per car: 5 for car 2 is bits 0 and 2, car 31 sets
    // the sign bit, and car 40 lies past 32 bits and leaves only bit 0.
    const std::vector<SetterCase> cases = {
        {"money", [](ZTKSettings& s) { s.SetMoneyCount(-123456); }, {{4, -123456}}},
        {"sound off", [](ZTKSettings& s) { s.SetSoundStatus(false); }, {{8, 0}}},
        {"music off", [](ZTKSettings& s) { s.SetMusicStatus(false); }, {{28, 0}}},
        {"car 2", [](ZTKSettings& s) { s.SetCarNumber(2); }, {{12, 2}, {20, 5}}},
        {"car 40", [](ZTKSettings& s) { s.SetCarNumber(40); }, {{12, 40}, {20, 1}}},
        {"car 31", [](ZTKSettings& s) { s.SetCarNumber(31); }, {{12, 31}, {20, INT32_MIN | 1}}},
        {"worlds 2 then 3",
         [](ZTKSettings& s) {
             // 13 is bits 0, 2 and 3, so the second call adds world 3 to the word instead of
             // replacing world 2.
             s.SetWorldNumber(2);
             s.SetWorldNumber(3);
         },
         {{16, 3}, {24, 13}}},
        {"awd car 1", [](ZTKSettings& s) { s.SetUpdAwdLevel(7, 1); }, {{32, 7}}},
        {"tires car 2", [](ZTKSettings& s) { s.SetUpdTiresLevel(4, 2); }, {{52, 4}}},
        {"suspension car 3", [](ZTKSettings& s) { s.SetUpdSuspensionLevel(9, 3); }, {{72, 9}}},
        {"engine car 4", [](ZTKSettings& s) { s.SetUpdEngineLevel(10, 4); }, {{92, 10}}},
        {"level world 4", [](ZTKSettings& s) { s.SetNewLevelForWorld(28, 4); }, {{108, 28}}},
        {"best world 1",
         [](ZTKSettings& s) { s.SetNewBestDistanceForWorld(1234, 1); },
         {{112, 1234}}},
        {"best world 4", [](ZTKSettings& s) { s.SetNewBestDistanceForWorld(77, 4); }, {{124, 77}}},
        {"world 5 only in memory", [](ZTKSettings& s) { s.SetNewLevelForWorld(3, 5); }, {}},
    };
    // Each case deletes the file and starts a new store, so the saved image must be the fresh one
    // with only that case's words changed. An empty list, as for world 5, means the file keeps its
    // defaults.
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(SavePath().c_str());
        ZTKSettings store;
        store.Refresh();
        c.change(store);
        std::vector<int32_t> expected = FreshSaveValues();
        for (auto& [offset, value] : c.expected) expected[offset / 4] = value;
        EXPECT_EQ(SavedBytes(), SaveBytes(expected));
    }
}

TEST_F(ZTKSettingsTest, QueriesFollowTheStoredValues) {
    ZTKSettings store;
    store.Refresh();
    store.SetCarNumber(2);
    EXPECT_TRUE(store.GetCarIsOpened(2));
    EXPECT_FALSE(store.GetCarIsOpened(1));
    EXPECT_FALSE(store.GetCarIsOpened(40));
    // A world number below 1 reports closed.
    EXPECT_FALSE(store.GetWorldIsOpened(-1));

    store.SetUpdTiresLevel(4, 2);
    // An upgrade counts as opened when the asked level is at most the stored one. Tires for car 2
    // at 4 open levels 3 and 4 but not 5, and car 1's tires, still at 1, do not open level 2.
    EXPECT_TRUE(store.GetUpdTiresIsOpened(4, 2));
    EXPECT_TRUE(store.GetUpdTiresIsOpened(3, 2));
    EXPECT_FALSE(store.GetUpdTiresIsOpened(5, 2));
    EXPECT_FALSE(store.GetUpdTiresIsOpened(2, 1));

    store.SetSoundStatus(false);
    bool sound = true;
    store.GetSoundStatus(sound);
    EXPECT_FALSE(sound);

    // A world outside 1 to 4 reads as 0 and does not grow the file.
    EXPECT_EQ(store.GetLevelForWorld(5), 0);
    EXPECT_EQ(SavedBytes().size(), 128u);
}

// The constructor reads nothing, so the first getter loads the file. Later changes on disk are
// ignored, and Refresh saves the store's own 500 before reading, so the 900 on disk is lost.
TEST_F(ZTKSettingsTest, ReadsOnceUntilRefreshed) {
    std::vector<int32_t> values = FreshSaveValues();
    values[1] = 500;
    WriteSave(SaveBytes(values));
    ZTKSettings store;
    int money = 0;
    store.GetMoneyCount(money);
    EXPECT_EQ(money, 500);

    values[1] = 900;
    WriteSave(SaveBytes(values));
    store.GetMoneyCount(money);
    EXPECT_EQ(money, 500) << "a loaded store does not read again";
    store.Refresh();
    store.GetMoneyCount(money);
    EXPECT_EQ(money, 500) << "refresh writes the store's values first";
}

// A file with a different first word is still read word by word, and the file left on disk carries
// the store's own mark.
TEST_F(ZTKSettingsTest, ForeignMarkIsReadAndReplaced) {
    std::vector<int32_t> values = FreshSaveValues();
    values[0] = 42;
    values[1] = 777;
    values[3] = 4;
    WriteSave(SaveBytes(values));
    ZTKSettings store;
    store.Refresh();
    int money = 0, car = 0;
    store.GetMoneyCount(money);
    store.GetCarNumber(car);
    EXPECT_EQ(money, 777);
    EXPECT_EQ(car, 4);
    EXPECT_EQ(SaveValueAt(SavedBytes(), 0), 2010101);
}

// A 200-byte file is read as its first 128 bytes and written back at exactly 128.
TEST_F(ZTKSettingsTest, LongFileIsCutTo128Bytes) {
    std::vector<int32_t> values = FreshSaveValues();
    values[1] = 31337;
    WriteSave(SaveBytes(values) + std::string(72, '\x7f'));
    ZTKSettings store;
    store.Refresh();
    const std::string bytes = SavedBytes();
    EXPECT_EQ(bytes.size(), 128u);
    EXPECT_EQ(SaveValueAt(bytes, 4), 31337);
}

// A file the game can write in which every value differs from its default.
std::vector<int32_t> ChangedSaveValues() {
    // Upgrades cycle 2 to 10 through i % 9, so none sits at its default of 1. World levels run 5
    // to 8 and best distances 500 to 503.
    std::vector<int32_t> values = {2010101, 4321, 0, 2, 3, 21, 13, 0};
    for (int i = 0; i < 16; ++i) values.push_back(2 + i % 9);
    for (int w = 0; w < 4; ++w) values.push_back(5 + w);
    for (int w = 0; w < 4; ++w) values.push_back(500 + w);
    return values;
}

// Only whole words inside the file are read, and word i needs (i + 1) * 4 bytes. So 30 bytes keep
// words 1 to 6, 8 bytes keep the money, 7 bytes keep nothing, and word 0 is always the store's
// mark.
TEST_F(ZTKSettingsTest, ShortFileKeepsValuesWhoseBytesAreMissing) {
    const std::vector<int32_t> stored = ChangedSaveValues();
    const std::string whole = SaveBytes(stored);
    for (size_t length : {0u, 2u, 4u, 7u, 8u, 30u, 64u, 127u}) {
        SCOPED_TRACE(length);
        WriteSave(whole.substr(0, length));
        ZTKSettings store;
        store.Refresh();
        const std::string bytes = SavedBytes();
        ASSERT_EQ(bytes.size(), 128u);
        std::vector<int32_t> expected = FreshSaveValues();
        for (size_t i = 1; i < 32; ++i) {
            if ((i + 1) * 4 <= length) expected[i] = stored[i];
        }
        EXPECT_EQ(bytes, SaveBytes(expected));
    }
}

// Every file the game itself writes stays valid: a value anywhere inside its
// range, ends included, is read and written back exactly, without a word.
TEST_F(ZTKSettingsTest, ValuesInsideTheirRangesAreKeptExactly) {
    // The ranges word by word: money 0 upward, sound and music 0 or 1, car and world 1 to 4, the
    // two opened words any value, upgrades 1 to 10, world levels 1 to 28, and best distances 0
    // upward.
    std::vector<int32_t> lowest = {2010101, 0, 0, 1, 1, INT32_MIN, INT32_MIN, 0};
    std::vector<int32_t> highest = {2010101, INT32_MAX, 1, 4, 4, INT32_MAX, INT32_MAX, 1};
    for (int i = 0; i < 16; ++i) {
        lowest.push_back(1);
        highest.push_back(10);
    }
    for (int w = 0; w < 4; ++w) {
        lowest.push_back(1);
        highest.push_back(28);
    }
    for (int w = 0; w < 4; ++w) {
        lowest.push_back(0);
        highest.push_back(INT32_MAX);
    }
    for (const auto& values : {lowest, highest, ChangedSaveValues()}) {
        WriteSave(SaveBytes(values));
        // An in-range file must print nothing at all.
        testing::internal::CaptureStderr();
        ZTKSettings store;
        store.Refresh();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(SavedBytes(), SaveBytes(values));
    }
}

// A damaged or hand-edited file: each value outside what the game writes takes
// its default, and one line names the file and those keys.
TEST_F(ZTKSettingsTest, ValuesOutsideTheirRangesTakeTheirDefaults) {
    // Each listed word lies just outside its range, for example money -5, sound 2, engine 11,
    // world level 29 or 0, and best distance -1.
    const struct {
        size_t offset;
        int32_t value;
    } damaged[] = {
        {4, -5},         {8, 2},   {12, INT32_MAX}, {16, INT32_MAX},  {28, -1},
        {32, INT32_MAX}, {36, -4}, {40, -10},       {44, INT32_MIN},  {92, 11},
        {96, 29},        {100, 0}, {112, -1},       {124, INT32_MIN},
    };
    std::vector<int32_t> values = ChangedSaveValues();
    std::vector<int32_t> expected = values;
    for (const auto& d : damaged) {
        values[d.offset / 4] = d.value;
        // Money falls back to 0, and every other listed word falls back to 1.
        expected[d.offset / 4] = d.offset == 4 ? 0 : 1;
    }
    WriteSave(SaveBytes(values));
    testing::internal::CaptureStderr();
    ZTKSettings store;
    store.Refresh();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(SavedBytes(), SaveBytes(expected));
    // The keys are word indices up to 23. After that they are 100 plus the world for levels (word
    // 25 is key 102) and 200 plus the world for best distances (word 31 is key 204).
    EXPECT_EQ(errors, "ztk: \"" + SavePath() +
                          "\" holds values outside what the game writes under the keys 1, 2, 3, 4, "
                          "5, 8, 9, 10, 11, 23, 101, 102, 201, 204; they read as their defaults\n");

    // The car falls back to 1, and car 1's suspension word at 40 was damaged, so it too reads 1.
    int car = 0, world = 0, level = 0;
    store.GetCarNumber(car);
    store.GetWorldNumber(world);
    store.GetUpdSuspensionLevel(level, car);
    EXPECT_EQ(car, 1);
    EXPECT_EQ(world, 1);
    EXPECT_EQ(level, 1);
}

// However a file is damaged, it is told in two lines at most: its size, and
// the keys whose values it cannot give.
TEST_F(ZTKSettingsTest, DamagedFileIsToldInTwoLinesAtMost) {
    // A fixed seed gives the same noise on every run.
    std::mt19937 random(2024);
    std::string noise(128, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    // Zeros and noise break ranges but keep the size, which gives one line. The sparse 2 GB file
    // adds a line about its size.
    const struct {
        const char* name;
        std::function<void()> damage;
        size_t lines;
    } cases[] = {
        {"128 zero bytes", [&] { WriteSave(std::string(128, '\0')); }, 1},
        {"128 random bytes", [&] { WriteSave(noise); }, 1},
        {"2 GB of zero bytes",
         [&] {
             WriteSave("");
             ASSERT_EQ(truncate(SavePath().c_str(), 2LL << 30), 0);
         },
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage();
        testing::internal::CaptureStderr();
        {
            ZTKSettings store;
            store.Refresh();
            store.SetMoneyCount(5);
        }
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), c.lines) << errors;
        const std::string saved = SavedBytes();
        ASSERT_EQ(saved.size(), 128u);
        // However the file was damaged, the saved file ends with the store's mark and the money
        // set after the read.
        EXPECT_EQ(SaveValueAt(saved, 0), 2010101);
        EXPECT_EQ(SaveValueAt(saved, 4), 5);
    }
}

// The 9 bytes cut off the engine word, yet values set in memory before the second Refresh must
// survive it.
TEST_F(ZTKSettingsTest, ShortFileDoesNotUndoValuesSetBeforeTheRead) {
    ZTKSettings store;
    store.Refresh();
    store.SetUpdEngineLevel(6, 1);
    store.SetMoneyCount(250);
    WriteSave(SavedBytes().substr(0, 9));  // mark and coin balance only
    store.Refresh();
    int engine = 0, money = 0;
    store.GetUpdEngineLevel(engine, 1);
    store.GetMoneyCount(money);
    EXPECT_EQ(engine, 6);
    EXPECT_EQ(money, 250);
}

// The file is deleted while the store lives, and the destructor's save creates it again with the
// money set.
TEST_F(ZTKSettingsTest, DestructorSavesOnceMore) {
    {
        ZTKSettings store;
        store.Refresh();
        store.SetMoneyCount(99);
        std::remove(SavePath().c_str());
    }
    EXPECT_EQ(SaveValueAt(SavedBytes(), 4), 99);
}

// Copies a player keeps beside the save, named as people name them.
const std::vector<std::string> kPlayersCopies = {"data.data.backup", "data.data.bak001",
                                                 "data.data.old123", "data.data.241216",
                                                 "data.data.ABCDEF"};

// Only a name that no person would give a file is taken for the temporary file
// of a killed save; everything else beside the save is the player's.
TEST_F(ZTKSettingsTest, StartRemovesTemporaryFilesThatAKilledSaveLeftAndNothingElse) {
    // A leftover is a dot, the save's name, ".saving-" and exactly six letters or digits. Five or
    // seven characters, a hyphen, another base name, no leading dot, or no "saving-" part all keep
    // the file.
    const std::vector<std::string> leftovers = {".data.data.saving-AbC123",
                                                ".data.data.saving-zzzzzz"};
    std::vector<std::string> others = {".data.data.saving-abc12",
                                       ".data.data.saving-abc1234",
                                       ".data.data.saving-ab-123",
                                       ".other.data.saving-AbC123",
                                       "data.data.saving-AbC123",
                                       ".data.data.AbC123",
                                       "notes.txt"};
    others.insert(others.end(), kPlayersCopies.begin(), kPlayersCopies.end());
    for (const std::string& name : leftovers) std::ofstream(m_folder + name) << "half";
    for (const std::string& name : others) std::ofstream(m_folder + name) << "keep " + name;
    // A folder with a matching name is left alone too.
    ASSERT_EQ(mkdir((m_folder + ".data.data.saving-Folder").c_str(), 0755), 0);
    ZTKSettings store;
    store.Refresh();
    std::vector<std::string> expected = others;
    expected.push_back("data.data");
    expected.push_back(".data.data.saving-Folder");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderEntries(), expected);
    for (const std::string& name : others) EXPECT_EQ(ReadFile(m_folder + name), "keep " + name);
}

// A descriptor opened before the next save still reads the earlier whole 128 bytes, while the path
// shows the new ones, and no second file remains.
TEST_F(ZTKSettingsTest, ReplaceLeavesOpenReadersTheOldWholeFile) {
    ZTKSettings store;
    store.Refresh();
    store.SetMoneyCount(1);
    int fd = open(SavePath().c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    store.SetMoneyCount(2);
    char old[200];
    ssize_t n = read(fd, old, sizeof old);
    close(fd);
    ASSERT_EQ(n, 128);
    EXPECT_EQ(SaveValueAt(std::string(old, 128), 4), 1);
    EXPECT_EQ(SaveValueAt(SavedBytes(), 4), 2);
    EXPECT_EQ(FolderEntries().size(), 1u);
}

// XDG_DATA_HOME points under a plain file, so no save folder can be made there. The working folder
// moves into the temporary one so that a file falling back to it would show at the check below.
TEST(ZTKSettingsNoFolder, WorksInMemoryWhenNoFolderCanBeMade) {
    TempFolder home;
    home.Write("plain-file", "x");
    setenv("XDG_DATA_HOME", (home.Path() + "/plain-file").c_str(), 1);
    cocos2d::CCFileUtils::purgeFileUtils();
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(home.Path().c_str()), 0);

    {
        ZTKSettings store;
        store.Refresh();
        store.SetMoneyCount(4321);
        store.SetCarNumber(2);
        int money = 0, car = 0;
        store.GetMoneyCount(money);
        store.GetCarNumber(car);
        EXPECT_EQ(money, 4321);
        EXPECT_EQ(car, 2);
        EXPECT_TRUE(store.GetCarIsOpened(2));
    }
    EXPECT_NE(access("data.data", F_OK), 0) << "nothing lands in the working folder";
    EXPECT_EQ(home.Read("plain-file"), "x");
    // The working folder is restored so later tests run where they started.
    ASSERT_EQ(chdir(cwd), 0);
}

// A folder at the save path makes every write fail, yet the store serves the values set in memory
// and leaves no temporary file beside it.
TEST_F(ZTKSettingsTest, FolderThatCannotTakeTheFileKeepsValuesInMemory) {
    ASSERT_EQ(mkdir(SavePath().c_str(), 0755), 0);  // the name is taken by a folder
    ZTKSettings store;
    store.Refresh();
    store.SetMoneyCount(55);
    int money = 0;
    store.GetMoneyCount(money);
    EXPECT_EQ(money, 55);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.data"})
        << "no temporary file is left";
}

// A child saves in a loop and is killed at a random moment; the file must be
// whole every time, the player's copies beside it untouched, and the next
// start removes what the killed save left.
TEST_F(ZTKSettingsTest, KilledWhileSavingLeavesAWholeFile) {
    {
        // A whole file exists before the first kill, so every round has one to check.
        ZTKSettings store;
        store.Refresh();
    }
    for (const std::string& name : kPlayersCopies) std::ofstream(m_folder + name) << name;
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delay(0, 3000);
    // Each round forks a child that saves rising money counts without end and kills it after 0 to
    // 3000 microseconds. The file must be whole: 128 bytes equal to the fresh image except for a
    // money word not below 0.
    for (int round = 0; round < 300; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ZTKSettings store;
            store.Refresh();
            for (int32_t money = 1;; ++money) store.SetMoneyCount(money);
        }
        usleep(static_cast<useconds_t>(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        const std::string bytes = SavedBytes();
        ASSERT_EQ(bytes.size(), 128u) << "round " << round;
        std::vector<int32_t> expected = FreshSaveValues();
        expected[1] = SaveValueAt(bytes, 4);
        ASSERT_EQ(bytes, SaveBytes(expected)) << "round " << round;
        ASSERT_GE(expected[1], 0);
        for (const std::string& name : kPlayersCopies) {
            ASSERT_EQ(ReadFile(m_folder + name), name) << "round " << round;
        }
    }
    {
        // One more start removes what the kills left, leaving only the player's copies and the
        // save.
        ZTKSettings store;
        store.Refresh();
    }
    std::vector<std::string> expected = kPlayersCopies;
    expected.push_back("data.data");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderEntries(), expected);
}

}  // namespace

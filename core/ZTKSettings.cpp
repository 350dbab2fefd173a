/*
 * Keeps the player's progress as keyed 32-bit values in a map and mirrors them into a 128-byte
 * file of little-endian slots: slot 0 holds the format mark and slots 1 to 31 hold the values of
 * kFileKeys in order. Loading fills the map, and any value outside its key's range takes that
 * key's fresh value. Every setter writes the map and then saves the whole file, unless a live
 * OneWrite guard holds the save back until it ends. An unreadable file, a data folder held by
 * another copy or an empty path stops loading and saving for the rest of the run.
 */
#include "ZTKSettings.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>

#include "CCFileUtils.h"
#include "CCLog.h"
#include "InstanceLock.h"
#include "LittleEndian.h"
#include "ZTKTypes.h"

namespace {

const char* const kFileName = "data.data";
const int32_t kFormatMark = 2010101;
const int kValueCount = 32;
// 32 slots of 4 bytes each, 128 bytes.
const size_t kFileSize = kValueCount * 4;

// Keys 1 to 7 hold single values; the key functions below place each car's upgrades at 8 to 23,
// world levels at 101 to 104 and best distances at 201 to 204.
const int kMoneyKey = 1;
const int kSoundKey = 2;
const int kCarKey = 3;
const int kWorldKey = 4;
const int kMusicKey = 5;
const int kOwnedCarsKey = 6;
const int kOwnedWorldsKey = 7;

// What a key may hold when it is read: the range the game itself writes, and
// the value a fresh store gives it. A value read outside its range takes the
// default, so a damaged file cannot reach the key arithmetic or the car.
struct StoredKey {
    int key;
    int32_t lowest;
    int32_t highest;
    int32_t fresh;
};

// An owned set uses all 32 bits, so any int32 value, even a negative one, is a valid set.
const int32_t kAnyLowest = INT32_MIN;
const int32_t kAnyHighest = INT32_MAX;

constexpr StoredKey Upgrade(int key) {
    return {key, 1, kLastUpgradeLevel, 1};
}
constexpr StoredKey WorldLevel(int key) {
    return {key, 1, kLastWorldLevel, 1};
}
constexpr StoredKey BestDistance(int key) {
    return {key, 0, kAnyHighest, 1};
}
// Sound and music start on (1), and only 0 and 1 are accepted when read.
constexpr StoredKey Switch(int key) {
    return {key, 0, 1, 1};
}
// A fresh set has only bit 0.
constexpr StoredKey OwnedSet(int key) {
    return {key, kAnyLowest, kAnyHighest, 1};
}

// In file order, after the format mark.
const StoredKey kFileKeys[kValueCount - 1] = {
    {kMoneyKey, 0, kAnyHighest, 0},
    Switch(kSoundKey),
    {kCarKey, ZTKCarJeep, ZTKCarGhostRider, ZTKCarJeep},
    {kWorldKey, ZTKWorldGreen, ZTKWorldIndustrial, ZTKWorldGreen},
    OwnedSet(kOwnedCarsKey),
    OwnedSet(kOwnedWorldsKey),
    Switch(kMusicKey),
    Upgrade(8),
    Upgrade(9),
    Upgrade(10),
    Upgrade(11),
    Upgrade(12),
    Upgrade(13),
    Upgrade(14),
    Upgrade(15),
    Upgrade(16),
    Upgrade(17),
    Upgrade(18),
    Upgrade(19),
    Upgrade(20),
    Upgrade(21),
    Upgrade(22),
    Upgrade(23),
    WorldLevel(101),
    WorldLevel(102),
    WorldLevel(103),
    WorldLevel(104),
    BestDistance(201),
    BestDistance(202),
    BestDistance(203),
    BestDistance(204),
};

// Each car owns four consecutive keys from 4 * car + 4: car 1 gets 8 to 11 and car 4 gets 20 to
// 23, the Upgrade slots of kFileKeys. A car outside 1 to 4 gives a key that kFileKeys lacks.
int AwdKey(int car) {
    return 4 * car + 4;
}
int TiresKey(int car) {
    return 4 * car + 5;
}
int SuspensionKey(int car) {
    return 4 * car + 6;
}
int EngineKey(int car) {
    return 4 * car + 7;
}
// World 1 maps to 101 here and to 201 for its best distance, matching the WorldLevel and
// BestDistance slots for worlds 1 to 4.
int WorldLevelKey(int world) {
    return 100 + world;
}
int BestDistanceKey(int world) {
    return 200 + world;
}

// The casts through uint32_t let negative values, such as a set with bit 31, pass through the
// unsigned little-endian helpers and come back unchanged.
void PutValue(unsigned char* p, int32_t value) {
    WriteLittleEndian32(p, static_cast<uint32_t>(value));
}

int32_t TakeValue(const unsigned char* p) {
    return static_cast<int32_t>(ReadLittleEndian32(p));
}

// Both bounds are inclusive.
bool IsInRange(const StoredKey& stored, int32_t value) {
    return value >= stored.lowest && value <= stored.highest;
}

// Without a data folder the progress lives in memory only; never fall back
// to the working directory.
std::string SaveFilePath() {
    const std::string folder = cocos2d::CCFileUtils::sharedFileUtils()->getWritablePath();
    return folder.empty() ? folder : folder + kFileName;
}

// Keeps everything up to and including the last slash, so "a/b/data.data" gives "a/b/". With no
// slash, npos + 1 wraps to 0 and the result is empty.
std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

// Guards nest: each raises the count, and saves stay held until it is back at 0.
ZTKSettings::OneWrite::OneWrite(ZTKSettings& store) : m_store(store) {
    ++m_store.m_heldSaves;
}

ZTKSettings::OneWrite::~OneWrite() {
    // Only the last guard to end saves, and only if some change asked for a save while held. The
    // pending flag is cleared before the save runs.
    if (--m_store.m_heldSaves > 0 || !m_store.m_isSavePending) return;
    m_store.m_isSavePending = false;
    m_store.SaveToFile();
}

// m_file is built from m_filePath, which works only because m_filePath is declared before m_file
// in the class.
ZTKSettings::ZTKSettings()
    : m_filePath(SaveFilePath()),
      m_isLoaded(false),
      m_isSaving(false),
      m_file(m_filePath),
      m_heldSaves(0),
      m_isSavePending(false),
      m_isUnreadable(false),
      m_isFolderTaken(false),
      m_isSaveFailing(false),
      m_isSizeReported(false),
      m_isRangeReported(false) {
    // Every file key starts at its fresh value, so a missing, short or unread file still leaves
    // each slot with a default.
    for (const StoredKey& stored : kFileKeys) m_values[stored.key] = stored.fresh;
}

ZTKSettings::~ZTKSettings() {
    // The last values in memory reach the file when the store ends, under the same checks as any
    // other save.
    SaveToFile();
}

void ZTKSettings::ReadParams() {
    // Nothing is read when the file is already loaded, must be left alone, sits in another copy's
    // folder, or has no data folder.
    if (m_isLoaded || m_isUnreadable || m_isFolderTaken || m_filePath.empty()) return;
    unsigned char bytes[kFileSize];
    ProgressFile::ReadResult read = m_file.Read(bytes, kFileSize);
    // A missing file is first written from the values in memory and read back. If it is still
    // missing, the store stays unloaded, so the next call tries again.
    if (read.error == ENOENT) {
        SaveToFile();
        read = m_file.Read(bytes, kFileSize);
        if (read.error == ENOENT) return;
    }
    if (read.error != 0) {
        // Saving over it would lose the progress it holds.
        m_isUnreadable = true;
        cocos2d::CCLog(
            "\"%s\" cannot be read (%s); the game plays on with fresh progress and leaves that "
            "file as it is",
            m_filePath.c_str(), m_file.Reason(read.error).c_str());
        return;
    }
    // A size other than 128 is told once; the slots still come from whatever bytes were read.
    if (read.fileSize != static_cast<off_t>(kFileSize) && !m_isSizeReported) {
        m_isSizeReported = true;
        cocos2d::CCLog("\"%s\" is %lld bytes long, not %zu; its values are read from its start",
                       m_filePath.c_str(), static_cast<long long>(read.fileSize), kFileSize);
    }
    // The format mark is not checked. A short file gives only the values whose
    // four bytes are all there; the others keep what they held. A value
    // outside what the game writes takes its default, so a damaged file
    // cannot reach the key arithmetic or the car.
    std::string outOfRange;
    // Slot i holds kFileKeys[i - 1] because slot 0 is the format mark. A 10-byte file fills only
    // slot 1 (money), since slot 2 would need bytes 8 to 11.
    for (int i = 1; i < kValueCount; ++i) {
        const size_t offset = static_cast<size_t>(i) * 4;
        if (offset + 4 > read.bytesRead) break;
        const StoredKey& stored = kFileKeys[i - 1];
        const int32_t value = TakeValue(bytes + offset);
        if (IsInRange(stored, value)) {
            m_values[stored.key] = value;
            continue;
        }
        // For example, money read as -5 becomes 0, and key 1 joins the list that is logged.
        m_values[stored.key] = stored.fresh;
        outOfRange += (outOfRange.empty() ? "" : ", ") + std::to_string(stored.key);
    }
    if (!outOfRange.empty() && !m_isRangeReported) {
        m_isRangeReported = true;
        cocos2d::CCLog(
            "\"%s\" holds values outside what the game writes under the keys %s; they read as "
            "their defaults",
            m_filePath.c_str(), outOfRange.c_str());
    }
    // The store counts as loaded even when some values were replaced, so it is not read again
    // until Refresh clears the flag.
    m_isLoaded = true;
}

void ZTKSettings::SaveToFile() {
    // m_isSaving blocks a nested save while a write is under way.
    if (m_isSaving || m_isUnreadable || m_isFolderTaken || m_filePath.empty()) return;
    // A refusal from ProgressFile::AtStep for the save step is reported like a failed write, and
    // it is checked before any held-back save.
    if (const int refused = ProgressFile::AtStep(ProgressFile::Step::Save)) {
        ReportSaveResult(refused);
        return;
    }
    // While a OneWrite lives, the save is only marked pending; the last guard's destructor runs
    // it.
    if (m_heldSaves > 0) {
        m_isSavePending = true;
        return;
    }
    if (const int error = KeepFolder()) {
        ReportSaveResult(error);
        return;
    }
    // KeepFolder returns 0 when another copy holds the lock but sets m_isFolderTaken, so this
    // check stops this write and every later one.
    if (m_isFolderTaken) return;
    m_isSaving = true;
    unsigned char bytes[kFileSize];
    PutValue(bytes, kFormatMark);
    // The whole map is written each time in kFileKeys order; keys outside kFileKeys are never
    // stored.
    for (int i = 1; i < kValueCount; ++i) PutValue(bytes + 4 * i, m_values[kFileKeys[i - 1].key]);
    const int error = m_file.Replace(std::string(reinterpret_cast<char*>(bytes), kFileSize));
    m_isSaving = false;
    ReportSaveResult(error);
}

// The data folder can be removed under a running game. It is made again, and
// the lock taken in it again, rather than lose every later save; 0 or why the
// folder cannot be made.
int ZTKSettings::KeepFolder() {
    const std::string folder = FolderOf(m_filePath);
    struct stat status;
    // The folder is made again only when stat reports it missing. Any other stat error falls
    // through to the lock and the write, and the write's error is then reported.
    if (::stat(folder.c_str(), &status) != 0 && errno == ENOENT) {
        if (const int error = cocos2d::CCFileUtils::makeFolders(folder)) return error;
    }
    // When OnFolder gives no lock, the folder is not treated as taken.
    InstanceLock* lock = InstanceLock::OnFolder(folder);
    if (lock && !lock->Renew()) m_isFolderTaken = true;
    return 0;
}

// Saving is tried again on every change, so a run of failures is told once.
void ZTKSettings::ReportSaveResult(int error) {
    // For example, two failed saves and then a good one log one failure line and one saved-again
    // line.
    if (error != 0 && !m_isSaveFailing) {
        cocos2d::CCLog(
            "\"%s\" cannot be saved (%s); the progress is kept in memory and saved when it can be",
            m_filePath.c_str(), m_file.Reason(error).c_str());
    } else if (error == 0 && m_isSaveFailing) {
        cocos2d::CCLog("\"%s\" is saved again", m_filePath.c_str());
    }
    m_isSaveFailing = error != 0;
}

void ZTKSettings::Refresh() {
    // Leftover temporary files are cleared only when there is a data folder.
    if (!m_filePath.empty()) m_file.RemoveLeftoverTemporaryFiles();
    ReadParams();
    // The first read loads the file if needed and the save writes memory back. Clearing m_isLoaded
    // then forces a second read, so memory holds what the file now holds.
    SaveToFile();
    m_isLoaded = false;
    ReadParams();
}

void ZTKSettings::GetMoneyCount(int& money) {
    // Only the money getter loads first; the other getters return the map as it stands.
    ReadParams();
    money = m_values[kMoneyKey];
}

void ZTKSettings::GetSoundStatus(bool& on) {
    // Any non-zero value counts as on.
    on = m_values[kSoundKey] != 0;
}
void ZTKSettings::GetMusicStatus(bool& on) {
    on = m_values[kMusicKey] != 0;
}
void ZTKSettings::GetCarNumber(int& car) {
    car = m_values[kCarKey];
}
void ZTKSettings::GetWorldNumber(int& world) {
    world = m_values[kWorldKey];
}
bool ZTKSettings::GetCarIsOpened(int car) {
    // Car n is bit n of the owned-cars set, so car 3 tests mask 8.
    return HasBit(kOwnedCarsKey, car);
}
bool ZTKSettings::GetWorldIsOpened(int world) {
    return HasBit(kOwnedWorldsKey, world);
}

void ZTKSettings::GetUpdAwdLevel(int& level, int car) {
    // For a car outside 1 to 4, operator[] adds the key to the map with 0, and that key is never
    // saved.
    level = m_values[AwdKey(car)];
}
void ZTKSettings::GetUpdTiresLevel(int& level, int car) {
    level = m_values[TiresKey(car)];
}
void ZTKSettings::GetUpdSuspensionLevel(int& level, int car) {
    level = m_values[SuspensionKey(car)];
}
void ZTKSettings::GetUpdEngineLevel(int& level, int car) {
    level = m_values[EngineKey(car)];
}

bool ZTKSettings::GetUpdAwdIsOpened(int level, int car) {
    // True when the stored level is at least the one asked for: a stored 4 opens levels 1 to 4.
    return m_values[AwdKey(car)] >= level;
}
bool ZTKSettings::GetUpdTiresIsOpened(int level, int car) {
    return m_values[TiresKey(car)] >= level;
}
bool ZTKSettings::GetUpdSuspensionIsOpened(int level, int car) {
    return m_values[SuspensionKey(car)] >= level;
}
bool ZTKSettings::GetUpdEngineIsOpened(int level, int car) {
    return m_values[EngineKey(car)] >= level;
}

int ZTKSettings::GetLevelForWorld(int world) {
    return m_values[WorldLevelKey(world)];
}
int ZTKSettings::GetBestDistanceForWorld(int world) {
    return m_values[BestDistanceKey(world)];
}

void ZTKSettings::SetMoneyCount(int money) {
    // Loading first means that when money is the first thing set, the save that follows carries
    // the file's other values rather than the fresh ones.
    ReadParams();
    SetValue(kMoneyKey, money);
}

void ZTKSettings::SetSoundStatus(bool on) {
    SetValue(kSoundKey, on ? 1 : 0);
}
void ZTKSettings::SetMusicStatus(bool on) {
    SetValue(kMusicKey, on ? 1 : 0);
}

void ZTKSettings::SetCarNumber(int car) {
    // AddBit does not save, so adding the owned bit before SetValue lets one save carry both
    // changes.
    AddBit(kOwnedCarsKey, car);
    SetValue(kCarKey, car);
}

void ZTKSettings::SetWorldNumber(int world) {
    AddBit(kOwnedWorldsKey, world);
    SetValue(kWorldKey, world);
}

void ZTKSettings::SetUpdAwdLevel(int level, int car) {
    SetValue(AwdKey(car), level);
}
void ZTKSettings::SetUpdTiresLevel(int level, int car) {
    SetValue(TiresKey(car), level);
}
void ZTKSettings::SetUpdSuspensionLevel(int level, int car) {
    SetValue(SuspensionKey(car), level);
}
void ZTKSettings::SetUpdEngineLevel(int level, int car) {
    SetValue(EngineKey(car), level);
}
void ZTKSettings::SetNewLevelForWorld(int level, int world) {
    SetValue(WorldLevelKey(world), level);
}
void ZTKSettings::SetNewBestDistanceForWorld(int distance, int world) {
    SetValue(BestDistanceKey(world), distance);
}

void ZTKSettings::SetValue(int key, int32_t value) {
    // Each change saves the whole file at once unless a OneWrite holds the save back.
    m_values[key] = value;
    SaveToFile();
}

bool ZTKSettings::HasBit(int key, int bit) {
    // Bits outside 0 to 31 read as not owned; the guard also keeps the shift below the 32-bit
    // width.
    if (bit < 0 || bit > 31) return false;
    return (static_cast<uint32_t>(m_values[key]) >> bit) & 1u;
}

void ZTKSettings::AddBit(int key, int bit) {
    // An out-of-range bit is dropped, though SetCarNumber and SetWorldNumber still store the
    // number.
    if (bit < 0 || bit > 31) return;
    m_values[key] = static_cast<int32_t>(static_cast<uint32_t>(m_values[key]) | (1u << bit));
}

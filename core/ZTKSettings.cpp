#include "ZTKSettings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "CCFileUtils.h"
#include "LittleEndian.h"

namespace {

const char* const kFileName = "data.data";
const int32_t kFormatMark = 2010101;
const int kValueCount = 32;
const size_t kFileSize = kValueCount * 4;

const int kMoneyKey = 1;
const int kSoundKey = 2;
const int kCarKey = 3;
const int kWorldKey = 4;
const int kMusicKey = 5;
const int kOwnedCarsKey = 6;
const int kOwnedWorldsKey = 7;

// Keys in file order, after the format mark.
const int kFileKeys[kValueCount - 1] = {1,  2,   3,   4,   6,   7,   5,   8,   9,  10, 11,
                                        12, 13,  14,  15,  16,  17,  18,  19,  20, 21, 22,
                                        23, 101, 102, 103, 104, 201, 202, 203, 204};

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
int WorldLevelKey(int world) {
    return 100 + world;
}
int BestDistanceKey(int world) {
    return 200 + world;
}

void PutValue(unsigned char* p, int32_t value) {
    WriteLittleEndian32(p, static_cast<uint32_t>(value));
}

int32_t TakeValue(const unsigned char* p) {
    return static_cast<int32_t>(ReadLittleEndian32(p));
}

bool WriteAll(int fd, const unsigned char* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Writes the bytes to a new file beside the target and renames it over the
// target, so a crash at any moment leaves the old or the new file whole.
bool ReplaceFile(const std::string& target, const unsigned char* data, size_t size) {
    std::string temporary = target + ".XXXXXX";
    int fd = ::mkstemp(&temporary[0]);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, data, size);
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

}  // namespace

ZTKSettings::ZTKSettings() : m_isLoaded(false), m_isSaving(false) {
    // Without a data folder the progress lives in memory only; never fall
    // back to the working directory.
    std::string folder = cocos2d::CCFileUtils::sharedFileUtils()->getWritablePath();
    if (!folder.empty()) m_filePath = folder + kFileName;
    m_values[kMoneyKey] = 0;
    for (int i = 1; i < kValueCount - 1; ++i) m_values[kFileKeys[i]] = 1;
}

ZTKSettings::~ZTKSettings() {
    SaveToFile();
}

void ZTKSettings::ReadParams() {
    if (m_isLoaded || m_filePath.empty()) return;
    std::FILE* file = std::fopen(m_filePath.c_str(), "rb");
    if (!file) {
        SaveToFile();
        file = std::fopen(m_filePath.c_str(), "rb");
        if (!file) return;
    }
    unsigned char bytes[kFileSize];
    const size_t size = std::fread(bytes, 1, kFileSize, file);
    std::fclose(file);
    // The format mark is not checked. A short file gives only the values whose
    // four bytes are all there; the others keep what they held.
    for (int i = 1; i < kValueCount; ++i) {
        const size_t offset = static_cast<size_t>(i) * 4;
        if (offset + 4 > size) break;
        m_values[kFileKeys[i - 1]] = TakeValue(bytes + offset);
    }
    m_isLoaded = true;
}

void ZTKSettings::SaveToFile() {
    if (m_isSaving || m_filePath.empty()) return;
    m_isSaving = true;
    unsigned char bytes[kFileSize];
    PutValue(bytes, kFormatMark);
    for (int i = 1; i < kValueCount; ++i) PutValue(bytes + 4 * i, m_values[kFileKeys[i - 1]]);
    ReplaceFile(m_filePath, bytes, kFileSize);
    m_isSaving = false;
}

void ZTKSettings::Refresh() {
    ReadParams();
    SaveToFile();
    m_isLoaded = false;
    ReadParams();
}

void ZTKSettings::GetMoneyCount(int& money) {
    ReadParams();
    money = m_values[kMoneyKey];
}

void ZTKSettings::GetSoundStatus(bool& on) {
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
    return HasBit(kOwnedCarsKey, car);
}
bool ZTKSettings::GetWorldIsOpened(int world) {
    return HasBit(kOwnedWorldsKey, world);
}

void ZTKSettings::GetUpdAwdLevel(int& level, int car) {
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
    m_values[key] = value;
    SaveToFile();
}

bool ZTKSettings::HasBit(int key, int bit) {
    if (bit < 0 || bit > 31) return false;
    return (static_cast<uint32_t>(m_values[key]) >> bit) & 1u;
}

void ZTKSettings::AddBit(int key, int bit) {
    if (bit < 0 || bit > 31) return;
    m_values[key] = static_cast<int32_t>(static_cast<uint32_t>(m_values[key]) | (1u << bit));
}

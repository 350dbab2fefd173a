/*
 * Helpers for save file tests. They turn values into the file's bytes and read one value back,
 * give the values a fresh store writes, and provide a fixture that gives each test its own empty
 * data folder under a temporary home. The fixture's path helpers all build on m_folder, which
 * SetUp fills before any test body runs.
 */
#pragma once

#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CCFileUtils.h"
#include "TempFolder.h"

// 32 values as the save file holds them: little-endian 32-bit integers.
inline std::string SaveBytes(const std::vector<int32_t>& values) {
    std::string bytes;
    for (int32_t v : values) {
        const uint32_t u = static_cast<uint32_t>(v);
        // Low byte first. For example, 5 becomes 05 00 00 00, and -1 becomes ff ff ff ff through
        // the unsigned cast.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
    }
    return bytes;
}

// offset counts bytes, and bytes must hold at least offset+4 of them, since nothing is checked.
// Offset 4 reads values[1], the coins.
inline int32_t SaveValueAt(const std::string& bytes, size_t offset) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) {
        // The cast to unsigned char comes first so that a byte above 0x7f is not sign-extended
        // into the higher bits.
        u |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    }
    return static_cast<int32_t>(u);
}

// The values a fresh store writes: the mark, no coins, thirty ones.
inline std::vector<int32_t> FreshSaveValues() {
    std::vector<int32_t> values(32, 1);
    values[0] = 2010101;
    values[1] = 0;
    return values;
}

// Gives each test its own empty user data folder.
class SaveFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", m_home.Path().c_str(), 1);
        // The writable path is read from a new shared instance, created after the variable is set.
        cocos2d::CCFileUtils::purgeFileUtils();
        m_folder = cocos2d::CCFileUtils::sharedFileUtils()->getWritablePath();
        ASSERT_FALSE(m_folder.empty());
    }
    std::string SavePath() const { return m_folder + "data.data"; }
    std::string SavedBytes() const { return ReadFile(SavePath()); }
    int32_t SavedValueAt(size_t offset) const { return SaveValueAt(SavedBytes(), offset); }
    void WriteSave(const std::string& bytes) const {
        std::ofstream(SavePath(), std::ios::binary) << bytes;
    }
    void EmptyTheFolder() const {
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    // The names in the data folder, in name order.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        // A missing folder gives an empty list.
        DIR* dir = opendir(m_folder.c_str());
        if (!dir) return names;
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(dir);
        // readdir gives no set order, so the names are sorted to compare equal with fixed lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder m_home;
    std::string m_folder;
};

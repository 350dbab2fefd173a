#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ProgressFile.h"

// The player's progress, kept as numbered values and mirrored whole in the
// 128-byte file "data.data" on every change. Whatever goes wrong with the file
// is told in one line naming it, and the game plays on:
// - a file that exists but cannot be read, or is no regular file (a device, a
//   FIFO, ...), is never written over by this store (mended permissions bring
//   its progress back); the store keeps its values in memory;
// - a file of another size than 128 bytes is read from its start as far as it
//   goes;
// - values outside what the game writes read as their defaults, told in one
//   line;
// - a failed save is told once, and so is the first save that works after it;
//   every change tries again;
// - a data folder removed while the game runs is made again, with the lock of
//   this copy in it; when another copy holds it by then, this one saves no
//   more.
// A save of the bytes the file already holds from this store does not touch
// the disk.
class ZTKSettings {
  public:
    // Holds back the saves of the changes made while it lives and saves them
    // once at its end, so that all that one player action changes reaches the
    // file in one write.
    class OneWrite {
      public:
        explicit OneWrite(ZTKSettings& store);
        ~OneWrite();
        OneWrite(const OneWrite&) = delete;
        OneWrite& operator=(const OneWrite&) = delete;

      private:
        ZTKSettings& m_store;
    };

    ZTKSettings();
    ~ZTKSettings();
    ZTKSettings(const ZTKSettings&) = delete;
    ZTKSettings& operator=(const ZTKSettings&) = delete;

    void ReadParams();
    void SaveToFile();
    void Refresh();

    void GetMoneyCount(int& money);
    void GetSoundStatus(bool& on);
    void GetMusicStatus(bool& on);
    void GetCarNumber(int& car);
    void GetWorldNumber(int& world);
    bool GetCarIsOpened(int car);
    bool GetWorldIsOpened(int world);
    void GetUpdAwdLevel(int& level, int car);
    void GetUpdTiresLevel(int& level, int car);
    void GetUpdSuspensionLevel(int& level, int car);
    void GetUpdEngineLevel(int& level, int car);
    bool GetUpdAwdIsOpened(int level, int car);
    bool GetUpdTiresIsOpened(int level, int car);
    bool GetUpdSuspensionIsOpened(int level, int car);
    bool GetUpdEngineIsOpened(int level, int car);
    int GetLevelForWorld(int world);
    int GetBestDistanceForWorld(int world);

    void SetMoneyCount(int money);
    void SetSoundStatus(bool on);
    void SetMusicStatus(bool on);
    void SetCarNumber(int car);
    void SetWorldNumber(int world);
    void SetUpdAwdLevel(int level, int car);
    void SetUpdTiresLevel(int level, int car);
    void SetUpdSuspensionLevel(int level, int car);
    void SetUpdEngineLevel(int level, int car);
    void SetNewLevelForWorld(int level, int world);
    void SetNewBestDistanceForWorld(int distance, int world);

    const std::string& GetFilePath() const { return m_filePath; }

  private:
    void SetValue(int key, int32_t value);
    bool HasBit(int key, int bit);
    void AddBit(int key, int bit);
    int KeepFolder();
    void ReportSaveResult(int error);

    std::string m_filePath;
    std::map<int, int32_t> m_values;
    bool m_isLoaded;
    bool m_isSaving;
    ProgressFile m_file;
    int m_heldSaves;       // OneWrite guards alive
    bool m_isSavePending;  // a save they held back
    bool m_isUnreadable;   // the file exists but could not be read
    bool m_isFolderTaken;  // another copy of the game holds the data folder now
    bool m_isSaveFailing;  // the last save failed
    bool m_isSizeReported;
    bool m_isRangeReported;
};

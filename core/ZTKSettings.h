#pragma once

#include <cstdint>
#include <map>
#include <string>

// The player's progress, kept as numbered values and mirrored whole in the
// 128-byte file "data.data" on every change.
class ZTKSettings {
  public:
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

    std::string m_filePath;
    std::map<int, int32_t> m_values;
    bool m_isLoaded;
    bool m_isSaving;
};

#pragma once

#include <map>
#include <string>
#include <vector>

#include "Box2DAdapter.h"
#include "SaturatingAdd.h"
#include "ZTKTypes.h"

class b2World;
class b2Body;
class Car;
class LandscapeManager;
class ZTKSettings;
class ZTKWorldScene;

namespace cocos2d {
class CCLayer;
class CCRect;
}  // namespace cocos2d

// The game's one hub: scenes, pause, coins, prices, progress, terrain,
// physics world, sounds and asset names. Reached through g_ZTKCore. Written in
// three files by subject: ZTKCore.cpp (start-up, scenes, coins, store, prices),
// ZTKCoreAssets.cpp (sounds and asset names) and ZTKCorePhysics.cpp (terrain,
// physics world, road, canister, coins and car).
class ZTKCore {
  public:
    ZTKCore();
    ~ZTKCore();
    ZTKCore(const ZTKCore&) = delete;
    ZTKCore& operator=(const ZTKCore&) = delete;

    // Start-up and sizes
    void Init();
    void SetOriginalSizeScene(float w, float h);
    void SetDispalaySize(float w, float h);
    void CalculateScaleFactor();
    float GetWidth() { return m_designWidth; }
    float GetHeight() { return m_designHeight; }
    float GetHalfWidth() { return m_halfWidth; }
    float GetHalfHeight() { return m_halfHeight; }
    float GetQuarterHeight() { return m_quarterHeight; }
    float GetScaleFactorX() { return m_scaleX; }
    float GetScaleFactorY() { return m_scaleY; }
    float GetScaleFactor() { return m_scale; }
    void OnBackground();
    void ApplicationWillEnterForeground();

    // Scenes
    void GoToScene(ZTKSceneType type);
    ZTKSceneType GetCurrentSceneType() { return m_sceneType; }
    ZTKWorldScene* GetMainWorldScene();
    void StopFollowAction();
    void ResumeFollowAction();

    // Pause and end
    void Pause();
    void Resume();
    bool IsPause() { return m_paused; }
    void Exit();
    bool IsFirstSplash();

    // Coins
    void AddMoney(int n);
    int GetMoneyCount() { return m_money; }
    void SaveMonetsCount();
    const char* GetMoneyCountAsString();
    static void AddIntToString(int n, std::string& s);
    void Add100000CoinsForTest();

    // Run statistics
    void SetCurrentDistance(int d) { m_runDistance = d; }
    int GetNewDistance() { return m_runDistance; }
    int GetNewCoinsCount() { return m_runCoins; }
    void AddAirTimes(float t) { m_airTimes += t; }
    void AddAirTimesOneStep() { m_airTimes += m_timeStep; }
    float GetAirTimes();
    void AddFlips(int n) { m_flips = SaturatingAdd(m_flips, n); }
    void AddBackFlips(int n) { m_backFlips = SaturatingAdd(m_backFlips, n); }
    void AddNeckFlips(int n) { m_neckFlips += n; }
    int GetFlips() { return m_flips; }
    int GetBackFlips() { return m_backFlips; }
    int GetNeckFlips() { return m_neckFlips; }

    // Progress forwarded to the store
    void SetNewBestDistanceForWorld(int world, int distance);
    int GetBestDistanceForWorld(int world);
    void SetNewLevelForWorld(int world, int level);
    int GetLevelForWorld(int world);
    void SetNumberOfCar(int n);
    void SetNumberOfCar(ZTKCarNumber n);
    void SetNumberOfWorld(int n);
    void SetNumberOfWorld(ZTKWorldNumber n);
    int GetUpdAwdLevel();
    int GetUpdTiresLevel();
    int GetUpdSuspensionLevel();
    int GetUpdEngineLevel();
    int GetNumberOfCar() { return m_carNumber; }
    int GetNumberOfWorld() { return m_worldNumber; }
    Car* GetCarPtr() { return m_car; }
    float GetTimeStep() { return m_timeStep; }

    // Prices, purchases and the level table
    int GetCostValue(int type, int level);
    bool GetIsOpened(int type, int n);
    bool GetIsPurchase(int type, int level);
    void PurchaseProcessViaGameCoins(int type, int level);
    void SetUpdAwdLevel(int level);
    void SetUpdTiresLevel(int level);
    void SetUpdSuspensionLevel(int level);
    void SetUpdEngineLevel(int level);
    int GetDistanceForNextLevel(int level);
    void OpenURLForMore();

    // Terrain
    void GenerateLandscape();
    std::vector<b2Vec2>& GetLandscapeVector();
    std::vector<int>& GetYbyXVector();

    // Physics world and track streaming. The canister getters, the coin getters
    // but GetMonetAndCarContact and GetMonetsRadius, and the two limiter borders
    // read the run's bodies, so they need the run's first DoStep, which makes them.
    void ReInitWorld();
    void InitWorld();
    void DoStep(float dt);
    void InitPhysicRoad();
    void AddSegmentToPhysicRoad(b2Vec2 a, b2Vec2 b);
    void SetPhysicsRoadX0(float x);
    void InitCanister();
    void CanisterSetter();
    bool IsCanisterAndCarContact();
    bool CanisterIsActive();
    void CanisterDisable();
    float GetCanisterPosX();
    float GetCanisterPosY();
    float GetCanisterAngle();
    void InitMoney();
    int Random(int a, int b);
    void MoneySetter();
    bool GetMonetAndCarContact(unsigned int i);
    bool GetMonetIsActive(unsigned int i);
    unsigned char GetMonetNominal(unsigned int i);
    float GetMonetX(unsigned int i);
    float GetMonetY(unsigned int i);
    float GetMonetsRadius();
    float GetLeftBorderOfRightLimiter();
    float GetRightBorderOfLeftLimiter();
    // For tests and benches that look into the run's bodies.
    b2World* GetWorld() { return m_world; }

    // Vehicle
    void InitCar();

    // Sounds, music and motor noise
    void PlaySound(ZTKSound s);
    void PlayMotorNoise(float rpm);
    void StopMotorNoise();
    void PlayBGMusic();
    void StopBGMusic();
    void StopAllSound();
    void SetSoundStatus(bool on);
    bool GetSoundStatus();
    void SetMusicStatus(bool on);
    bool GetMusicStatus();
    void PreloadSound();

    // Asset names and sheet rectangles
    const char* GetFileNameBG();
    const char* GetFileNameBG2();
    const char* GetFileNameBG3();
    const char* GetGroundTextureFileName();
    const char* GetFileNameLeftLimiter();
    const char* GetFileNameRightLimiter();
    const char* GetFileNameClouds();
    const char* GetFileNameTrees();
    const char* GetFileNameMonets();
    float GetGrassHeight();
    cocos2d::CCRect GetMonets25Rect();
    cocos2d::CCRect GetMonets50Rect();
    cocos2d::CCRect GetMonets75Rect();
    cocos2d::CCRect GetMonets100Rect();
    cocos2d::CCRect GetMonets250Rect();
    cocos2d::CCRect GetTree1Rect();
    cocos2d::CCRect GetTree2Rect();
    cocos2d::CCRect GetTree3Rect();
    cocos2d::CCRect GetTree4Rect();
    cocos2d::CCRect GetCloud1Rect();
    cocos2d::CCRect GetCloud2Rect();
    cocos2d::CCRect GetCloud3Rect();
    cocos2d::CCRect GetFog1Rect();
    cocos2d::CCRect GetFog2Rect();
    const char* GetFileNameCarBody();
    const char* GetFileNameWheelFront();
    const char* GetFileNameWheelBack();
    bool GetIsWheelOverBodyOfCar();
    const char* GetFileNameManBody();
    const char* GetFileNameManHead();
    const char* GetFileNameMotorSound1();
    const char* GetFileNameMotorSound2();
    const char* GetFileNameMotorSound3();

  private:
    void BuildPriceTable();
    void BuildLevelTable();

    float m_designWidth;
    float m_designHeight;
    float m_halfWidth;
    float m_halfHeight;
    float m_displayWidth;
    float m_displayHeight;
    float m_scaleX;
    float m_scaleY;
    float m_scale;
    ZTKSceneType m_sceneType;
    int m_worldNumber;
    LandscapeManager* m_landscape;
    b2World* m_world;
    float m_timeStep;
    int m_carNumber;
    Car* m_car;
    cocos2d::CCLayer* m_layer;
    b2Body* m_roadBody;
    b2Body* m_leftWallBody;
    b2Body* m_rightWallBody;
    float m_leftWallStartX;
    b2Body* m_canisterBody;
    float m_roadLength;
    // Start x, in metres, of the farthest road piece handed to the builder
    // (made, or a gap): streaming resumes after it, also when every piece
    // before the camera has been cut.
    float m_roadBuiltToX;
    // The run's track never steps back in x (found when its road is first
    // built): streaming then looks up the pieces to build.
    bool m_roadInXOrder;
    float m_lastCanisterX;
    float m_nextCoinRowX;
    b2Body* m_coinBodies[kCoinSlots];
    int m_money;
    std::string m_moneyText;
    ZTKSettings* m_settings;
    bool m_soundOn;
    std::map<int, std::map<int, int>> m_prices;
    bool m_paused;
    bool m_fullStepAfterPause;
    bool m_splashShown;
    unsigned int m_motorSound1;
    unsigned int m_motorSound2;
    unsigned int m_motorSound3;
    int m_runCoins;
    int m_runDistance;
    float m_airTimes;
    int m_flips;
    int m_backFlips;
    bool m_musicOn;
    std::map<int, int> m_levelDistances;
    float m_quarterHeight;
    int m_neckFlips;
};

extern ZTKCore* g_ZTKCore;

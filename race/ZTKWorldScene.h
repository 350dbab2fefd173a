#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CCLayer.h"
#include "ZTKOwnerMessageBox.h"

namespace cocos2d {
class CCEvent;
class CCLabelBMFont;
class CCMenuItemSprite;
class CCNode;
class CCObject;
class CCSet;
class CCSprite;
class CCSpriteBatchNode;
}  // namespace cocos2d

class BonusBroker;
class ElementManager;
class LandscapeSprite;
class ZTKMessageBox;

// The layer of a run: the scrolling world, the heads-up display and the pedals.
// The hub constructs it directly (no init); everything visible is built in onEnter.
class ZTKWorldScene : public cocos2d::CCLayer, public ZTKOwnerMessageBox {
  public:
    // Fuel units of a full tank; the fuel bar's x scale is the fuel.
    static const int kFullTank = 130;
    // The fuel bar's x in the panel with an empty tank; it moves right as it grows.
    static const int kFuelBarEmptyX = 244;

    ZTKWorldScene();
    ~ZTKWorldScene() override;

    bool init() override;
    void onEnter() override;

    void MessageBoxClose(ZTKMessageBoxResult result) override;

    // Sizes of sprite bounding boxes (scale included); 0 until onEnter made them.
    float GetCanisterH();
    float GetCanisterW();
    float GetLimiterW();
    float GetManHeadH();
    float GetManHeadW();
    float GetManBodyH();
    float GetManBodyW();
    float GetCarBodyH();
    float GetCarBodyW();
    float GetBackWheelW();
    float GetFrontWheelW();

    void OnClickMenuPause(cocos2d::CCObject* sender);
    void ApplicationWillEnterForeground();
    void StopFollowAction();
    void ResumeFollowAction();

    // The run's frame (ZTKWorldSceneLoop.cpp). Its first call comes in the
    // frame that enters the scene.
    void update(float dt) override;
    // The loop's own steps, public so that tests can give them exact inputs.
    float CameraX();
    void EnginePowerRule(float rotation, float speed);
    void AwardAirTime(float seconds);
    void CanisterControl(float cameraX);

    // Level goals, end of run and pause (ZTKWorldSceneRunEnd.cpp).
    void LevelControl();
    void GameOverControl();
    void GameOverInit();
    void SetPowerFlag(bool on);
    void keyBackClicked() override;

    // Touch pedals (ZTKWorldScenePedals.cpp).
    void registerWithTouchDispatcher() override;
    void ccTouchesBegan(cocos2d::CCSet* touches, cocos2d::CCEvent* event) override;
    void ccTouchesMoved(cocos2d::CCSet* touches, cocos2d::CCEvent* event) override;
    void ccTouchesEnded(cocos2d::CCSet* touches, cocos2d::CCEvent* event) override;
    void ccTouchesCancelled(cocos2d::CCSet* touches, cocos2d::CCEvent* event) override;
    void keyMenuClicked() override;
    void BrakeDown();
    void GasDown();
    void BrakeUp();
    void GasUp();
    void SetPositionBrakePedal();
    void SetPositionGasPedal();

    // Coin sprites and legend labels (ZTKWorldSceneLegends.cpp).
    void MoneyControl(float cameraX);
    void LegendMonitor(cocos2d::CCLabelBMFont* label, int& timer, std::vector<std::string>& queue);

    cocos2d::CCSprite* m_cloud1;
    cocos2d::CCSprite* m_cloud2;
    cocos2d::CCSprite* m_cloud3;
    cocos2d::CCSprite* m_brakePedal;
    cocos2d::CCSprite* m_gasPedal;
    ElementManager* m_cloudManager1;
    ElementManager* m_cloudManager2;
    ElementManager* m_cloudManager3;
    cocos2d::CCRect m_brakeZone;
    cocos2d::CCRect m_gasZone;
    bool m_brakePressed;
    bool m_gasPressed;
    cocos2d::CCPoint m_brakeHome;
    cocos2d::CCPoint m_gasHome;
    LandscapeSprite* m_ground;
    cocos2d::CCSprite* m_tree1;
    cocos2d::CCSprite* m_tree2;
    cocos2d::CCSprite* m_tree3;
    cocos2d::CCSprite* m_tree4;
    ElementManager* m_treeManager1;
    ElementManager* m_treeManager2;
    ElementManager* m_treeManager3;
    ElementManager* m_treeManager4;
    int m_cameraPixelX;
    cocos2d::CCSprite* m_carBody;
    cocos2d::CCSprite* m_frontWheel;
    cocos2d::CCSprite* m_backWheel;
    cocos2d::CCSprite* m_manBody;
    cocos2d::CCSprite* m_manHead;
    float m_radToDeg;
    cocos2d::CCSprite* m_speedNeedle;
    cocos2d::CCSprite* m_rpmNeedle;
    float m_speedNeedleStart;
    float m_rpmNeedleStart;
    int m_frameCount;
    cocos2d::CCSprite* m_leftLimiter;
    cocos2d::CCSprite* m_rightLimiter;
    cocos2d::CCSprite* m_deflector;
    cocos2d::CCSprite* m_finishFlag;
    cocos2d::CCSprite* m_stopSymbol;
    cocos2d::CCSprite* m_moneyIcon;
    cocos2d::CCLabelBMFont* m_moneyLabel;
    cocos2d::CCLabelBMFont* m_speedLabel;
    cocos2d::CCLabelBMFont* m_rpmLabel;
    cocos2d::CCLabelBMFont* m_distanceLabel;
    int m_levelTarget;
    bool m_powerOn;
    int m_rpmNeedleBase;
    cocos2d::CCSprite* m_canister;
    cocos2d::CCSprite* m_fuelBar;
    int m_fuel;
    cocos2d::CCSpriteBatchNode* m_cloudSheet;
    cocos2d::CCSprite* m_fog1;
    cocos2d::CCSprite* m_fog2;
    ElementManager* m_fogManager1;
    ElementManager* m_fogManager2;
    cocos2d::CCSpriteBatchNode* m_treeSheet;
    cocos2d::CCSpriteBatchNode* m_coinSheet;
    cocos2d::CCSprite* m_coinSprites[kCoinSlots];
    ZTKMessageBox* m_messageBox;
    cocos2d::CCRect m_leftHalf;
    cocos2d::CCRect m_rightHalf;
    cocos2d::CCSprite* m_sand1;
    cocos2d::CCSprite* m_sand2;
    cocos2d::CCSprite* m_sand3;
    cocos2d::CCSprite* m_sand4;
    float m_sand1OffsetX;
    float m_sand1OffsetY;
    float m_sand2OffsetX;
    float m_sand2OffsetY;
    cocos2d::CCLabelBMFont* m_bestLabel;
    bool m_followStarted;
    cocos2d::CCNode* m_worldNode;
    bool m_finishPassed;
    cocos2d::CCLabelBMFont* m_centreLegend;
    int m_centreLegendTimer;
    cocos2d::CCLabelBMFont* m_leftLegend;
    int m_leftLegendTimer;
    cocos2d::CCLabelBMFont* m_rightLegend;
    int m_rightLegendTimer;
    std::vector<std::string> m_centreQueue;
    std::vector<std::string> m_leftQueue;
    std::vector<std::string> m_rightQueue;
    bool m_driverDead;
    int m_framesSinceDeath;
    int m_headContactFrames;
    cocos2d::CCSprite* m_panel;
    cocos2d::CCLabelBMFont* m_levelLabel;
    float m_worldStartX;
    float m_worldStartY;
    bool m_followStopped;
    int m_bestAtStart;
    cocos2d::CCLabelBMFont* m_fuelLowLabel;
    int m_fuelLowBlink;
    int m_stallChecks;
    BonusBroker* m_bonusBroker;
    int m_pendingFlips;
    int m_pendingBackFlips;
    cocos2d::CCMenuItemSprite* m_pauseItem;

  private:
    void PlaceCarSprites(float cameraX);
    void PlaceDriverAndSplashes(float cameraX);
    void StepScenery(float cameraX);
    void FuelWarning();
    bool DeathCheck();
    void FlipAwards();
    void StartFollow();
    void GaugeBlock(float cameraX);
    void PushPedals();
    void PlaceEndMarkers(float cameraX);
    void ShowBalance();
    ZTK_GAME_OVER_TYPE GameOverKind();
    ZTKMessageBox* OpenMessageBox();
    void LeaveRun(ZTKSceneType garage, bool newWorld);
    void LetGoPedalsOf(int touchId);

    // The id of the touch that pressed each pedal; none for a pedal pressed
    // by a call, or released.
    std::optional<int> m_brakeTouch;
    std::optional<int> m_gasTouch;
};

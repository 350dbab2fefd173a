// The race scene's frame and its camera: physics step, camera and its follow,
// car and driver sprites, engine power, fuel, the driver's death, stunt
// awards, gauges, pedals, end markers and the canister.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "BonusBroker.h"
#include "CCFollow.h"
#include "CCLabelBMFont.h"
#include "CCSprite.h"
#include "Car.h"
#include "ElementManager.h"
#include "GroundHeight.h"
#include "LandscapeSprite.h"
#include "PhysicsScale.h"
#include "ZTKCore.h"
#include "ZTKWorldScene.h"

using namespace cocos2d;

namespace {

// The front wheel stays this many half widths right of the screen's left edge.
const double kWheelFromLeftEdge = 0.6;
// The shown distance is the camera's pixel x over this, so a camera x of 4500 reads 100 M.
const double kTrackPixelsPerShownMetre = 45;

// Folded chassis rotations strictly between these lie on the roof; there a
// car slower than the speed (m/s, signed) loses its power.
const float kRoofFrom = 140, kRoofTo = 220;
// A car rolling backwards has a negative speed, so any backward roll on the roof is below this.
const float kRoofPowerSpeed = 5;
// Both needles read 0 at this angle; with power the rpm needle idles higher.
const int kNeedleAtZero = -130;
// With power and a car reporting 0, the rpm label reads (-110 + 130) * 25 = 500.
const int kRpmNeedleBaseWithPower = -110;

// A dead driver's head hangs this many degrees further back.
const float kDeadHeadTilt = 75;
// The driver must touch the ground this many frames in a row; any frame without contact sets
// DeathCheck's count back to 0.
const int kHeadContactFramesToDie = 20;
// A death after a turn of more than this (degrees) is a neck flip.
const float kNeckFlipAngle = 200;
// The pay is this times the hub's neck flip count after the new one is added, so a count of 2 pays
// 2500.
const int kCoinsPerNeckFlip = 1250;

// Flips first, then back flips, each paid for all that are pending.
struct FlipAward {
    // The scene's count of turns still unpaid; FlipAwards zeroes it after paying.
    int ZTKWorldScene::*pending;
    const char* title;
    int coinsEach;
    // The hub method that records how many turns were just paid.
    void (ZTKCore::*record)(int);
};
const FlipAward kFlipAwards[] = {
    {&ZTKWorldScene::m_pendingFlips, "FLIP", 400, &ZTKCore::AddFlips},
    {&ZTKWorldScene::m_pendingBackFlips, "BACK_FLIP", 800, &ZTKCore::AddBackFlips},
};

// The low fuel label starts to blink once fuel is at or below this.
const int kFuelWarningLevel = 19;
// The warning's counter starts here, toggles at the period and restarts at 1.
const int kFuelBlinkStart = 2;
// Starting at 2, the first toggle comes 28 calls later, and every later toggle comes 29 calls
// apart, counting from 1 to 30.
const int kFuelBlinkPeriod = 30;

// Gauges update on each 5th frame. Since 10 is a multiple of 5, labels update on every second
// gauge call.
const int kGaugeFrames = 5;
const int kLabelFrames = 10;
// Fuel burns only inside GaugeBlock, whose frames are already multiples of 5. While the engine has
// power, one unit goes on each 20th frame.
const int kFuelBurnFrames = 20;
// Needles turn from their rest angle up to this many degrees.
const float kNeedleMax = 130;
// From -130, the speed needle reaches the 130 cap at 260 / 6, about 43.3 m/s.
const float kSpeedNeedleDegreesPerMetrePerSecond = 6;
// With power, from -110, the rpm needle caps at a reported 240 / 2.4 = 100; without power, from
// -130, it caps near 108.3.
const double kRpmNeedleDegreesPerRadianPerSecond = 2.4;
// The speed label is (angle + 130) / 1.6. For 10 m/s the angle is -70, which reads 37. At the cap
// it reads 162.
const double kSpeedNeedleDegreesPerDigit = 1.6;
// The rpm label is (angle + 130) * 25, so the capped needle reads 6500.
const double kRpmPerDegree = 25;

// End markers: how far each stands from its wall, in pixels or box sizes.
const double kLeftLimiterWidths = 2.5;
const double kRightLimiterWidths = 2.4;
// A marker's y is the ground height plus its box height divided by this.
const double kStandingHeights = 2.1;
// The stop symbol is drawn 30 pixels left of the column it stands on, but ground height is read at
// the unshifted column.
const float kStopSymbolFromWall = 250;
const float kStopSymbolShift = 30;
const float kFinishFlagFromWall = 400;

// The bar's x scale equals the fuel, and it moves half a pixel right per unit; fuel 40 sits 20
// pixels right of kFuelBarEmptyX.
const double kFuelBarPixelsPerUnit = 0.5;

struct AirTimeBand {
    // The least air time, in seconds, that pays this band.
    float seconds;
    const char* legend;
    int coins;
};
// Longest first: the first band reached pays.
const AirTimeBand kAirTimeBands[] = {
    {3, "HUGE_AIR_TIME\n+300_COINS", 300},
    {2, "BIG_AIR_TIME\n+150_COINS", 150},
    {1, "AIR_TIME\n+75_COINS", 75},
};

// True on every multiple of the period, frame 0 included.
bool Every(int frames, int period) {
    return frames % period == 0;
}

// The screen x is taken relative to the camera, while y is only scaled. The angle is negated
// because Box2D angles run counterclockwise in radians and cocos2d rotations run clockwise in
// degrees.
void PlaceOnBody(CCSprite* sprite, const b2Vec2& position, float angle, float radToDeg,
                 float cameraX) {
    sprite->setPosition(ccp(MetresToScreenX(position.x, cameraX), position.y * kPixelsPerMetre));
    sprite->setRotation(-angle * radToDeg);
}

// "<title>\n+<coins>_COINS", the form of every award legend.
std::string AwardLegend(const char* title, int coins) {
    std::string text = title;
    text += "\n+";
    ZTKCore::AddIntToString(coins, text);
    text += "_COINS";
    return text;
}

// boundingBox is in the parent's space, so scale and rotation change these sizes.
float BoxWidth(CCNode* node) {
    return node->boundingBox().size.width;
}
float BoxHeight(CCNode* node) {
    return node->boundingBox().size.height;
}

// The y at which a marker of this height stands on the ground at a column.
float StandingY(CCNode* marker, double column) {
    return static_cast<float>(GroundHeightAt(g_ZTKCore->GetYbyXVector(), column) +
                              BoxHeight(marker) / kStandingHeights);
}

// The camera follow keeps the chassis at half the screen height within this band.
CCRect FollowRect() {
    // With a height of 600, the band runs from y -1000 to 2600.
    return CCRect(0, -1000, g_ZTKCore->GetWidth(), g_ZTKCore->GetHeight() + 3000);
}

}  // namespace

// GameOverControl runs before the physics step, and a missing car stops the frame early.
// DeathCheck returns true only on the frame the driver dies, which skips that frame's awards,
// follow, legends, gauges, pedals, markers, canister and fuel bar. Later frames run all of them
// again.
void ZTKWorldScene::update(float dt) {
    GameOverControl();
    ZTKCore* core = g_ZTKCore;
    core->DoStep(dt);
    Car* car = core->GetCarPtr();
    if (!car) return;  // the hub built no world for this run

    const float cameraX = CameraX();
    // The truncated camera x that PlaceEndMarkers compares with the half width.
    m_cameraPixelX = static_cast<int>(cameraX);
    PlaceCarSprites(cameraX);

    const float rotation = m_carBody->getRotation();
    m_bonusBroker->DoStep(rotation);
    // New counts are taken only once both pending counts are paid, so counts still owed are not
    // overwritten. Pending counts survive frames where FlipAwards returns early.
    if (m_pendingFlips == 0 && m_pendingBackFlips == 0) {
        m_pendingFlips = m_bonusBroker->GetFlipCount();
        m_pendingBackFlips = m_bonusBroker->GetBackFlipCount();
    }
    const float airTime = m_bonusBroker->GetAirTime();

    EnginePowerRule(rotation, car->GetSpeed());
    PlaceDriverAndSplashes(cameraX);
    StepScenery(cameraX);
    FuelWarning();
    if (DeathCheck()) return;
    FlipAwards();
    AwardAirTime(airTime);
    StartFollow();
    LegendMonitor(m_centreLegend, m_centreLegendTimer, m_centreQueue);
    LegendMonitor(m_leftLegend, m_leftLegendTimer, m_leftQueue);
    LegendMonitor(m_rightLegend, m_rightLegendTimer, m_rightQueue);
    // m_frameCount has already been advanced by StepScenery, so gauges see this frame's new count.
    if (Every(m_frameCount, kGaugeFrames)) GaugeBlock(cameraX);
    PushPedals();
    PlaceEndMarkers(cameraX);
    CanisterControl(cameraX);
    MoneyControl(cameraX);
    m_fuelBar->setScaleX(static_cast<float>(m_fuel));
    m_fuelBar->setPositionX(static_cast<float>(kFuelBarEmptyX + m_fuel * kFuelBarPixelsPerUnit));
}

// The front wheel is placed 0.6 half widths right of the camera x, so with a half width of 500 it
// sits 300 pixels in. The loop then steps back 1 pixel at a time until the right wall is more than
// a half width ahead. With the wall at 10000 and a computed 9700, the camera stops at 9499.
float ZTKWorldScene::CameraX() {
    ZTKCore* core = g_ZTKCore;
    const double halfWidth = core->GetHalfWidth();
    float cameraX = static_cast<float>(
        static_cast<double>(core->GetCarPtr()->GetFrontWheelPos().x) * kPixelsPerMetre -
        kWheelFromLeftEdge * halfWidth);
    // Near the end the camera stands still and the car drives on to the wall.
    const double wallX = static_cast<double>(core->GetLeftBorderOfRightLimiter()) * kPixelsPerMetre;
    while (wallX - cameraX <= halfWidth) cameraX -= 1;
    return cameraX;
}

// Puts the world node back at its start and drops its actions, including any follow. The flag lets
// ResumeFollowAction build a new follow only after this.
void ZTKWorldScene::StopFollowAction() {
    m_worldNode->setPosition(ccp(m_worldStartX, m_worldStartY));
    m_worldNode->pauseSchedulerAndActions();
    m_worldNode->stopAllActions();
    m_followStopped = true;
}

void ZTKWorldScene::ResumeFollowAction() {
    if (!m_followStopped) return;
    m_worldNode->runAction(CCFollow::create(m_carBody, FollowRect()));
    m_followStopped = false;
}

void ZTKWorldScene::ApplicationWillEnterForeground() {
    // The hub knows the scene a frame before onEnter builds it.
    if (m_ground) m_ground->LoadTexture(true);
}

// The ground strip and the hub's road start take the same camera x that the sprites are placed
// against this frame.
void ZTKWorldScene::PlaceCarSprites(float cameraX) {
    Car* car = g_ZTKCore->GetCarPtr();
    PlaceOnBody(m_frontWheel, car->GetFrontWheelPos(), car->GetFrontWheelAngle(), m_radToDeg,
                cameraX);
    m_ground->SetX(cameraX);
    g_ZTKCore->SetPhysicsRoadX0(cameraX);
    PlaceOnBody(m_backWheel, car->GetBackWheelPos(), car->GetBackWheelAngle(), m_radToDeg, cameraX);
    PlaceOnBody(m_carBody, car->GetBodyPos(), car->GetBodyAngle(), m_radToDeg, cameraX);
}

// For example, a rotation of -190 folds to 170, which lies on the roof. At exactly 140 or 220
// neither branch runs, so power stays as it was. Power comes back only with fuel above 1 and the
// car off the roof. On the roof at 5 m/s or faster nothing changes.
void ZTKWorldScene::EnginePowerRule(float rotation, float speed) {
    // Folded into [0, 360): 0 is upright, 180 on the roof.
    float folded = std::fmod(rotation, 360.0f);
    if (folded < 0) folded += 360;
    if (m_powerOn && folded > kRoofFrom && folded < kRoofTo && speed < kRoofPowerSpeed) {
        SetPowerFlag(false);
        m_rpmNeedleBase = kNeedleAtZero;
    } else if (m_fuel > 1 && (folded < kRoofFrom || folded > kRoofTo)) {
        SetPowerFlag(true);
        m_rpmNeedleBase = kRpmNeedleBaseWithPower;
    }
}

// PlaceOnBody sets the head's rotation from its body angle first, so a dead head tilts a fixed 75
// degrees rather than adding 75 each frame.
void ZTKWorldScene::PlaceDriverAndSplashes(float cameraX) {
    Car* car = g_ZTKCore->GetCarPtr();
    PlaceOnBody(m_manBody, car->GetBodyOfDriverPos(), car->GetBodyOfDriverAngle(), m_radToDeg,
                cameraX);
    PlaceOnBody(m_manHead, car->GetHeadOfDriverPos(), car->GetHeadOfDriverAngle(), m_radToDeg,
                cameraX);
    if (m_driverDead) m_manHead->setRotation(m_manHead->getRotation() - kDeadHeadTilt);
    // Sand sprites keep fixed offsets from the wheel sprites placed earlier this frame; sand 3 and
    // 4 take the same spots as 1 and 2.
    m_sand1->setPosition(ccp(m_frontWheel->getPositionX() - m_sand1OffsetX,
                             m_frontWheel->getPositionY() - m_sand1OffsetY));
    m_sand2->setPosition(ccp(m_backWheel->getPositionX() - m_sand2OffsetX,
                             m_backWheel->getPositionY() - m_sand2OffsetY));
    m_sand3->setPosition(m_sand1->getPosition());
    m_sand4->setPosition(m_sand2->getPosition());
}

// Trees step with the camera x and the sky with the frame count. The count is advanced here, so
// every later check this frame sees the new value.
void ZTKWorldScene::StepScenery(float cameraX) {
    for (ElementManager* tree : {m_treeManager1, m_treeManager2, m_treeManager3, m_treeManager4})
        tree->DoStep(cameraX);
    const float frame = static_cast<float>(m_frameCount);
    for (ElementManager* sky :
         {m_cloudManager1, m_cloudManager2, m_cloudManager3, m_fogManager1, m_fogManager2})
        sky->DoStep(frame);
    ++m_frameCount;
}

// The label is only switched on when fuel is low, it is hidden and no blink is running. Once the
// counter is above 0 it keeps toggling until CanisterControl sets it back to 0.
void ZTKWorldScene::FuelWarning() {
    if (m_fuel <= kFuelWarningLevel && !m_fuelLowLabel->isVisible() && m_fuelLowBlink == 0) {
        m_fuelLowLabel->setVisible(true);
        m_fuelLowBlink = kFuelBlinkStart;
    } else if (m_fuelLowBlink > 0 && ++m_fuelLowBlink == kFuelBlinkPeriod) {
        m_fuelLowBlink = 1;
        m_fuelLowLabel->setVisible(!m_fuelLowLabel->isVisible());
    }
}

// Returns true only on the frame the driver dies; a dead driver keeps the count at 0. A death with
// any flip pending, or after a turn over 200 degrees, pays a neck flip. Pending flips are then
// cleared so FlipAwards cannot pay them as well.
bool ZTKWorldScene::DeathCheck() {
    ZTKCore* core = g_ZTKCore;
    if (m_driverDead || !core->GetCarPtr()->IsDriverAndGroundContact()) {
        m_headContactFrames = 0;
        return false;
    }
    if (++m_headContactFrames < kHeadContactFramesToDie) return false;

    core->StopBGMusic();
    core->StopMotorNoise();
    core->PlaySound(ZTKSoundCrunch);
    m_driverDead = true;
    m_manHead->setRotation(m_manHead->getRotation() - kDeadHeadTilt);
    if (m_pendingFlips > 0 || m_pendingBackFlips > 0 ||
        m_bonusBroker->GetAbsDAngle() > kNeckFlipAngle) {
        core->AddNeckFlips(1);
        const int coins = kCoinsPerNeckFlip * core->GetNeckFlips();
        m_leftQueue.push_back(AwardLegend("NECK_FLIP", coins));
        core->AddMoney(coins);
        ShowBalance();
        m_pendingFlips = 0;
        m_pendingBackFlips = 0;
        m_bonusBroker->ResetFlips();
    }
    return true;
}

// Pays nothing while the head touches the ground or whenever the hub's neck flip count is nonzero;
// pending counts then wait.
void ZTKWorldScene::FlipAwards() {
    ZTKCore* core = g_ZTKCore;
    if (m_headContactFrames != 0 || core->GetNeckFlips() != 0) return;
    for (const FlipAward& award : kFlipAwards) {
        int& pending = this->*award.pending;
        if (pending <= 0) continue;
        // However many turns were counted, the pay is one that a balance holds.
        const int coins = static_cast<int>(
            std::min<long long>(INT_MAX, static_cast<long long>(award.coinsEach) * pending));
        core->AddMoney(coins);
        ShowBalance();
        m_leftQueue.push_back(AwardLegend(award.title, coins));
        (core->*award.record)(pending);
        pending = 0;
    }
}

// Takes the longest band the air time reaches and pays only that one, so 2.5 seconds pays 150.
void ZTKWorldScene::AwardAirTime(float seconds) {
    for (const AirTimeBand& band : kAirTimeBands) {
        if (seconds < band.seconds) continue;
        ZTKCore* core = g_ZTKCore;
        core->AddAirTimes(seconds);
        m_rightQueue.push_back(band.legend);
        core->AddMoney(band.coins);
        ShowBalance();
        return;
    }
}

// Follows the chassis once per scene, from the first frame both wheels touch the ground.
void ZTKWorldScene::StartFollow() {
    Car* car = g_ZTKCore->GetCarPtr();
    if (m_followStarted || !car->IsGroundAndBackWheelContact() ||
        !car->IsGroundAndFrontWheelContact())
        return;
    m_worldNode->runAction(CCFollow::create(m_carBody, FollowRect()));
    m_followStarted = true;
}

// fabs makes reversing read like driving forward. Labels are derived from the clamped angles, so
// they stop at the caps too.
void ZTKWorldScene::GaugeBlock(float cameraX) {
    ZTKCore* core = g_ZTKCore;
    Car* car = core->GetCarPtr();
    const bool labels = Every(m_frameCount, kLabelFrames);

    float speedAngle = std::fabs(car->GetSpeed() * kSpeedNeedleDegreesPerMetrePerSecond) +
                       static_cast<float>(kNeedleAtZero);
    if (speedAngle > kNeedleMax) speedAngle = kNeedleMax;
    m_speedNeedle->setRotation(speedAngle);
    if (labels) {
        std::string digits;
        ZTKCore::AddIntToString(static_cast<int>((static_cast<double>(speedAngle) - kNeedleAtZero) /
                                                 kSpeedNeedleDegreesPerDigit),
                                digits);
        m_speedLabel->setString(digits.c_str());
    }

    float rpmAngle =
        static_cast<float>(m_rpmNeedleBase + std::fabs(static_cast<double>(car->GetRPM()) *
                                                       kRpmNeedleDegreesPerRadianPerSecond));
    if (rpmAngle > kNeedleMax) rpmAngle = kNeedleMax;
    m_rpmNeedle->setRotation(rpmAngle);

    if (labels) {
        const float rpm =
            static_cast<float>((static_cast<double>(rpmAngle) - kNeedleAtZero) * kRpmPerDegree);
        std::string digits;
        ZTKCore::AddIntToString(static_cast<int>(rpm), digits);
        m_rpmLabel->setString(digits.c_str());
        // Motor noise gets the shown rpm only while the engine has power, and 0 otherwise.
        core->PlayMotorNoise(m_powerOn ? rpm : 0);

        const int distance =
            static_cast<int>(std::fabs(cameraX / static_cast<float>(kTrackPixelsPerShownMetre)));
        core->SetCurrentDistance(distance);
        const int world = core->GetNumberOfWorld();
        std::string text;
        ZTKCore::AddIntToString(core->GetNewDistance(), text);
        text += "/";
        ZTKCore::AddIntToString(m_levelTarget, text);
        m_distanceLabel->setString(text.c_str());

        const int best = core->GetBestDistanceForWorld(world);
        text.clear();
        ZTKCore::AddIntToString(distance, text);
        text += "M_OF_";
        ZTKCore::AddIntToString(m_levelTarget, text);
        text += "_/_BEST:_";
        ZTKCore::AddIntToString(best, text);
        text += "M";
        m_bestLabel->setString(text.c_str());
        // A best that was 0 at the start never shows the message. Setting -1 keeps the message to
        // once a run.
        if (m_bestAtStart > 0 && best > m_bestAtStart) {
            m_centreQueue.push_back("NEW_RECORD");
            m_bestAtStart = -1;
        }

        text = "LEVEL:_";
        ZTKCore::AddIntToString(core->GetLevelForWorld(world), text);
        m_levelLabel->setString(text.c_str());
    }

    // Fuel never drops below 1. At 0 it is set back to 1 with power cut, and EnginePowerRule needs
    // more than 1 to turn power back on.
    if (m_powerOn && Every(m_frameCount, kFuelBurnFrames) && --m_fuel == 0) {
        m_fuel = 1;
        SetPowerFlag(false);
        m_rpmNeedleBase = kNeedleAtZero;
    }
    LevelControl();
}

// Gas needs the brake up. Both pedals are released when the driver is dead or there is no power.
// SpeedDown runs whenever neither pedal is held, even after death.
void ZTKWorldScene::PushPedals() {
    Car* car = g_ZTKCore->GetCarPtr();
    const bool driving = !m_driverDead && m_powerOn;
    if (driving && m_gasPressed && !m_brakePressed) {
        car->PedalGasPush();
    } else {
        car->PedalGasUp();
    }
    if (driving && m_brakePressed) {
        car->PedalBrakePush();
    } else {
        car->PedalBrakeUp();
    }
    if (!m_gasPressed && !m_brakePressed) car->SpeedDown();
}

// The left limiter shows only while the camera x is at most a half width, and it is not reshown
// while the deflector is up. Once hidden, the deflector stands in for it while the left wall is
// still right of the camera. The right limiter and flag show once they come within a screen width.
void ZTKWorldScene::PlaceEndMarkers(float cameraX) {
    ZTKCore* core = g_ZTKCore;
    const float width = core->GetWidth();
    const float leftWall = core->GetRightBorderOfLeftLimiter() * kPixelsPerMetre;
    const float rightWall = core->GetLeftBorderOfRightLimiter() * kPixelsPerMetre;

    const float fromLeftWall = leftWall - cameraX;
    if (static_cast<float>(m_cameraPixelX) <= core->GetHalfWidth()) {
        if (!m_leftLimiter->isVisible() && !m_deflector->isVisible())
            m_leftLimiter->setVisible(true);
        m_leftLimiter->setPositionX(
            static_cast<float>(fromLeftWall - BoxWidth(m_leftLimiter) / kLeftLimiterWidths));
    } else {
        m_leftLimiter->setVisible(false);
    }

    if (!m_leftLimiter->isVisible() && fromLeftWall > 0) {
        m_deflector->setPosition(
            ccp(fromLeftWall - 0.5f * BoxWidth(m_deflector), StandingY(m_deflector, leftWall)));
        m_deflector->setVisible(true);
    } else {
        m_deflector->setVisible(false);
    }

    if (fromLeftWall + kStopSymbolFromWall <= 0) {
        m_stopSymbol->setVisible(false);
    } else {
        m_stopSymbol->setPosition(ccp(fromLeftWall + kStopSymbolFromWall - kStopSymbolShift,
                                      StandingY(m_stopSymbol, leftWall + kStopSymbolFromWall)));
        m_stopSymbol->setVisible(true);
    }

    const float fromRightWall = rightWall - cameraX;
    if (fromRightWall < width) {
        m_rightLimiter->setPositionX(
            static_cast<float>(fromRightWall + BoxWidth(m_rightLimiter) / kRightLimiterWidths));
        m_rightLimiter->setVisible(true);
    } else {
        m_rightLimiter->setVisible(false);
    }

    if (fromRightWall - kFinishFlagFromWall < width) {
        m_finishFlag->setPosition(ccp(fromRightWall - kFinishFlagFromWall,
                                      StandingY(m_finishFlag, rightWall - kFinishFlagFromWall)));
        m_finishFlag->setVisible(true);
    } else {
        m_finishFlag->setVisible(false);
    }
}

void ZTKWorldScene::CanisterControl(float cameraX) {
    ZTKCore* core = g_ZTKCore;
    if (!core->CanisterIsActive()) return;
    const float x = MetresToScreenX(core->GetCanisterPosX(), cameraX);
    const float width = core->GetWidth();
    // Only a canister whose screen x lies strictly between minus and plus one width is drawn or
    // can be picked up.
    if (!(x > -width && x < width)) {
        m_canister->setVisible(false);
        return;
    }
    if (!m_canister->isVisible()) m_canister->setVisible(true);
    m_canister->setPosition(ccp(x, core->GetCanisterPosY() * kPixelsPerMetre));
    m_canister->setRotation(-core->GetCanisterAngle() * m_radToDeg);
    if (!core->IsCanisterAndCarContact()) return;
    core->CanisterDisable();
    m_canister->setVisible(false);
    m_fuel = kFullTank;
    SetPowerFlag(true);
    core->PlaySound(ZTKSoundCanister);
    // Clearing the counter lets the warning start again when fuel next falls to the level.
    m_fuelLowBlink = 0;
    m_fuelLowLabel->setVisible(false);
}

void ZTKWorldScene::ShowBalance() {
    m_moneyLabel->setString(g_ZTKCore->GetMoneyCountAsString());
}

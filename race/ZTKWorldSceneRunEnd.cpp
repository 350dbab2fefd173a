// The race scene's goals and end: level goals and the finish, the stall watch,
// the end of the run, engine power, the pause and the boxes' results, and the
// back key.
#include <string>

#include "CCLabelBMFont.h"
#include "CCSprite.h"
#include "Car.h"
#include "ZTKCore.h"
#include "ZTKMessageBox.h"
#include "ZTKWorldScene.h"

namespace {

// A run past this distance has passed the finish, which pays once a run.
const int kFinishDistance = 6582;

int LevelCoins(int level) {
    return 1500 * level + 1000;
}

const int kDeathFramesBeforeEnd = 120;
const int kStallCheckFrames = 60;
const int kStallChecksToEnd = 3;
// Slower than this (m/s) is standing still: a car at rest on level ground can
// keep a solver's creep of some micrometres a second.
const float kStandingSpeed = 0.05f;

}  // namespace

void ZTKWorldScene::LevelControl() {
    ZTKCore* core = g_ZTKCore;
    const int world = core->GetNumberOfWorld();
    const int distance = core->GetNewDistance();
    if (core->GetBestDistanceForWorld(world) < distance)
        core->SetNewBestDistanceForWorld(world, distance);
    const int stored = core->GetLevelForWorld(world);

    m_levelTarget = core->GetDistanceForNextLevel(1);
    if (distance > kFinishDistance) {
        if (!m_finishPassed) core->AddMoney(kFinishBonusCoins);
        m_finishPassed = true;
        m_levelTarget = kDistanceBeyondLastLevel;
    }

    // The level the run is in: the highest whose start it has passed, or the
    // stored one, whose goal then stays the target.
    int level = 1;
    if (distance > core->GetDistanceForNextLevel(kLastWorldLevel) || stored == kLastWorldLevel) {
        m_levelTarget = kDistanceBeyondLastLevel;
    } else {
        for (int n = kLastWorldLevel; n >= 2; --n) {
            if (distance > core->GetDistanceForNextLevel(n - 1) || stored == n) {
                level = n;
                m_levelTarget = core->GetDistanceForNextLevel(n);
                break;
            }
        }
    }

    if (level > stored) {
        core->SetNewLevelForWorld(world, level);
        const int coins = LevelCoins(level);
        core->AddMoney(coins);
        ShowBalance();
        std::string text = "LEVEL_";
        ZTKCore::AddIntToString(stored, text);
        text += "_COMPLETE";
        m_centreQueue.push_back(text);
        text = "+";
        ZTKCore::AddIntToString(coins, text);
        text += "_COINS";
        m_centreQueue.push_back(text);
        text = "LEVEL_";
        ZTKCore::AddIntToString(level, text);
        text += ":_REACH_";
        ZTKCore::AddIntToString(m_levelTarget, text);
        text += "M";
        m_centreQueue.push_back(text);
        core->PlaySound(ZTKSoundLevel);
    }
    core->SaveMonetsCount();
}

void ZTKWorldScene::GameOverControl() {
    if (m_driverDead) {
        if (++m_framesSinceDeath > kDeathFramesBeforeEnd) {
            m_stallChecks = 0;
            GameOverInit();
        }
        return;
    }
    if (m_frameCount % kStallCheckFrames != 0) return;
    if (m_stallChecks == kStallChecksToEnd) {
        GameOverInit();
        return;
    }
    const bool stalled = !m_powerOn && g_ZTKCore->GetCarPtr()->GetSpeed() < kStandingSpeed;
    const bool atEndWall =
        m_rightLimiter->isVisible() && m_rightLimiter->getPositionX() < g_ZTKCore->GetWidth();
    if (stalled || atEndWall) {
        ++m_stallChecks;
    } else {
        m_stallChecks = 0;
    }
}

ZTK_GAME_OVER_TYPE ZTKWorldScene::GameOverKind() {
    if (m_driverDead) return ZTK_GAME_OVER_DRIVER_DEAD;
    if (m_fuel <= 1) return ZTK_GAME_OVER_OUT_OF_FUEL;
    if (m_finishPassed) return ZTK_GAME_OVER_FINISH;
    return ZTK_GAME_OVER_STALLED;
}

void ZTKWorldScene::GameOverInit() {
    ZTKCore* core = g_ZTKCore;
    core->SaveMonetsCount();
    LevelControl();
    if (core->IsPause()) return;
    core->Pause();
    ZTKMessageBox* box = OpenMessageBox();
    if (!box) {
        // The run's coins and distance are stored already.
        LeaveRun(ZTKSceneGarageCars, false);
        return;
    }
    core->StopMotorNoise();
    box->MessageBoxGameOver(GameOverKind());
    ShowBalance();
}

void ZTKWorldScene::SetPowerFlag(bool on) {
    ZTKCore* core = g_ZTKCore;
    if (!on) core->StopMotorNoise();
    if (on != m_powerOn) {
        core->PlaySound(on ? ZTKSoundMotorStart : ZTKSoundMotorStop);
        core->SaveMonetsCount();
    }
    m_powerOn = on;
}

void ZTKWorldScene::OnClickMenuPause(cocos2d::CCObject*) {
    ZTKCore* core = g_ZTKCore;
    core->SaveMonetsCount();
    if (core->IsPause()) return;
    core->Pause();
    ZTKMessageBox* box = OpenMessageBox();
    if (!box) {
        // No box to resume from: the run goes on.
        core->Resume();
        return;
    }
    core->StopMotorNoise();
    box->MessageBoxPause();
}

void ZTKWorldScene::MessageBoxClose(ZTKMessageBoxResult result) {
    removeChildByTag(ZTKMessageBox::kMessageBoxTag, true);
    m_messageBox = nullptr;
    ZTKCore* core = g_ZTKCore;
    switch (result) {
        case ZTKMessageBoxResultClose:
            LeaveRun(ZTKSceneGarageCars, false);
            break;
        case ZTKMessageBoxResultResume:
            if (core->IsPause()) core->Resume();
            break;
        case ZTKMessageBoxResultExit:
            core->Exit();
            break;
        case ZTKMessageBoxResultRestart:
            // The garage's upgrade screen starts the next run.
            LeaveRun(ZTKSceneGarageUpgrades, true);
            break;
        default:
            break;
    }
}

// Null when the box's picture cannot be loaded; the engine names it.
ZTKMessageBox* ZTKWorldScene::OpenMessageBox() {
    m_messageBox = ZTKMessageBox::create(this);
    if (m_messageBox) addChild(m_messageBox, ZTKMessageBox::kMessageBoxZOrder);
    return m_messageBox;
}

void ZTKWorldScene::LeaveRun(ZTKSceneType garage, bool newWorld) {
    ZTKCore* core = g_ZTKCore;
    core->StopBGMusic();
    core->StopMotorNoise();
    if (newWorld) core->ReInitWorld();
    core->GoToScene(garage);
}

// The platform never delivers the back key.
void ZTKWorldScene::keyBackClicked() {
    g_ZTKCore->SaveMonetsCount();
    g_ZTKCore->GoToScene(ZTKSceneGarageUpgrades);
}

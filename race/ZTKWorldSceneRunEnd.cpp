// The race scene's goals and end: level goals and the finish, the stall watch,
// the end of the run, engine power and the back key.
#include <string>

#include "CCLabelBMFont.h"
#include "CCSprite.h"
#include "Car.h"
#include "ZTKCore.h"
#include "ZTKWorldScene.h"

namespace {

const int kFirstLevelTarget = 345;
const int kLastLevel = 28;
// A run past this distance has passed the finish, which pays once a run.
const int kFinishDistance = 6582;
const int kFinishCoins = 50000;
// The target shown once no level is left to reach.
const int kTargetPastLastGoal = 6584;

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

    m_levelTarget = kFirstLevelTarget;
    if (distance > kFinishDistance) {
        if (!m_finishPassed) core->AddMoney(kFinishCoins);
        m_finishPassed = true;
        m_levelTarget = kTargetPastLastGoal;
    }

    // The level the run is in: the highest whose start it has passed, or the
    // stored one, whose goal then stays the target.
    int level = 1;
    if (distance > core->GetDistanceForNextLevel(kLastLevel) || stored == kLastLevel) {
        m_levelTarget = kTargetPastLastGoal;
    } else {
        for (int n = kLastLevel; n >= 2; --n) {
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

void ZTKWorldScene::GameOverInit() {
    ZTKCore* core = g_ZTKCore;
    core->SaveMonetsCount();
    LevelControl();
    if (core->IsPause()) return;
    core->Pause();
    core->StopMotorNoise();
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

// The platform never delivers the back key.
void ZTKWorldScene::keyBackClicked() {
    g_ZTKCore->SaveMonetsCount();
    g_ZTKCore->GoToScene(ZTKSceneGarageUpgrades);
}

// ZTKCore: the sound effects, the music and the motor noise, and the names of
// every picture and sound file with the rectangles cut from the sheets.

#include <string>

#include "CCFileUtils.h"
#include "CCGeometry.h"
#include "SimpleAudioEngine.h"
#include "ZTKCore.h"
#include "ZTKSettings.h"

using cocos2d::CCRect;
using CocosDenshion::SimpleAudioEngine;

namespace {

// By ZTKSound, from 1.
const char* const kEffectFiles[] = {
    "sound/canister.wav",  "sound/monet.wav",    "sound/motor_start.wav", "sound/motor_stop.wav",
    "sound/monets_1.mp3",  "sound/monets_2.wav", "sound/menu.wav",        "sound/flip.wav",
    "sound/back_flip.mp3", "sound/level.mp3",    "sound/crunch.wav",      "sound/air_times.wav",
};
const char* const kMusicFile = "sound/bg.wav";

// By car, from 1, and layer, from low to high revs.
const char* const kMotorLoops[][3] = {
    {"sound/motor_1_jeep.wav", "sound/motor_2_jeep.wav", "sound/motor_3_jeep.wav"},
    {"sound/motor_1_armored.wav", "sound/motor_2_armored.wav", "sound/motor_3_armored.wav"},
    {"sound/motor_1_safari.wav", "sound/motor_2_safari.wav", "sound/motor_3_safari.wav"},
    {"sound/motor_1_sport.wav", "sound/motor_2_sport.wav", "sound/motor_3_sport.wav"},
};

// Returned by the name lookups below for a car or world that has no entry, so callers always get a
// pointer and never null.
const char* const kNoFile = "";

// Rows follow the car numbers in order from ZTKCarJeep, so ZTKCarArmored with layer 2 reads row 1,
// column 1. Only the car is range-checked: layer must be 1, 2 or 3, as the three
// GetFileNameMotorSound getters pass.
const char* MotorLoop(int car, int layer) {
    if (car < ZTKCarJeep || car > ZTKCarGhostRider) return kNoFile;
    return kMotorLoops[car - ZTKCarJeep][layer - 1];
}

// Picks one of four names by car number; any other number gets kNoFile.
const char* ByCar(int car, const char* car1, const char* car2, const char* car3, const char* car4) {
    switch (car) {
        case ZTKCarJeep:
            return car1;
        case ZTKCarArmored:
            return car2;
        case ZTKCarSafari:
            return car3;
        case ZTKCarGhostRider:
            return car4;
        default:
            return kNoFile;
    }
}

// Only the first world has pictures.
const char* InFirstWorld(int world, const char* name) {
    return world == ZTKWorldGreen ? name : kNoFile;
}

// Outside the first world the rectangle is empty, with zero origin and size.
CCRect InFirstWorld(int world, float x, float y, float w, float h) {
    return world == ZTKWorldGreen ? CCRect(x, y, w, h) : CCRect(0, 0, 0, 0);
}

SimpleAudioEngine* Audio() {
    return SimpleAudioEngine::sharedEngine();
}

std::string FullPath(const char* name) {
    return cocos2d::CCFileUtils::sharedFileUtils()->fullPathForFilename(name);
}

void PreloadEffect(const char* name) {
    Audio()->preloadEffect(FullPath(name).c_str());
}

// Returns the engine's effect id for a looping effect. The m_motorSound fields keep it, with 0
// meaning no loop is playing.
unsigned int StartLoop(const char* name) {
    return Audio()->playEffect(FullPath(name).c_str(), true);
}

// Resets the id to 0 even if no loop was playing, so PlayMotorNoise will start that layer again
// when the revs rise.
void StopLoop(unsigned int& id) {
    if (id != 0) Audio()->stopEffect(id);
    id = 0;
}

}  // namespace

// Sounds, music and motor noise

void ZTKCore::PlaySound(ZTKSound s) {
    if (!m_soundOn) return;
    // The canister sound silences the motor loops before the range check, so this happens even if
    // the id were out of range.
    if (s == ZTKSoundCanister) StopMotorNoise();
    // kEffectFiles is indexed by ZTKSound from 1, hence s - 1.
    if (s < ZTKSoundCanister || s > ZTKSoundAirTimes) return;
    Audio()->playEffect(FullPath(kEffectFiles[s - 1]).c_str(), false);
}

// Three loops stack by revs: above 500 layer 1, above 1800 layer 2, above 3500 layer 3. At 2000
// rpm layers 1 and 2 start if their id is 0, and layer 3 stops. A loop is only started while its
// id is 0, so calling this every frame does not restart it. At exactly 500, 1800 or 3500 that
// layer is neither started nor stopped.
void ZTKCore::PlayMotorNoise(float rpm) {
    if (!m_soundOn) return;
    if (rpm > 3500 && m_motorSound3 == 0) m_motorSound3 = StartLoop(GetFileNameMotorSound3());
    if (rpm > 1800 && m_motorSound2 == 0) m_motorSound2 = StartLoop(GetFileNameMotorSound2());
    if (rpm > 500 && m_motorSound1 == 0) m_motorSound1 = StartLoop(GetFileNameMotorSound1());
    if (rpm < 3500) StopLoop(m_motorSound3);
    if (rpm < 1800) StopLoop(m_motorSound2);
    if (rpm < 500) StopLoop(m_motorSound1);
}

// Not gated on m_soundOn, so loops started before sound was turned off still get stopped.
void ZTKCore::StopMotorNoise() {
    StopLoop(m_motorSound1);
    StopLoop(m_motorSound2);
    StopLoop(m_motorSound3);
}

void ZTKCore::PlayBGMusic() {
    // Skips when music is already playing, so calling this on every scene change does not restart
    // the track.
    if (!m_soundOn || !m_musicOn || Audio()->isBackgroundMusicPlaying()) return;
    Audio()->playBackgroundMusic(FullPath(kMusicFile).c_str(), true);
}

void ZTKCore::StopBGMusic() {
    // The false keeps the music data loaded, so PlayBGMusic can start it again.
    Audio()->stopBackgroundMusic(false);
}

void ZTKCore::StopAllSound() {
    StopMotorNoise();
    Audio()->stopBackgroundMusic(false);
    Audio()->stopAllEffects();
}

// m_soundOn gates PlaySound, PlayMotorNoise and PlayBGMusic. The value is also written to the
// settings, where GetSoundStatus reads it back.
void ZTKCore::SetSoundStatus(bool on) {
    m_soundOn = on;
    if (!on) {
        Audio()->stopAllEffects();
        Audio()->stopBackgroundMusic(false);
    }
    m_settings->SetSoundStatus(on);
}

// Reads the stored setting, not m_soundOn. It starts as true, so true is returned if the settings
// leave the value unchanged.
bool ZTKCore::GetSoundStatus() {
    bool on = true;
    m_settings->GetSoundStatus(on);
    return on;
}

// m_musicOn gates PlayBGMusic, together with m_soundOn.
void ZTKCore::SetMusicStatus(bool on) {
    m_musicOn = on;
    if (!on) Audio()->stopBackgroundMusic(false);
    m_settings->SetMusicStatus(on);
}

bool ZTKCore::GetMusicStatus() {
    bool on = true;
    m_settings->GetMusicStatus(on);
    return on;
}

void ZTKCore::PreloadSound() {
    // The game's fixed loading order: the effects up to the menu click, every
    // car's motor loops, the music, then the stunt and level effects.
    for (int s = ZTKSoundCanister; s < ZTKSoundFlip; ++s) PreloadEffect(kEffectFiles[s - 1]);
    // Preloads the loops of all four cars, not only the current one, so switching cars needs no
    // further loading.
    for (const auto& loops : kMotorLoops) {
        for (const char* loop : loops) PreloadEffect(loop);
    }
    Audio()->preloadBackgroundMusic(FullPath(kMusicFile).c_str());
    for (int s = ZTKSoundFlip; s <= ZTKSoundAirTimes; ++s) PreloadEffect(kEffectFiles[s - 1]);
}

// Asset names

const char* ZTKCore::GetFileNameBG() {
    // Every picture name below goes through InFirstWorld, so any world but ZTKWorldGreen gets
    // kNoFile.
    return InFirstWorld(m_worldNumber, "img/w1_bg.png");
}
const char* ZTKCore::GetFileNameBG2() {
    return InFirstWorld(m_worldNumber, "img/w1_bg2.png");
}
const char* ZTKCore::GetFileNameBG3() {
    return InFirstWorld(m_worldNumber, "img/w1_bg3.png");
}
const char* ZTKCore::GetGroundTextureFileName() {
    return InFirstWorld(m_worldNumber, "img/w1_ground_texture.png");
}
const char* ZTKCore::GetFileNameLeftLimiter() {
    return InFirstWorld(m_worldNumber, "img/w1_limiter_left.png");
}
const char* ZTKCore::GetFileNameRightLimiter() {
    return InFirstWorld(m_worldNumber, "img/w1_limiter_right.png");
}
const char* ZTKCore::GetFileNameClouds() {
    return InFirstWorld(m_worldNumber, "img/w1_clouds.png");
}
const char* ZTKCore::GetFileNameTrees() {
    return InFirstWorld(m_worldNumber, "img/w1_trees.png");
}
const char* ZTKCore::GetFileNameMonets() {
    return InFirstWorld(m_worldNumber, "img/monets.png");
}
// Grass height in pixels: 66 in the first world, 10 elsewhere.
float ZTKCore::GetGrassHeight() {
    return m_worldNumber == ZTKWorldGreen ? 66.0f : 10.0f;
}

// Coin cells are 50 by 50 along the top row of the sheet: 25 at x 0, 50 at x 50, 75 at x 100, 100
// at x 150 and 250 at x 200.
CCRect ZTKCore::GetMonets25Rect() {
    return InFirstWorld(m_worldNumber, 0, 0, 50, 50);
}
CCRect ZTKCore::GetMonets50Rect() {
    return InFirstWorld(m_worldNumber, 50, 0, 50, 50);
}
CCRect ZTKCore::GetMonets75Rect() {
    return InFirstWorld(m_worldNumber, 100, 0, 50, 50);
}
CCRect ZTKCore::GetMonets100Rect() {
    return InFirstWorld(m_worldNumber, 150, 0, 50, 50);
}
CCRect ZTKCore::GetMonets250Rect() {
    return InFirstWorld(m_worldNumber, 200, 0, 50, 50);
}
// The four trees sit side by side on row 0 of the tree sheet, with widths 145, 119, 210 and 180.
CCRect ZTKCore::GetTree1Rect() {
    return InFirstWorld(m_worldNumber, 0, 0, 145, 244);
}
CCRect ZTKCore::GetTree2Rect() {
    return InFirstWorld(m_worldNumber, 146, 0, 119, 207);
}
CCRect ZTKCore::GetTree3Rect() {
    return InFirstWorld(m_worldNumber, 266, 0, 210, 237);
}
CCRect ZTKCore::GetTree4Rect() {
    return InFirstWorld(m_worldNumber, 476, 0, 180, 208);
}
// Clouds share the top band of the clouds sheet. The fog strips lie below them, at y 85 and y 170.
CCRect ZTKCore::GetCloud1Rect() {
    return InFirstWorld(m_worldNumber, 0, 0, 200, 85);
}
CCRect ZTKCore::GetCloud2Rect() {
    return InFirstWorld(m_worldNumber, 200, 0, 155, 73);
}
CCRect ZTKCore::GetCloud3Rect() {
    return InFirstWorld(m_worldNumber, 355, 0, 125, 61);
}
CCRect ZTKCore::GetFog1Rect() {
    return InFirstWorld(m_worldNumber, 0, 85, 480, 85);
}
CCRect ZTKCore::GetFog2Rect() {
    return InFirstWorld(m_worldNumber, 0, 170, 480, 81);
}

const char* ZTKCore::GetFileNameCarBody() {
    return ByCar(m_carNumber, "img/car1_car.png", "img/car2_car.png", "img/car3_car.png",
                 "img/car4_car.png");
}
const char* ZTKCore::GetFileNameWheelFront() {
    return ByCar(m_carNumber, "img/car1_wheel_1.png", "img/car2_wheel_1.png",
                 "img/car3_wheel_1.png", "img/car4_wheel_1.png");
}
// Only the fourth car has a back wheel picture of its own. The others reuse their front wheel.
const char* ZTKCore::GetFileNameWheelBack() {
    return ByCar(m_carNumber, "img/car1_wheel_1.png", "img/car2_wheel_1.png",
                 "img/car3_wheel_1.png", "img/car4_wheel_2.png");
}
// Only ZTKCarGhostRider draws its wheels above the body sprite.
bool ZTKCore::GetIsWheelOverBodyOfCar() {
    return m_carNumber == ZTKCarGhostRider;
}
// The driver pictures are the same for every car.
const char* ZTKCore::GetFileNameManBody() {
    return "img/car1_man_1_body.png";
}
const char* ZTKCore::GetFileNameManHead() {
    return "img/car1_man_1_head.png";
}
const char* ZTKCore::GetFileNameMotorSound1() {
    return MotorLoop(m_carNumber, 1);
}
const char* ZTKCore::GetFileNameMotorSound2() {
    return MotorLoop(m_carNumber, 2);
}
const char* ZTKCore::GetFileNameMotorSound3() {
    return MotorLoop(m_carNumber, 3);
}

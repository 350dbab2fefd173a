/*
 * Exercises ZTKCore's audio through SimpleAudioEngine: motor loops in three layers chosen by
 * engine speed, one-shot effects addressed by ZTKSound, background music, the sound and music
 * switches, and preloading. Live loops are read back from the audio engine's list of live effects
 * and told apart by file name. SoundLog reports which files started since it was made. Each test
 * gets a new hub, and tear-down ends the shared audio engine so that no effect or cache carries
 * into the next test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "CCFileUtils.h"
#include "EngineHarness.h"
#include "SimpleAudioEngine.h"
#include "SoundLog.h"
#include "TempFolder.h"
#include "ZTKCore.h"

using CocosDenshion::SimpleAudioEngine;
using ztk_test::SoundLog;

namespace {

SimpleAudioEngine* Audio() {
    return SimpleAudioEngine::sharedEngine();
}

// Cuts a path after its last slash. With no slash, rfind gives npos, npos + 1 wraps to 0, and the
// whole string comes back.
std::string FileName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// Motor layer (1 to 3) to the id of its playing loop.
std::map<int, unsigned int> MotorLoops() {
    std::map<int, unsigned int> loops;
    for (const auto& effect : Audio()->liveEffects()) {
        const std::string name = FileName(effect.path);
        if (name.rfind("motor_", 0) == 0 && name[6] >= '1' && name[6] <= '3') {
            EXPECT_TRUE(effect.loop) << name;
            loops[name[6] - '0'] = effect.id;
        }
    }
    return loops;
}

// The layers come out in ascending order because a std::map iterates by key.
std::vector<int> Layers(const std::map<int, unsigned int>& loops) {
    std::vector<int> layers;
    for (const auto& [layer, id] : loops) layers.push_back(layer);
    return layers;
}

class ZTKCoreSoundTest : public ztk_test::EngineTest {
  protected:
    void SetUp() override {
        ztk_test::EngineTest::SetUp();
        m_hub.reset(new ZTKCore());
    }
    // The hub is destroyed first, then the shared audio engine is ended, so the next test starts
    // from silence.
    void TearDown() override {
        m_hub.reset();
        SimpleAudioEngine::end();
    }
    std::unique_ptr<ZTKCore> m_hub;
};

// Layer 1 plays above 500 rpm, layer 2 above 1800 and layer 3 above 3500. A speed exactly on a
// step keeps a loop that is already playing but starts none. So 4000 then 3500 keeps three layers,
// while 2000 then 3500 keeps two.
TEST_F(ZTKCoreSoundTest, MotorLayersFollowTheEngineSpeed) {
    struct Step {
        float rpm;
        std::vector<int> layers;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"race entry", {{750, {1}}}},
        {"full speed from silence", {{4000, {1, 2, 3}}}},
        {"slowing down", {{4000, {1, 2, 3}}, {1000, {1}}, {0, {}}}},
        {"exactly 3500 keeps loop 3", {{4000, {1, 2, 3}}, {3500, {1, 2, 3}}}},
        {"exactly 3500 starts nothing", {{2000, {1, 2}}, {3500, {1, 2}}}},
        {"exactly 1800 keeps loop 2", {{2000, {1, 2}}, {1800, {1, 2}}}},
        {"exactly 1800 starts nothing", {{1000, {1}}, {1800, {1}}}},
        {"exactly 500 keeps loop 1", {{750, {1}}, {500, {1}}}},
        {"exactly 500 starts nothing", {{500, {}}}},
        {"just above the steps", {{500.5f, {1}}, {1800.5f, {1, 2}}, {3500.5f, {1, 2, 3}}}},
        {"just below the steps",
         {{4000, {1, 2, 3}}, {3499.5f, {1, 2}}, {1799.5f, {1}}, {499.5f, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from silence. The ids kept from the previous step let the check below
        // catch a loop that stopped and started again instead of playing on.
        m_hub->StopAllSound();
        std::map<int, unsigned int> before;
        for (const Step& step : c.steps) {
            m_hub->PlayMotorNoise(step.rpm);
            const std::map<int, unsigned int> loops = MotorLoops();
            EXPECT_EQ(Layers(loops), step.layers) << step.rpm;
            for (const auto& [layer, id] : loops) {
                if (before.count(layer)) {
                    EXPECT_EQ(id, before[layer]) << "loop " << layer << " restarted";
                }
            }
            before = loops;
        }
    }
}

// The car number picks the files: car 4 plays the sport loops and car 2 the armored ones. A start
// at 4000 rpm begins with layer 3 and works down.
TEST_F(ZTKCoreSoundTest, LoopsStartHighestFirstWithTheCarsFiles) {
    m_hub->SetNumberOfCar(4);
    m_hub->PlayMotorNoise(4000);
    EXPECT_EQ(
        SoundLog::Playing(),
        (std::vector<std::string>{"motor_3_sport.wav", "motor_2_sport.wav", "motor_1_sport.wav"}));
    m_hub->StopMotorNoise();
    EXPECT_TRUE(SoundLog::Playing().empty());
    m_hub->SetNumberOfCar(2);
    m_hub->PlayMotorNoise(1000);
    EXPECT_EQ(SoundLog::Playing(), std::vector<std::string>{"motor_1_armored.wav"});
}

// ZTKSound values 1 to 12 map in order onto the file table. Each must start exactly one
// non-looping effect by its full path, while 0 and 13 start nothing.
TEST_F(ZTKCoreSoundTest, OneShotsPlayTheirFilesOnce) {
    const char* files[] = {"canister.wav",  "monet.wav",    "motor_start.wav", "motor_stop.wav",
                           "monets_1.mp3",  "monets_2.wav", "menu.wav",        "flip.wav",
                           "back_flip.mp3", "level.mp3",    "crunch.wav",      "air_times.wav"};
    for (int s = 1; s <= 12; ++s) {
        SCOPED_TRACE(s);
        const SoundLog sounds;
        m_hub->PlaySound(static_cast<ZTKSound>(s));
        ASSERT_EQ(sounds.Since(), std::vector<std::string>{files[s - 1]});
        EXPECT_EQ(sounds.AllSince(), sounds.Since()) << "no loop";
        EXPECT_EQ(Audio()->startedEffects().back().path.front(), '/') << "a full path";
    }
    const SoundLog sounds;
    m_hub->PlaySound(static_cast<ZTKSound>(0));
    m_hub->PlaySound(static_cast<ZTKSound>(13));
    EXPECT_TRUE(sounds.AllSince().empty());
}

// A looping coin effect is started beside the motor so that it would still be heard if the
// canister sound stopped everything. Only the motor loops may end, and the next PlayMotorNoise
// brings layer 1 back.
TEST_F(ZTKCoreSoundTest, CanisterSoundStopsTheMotorAndNothingElse) {
    m_hub->PlayMotorNoise(4000);
    // A coin's sound, looped to be sure it would still play.
    const std::string coin =
        cocos2d::CCFileUtils::sharedFileUtils()->fullPathForFilename("sound/monet.wav");
    const unsigned int coinId = Audio()->playEffect(coin.c_str(), true);
    const SoundLog sounds;
    m_hub->PlaySound(ZTKSoundCanister);
    EXPECT_EQ(sounds.AllSince(), std::vector<std::string>{"canister.wav"});
    EXPECT_TRUE(MotorLoops().empty());
    EXPECT_TRUE(Audio()->isEffectPlaying(coinId));
    m_hub->PlayMotorNoise(1000);
    EXPECT_EQ(Layers(MotorLoops()), std::vector<int>{1})
        << "the next update starts the loops again";
}

// Turning sound off stops the running effects and the music. While it is off, no call makes a
// sound, PlayBGMusic included, and turning it back on starts nothing by itself.
TEST_F(ZTKCoreSoundTest, SoundSwitchGatesEverything) {
    m_hub->PlayMotorNoise(4000);
    m_hub->PlayBGMusic();
    ASSERT_TRUE(Audio()->isBackgroundMusicPlaying());
    m_hub->SetSoundStatus(false);
    EXPECT_TRUE(SoundLog::Playing().empty());
    EXPECT_FALSE(Audio()->isBackgroundMusicPlaying());
    EXPECT_FALSE(m_hub->GetSoundStatus());

    const SoundLog sounds;
    for (int s = 0; s <= 13; ++s) m_hub->PlaySound(static_cast<ZTKSound>(s));
    m_hub->PlayMotorNoise(4000);
    m_hub->PlayMotorNoise(0);
    m_hub->PlayBGMusic();
    EXPECT_TRUE(sounds.AllSince().empty());
    EXPECT_FALSE(Audio()->isBackgroundMusicPlaying());

    m_hub->SetSoundStatus(true);
    EXPECT_TRUE(sounds.AllSince().empty()) << "switching on starts nothing";
    EXPECT_TRUE(m_hub->GetSoundStatus());
}

// Music plays only while both switches are on, and only after PlayBGMusic. A second call must not
// stop the track. Turning music off stops the track but not the motor loops.
TEST_F(ZTKCoreSoundTest, MusicNeedsBothSwitches) {
    m_hub->SetMusicStatus(false);
    m_hub->PlayBGMusic();
    EXPECT_FALSE(Audio()->isBackgroundMusicPlaying());
    m_hub->SetMusicStatus(true);
    EXPECT_FALSE(Audio()->isBackgroundMusicPlaying()) << "switching on starts nothing";
    EXPECT_TRUE(m_hub->GetMusicStatus());

    m_hub->SetSoundStatus(false);
    m_hub->PlayBGMusic();
    EXPECT_FALSE(Audio()->isBackgroundMusicPlaying());

    m_hub->SetSoundStatus(true);
    m_hub->PlayBGMusic();
    m_hub->PlayBGMusic();
    EXPECT_TRUE(Audio()->isBackgroundMusicPlaying());
    m_hub->PlayMotorNoise(1000);
    m_hub->SetMusicStatus(false);
    EXPECT_FALSE(Audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(Layers(MotorLoops()), std::vector<int>{1}) << "the music switch leaves effects alone";
    EXPECT_FALSE(m_hub->GetMusicStatus());
}

// StopBGMusic ends only the music, while StopAllSound ends effects and music together.
TEST_F(ZTKCoreSoundTest, StopAllSoundAndStopMusic) {
    m_hub->PlayMotorNoise(2000);
    m_hub->PlayBGMusic();
    m_hub->StopBGMusic();
    EXPECT_FALSE(Audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(Layers(MotorLoops()), (std::vector<int>{1, 2})) << "the effects play on";
    m_hub->PlayBGMusic();
    m_hub->StopAllSound();
    EXPECT_TRUE(SoundLog::Playing().empty());
    EXPECT_FALSE(Audio()->isBackgroundMusicPlaying());
}

// Switching sound off and on between the loops must not keep StopMotorNoise from working, so a
// later 750 rpm plays layer 1 alone.
TEST_F(ZTKCoreSoundTest, StopMotorNoiseWorksWithSoundOff) {
    m_hub->PlayMotorNoise(4000);
    m_hub->SetSoundStatus(false);
    m_hub->SetSoundStatus(true);
    m_hub->StopMotorNoise();
    m_hub->PlayMotorNoise(750);
    EXPECT_EQ(Layers(MotorLoops()), std::vector<int>{1});
}

// Copies the game's sounds to a folder of their own, preloads them, then
// deletes the files: whatever still plays was loaded in advance.
TEST_F(ZTKCoreSoundTest, AllTwentyFiveFilesArePreloaded) {
    // Twenty-five is 12 one-shots, 3 motor loops for each of 4 cars, and one music track. Ending
    // the audio engine before the preload drops anything loaded from the earlier resource root, so
    // whatever plays afterwards came from PreloadSound.
    TempFolder resources;
    const std::string staged =
        cocos2d::CCFileUtils::sharedFileUtils()->fullPathForFilename("sound");
    // The single quotes keep each path one shell argument even if it holds spaces.
    ASSERT_EQ(std::system(("cp -r '" + staged + "' '" + resources.Path() + "/'").c_str()), 0);
    cocos2d::CCFileUtils::sharedFileUtils()->setResourceRootPath(resources.Path());
    SimpleAudioEngine::end();

    m_hub->PreloadSound();
    ASSERT_EQ(std::system(("rm -r '" + resources.Path() + "/sound'").c_str()), 0);

    const SoundLog sounds;
    for (int s = 1; s <= 12; ++s) m_hub->PlaySound(static_cast<ZTKSound>(s));
    EXPECT_EQ(sounds.Since().size(), 12u);
    Audio()->stopAllEffects();
    for (int car = 1; car <= 4; ++car) {
        m_hub->SetNumberOfCar(car);
        m_hub->PlayMotorNoise(4000);
        EXPECT_EQ(MotorLoops().size(), 3u) << "car " << car;
        m_hub->StopMotorNoise();
    }
    m_hub->PlayBGMusic();
    EXPECT_TRUE(Audio()->isBackgroundMusicPlaying());
}

// With an empty resource root and nothing preloaded, neither a one-shot nor a motor loop may
// start.
TEST_F(ZTKCoreSoundTest, WithoutPreloadAMissingFileStaysSilent) {
    TempFolder empty;
    cocos2d::CCFileUtils::sharedFileUtils()->setResourceRootPath(empty.Path());
    const SoundLog sounds;
    m_hub->PlaySound(ZTKSoundMenu);
    m_hub->PlayMotorNoise(750);
    EXPECT_TRUE(sounds.AllSince().empty());
}

// A hub built over a fresh engine starts with both switches on.
TEST_F(ZTKCoreSoundTest, FreshSwitchesAreOn) {
    EXPECT_TRUE(m_hub->GetSoundStatus());
    EXPECT_TRUE(m_hub->GetMusicStatus());
}

}  // namespace

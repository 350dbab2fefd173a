/*
 * Checks the SimpleAudioEngine singleton's bookkeeping: effect ids, the lists of live and started
 * effects, pause, resume and stop for effects and music, and the one-line report for a file that
 * won't load. SetUp writes two generated WAV tones into a fresh temporary folder: a 50 ms blip and
 * a long tone that lasts kHangDeadline. TearDown ends the engine and removes the files. Because
 * the mixer runs on the wall clock, tests that need an effect to finish poll for it with WaitUntil
 * instead of sleeping a fixed time.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Deadline.h"
#include "SimpleAudioEngine.h"

using CocosDenshion::SimpleAudioEngine;

namespace {

// Asks for the shared engine on every call, so a call after SimpleAudioEngine::end() gets whatever
// sharedEngine returns at that moment instead of a kept pointer.
SimpleAudioEngine* audio() {
    return SimpleAudioEngine::sharedEngine();
}

// Writes the lowest byte first. For example, 0x1234 with 2 bytes is written as 0x34 and then 0x12.
void putLittleEndian(std::FILE* file, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc((value >> (8 * i)) & 0xff, file);
}

// A 16-bit mono sine tone as a plain PCM WAV file.
void writeToneWav(const std::string& path, int milliseconds) {
    // With integer division, 50 ms gives 22050 * 50 / 1000 = 1102 samples.
    const uint32_t rate = 22050;
    const uint32_t samples = rate * milliseconds / 1000;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // A failed ASSERT here returns only from writeToneWav, not from the test that called it.
    ASSERT_NE(file, nullptr) << path;
    std::fputs("RIFF", file);
    // The RIFF size counts everything after this field. That is 4 bytes for "WAVE", 24 for the fmt
    // chunk with its header and 8 for the data header, which makes 36, plus 2 bytes per sample:
    // 2240 for the blip.
    putLittleEndian(file, 36 + samples * 2, 4);
    std::fputs("WAVEfmt ", file);
    putLittleEndian(file, 16, 4);
    putLittleEndian(file, 1, 2);  // PCM
    putLittleEndian(file, 1, 2);  // mono
    putLittleEndian(file, rate, 4);
    // Byte rate is 22050 samples × 2 bytes = 44100. The next two fields are the block size of 2
    // bytes and 16 bits per sample.
    putLittleEndian(file, rate * 2, 4);
    putLittleEndian(file, 2, 2);
    putLittleEndian(file, 16, 2);
    std::fputs("data", file);
    putLittleEndian(file, samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        // A 440 Hz sine at amplitude 8000. The cast to uint16_t keeps the two's-complement bits,
        // so negative samples are written correctly.
        auto sample = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate));
        putLittleEndian(file, static_cast<uint16_t>(sample), 2);
    }
    std::fclose(file);
}

// Built from the compile-time __FILE__ path: everything up to its last '/', then "fixtures/".
std::string fixtureFolder() {
    std::string source = __FILE__;
    return source.substr(0, source.rfind('/')) + "/fixtures/";
}

class SimpleAudioEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so folder holds the new directory's name
        // afterwards.
        char folder[] = "/tmp/ztk-audio-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        m_blip = m_folder + "/blip.wav";
        m_long = m_folder + "/long.wav";
        writeToneWav(m_blip, 50);
        // The long tone lasts as many milliseconds as kHangDeadline, so it outlasts any wait
        // bounded by that deadline.
        writeToneWav(m_long, static_cast<int>(std::chrono::milliseconds(kHangDeadline).count()));
    }
    void TearDown() override {
        SimpleAudioEngine::end();
        std::remove(m_blip.c_str());
        std::remove(m_long.c_str());
        // Run last, because std::remove deletes a directory only when it is empty.
        std::remove(m_folder.c_str());
    }

    std::string m_folder;
    // The mixer plays on the wall clock, however slow the test: a blip may be
    // over before the test looks; only a hang outlasts the long tone.
    std::string m_blip;
    std::string m_long;
};

TEST_F(SimpleAudioEngineTest, EffectsGetDistinctIdsAndReportTheirFiles) {
    // The one-shot uses the long tone so it is still sounding when the checks run. liveEffects
    // lists entries in start order, each with its id, path and loop flag.
    unsigned int shot = audio()->playEffect(m_long.c_str(), false);
    unsigned int loop = audio()->playEffect(m_blip.c_str(), true);
    ASSERT_NE(shot, 0u);
    ASSERT_NE(loop, 0u);
    EXPECT_NE(shot, loop);

    auto live = audio()->liveEffects();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0].id, shot);
    EXPECT_EQ(live[0].path, m_long);
    EXPECT_FALSE(live[0].loop);
    EXPECT_EQ(live[1].id, loop);
    EXPECT_EQ(live[1].path, m_blip);
    EXPECT_TRUE(live[1].loop);
    EXPECT_TRUE(audio()->isEffectPlaying(shot));
    EXPECT_TRUE(audio()->isEffectPlaying(loop));
}

// Each file must load and play as an effect and as music at the same time, with nothing written to
// stderr.
TEST_F(SimpleAudioEngineTest, WavAndMp3PlayAsEffectsAndAsMusic) {
    for (const std::string& file : {m_long, fixtureFolder() + "tone.mp3"}) {
        SCOPED_TRACE(file);
        testing::internal::CaptureStderr();
        audio()->preloadEffect(file.c_str());
        // Looped: the mp3 is shorter than the music's loading can take.
        unsigned int id = audio()->playEffect(file.c_str(), true);
        audio()->preloadBackgroundMusic(file.c_str());
        audio()->playBackgroundMusic(file.c_str(), true);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(audio()->isEffectPlaying(id));
        EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
        audio()->stopAllEffects();
        audio()->stopBackgroundMusic(true);
    }
}

TEST_F(SimpleAudioEngineTest, LoopingEffectOutlivesItsLengthWhileOneShotEnds) {
    unsigned int loop = audio()->playEffect(m_blip.c_str(), true);
    unsigned int shot = audio()->playEffect(m_blip.c_str(), false);
    // After the one-shot ends, a further 150 ms is three times the blip's length, so the looping
    // effect has wrapped around at least once.
    ASSERT_TRUE(WaitUntil([&] { return !audio()->isEffectPlaying(shot); }));
    SDL_Delay(150);

    EXPECT_TRUE(audio()->isEffectPlaying(loop));
    auto live = audio()->liveEffects();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].id, loop);
    // What sounded is still told after it ended and another took its channel.
    unsigned int next = audio()->playEffect(m_blip.c_str(), false);
    // startedEffects keeps ended effects and lists everything in start order: the loop, then the
    // ended one-shot, then the new one.
    auto started = audio()->startedEffects();
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[0].id, loop);
    EXPECT_TRUE(started[0].loop);
    EXPECT_EQ(started[1].id, shot);
    EXPECT_EQ(started[1].path, m_blip);
    EXPECT_FALSE(started[1].loop);
    EXPECT_EQ(started[2].id, next);
}

TEST_F(SimpleAudioEngineTest, StaleOrUnknownIdNeverStopsAnotherEffect) {
    unsigned int ended = audio()->playEffect(m_blip.c_str(), false);
    ASSERT_TRUE(WaitUntil([&] { return !audio()->isEffectPlaying(ended); }));
    // Most likely on the channel the ended effect left free.
    unsigned int loop = audio()->playEffect(m_blip.c_str(), true);

    // Three ids that name no live effect: one that has ended, 0, and one never handed out. None of
    // them may stop the loop.
    for (unsigned int id : {ended, 0u, loop + 1000}) audio()->stopEffect(id);
    EXPECT_TRUE(audio()->isEffectPlaying(loop));

    audio()->stopEffect(loop);
    EXPECT_FALSE(audio()->isEffectPlaying(loop));
    EXPECT_TRUE(audio()->liveEffects().empty());
}

TEST_F(SimpleAudioEngineTest, StopEffectStopsOnlyItsEffectAndStopAllStopsLoopsToo) {
    unsigned int first = audio()->playEffect(m_blip.c_str(), true);
    unsigned int second = audio()->playEffect(m_blip.c_str(), true);
    unsigned int shot = audio()->playEffect(m_long.c_str(), false);

    // Stopping one of two loops on the same file must leave the other loop and the long one-shot
    // sounding.
    audio()->stopEffect(second);
    EXPECT_TRUE(audio()->isEffectPlaying(first));
    EXPECT_FALSE(audio()->isEffectPlaying(second));
    EXPECT_TRUE(audio()->isEffectPlaying(shot));

    audio()->stopAllEffects();
    EXPECT_TRUE(audio()->liveEffects().empty());
}

TEST_F(SimpleAudioEngineTest, ResumeRestartsOnlyWhatThePausePaused) {
    unsigned int kept = audio()->playEffect(m_blip.c_str(), true);
    unsigned int stopped = audio()->playEffect(m_blip.c_str(), true);
    // While paused, isEffectPlaying reports false, but the effects stay in liveEffects marked
    // paused.
    audio()->pauseAllEffects();
    EXPECT_FALSE(audio()->isEffectPlaying(kept));
    ASSERT_EQ(audio()->liveEffects().size(), 2u);
    EXPECT_TRUE(audio()->liveEffects()[0].paused);

    audio()->stopEffect(stopped);
    // Started after the pause, this one must play, and it is still playing after the resume.
    unsigned int startedWhilePaused = audio()->playEffect(m_blip.c_str(), true);
    audio()->resumeAllEffects();
    EXPECT_TRUE(audio()->isEffectPlaying(kept));
    EXPECT_FALSE(audio()->isEffectPlaying(stopped));
    EXPECT_TRUE(audio()->isEffectPlaying(startedWhilePaused));
    // The two live effects are kept and startedWhilePaused, since stopped was removed.
    EXPECT_EQ(audio()->liveEffects().size(), 2u);

    // Stopped while in the background: nothing comes back on return.
    audio()->pauseAllEffects();
    audio()->stopAllEffects();
    audio()->resumeAllEffects();
    EXPECT_TRUE(audio()->liveEffects().empty());
}

TEST_F(SimpleAudioEngineTest, MusicPlayingTellsTheTruth) {
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    audio()->playBackgroundMusic(m_blip.c_str(), true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    SDL_Delay(150);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    // After stopBackgroundMusic, resume must not bring the music back.
    audio()->stopBackgroundMusic(false);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    audio()->playBackgroundMusic(m_long.c_str(), false);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    // Replaces the long tone with the 50 ms blip without looping, so playing turns false once the
    // blip ends.
    audio()->playBackgroundMusic(m_blip.c_str(), false);
    EXPECT_TRUE(WaitUntil([] { return !audio()->isBackgroundMusicPlaying(); }));
}

TEST_F(SimpleAudioEngineTest, MusicPausedThenStoppedStaysSilentOnResume) {
    // Pause followed by stop must leave nothing for resume to restart, while a later play still
    // works.
    audio()->playBackgroundMusic(m_long.c_str(), true);
    audio()->pauseBackgroundMusic();
    audio()->stopBackgroundMusic(false);
    audio()->resumeBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    audio()->playBackgroundMusic(m_long.c_str(), true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
}

TEST_F(SimpleAudioEngineTest, UnloadableFileGivesIdZeroAndOneLineNamingIt) {
    struct Case {
        const char* name;
        std::function<void(const char*)> use;
    };
    // Each entry uses one entry point of the engine on a path that can't be loaded. Only
    // playEffect returns a value to check, which must be id 0.
    const Case cases[] = {
        {"playEffect", [](const char* p) { EXPECT_EQ(audio()->playEffect(p, true), 0u); }},
        {"preloadEffect", [](const char* p) { audio()->preloadEffect(p); }},
        {"playBackgroundMusic", [](const char* p) { audio()->playBackgroundMusic(p, true); }},
        {"preloadBackgroundMusic", [](const char* p) { audio()->preloadBackgroundMusic(p); }},
    };
    for (const Case& c : cases) {
        // Files of their own: each is named only the first time in the process.
        const std::string folder = m_folder + "/" + c.name + "/";
        ASSERT_TRUE(std::filesystem::create_directory(folder));
        const std::string broken = folder + "broken.wav";
        std::ofstream(broken) << "not a sound";
        // A folder is what an empty resource name resolves to.
        for (const std::string& path : {folder + "missing.wav", broken, folder}) {
            SCOPED_TRACE(std::string(c.name) + " " + path);
            testing::internal::CaptureStderr();
            c.use(path.c_str());
            std::string message = testing::internal::GetCapturedStderr();
            EXPECT_NE(message.find("\"" + path + "\""), std::string::npos) << message;
            // The first newline must be the last character, so the report is one line. On an empty
            // message, find returns npos and size() - 1 wraps to npos as well, so the quoted-path
            // check above is what rules out silence.
            EXPECT_EQ(message.find('\n'), message.size() - 1) << message;

            // Retried every few frames by the motor noise: reported once only.
            testing::internal::CaptureStderr();
            c.use(path.c_str());
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            EXPECT_TRUE(audio()->liveEffects().empty());
            EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
        }
        // Ending the engine between cases keeps one case's state out of the next.
        SimpleAudioEngine::end();
        std::filesystem::remove_all(folder);
    }
}

TEST_F(SimpleAudioEngineTest, WorksAgainAfterEndAndOldIdsStayStale) {
    // Ends an engine that was created but never used, and then one that has played, before
    // checking that the next engine still works.
    SimpleAudioEngine::sharedEngine();
    SimpleAudioEngine::end();
    unsigned int before = audio()->playEffect(m_blip.c_str(), true);
    ASSERT_NE(before, 0u);
    SimpleAudioEngine::end();

    audio()->preloadEffect(m_blip.c_str());
    unsigned int after = audio()->playEffect(m_blip.c_str(), true);
    audio()->playBackgroundMusic(m_long.c_str(), true);
    EXPECT_NE(after, before);
    // The id from before end() is stale, so it must not stop the new effect even if the numbers
    // happen to line up.
    audio()->stopEffect(before);
    EXPECT_TRUE(audio()->isEffectPlaying(after));
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
}

TEST_F(SimpleAudioEngineTest, MotorLoopsMusicAndCoinBurstPlayTogether) {
    audio()->playBackgroundMusic(m_long.c_str(), true);
    for (int layer = 0; layer < 3; ++layer) {
        EXPECT_NE(audio()->playEffect(m_blip.c_str(), true), 0u);
    }
    // More coins than the mixer starts with channels.
    for (int coin = 0; coin < 40; ++coin) {
        // Every effect gets a nonzero id, and liveEffects counts 3 loops + 40 one-shots = 43.
        EXPECT_NE(audio()->playEffect(m_long.c_str(), false), 0u);
    }
    EXPECT_EQ(audio()->liveEffects().size(), 43u);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
}

}  // namespace

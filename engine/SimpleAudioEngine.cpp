/*
 * Plays sound effects and one music track through SDL_mixer. The audio device is opened on the
 * first load and, if that fails, the game stays silent for good. Effects are decoded once per path
 * and kept; paths that failed are remembered and never tried again. Each played effect gets a
 * nonzero id stored in the slot of its channel, so stop, pause and query calls find the channel by
 * id and treat the effect as gone once the mixer stops playing it. A bounded history of started
 * effects and a snapshot of live ones are kept for inspection.
 */
#include "SimpleAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "CCLog.h"

namespace CocosDenshion {

namespace {

// Three motor loops, a music track and bursts of one-shots fit with room to
// spare; more channels are added only when every one is busy.
constexpr int kInitialChannels = 32;
// From 32 channels a full mixer grows to 48, then 64, and so on up to 256.
constexpr int kChannelStep = 16;
constexpr int kMaxChannels = 256;
// Far more than a frame or a test starts, and little memory in a long game.
constexpr size_t kStartedEffectsKept = 256;

SimpleAudioEngine* s_shared = nullptr;
// Survives end(), so ids kept by callers never match a later effect.
unsigned int s_lastEffectId = 0;

// Skips 0 when the counter wraps, since 0 is what a failed play returns and marks a slot with no
// effect.
unsigned int nextEffectId() {
    if (++s_lastEffectId == 0) ++s_lastEffectId;
    return s_lastEffectId;
}

// Opens the file ourselves so a missing one is reported as such, not as a
// decoder error.
template <typename Sound>
Sound* decodeFile(const std::string& path, Sound* (*decode)(SDL_RWops*, int), std::string& reason) {
    // Cleared so an errno left from an earlier call is not reported for this open.
    errno = 0;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        // An errno set by the open names the file problem, such as a missing file; without one,
        // SDL's own message is used.
        reason = errno ? std::strerror(errno) : SDL_GetError();
        return nullptr;
    }
    // Passes 1 as the flag that lets the decoder close the file; decodeChunk ignores it and closes
    // the file itself.
    Sound* sound = decode(file, 1);
    if (!sound) reason = Mix_GetError();
    return sound;
}

// The mixer leaks the file when it cannot read an effect's first bytes (an
// empty file, a folder), so the file is closed here on every outcome.
Mix_Chunk* decodeChunk(SDL_RWops* file, int) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    return chunk;
}

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::sharedEngine() {
    if (!s_shared) s_shared = new SimpleAudioEngine();
    return s_shared;
}

void SimpleAudioEngine::end() {
    delete s_shared;
    s_shared = nullptr;
}

SimpleAudioEngine::~SimpleAudioEngine() {
    // A device that never opened has nothing to free or shut down.
    if (m_device != Device::Open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& effect : m_effects) Mix_FreeChunk(effect.second);
    if (m_music) Mix_FreeMusic(m_music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SimpleAudioEngine::ensureDevice() {
    // Opens at most once: after a failure every later call returns false without trying again.
    if (m_device != Device::Closed) return m_device == Device::Open;
    // Marked failed first, so each early return below leaves it failed.
    m_device = Device::Failed;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        cocos2d::CCLog("no audio device (%s); the game stays silent", SDL_GetError());
        return false;
    }
    // Without the MP3 decoder WAV still plays; MP3 files then report themselves.
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        cocos2d::CCLog("cannot open the audio device (%s); the game stays silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The slot vector is sized by what the mixer actually allocated, so slot indexes match channel
    // numbers.
    m_channels.resize(Mix_AllocateChannels(kInitialChannels));
    // The mixer stamps a pause with the current tick, and a stamp of 0 pauses
    // nothing; the tick count starts with the audio subsystem.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    m_device = Device::Open;
    return true;
}

void SimpleAudioEngine::reportFailure(const std::string& path, const std::string& reason) {
    m_failedFiles.insert(path);
    if (cocos2d::CCLogFirstReport(path)) {
        cocos2d::CCLog("cannot load sound \"%s\": %s", path.c_str(), reason.c_str());
    }
}

Mix_Chunk* SimpleAudioEngine::loadEffect(const std::string& path) {
    if (!ensureDevice() || m_failedFiles.count(path)) return nullptr;
    auto found = m_effects.find(path);
    if (found != m_effects.end()) return found->second;
    std::string reason;
    Mix_Chunk* chunk = decodeFile(path, decodeChunk, reason);
    if (!chunk) {
        reportFailure(path, reason);
        return nullptr;
    }
    m_effects[path] = chunk;
    return chunk;
}

Mix_Music* SimpleAudioEngine::loadMusic(const std::string& path) {
    if (!ensureDevice() || m_failedFiles.count(path)) return nullptr;
    // Only one track is kept: the current path reuses it, and a different path replaces it only
    // once the new one decodes.
    if (m_music && m_musicPath == path) return m_music;
    std::string reason;
    Mix_Music* music = decodeFile(path, Mix_LoadMUS_RW, reason);
    if (!music) {
        reportFailure(path, reason);
        return nullptr;
    }
    // The old track is halted before it is freed, since it may still be playing.
    if (m_music) {
        Mix_HaltMusic();
        Mix_FreeMusic(m_music);
    }
    m_music = music;
    m_musicPath = path;
    return music;
}

void SimpleAudioEngine::preloadEffect(const char* path) {
    // A null path becomes an empty one, which fails to load like any unreadable file.
    loadEffect(path ? path : "");
}

int SimpleAudioEngine::playOnFreeChannel(Mix_Chunk* chunk, bool loop) {
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    int count = static_cast<int>(m_channels.size());
    // Grows only when every channel is busy: with 32 channels all playing it allocates 48 and
    // tries once more; at 256 it stops growing.
    if (channel < 0 && Mix_Playing(-1) >= count && count < kMaxChannels) {
        m_channels.resize(Mix_AllocateChannels(std::min(count + kChannelStep, kMaxChannels)));
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return channel;
}

unsigned int SimpleAudioEngine::playEffect(const char* path, bool loop) {
    std::string file = path ? path : "";
    Mix_Chunk* chunk = loadEffect(file);
    if (!chunk) return 0;
    int channel = playOnFreeChannel(chunk, loop);
    if (channel < 0) {
        cocos2d::CCLog("cannot play sound \"%s\": %s", file.c_str(), Mix_GetError());
        return 0;
    }
    // The slot is overwritten, so the id of an earlier effect on this channel no longer matches.
    Channel& slot = m_channels[channel];
    slot.id = nextEffectId();
    slot.path = file;
    slot.loop = loop;
    slot.pausedByPauseAll = false;
    m_started.push_back({slot.id, file, loop});
    // Keeps the most recent 256 starts, dropping the oldest first.
    if (m_started.size() > kStartedEffectsKept) m_started.pop_front();
    return slot.id;
}

bool SimpleAudioEngine::isLive(int channel) const {
    // A slot whose effect has finished still holds its id, so the mixer is asked too.
    return m_channels[channel].id != 0 && Mix_Playing(channel);
}

int SimpleAudioEngine::channelOf(unsigned int id) const {
    if (id == 0 || m_device != Device::Open) return -1;
    for (int channel = 0; channel < static_cast<int>(m_channels.size()); ++channel) {
        // Ids are not reused, so the first match is the only one; a finished effect gives -1.
        if (m_channels[channel].id == id) return isLive(channel) ? channel : -1;
    }
    return -1;
}

void SimpleAudioEngine::stopEffect(unsigned int id) {
    int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    m_channels[channel].pausedByPauseAll = false;
}

void SimpleAudioEngine::stopAllEffects() {
    if (m_device != Device::Open) return;
    Mix_HaltChannel(-1);
    for (Channel& slot : m_channels) slot.pausedByPauseAll = false;
}

void SimpleAudioEngine::pauseAllEffects() {
    for (int channel = 0; channel < static_cast<int>(m_channels.size()); ++channel) {
        // Channels that are already paused stay unmarked, so resumeAllEffects() leaves them
        // paused.
        if (isLive(channel) && !Mix_Paused(channel)) {
            Mix_Pause(channel);
            m_channels[channel].pausedByPauseAll = true;
        }
    }
}

void SimpleAudioEngine::resumeAllEffects() {
    for (int channel = 0; channel < static_cast<int>(m_channels.size()); ++channel) {
        Channel& slot = m_channels[channel];
        // Only channels paused by pauseAllEffects() resume, and every mark is cleared either way.
        if (slot.pausedByPauseAll && isLive(channel)) Mix_Resume(channel);
        slot.pausedByPauseAll = false;
    }
}

void SimpleAudioEngine::preloadBackgroundMusic(const char* path) {
    loadMusic(path ? path : "");
}

void SimpleAudioEngine::playBackgroundMusic(const char* path, bool loop) {
    std::string file = path ? path : "";
    Mix_Music* music = loadMusic(file);
    if (!music) return;
    // A new play clears the pause mark, so a later resumeBackgroundMusic() does nothing.
    m_musicPausedByPause = false;
    // The mixer's loop count: -1 repeats without end, 1 plays once.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        cocos2d::CCLog("cannot play music \"%s\": %s", file.c_str(), Mix_GetError());
    }
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
    if (m_device != Device::Open) return;
    Mix_HaltMusic();
    m_musicPausedByPause = false;
    if (releaseData && m_music) {
        Mix_FreeMusic(m_music);
        m_music = nullptr;
        m_musicPath.clear();
    }
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    // Stopped or already paused music is left unmarked, so resumeBackgroundMusic() will not resume
    // it.
    if (!isBackgroundMusicPlaying()) return;
    Mix_PauseMusic();
    m_musicPausedByPause = true;
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    if (!m_musicPausedByPause) return;
    m_musicPausedByPause = false;
    Mix_ResumeMusic();
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const {
    // Paused music counts as not playing.
    return m_device == Device::Open && Mix_PlayingMusic() && !Mix_PausedMusic();
}

std::vector<SimpleAudioEngine::EffectState> SimpleAudioEngine::liveEffects() const {
    std::vector<EffectState> effects;
    for (int channel = 0; channel < static_cast<int>(m_channels.size()); ++channel) {
        const Channel& slot = m_channels[channel];
        // Finished effects are left out; paused ones are included and marked as paused.
        if (isLive(channel))
            effects.push_back({slot.id, slot.path, slot.loop, Mix_Paused(channel) != 0});
    }
    // Ids grow with each play, so sorting by id lists effects in the order they were started.
    std::sort(effects.begin(), effects.end(),
              [](const EffectState& a, const EffectState& b) { return a.id < b.id; });
    return effects;
}

std::vector<SimpleAudioEngine::StartedEffect> SimpleAudioEngine::startedEffects() const {
    return {m_started.begin(), m_started.end()};
}

bool SimpleAudioEngine::isEffectPlaying(unsigned int id) const {
    int channel = channelOf(id);
    // A paused effect counts as not playing, although its id still finds the channel.
    return channel >= 0 && !Mix_Paused(channel);
}

}  // namespace CocosDenshion

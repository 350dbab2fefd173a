#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace CocosDenshion {

// Sound effects and one music track on SDL_mixer, WAV or MP3 for both. The
// audio device opens on first use and closes in end(); every call works again
// afterwards. A file that cannot be loaded is named once per process on
// stderr, and is not tried again until end().
class SimpleAudioEngine {
  public:
    static SimpleAudioEngine* sharedEngine();
    // Stops every sound, frees all loaded data and closes the device.
    static void end();

    void preloadEffect(const char* path);
    // 0 when the effect cannot play. Ids are never reused within a process, so
    // an id kept past its effect, or past end(), never stops another effect.
    unsigned int playEffect(const char* path, bool loop = false);
    // Ignores ids that ended, were stopped or were never given.
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void pauseAllEffects();
    // Resumes only what the last pauseAllEffects paused and nothing stopped since.
    void resumeAllEffects();

    void preloadBackgroundMusic(const char* path);
    // Replaces whatever music plays; another file than the loaded one is loaded.
    void playBackgroundMusic(const char* path, bool loop = false);
    // With releaseData false the track stays loaded for the next play.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    // Resumes the music only if pauseBackgroundMusic paused it.
    void resumeBackgroundMusic();
    // False while paused, after a stop and once a track without loop has ended.
    bool isBackgroundMusicPlaying() const;

    // State queries, for tests and diagnostics.
    struct EffectState {
        unsigned int id;
        std::string path;
        bool loop;
        bool paused;
    };
    // Effects started and not yet ended or stopped, paused ones included, oldest first.
    std::vector<EffectState> liveEffects() const;
    struct StartedEffect {
        unsigned int id;
        std::string path;
        bool loop;
    };
    // Effects started since the last end(), ended and stopped ones included,
    // oldest first, of which the newest few hundred are kept: what sounded,
    // however short it was.
    std::vector<StartedEffect> startedEffects() const;
    // True while the effect is audible: started, and not ended, stopped or paused.
    bool isEffectPlaying(unsigned int id) const;

  private:
    struct Channel {
        unsigned int id = 0;
        std::string path;
        bool loop = false;
        bool pausedByPauseAll = false;
    };

    SimpleAudioEngine() = default;
    ~SimpleAudioEngine();
    SimpleAudioEngine(const SimpleAudioEngine&) = delete;
    SimpleAudioEngine& operator=(const SimpleAudioEngine&) = delete;

    bool ensureDevice();
    Mix_Chunk* loadEffect(const std::string& path);
    _Mix_Music* loadMusic(const std::string& path);
    int playOnFreeChannel(Mix_Chunk* chunk, bool loop);
    // A channel is live while the effect it was last given has not ended or been stopped.
    bool isLive(int channel) const;
    // The channel that plays id now, or -1.
    int channelOf(unsigned int id) const;
    void reportFailure(const std::string& path, const std::string& reason);

    enum class Device { Closed, Open, Failed };
    Device m_device = Device::Closed;
    std::map<std::string, Mix_Chunk*> m_effects;
    std::set<std::string> m_failedFiles;
    std::vector<Channel> m_channels;
    std::deque<StartedEffect> m_started;
    std::string m_musicPath;
    _Mix_Music* m_music = nullptr;
    bool m_musicPausedByPause = false;
};

}  // namespace CocosDenshion

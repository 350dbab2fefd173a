#pragma once

#include <string>
#include <vector>

#include "SimpleAudioEngine.h"

namespace ztk_test {

// The effects started since a mark, by file name, oldest first. A sound that
// is over by the time a slow build asks still counts.
class SoundLog {
  public:
    SoundLog() : m_mark(NewestId()) {}
    // The one-shots; the motor loops start again and again in a run.
    std::vector<std::string> Since() const { return Started(false); }
    // Every effect, loops too.
    std::vector<std::string> AllSince() const { return Started(true); }

    // What plays now, oldest first. Only a loop is sure to play on until a
    // test looks; what was played is for Since().
    static std::vector<std::string> Playing() { return Live(true); }
    static std::vector<std::string> Loops() { return Live(false); }

  private:
    static CocosDenshion::SimpleAudioEngine* Audio() {
        return CocosDenshion::SimpleAudioEngine::sharedEngine();
    }
    static std::string FileName(const std::string& path) {
        return path.substr(path.rfind('/') + 1);
    }
    static unsigned int NewestId() {
        const auto started = Audio()->startedEffects();
        return started.empty() ? 0 : started.back().id;
    }
    std::vector<std::string> Started(bool withLoops) const {
        std::vector<std::string> names;
        for (const auto& effect : Audio()->startedEffects()) {
            if (effect.id > m_mark && (withLoops || !effect.loop)) {
                names.push_back(FileName(effect.path));
            }
        }
        return names;
    }
    static std::vector<std::string> Live(bool withOneShots) {
        std::vector<std::string> names;
        for (const auto& effect : Audio()->liveEffects()) {
            if (withOneShots || effect.loop) names.push_back(FileName(effect.path));
        }
        return names;
    }

    unsigned int m_mark;
};

}  // namespace ztk_test

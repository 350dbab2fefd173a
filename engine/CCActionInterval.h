#pragma once

#include <functional>

#include "CCFiniteTimeAction.h"

namespace cocos2d {

// A finite action driven by elapsed time: each step adds dt and shows the
// state at elapsed / duration. Elapsed time is kept in double, and a boundary
// missed by less than a microsecond counts as reached, so fixed 1/60 s steps
// land exactly on the ends of 0.02 s or 0.05 s pieces.
class CCActionInterval : public CCFiniteTimeAction {
  public:
    static constexpr double kTimeEpsilon = 1e-6;

    bool initWithDuration(float duration);

    void startWithTarget(CCNode* target) override;
    void step(float dt) override;
    bool isDone() override;

    double getElapsed() const { return m_elapsed; }

  protected:
    // Runs consecutive pieces up to time `now` (seconds from the start):
    // every piece that `now` has passed is finished on its end value and
    // stopped before the next one starts. `current` and `currentStart` keep
    // the running piece between calls (-1 before the first).
    void runPieces(double now, int count, const std::function<CCFiniteTimeAction*(int)>& piece,
                   int& current, double& currentStart);

    // Start-to-end blend that gives exactly `end` once t reaches 1.
    static float blend(float start, float end, float t) {
        return t >= 1 ? end : start + (end - start) * t;
    }

    double m_elapsed = 0;
};

}  // namespace cocos2d

// Plays the game for a given number of frames through the real loop and the
// real menus, headless: the garage's buttons start a run, random touches work
// the pedals, random taps pause and resume, and a run that ends goes back
// through its box to the garage and into the next one. Every 10,000 frames it
// prints the frames, the runs started, the lines the game wrote to stderr and
// the resident memory. Run by hand, best in the sanitized build:
//   build-sanitize/bench_soak [frames, default 200000] [seed, default 1]
// SIGINT or SIGTERM ends it after the frame under way, with its last figures
// and status 0. The game's stderr goes to the file named at the start, where
// a sanitizer report, a leak report at exit included, lands too.
#include <SDL_events.h>
#include <SDL_quit.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "AppDelegate.h"
#include "CCDirector.h"
#include "CCScene.h"
#include "EngineHarness.h"
#include "GUIBase.h"
#include "StartEngine.h"
#include "ZTKCore.h"
#include "ZTKWorldScene.h"

using cocos2d::CCPoint;
using ztk_test::EngineHarness;

namespace {

const int kReportEvery = 10000;
const int kPedalFinger = 1;

// Where the player touches, in design pixels.
const CCPoint kGarageNext(800, 80);
const CCPoint kPauseButton(900, 560);
const CCPoint kGasPedal(750, 250);
const CCPoint kBrakePedal(250, 250);
const CCPoint kOutsideThePedals(500, 250);
// Buttons of the pause box, then of the end-of-run box; a tap where the open
// box has no button does nothing.
const CCPoint kBoxButtons[] = {{500, 350}, {500, 250}, {500, 150}, {300, 100}, {700, 100}};

template <class Layer>
Layer* Shown() {
    cocos2d::CCScene* scene = cocos2d::CCDirector::sharedDirector()->getRunningScene();
    if (!scene || scene->getChildrenCount() != 1) return nullptr;
    return dynamic_cast<Layer*>(scene->getChildren()->objectAtIndex(0));
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return -1;
}

long LinesIn(const std::string& path) {
    std::ifstream in(path);
    long lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
}

class Player {
  public:
    explicit Player(unsigned seed) : m_random(seed) {}

    // One frame of play: at most one touch, then the frame.
    void PlayFrame() {
        if (ZTKWorldScene* run = Shown<ZTKWorldScene>()) {
            if (run != m_run) {
                m_run = run;
                ++m_runs;
                m_fingerAt = nullptr;
            }
            if (run->m_messageBox) {
                LiftFinger();
                if (Chance(30)) EngineHarness::tap(kBoxButtons[Pick(std::size(kBoxButtons))]);
            } else {
                TouchPedals();
            }
        } else if (Shown<GUIBase>() && Chance(20)) {
            EngineHarness::tap(kGarageNext);
        }
        EngineHarness::stepFrame();
    }

    long Runs() const { return m_runs; }

  private:
    bool Chance(int oneIn) { return Pick(oneIn) == 0; }
    size_t Pick(size_t count) {
        return std::uniform_int_distribution<size_t>(0, count - 1)(m_random);
    }

    void TouchPedals() {
        if (Chance(600)) {
            LiftFinger();
            EngineHarness::tap(kPauseButton);
            return;
        }
        if (!Chance(40)) return;
        static const CCPoint* const places[] = {&kGasPedal, &kGasPedal, &kGasPedal, &kBrakePedal,
                                                &kOutsideThePedals};
        const CCPoint* next = places[Pick(std::size(places))];
        if (!m_fingerAt) {
            EngineHarness::touchBegin(kPedalFinger, *next);
            m_fingerAt = next;
        } else if (Chance(3)) {
            LiftFinger();
        } else {
            EngineHarness::touchMove(kPedalFinger, *next);
            m_fingerAt = next;
        }
    }

    void LiftFinger() {
        if (!m_fingerAt) return;
        EngineHarness::touchEnd(kPedalFinger, *m_fingerAt);
        m_fingerAt = nullptr;
    }

    std::mt19937 m_random;
    ZTKWorldScene* m_run = nullptr;
    const CCPoint* m_fingerAt = nullptr;
    long m_runs = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::atol(argv[1]) : 200000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1;
    StartEngineOrExit();
    // Outside the data folder, which goes at exit: a leak report comes last.
    char errorsPattern[] = "/tmp/ztk-soak-stderr-XXXXXX";
    const int errorsFile = mkstemp(errorsPattern);
    if (errorsFile < 0) return 1;
    close(errorsFile);
    const std::string errors = errorsPattern;
    std::printf("soak: %ld frames, seed %u; the game's stderr goes to %s\n", frames, seed,
                errors.c_str());
    std::fflush(stdout);
    if (!std::freopen(errors.c_str(), "w", stderr)) return 1;

    AppDelegate app;
    if (!app.applicationDidFinishLaunching()) return 1;
    Player player(seed);
    for (long frame = 1; frame <= frames; ++frame) {
        player.PlayFrame();
        // SDL turns SIGINT and SIGTERM into a quit event, which only a pump
        // brings into its queue.
        const bool stopped = SDL_QuitRequested();
        if (stopped) std::printf("soak: stopped by a signal\n");
        if (stopped || frame % kReportEvery == 0 || frame == frames) {
            std::fflush(stderr);
            std::printf("frames %ld  runs %ld  errors %ld  rss %ld kB\n", frame, player.Runs(),
                        LinesIn(errors), ResidentKilobytes());
            std::fflush(stdout);
        }
        if (stopped) break;
    }
    return 0;
}

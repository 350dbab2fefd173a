// Cost of one headless frame drawing 300 sprites (offscreen GL): prints the
// median over many frames. Run by hand: build/bench_SpriteFrame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "EngineHarness.h"
#include "StartEngine.h"
#include "cocos2d.h"

using namespace cocos2d;
using ztk_test::EngineHarness;

namespace {

constexpr int kSprites = 300;

// Sprites spread over the screen, turning every frame so transforms are
// recomputed as in a real scene.
class SpriteField : public CCLayer {
  public:
    void onEnter() override {
        CCLayer::onEnter();
        CCTexture2D* texture = EngineHarness::solidTexture(64, 64, ccc4(200, 120, 40, 200));
        for (int i = 0; i < kSprites; ++i) {
            CCSprite* sprite = CCSprite::createWithTexture(texture);
            sprite->setPosition(
                ccp(static_cast<float>((i * 37) % 1000), static_cast<float>((i * 53) % 600)));
            addChild(sprite, i % 5);
            m_sprites.push_back(sprite);
        }
        scheduleUpdate();
    }
    void update(float dt) override {
        for (CCSprite* sprite : m_sprites) sprite->setRotation(sprite->getRotation() + 90 * dt);
    }

  private:
    std::vector<CCSprite*> m_sprites;
};

void startScene() {
    static bool started = false;
    if (started) return;
    started = true;
    StartEngineOrExit();
    SpriteField* layer = new SpriteField();
    layer->autorelease();
    EngineHarness::showLayer(layer);
}

// One frame including the GPU's work, so the figure is not just queueing.
void drawFrame() {
    EngineHarness::stepFrame();
    glFinish();
}

void BM_SpriteFrame(benchmark::State& state) {
    startScene();
    std::vector<double> frameMs;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        drawFrame();
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count());
    }
    std::nth_element(frameMs.begin(), frameMs.begin() + frameMs.size() / 2, frameMs.end());
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["sprites"] = kSprites;
}

}  // namespace

BENCHMARK(BM_SpriteFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();

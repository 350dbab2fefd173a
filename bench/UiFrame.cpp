// Cost of one headless frame (offscreen GL) of 25 sprites in one batch, 12
// bitmap-font labels and a 100,000-vertex textured triangle list drawn like
// the ground. Argument 1 also re-lays out every label each frame. Run by
// hand: build/bench_UiFrame
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "StartEngine.h"
#include "cocos2d.h"

using namespace cocos2d;
using ztk_test::EngineHarness;

namespace {

constexpr int kBatchedSprites = 25;
constexpr int kLabels = 12;
constexpr int kMeshVertices = 100000;

// Built from this source file's own path, so the font is found beside the source tree wherever the
// program runs from. With no '/' in __FILE__, rfind gives npos, npos + 1 wraps to 0, and the path
// stays relative.
std::string benchFont() {
    std::string here = __FILE__;
    return here.substr(0, here.rfind('/') + 1) + "../tests/engine/fixtures/tiny.fnt";
}

// A position-texture triangle list through client-side arrays, the way the
// ground renderer draws.
class TriangleList : public CCNode {
  public:
    // The texture is retained here and released in the destructor, which ties it to the node's
    // life.
    TriangleList() : m_texture(EngineHarness::solidTexture(64, 64, ccc4(90, 160, 60, 255))) {
        m_texture->retain();
        // Vertices come in threes, each a thin triangle: two base points half a pixel apart at y 0
        // and a top point on a sine. Example: v 0, 1 and 2 give (0, 0), (0.5, 0) and (0.02, about
        // 150).
        for (int v = 0; v < kMeshVertices; ++v) {
            float x = 1000.0f * v / kMeshVertices;
            float top = 150 + 100 * std::sin(x / 80);
            bool high = v % 3 == 2;
            m_positions.push_back(x + (v % 3 == 1 ? 0.5f : 0));
            m_positions.push_back(high ? top : 0);
            m_texCoords.push_back(x / 512);
            m_texCoords.push_back(high ? 1 : 0);
        }
        setShaderProgram(
            CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture));
    }
    ~TriangleList() override { m_texture->release(); }

    // The arrays are read from client memory at each draw call, so all 100,000 vertices are sent
    // every frame. The vectors must not be resized after construction, or these pointers go stale.
    void draw() override {
        ccGLBindTexture2D(m_texture->getName());
        ccGLEnable(m_eGLServerState);
        getShaderProgram()->use();
        getShaderProgram()->setUniformsForBuiltins();
        ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords);
        glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0,
                              m_positions.data());
        glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0,
                              m_texCoords.data());
        glDrawArrays(GL_TRIANGLES, 0, kMeshVertices);
    }

  private:
    CCTexture2D* m_texture;
    std::vector<GLfloat> m_positions;
    std::vector<GLfloat> m_texCoords;
};

class UiScene : public CCLayer {
  public:
    void onEnter() override {
        CCLayer::onEnter();
        TriangleList* ground = new TriangleList();
        ground->autorelease();
        addChild(ground, 0);
        // The 128-by-32 texture holds four 32-pixel frames, picked by i % 4; 29 is the batch's
        // starting capacity, above the 25 sprites.
        CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(
            EngineHarness::solidTexture(128, 32, ccc4(230, 200, 40, 255)), 29);
        for (int i = 0; i < kBatchedSprites; ++i) {
            CCSprite* coin =
                CCSprite::createWithTexture(batch->getTexture(), CCRect(32 * (i % 4), 0, 32, 32));
            coin->setPosition(ccp(40.0f * i + 20, 350 + 10 * (i % 5)));
            batch->addChild(coin, i % 3);
        }
        addChild(batch, 1);
        for (int i = 0; i < kLabels; ++i) {
            CCLabelBMFont* label = CCLabelBMFont::create("ABBAWAW", benchFont().c_str(), 42);
            // A missing font ends the run instead of timing a scene without labels.
            if (!label) {
                std::fprintf(stderr, "bench font missing: %s\n", benchFont().c_str());
                std::exit(1);
            }
            label->setScale(2);
            label->setPosition(ccp(80.0f * i + 60, 500));
            addChild(label, 2);
            m_labels.push_back(label);
        }
    }

    // The two strings differ in text and length, so every call changes what each label lays out;
    // frame 1 gives WAWAB.
    void relabel(int frame) {
        std::string text = frame % 2 ? "WAWAB" : "BAABWW";
        for (CCLabelBMFont* label : m_labels) label->setString(text.c_str());
    }

  private:
    std::vector<CCLabelBMFont*> m_labels;
};

UiScene* scene() {
    // One layer per process, reused by both arguments, so only the first call starts the engine
    // and builds the scene.
    static UiScene* layer = nullptr;
    if (layer) return layer;
    StartEngineOrExit();
    layer = new UiScene();
    EngineHarness::showLayer(layer);
    return layer;
}

void BM_UiFrame(benchmark::State& state) {
    UiScene* layer = scene();
    const bool relabel = state.range(0) != 0;
    int frame = 0;
    for (auto _ : state) {
        if (relabel) layer->relabel(++frame);
        EngineHarness::stepFrame();
        glFinish();  // include the GPU's work, not only the queueing
    }
    state.counters["mesh_vertices"] = kMeshVertices;
}

}  // namespace

BENCHMARK(BM_UiFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();

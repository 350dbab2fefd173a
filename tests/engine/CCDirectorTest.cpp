/*
 * Checks the director's frame loop through one shared journal: the layer, child and action types
 * below append a line whenever they enter, update, step or are deleted, and each test compares the
 * journal with the order it expects. The fixture clears the journal after the base engine setup.
 * Frames advance only through EngineHarness::stepFrame and stepFrames, so each test checks state
 * before and after a step for scene switches, pause, stopped animation, end and pool draining.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineHarness.h"
#include "cocos2d.h"

using namespace cocos2d;
using ztk_test::EngineHarness;

namespace {

// Shared by every journal type and test; cleared in SetUp, and again inside a test when only later
// events should be compared.
std::vector<std::string> g_journal;

class JournalLayer : public CCLayer {
  public:
    explicit JournalLayer(std::string name) : m_name(std::move(name)) {}
    // Logs deletion, so a test can see when the director frees a scene and that the scene's layer
    // goes before its children.
    ~JournalLayer() override { g_journal.push_back(m_name + " deleted"); }
    void onEnter() override {
        CCLayer::onEnter();
        g_journal.push_back(m_name + " enter");
        // Update is scheduled only on enter, so a layer that never enters a running scene logs no
        // "update" lines.
        scheduleUpdate();
    }
    void update(float dt) override {
        g_journal.push_back(m_name + " update");
        m_lastDt = dt;
        ++m_updates;
    }
    // Starts at -1, so a first update with dt 0 can be told apart from no update at all.
    float m_lastDt = -1;
    int m_updates = 0;

  private:
    std::string m_name;
};

class JournalChild : public CCNode {
  public:
    ~JournalChild() override { g_journal.push_back("child deleted"); }
};

class JournalAction : public CCAction {
  public:
    // Never finishing keeps the action stepping, and logging "action", on every frame.
    bool isDone() override { return false; }
    void step(float) override { g_journal.push_back("action"); }
};

class CCDirectorTest : public ztk_test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_journal.clear();
    }
    CCDirector* director() { return CCDirector::sharedDirector(); }
};

TEST_F(CCDirectorTest, FirstSceneShowsOnTheNextFrame) {
    JournalLayer* layer = new JournalLayer("first");
    director()->runWithScene(EngineHarness::sceneWith(layer));
    // runWithScene changes nothing yet: there is no running scene and no journal line until the
    // next frame.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_TRUE(g_journal.empty());
    EngineHarness::stepFrame();
    EXPECT_NE(director()->getRunningScene(), nullptr);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"first enter", "first update"}));
    // The first update after a scene starts gets dt 0; only the following frame gets the harness
    // frame time.
    EXPECT_EQ(layer->m_lastDt, 0) << "nothing has elapsed before the first frame";
    EngineHarness::stepFrame();
    EXPECT_FLOAT_EQ(layer->m_lastDt, EngineHarness::kFrameDt);
}

TEST_F(CCDirectorTest, ReplaceSceneSwitchesNextFrameAndFreesTheOldScene) {
    JournalLayer* first = new JournalLayer("old");
    first->addChild(new JournalChild());
    // The layer keeps its own reference to the child, so dropping the creation reference here
    // leaves the layer as its only owner and lets "child deleted" follow "old deleted".
    first->getChildren()->lastObject()->release();
    director()->runWithScene(EngineHarness::sceneWith(first));
    EngineHarness::stepFrame();
    g_journal.clear();

    director()->replaceScene(EngineHarness::sceneWith(new JournalLayer("new")));
    // Like runWithScene, replaceScene does nothing until the next frame.
    EXPECT_TRUE(g_journal.empty());
    EngineHarness::stepFrame();
    // The old scene is gone before the new one runs its first update.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"old deleted", "child deleted", "new enter",
                                                   "new update"}));
}

TEST_F(CCDirectorTest, EachFrameRunsActionsBeforeUpdates) {
    JournalLayer* layer = new JournalLayer("layer");
    CCAction* action = new JournalAction();
    layer->runAction(action);
    action->release();
    director()->runWithScene(EngineHarness::sceneWith(layer));
    // Enter happens once, in the first frame; within each frame the action steps before the
    // update.
    EngineHarness::stepFrames(2);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"layer enter", "action", "layer update",
                                                   "action", "layer update"}));
}

TEST_F(CCDirectorTest, PauseStopsUpdatesAndActionsWhileFramesAreStillDrawn) {
    JournalLayer* layer = new JournalLayer("layer");
    CCSprite* sprite = CCSprite::createWithTexture(
        EngineHarness::solidTexture(100, 100, ccc4(255, 255, 255, 255)));
    sprite->setPosition(ccp(500, 300));
    layer->addChild(sprite);
    CCAction* action = new JournalAction();
    layer->runAction(action);
    action->release();
    director()->runWithScene(EngineHarness::sceneWith(layer));
    EngineHarness::stepFrame();
    EXPECT_TRUE(
        ztk_test::ColorNear(EngineHarness::pixelAt(ccp(500, 300)), ccc4(255, 255, 255, 255)));

    director()->pause();
    unsigned int drawn = director()->getDrawnFrames();
    int updates = layer->m_updates;
    g_journal.clear();
    // While paused the director runs at 0.25 s a frame, four frames a second; 0.25 is exact in
    // binary, so plain equality holds.
    EXPECT_EQ(director()->getFrameInterval(), 0.25);
    // Changing the colour while paused and then finding red on screen shows that frames are still
    // drawn, while updates and actions stay stopped.
    sprite->setColor(ccc3(255, 0, 0));
    EngineHarness::stepFrames(3);
    EXPECT_EQ(layer->m_updates, updates);
    EXPECT_TRUE(g_journal.empty());
    EXPECT_EQ(director()->getDrawnFrames(), drawn + 3);
    EXPECT_TRUE(ztk_test::ColorNear(EngineHarness::pixelAt(ccp(500, 300)), ccc4(255, 0, 0, 255)));

    director()->resume();
    EXPECT_DOUBLE_EQ(director()->getFrameInterval(), 1.0 / 60);
    EngineHarness::stepFrame();
    EXPECT_EQ(layer->m_updates, updates + 1);
    // The first update after resuming gets dt 0, so the paused time is never handed over as one
    // large step.
    EXPECT_EQ(layer->m_lastDt, 0);
    EngineHarness::stepFrame();
    EXPECT_FLOAT_EQ(layer->m_lastDt, EngineHarness::kFrameDt);
}

TEST_F(CCDirectorTest, StoppedAnimationRunsNoFrame) {
    JournalLayer* layer = new JournalLayer("layer");
    director()->runWithScene(EngineHarness::sceneWith(layer));
    EngineHarness::stepFrame();
    director()->stopAnimation();
    unsigned int drawn = director()->getDrawnFrames();
    EngineHarness::stepFrames(5);
    EXPECT_EQ(director()->getDrawnFrames(), drawn);
    // m_updates stays at 1 from the frame before stopAnimation: stepping a stopped director draws
    // and updates nothing.
    EXPECT_EQ(layer->m_updates, 1);
    director()->startAnimation();
    EngineHarness::stepFrame();
    EXPECT_EQ(layer->m_updates, 2);
    EXPECT_EQ(layer->m_lastDt, 0);
}

TEST_F(CCDirectorTest, StartAnimationKeepsAPausedDirectorPaused) {
    director()->pause();
    director()->stopAnimation();
    director()->startAnimation();
    EXPECT_TRUE(director()->isPaused());
}

TEST_F(CCDirectorTest, EndExitsWithStatusZeroOnTheNextFrame) {
    // The statements run in a child process; the pattern requires stderr to end with "still
    // running", so end() makes the process exit with status 0 during the next frame, before the
    // last print.
    EXPECT_EXIT(
        {
            director()->runWithScene(EngineHarness::sceneWith(new JournalLayer("layer")));
            EngineHarness::stepFrame();
            director()->end();
            std::fprintf(stderr, "still running\n");
            EngineHarness::stepFrame();
            std::fprintf(stderr, "after the frame\n");
        },
        testing::ExitedWithCode(0), "still running\n$");
}

TEST_F(CCDirectorTest, PoolIsDrainedAfterEachFrame) {
    CCNode* kept = CCNode::create();
    kept->retain();
    CCNode* dropped = CCNode::create();
    // create returns the node autoreleased with a count of 1; the frame's drain frees dropped and
    // brings kept back to 1 after its extra retain.
    EXPECT_EQ(dropped->retainCount(), 1u);
    EngineHarness::stepFrame();
    EXPECT_EQ(kept->retainCount(), 1u);
    EXPECT_EQ(CCAutoreleasePool::sharedPool()->count(), 0u);
    kept->release();
}

TEST_F(CCDirectorTest, WinSizeIsTheDesignSize) {
    EXPECT_EQ(director()->getWinSize(), CCSize(1000, 600));
}

}  // namespace

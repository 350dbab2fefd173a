/*
 * Tests core node behaviour: child ordering by z and arrival, bounding boxes under anchor, scale
 * and rotation, clockwise rotation, composed transforms, layer and scene sizes, enter, exit,
 * update and deletion, and how actions start and stop. JournalNode appends its lifecycle events to
 * a vector owned by the test, so order and timing can be compared as one list. CountingAction
 * counts its steps and never finishes, so it keeps being stepped until something stops it.
 * Lifecycle tests start the harness and show a layer, so the nodes are running.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "cocos2d.h"

using namespace cocos2d;
using ztk_test::EngineHarness;

namespace {

// Records its life in a shared journal.
class JournalNode : public CCNode {
  public:
    // The journal is not owned; it must outlive the node, which is why each test declares its
    // journal before any node.
    JournalNode(std::vector<std::string>* journal, std::string name)
        : m_journal(journal), m_name(std::move(name)) {}
    // An entry from the destructor shows exactly when the last reference went.
    ~JournalNode() override { m_journal->push_back(m_name + " deleted"); }
    void onEnter() override {
        CCNode::onEnter();
        m_journal->push_back(m_name + " enter");
    }
    void onExit() override {
        CCNode::onExit();
        m_journal->push_back(m_name + " exit");
    }
    void update(float) override { m_journal->push_back(m_name + " update"); }

  private:
    std::vector<std::string>* m_journal;
    std::string m_name;
};

JournalNode* journalNode(std::vector<std::string>* journal, const std::string& name) {
    JournalNode* node = new JournalNode(journal, name);
    // Autoreleased so that the pool's release balances new; a parent's retain keeps the node alive
    // past the pool.
    node->autorelease();
    return node;
}

// Counts its steps; never done.
class CountingAction : public CCAction {
  public:
    // Never done, so the action stays with its target until it is stopped.
    bool isDone() override { return false; }
    void step(float) override { ++steps; }
    int steps = 0;
};

CountingAction* countingAction() {
    CountingAction* action = new CountingAction();
    action->autorelease();
    return action;
}

std::vector<int> childTags(CCNode* parent) {
    // Sorts first, so the tags come out in sorted order rather than in the order they were added.
    parent->sortAllChildren();
    std::vector<int> tags;
    CCObject* child = nullptr;
    CCARRAY_FOREACH(parent->getChildren(), child) {
        tags.push_back(static_cast<CCNode*>(child)->getTag());
    }
    return tags;
}

TEST(CCNode, ChildrenSortByZThenArrival) {
    CCNode* parent = CCNode::create();
    parent->addChild(CCNode::create(), 2, 1);
    parent->addChild(CCNode::create(), 0, 2);
    parent->addChild(CCNode::create(), 2, 3);
    parent->addChild(CCNode::create(), 0, 4);
    parent->addChild(CCNode::create(), 1, 5);
    // Children are grouped by z, and within one z they keep arrival order: 2 and 4 at z 0, 5 at z
    // 1, then 1 and 3 at z 2.
    EXPECT_EQ(childTags(parent), (std::vector<int>{2, 4, 5, 1, 3}));
    // A reordered child arrives anew among its equals.
    parent->reorderChild(parent->getChildByTag(2), 0);
    EXPECT_EQ(childTags(parent), (std::vector<int>{4, 2, 5, 1, 3}));
}

struct BoxCase {
    const char* name;
    CCSize size;
    CCPoint anchor;
    float scaleX, scaleY, rotation;
    CCRect expected;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class BoundingBox : public testing::TestWithParam<BoxCase> {};

TEST_P(BoundingBox, IsInTheParentsSpace) {
    const BoxCase& c = GetParam();
    CCNode* node = CCNode::create();
    node->setContentSize(c.size);
    node->setAnchorPoint(c.anchor);
    node->setPosition(ccp(100, 50));
    node->setScaleX(c.scaleX);
    node->setScaleY(c.scaleY);
    node->setRotation(c.rotation);
    CCRect box = node->boundingBox();
    EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3) << c.name;
    EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3) << c.name;
    EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3) << c.name;
    EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3) << c.name;
}

// Every case places the node at (100, 50). For example, the centre anchor of a 40 by 20 node moves
// the box to (100 - 20, 50 - 10). "Scaled" makes it 80 by 10 around the same centre, giving (60,
// 45).
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBox,
    testing::Values(BoxCase{"OriginAnchor", {40, 20}, {0, 0}, 1, 1, 0, {100, 50, 40, 20}},
                    BoxCase{"CentreAnchor", {40, 20}, {0.5f, 0.5f}, 1, 1, 0, {80, 40, 40, 20}},
                    BoxCase{"Scaled", {40, 20}, {0.5f, 0.5f}, 2, 0.5f, 0, {60, 45, 80, 10}},
                    BoxCase{"NegativeScale", {40, 20}, {0, 0}, -1, 1, 0, {60, 50, 40, 20}},
                    BoxCase{"QuarterTurn", {40, 20}, {0.5f, 0.5f}, 1, 1, 90, {90, 30, 20, 40}},
                    BoxCase{"TurnAndScale", {40, 20}, {0.5f, 0.5f}, 2, 1, 90, {90, 10, 20, 80}},
                    BoxCase{"EighthTurn",
                            {20, 20},
                            {0.5f, 0.5f},
                            1,
                            1,
                            45,
                            {100 - 10 * std::sqrt(2.0f), 50 - 10 * std::sqrt(2.0f),
                             20 * std::sqrt(2.0f), 20 * std::sqrt(2.0f)}}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST(CCNode, RotationIsClockwise) {
    CCNode* parent = CCNode::create();
    CCNode* child = CCNode::create();
    parent->addChild(child);
    parent->setRotation(90);
    // A point right of the parent's origin ends up below it.
    CCPoint p = child->convertToWorldSpace(ccp(10, 0));
    // Clockwise turning carries (10, 0) to (0, -10).
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -10, 1e-4);
}

TEST(CCNode, ChildTransformsComposeWithTheParents) {
    CCNode* parent = CCNode::create();
    parent->setPosition(ccp(100, 100));
    parent->setScale(2);
    CCNode* child = CCNode::create();
    child->setPosition(ccp(10, 5));
    parent->addChild(child);
    // (1, 1) in the child is (11, 6) in the parent; scaled by 2 and moved by (100, 100), that
    // gives (122, 112). convertToNodeSpace inverts this exactly.
    EXPECT_EQ(child->convertToWorldSpace(ccp(1, 1)), ccp(122, 112));
    EXPECT_EQ(child->convertToNodeSpace(ccp(122, 112)), ccp(1, 1));
}

TEST(CCNode, LayerAndSceneArePlacedByTheirOrigin) {
    ASSERT_TRUE(EngineHarness::start());
    CCLayer* layer = CCLayer::create();
    layer->setPosition(ccp(10, 20));
    // A layer takes the window size, and its box starts at its position rather than being centred
    // on it.
    EXPECT_EQ(layer->getContentSize(), CCSize(1000, 600));
    EXPECT_EQ(layer->boundingBox(), CCRect(10, 20, 1000, 600));
    EXPECT_EQ(CCScene::create()->boundingBox(), CCRect(0, 0, 1000, 600));
}

TEST(CCNode, RemoveChildByTagWithCleanupStopsActionsAndUpdates) {
    ASSERT_TRUE(EngineHarness::start());
    std::vector<std::string> journal;
    CCLayer* layer = CCLayer::create();
    EngineHarness::showLayer(layer);
    JournalNode* node = journalNode(&journal, "box");
    layer->addChild(node, 10000, 999);
    node->scheduleUpdate();
    CountingAction* action = countingAction();
    node->runAction(action);
    // Retained so that its count and steps can be read after the node that ran it is gone.
    action->retain();
    EngineHarness::stepFrame();
    EXPECT_EQ(action->steps, 1);

    layer->removeChildByTag(999, true);
    EXPECT_EQ(layer->getChildByTag(999), nullptr);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"box enter", "box update", "box exit", "box deleted"}));
    EngineHarness::stepFrame();
    EXPECT_EQ(action->steps, 1);
    // Only the test's own retain is left, so neither the node nor the scheduler still holds the
    // action.
    EXPECT_EQ(action->retainCount(), 1u);
    action->release();
}

TEST(CCNode, ChildAddedToARunningParentEntersAtOnce) {
    ASSERT_TRUE(EngineHarness::start());
    std::vector<std::string> journal;
    CCLayer* layer = CCLayer::create();
    JournalNode* early = journalNode(&journal, "early");
    layer->addChild(early);
    // Adding a child to a layer that is not shown calls no onEnter.
    EXPECT_TRUE(journal.empty());
    EngineHarness::showLayer(layer);
    EXPECT_EQ(journal, (std::vector<std::string>{"early enter"}));
    layer->addChild(journalNode(&journal, "late"));
    EXPECT_EQ(journal.back(), "late enter");
    EXPECT_TRUE(layer->isRunning());
}

TEST(CCNode, ActionsStartedBeforeEnteringRunOnceEntered) {
    ASSERT_TRUE(EngineHarness::start());
    // Created with new, so the test's reference keeps the layer alive through the first frame
    // while no scene holds it; autorelease later hands that reference back before it is shown.
    CCLayer* layer = new CCLayer();
    CCNode* node = CCNode::create();
    layer->addChild(node);
    CountingAction* action = countingAction();
    node->runAction(action);
    EngineHarness::stepFrame();
    // The action was queued while the layer was off screen, and it has not been stepped.
    EXPECT_EQ(action->steps, 0);
    layer->autorelease();
    EngineHarness::showLayer(layer);
    EngineHarness::stepFrame();
    EXPECT_EQ(action->steps, 2);
}

// Ways a running node's actions get stopped; a later runAction must run anyway.
struct StopCase {
    const char* name;
    void (*stop)(CCNode*);
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class RunActionAfterStopping : public testing::TestWithParam<StopCase> {};

TEST_P(RunActionAfterStopping, StartsTheNewAction) {
    ASSERT_TRUE(EngineHarness::start());
    CCLayer* layer = CCLayer::create();
    EngineHarness::showLayer(layer);
    CCNode* node = CCNode::create();
    layer->addChild(node);
    CountingAction* old = countingAction();
    // This is also the reason for the check: old still reads 0 steps at the end, so a stopped
    // action is never stepped again.
    old->retain();  // read after the frame, which frees a stopped action
    node->runAction(old);
    GetParam().stop(node);
    // Each way of stopping must leave no running actions before the new one is added.
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    CountingAction* next = countingAction();
    node->runAction(next);
    EngineHarness::stepFrame();
    EXPECT_EQ(next->steps, 1);
    EXPECT_EQ(old->steps, 0);
    old->release();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunActionAfterStopping,
    testing::Values(StopCase{"PauseThenStopAll",
                             [](CCNode* node) {
                                 // Pausing first covers a node that is paused and then stopped:
                                 // the new action must still be stepped once in the next frame.
                                 node->pauseSchedulerAndActions();
                                 node->stopAllActions();
                             }},
                    StopCase{"Cleanup", [](CCNode* node) { node->cleanup(); }}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST(CCNode, NodesDieWithTheirLastReference) {
    std::vector<std::string> journal;
    // Created with new, so the parent holds one reference owned by the test, and no pool can
    // release it.
    CCNode* parent = new CCNode();
    parent->addChild(journalNode(&journal, "child"));
    // Draining the pool leaves the parent's retain as the child's only reference, so nothing is
    // deleted yet.
    CCAutoreleasePool::sharedPool()->clear();
    EXPECT_TRUE(journal.empty());
    parent->release();
    EXPECT_EQ(journal, (std::vector<std::string>{"child deleted"}));
}

}  // namespace

/*
 * Tests that the keypad dispatcher sends back and menu keys only to keypad-enabled layers in the
 * running scene, and that dispatchKeypadMSG returns true only when some delegate got the key. The
 * second test uses its own dispatcher to check that a handler may remove a later delegate in the
 * middle of dispatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineHarness.h"
#include "cocos2d.h"

using namespace cocos2d;
using ztk_test::EngineHarness;

namespace {

class KeyLayer : public CCLayer {
  public:
    explicit KeyLayer(std::vector<std::string>* log) : m_log(log) {}
    void keyBackClicked() override { m_log->push_back("back"); }
    void keyMenuClicked() override { m_log->push_back("menu"); }

  private:
    // Not owned: it points at a vector in the test, which outlives the layer.
    std::vector<std::string>* m_log;
};

bool sendKey(ccKeypadMSGType type) {
    return CCDirector::sharedDirector()->getKeypadDispatcher()->dispatchKeypadMSG(type);
}

}  // namespace

TEST(CCKeypadDispatcher, KeysReachRunningLayersWithTheKeypadOnOnly) {
    ASSERT_TRUE(EngineHarness::start());
    std::vector<std::string> log;
    KeyLayer* layer = new KeyLayer(&log);
    layer->autorelease();
    layer->setKeypadEnabled(true);  // takes effect when it enters
    // The layer has not entered yet, so no delegate takes the key.
    EXPECT_FALSE(sendKey(kTypeBackClicked));
    EngineHarness::showLayer(layer);

    EXPECT_TRUE(sendKey(kTypeBackClicked));
    EXPECT_TRUE(sendKey(kTypeMenuClicked));
    EXPECT_EQ(log, (std::vector<std::string>{"back", "menu"}));

    // While the layer runs, turning the keypad off and on takes effect at once.
    layer->setKeypadEnabled(false);
    EXPECT_FALSE(sendKey(kTypeBackClicked));
    layer->setKeypadEnabled(true);
    EXPECT_TRUE(sendKey(kTypeBackClicked));
    EXPECT_EQ(log.size(), 3u);

    CCLayer* next = new CCLayer();
    next->autorelease();
    EngineHarness::showLayer(next);
    // Once the scene is replaced the old layer no longer gets keys, and no other layer takes them.
    EXPECT_FALSE(sendKey(kTypeBackClicked));
    EXPECT_EQ(log.size(), 3u);
}

TEST(CCKeypadDispatcher, HandlerMayRemoveAnotherDelegate) {
    struct Remover : public CCObject, public CCKeypadDelegate {
        CCKeypadDispatcher* dispatcher = nullptr;
        CCKeypadDelegate* victim = nullptr;
        void keyBackClicked() override { dispatcher->removeDelegate(victim); }
    };
    struct Counter : public CCObject, public CCKeypadDelegate {
        int calls = 0;
        void keyBackClicked() override { ++calls; }
    };
    CCKeypadDispatcher* dispatcher = new CCKeypadDispatcher();
    Remover* remover = new Remover();
    Counter* counter = new Counter();
    remover->dispatcher = dispatcher;
    remover->victim = counter;
    dispatcher->addDelegate(remover);
    dispatcher->addDelegate(counter);
    counter->retain();
    // The remover, added first, removes the counter before the dispatch loop reaches it, so the
    // counter gets no call.
    dispatcher->dispatchKeypadMSG(kTypeBackClicked);
    EXPECT_EQ(counter->calls, 0);
    // A count of 2 after removal shows the dispatcher no longer holds a reference to the counter.
    EXPECT_EQ(counter->retainCount(), 2u);  // ours and the creation reference
    counter->release();
    counter->release();
    remover->release();
    dispatcher->release();
}

/*
 * Checks CCTouchDispatcher on its own and through a running CCLayer. Recorder is a touch delegate
 * that logs each call into a shared vector and can run a hook or report its own destruction. The
 * fixture owns a dispatcher, the touches and the log, wraps touches in a CCSet for one of four
 * phases, and take() hands back and empties the log. The tests cover which delegate a touch
 * reaches, in what order, and what happens when delegates are added or removed during dispatch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "cocos2d.h"

using namespace cocos2d;

namespace {

// Records every call as "<name>:<phase>:<touch ids>".
class Recorder : public CCObject, public CCTouchDelegate {
  public:
    // The log belongs to the fixture; the recorder only appends to it.
    Recorder(std::vector<std::string>* log, const char* name) : m_log(log), m_name(name) {}
    // This lets a test see exactly when the last reference to the delegate is released.
    ~Recorder() override {
        if (destroyed) *destroyed = true;
    }

    bool ccTouchBegan(CCTouch* touch, CCEvent*) override {
        // A touch is logged only when claimed, so a refused touch leaves no began entry for this
        // delegate.
        bool claim = claims(touch);
        if (claim) note("began", touch);
        // The hook runs after the claim is decided, which lets a test add or remove delegates in
        // the middle of dispatch.
        if (onCall) onCall();
        return claim;
    }
    void ccTouchMoved(CCTouch* t, CCEvent*) override { note("moved", t); }
    void ccTouchEnded(CCTouch* t, CCEvent*) override {
        note("ended", t);
        if (onCall) onCall();
    }
    void ccTouchCancelled(CCTouch* t, CCEvent*) override { note("cancelled", t); }
    void ccTouchesBegan(CCSet* s, CCEvent*) override {
        note("began", s);
        if (onCall) onCall();
    }
    void ccTouchesMoved(CCSet* s, CCEvent*) override { note("moved", s); }
    void ccTouchesEnded(CCSet* s, CCEvent*) override { note("ended", s); }
    void ccTouchesCancelled(CCSet* s, CCEvent*) override { note("cancelled", s); }

    std::function<bool(CCTouch*)> claims = [](CCTouch*) { return true; };
    std::function<void()> onCall;
    bool* destroyed = nullptr;

  private:
    void note(const char* phase, CCTouch* touch) {
        m_log->push_back(m_name + ":" + phase + ":" + std::to_string(touch->getID()));
    }
    void note(const char* phase, CCSet* touches) {
        std::string ids;
        // Ids are joined without separators, in the set's iteration order.
        for (CCObject* o : *touches) ids += std::to_string(static_cast<CCTouch*>(o)->getID());
        m_log->push_back(m_name + ":" + phase + ":" + ids);
    }

    std::vector<std::string>* m_log;
    std::string m_name;
};

class TouchDispatcherTest : public ::testing::Test {
  protected:
    ~TouchDispatcherTest() override {
        dispatcher->release();
        for (CCTouch* t : touches) t->release();
    }

    CCTouch* touch(int id, float x) {
        CCTouch* t = new CCTouch();
        // Each touch lies at (x, 0); tests that depend on location use x only.
        t->setTouchInfo(id, CCPoint(x, 0));
        touches.push_back(t);
        return t;
    }

    // Delegates owned by the dispatcher alone once registered.
    Recorder* recorder(const char* name) {
        Recorder* r = new Recorder(&log, name);
        pendingRelease.push_back(r);
        return r;
    }
    // After this, a registered delegate lives only as long as the dispatcher keeps it, so removal
    // can be seen to destroy it.
    void dropOwnReferences() {
        for (Recorder* r : pendingRelease) r->release();
        pendingRelease.clear();
    }

    enum Phase { kBegan, kMoved, kEnded, kCancelled };
    void send(Phase phase, std::vector<CCTouch*> ts) {
        // The event passed is null, and the set is released once the call returns.
        CCSet* set = new CCSet();
        for (CCTouch* t : ts) set->addObject(t);
        switch (phase) {
            case kBegan:
                dispatcher->touchesBegan(set, nullptr);
                break;
            case kMoved:
                dispatcher->touchesMoved(set, nullptr);
                break;
            case kEnded:
                dispatcher->touchesEnded(set, nullptr);
                break;
            case kCancelled:
                dispatcher->touchesCancelled(set, nullptr);
                break;
        }
        set->release();
    }

    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    CCTouchDispatcher* dispatcher = new CCTouchDispatcher();
    std::vector<std::string> log;
    std::vector<CCTouch*> touches;
    std::vector<Recorder*> pendingRelease;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(TouchDispatcherTest, ClaimedTouchesStayWithTheTargetedDelegateAndTheRestGoToStandard) {
    Recorder* menu = recorder("menu");
    menu->claims = [](CCTouch* t) { return t->getLocation().x < 100; };
    Recorder* layer = recorder("layer");
    dispatcher->addStandardDelegate(layer, 0);
    // Targeted delegates are served first. The menu claims touch 1 (x 50 < 100) and swallows it,
    // so only touch 2 reaches the standard layer.
    dispatcher->addTargetedDelegate(menu, kCCMenuHandlerPriority, true);
    dropOwnReferences();
    CCTouch* onMenu = touch(1, 50);
    CCTouch* elsewhere = touch(2, 500);

    send(kBegan, {onMenu, elsewhere});
    EXPECT_EQ(take(), (Log{"menu:began:1", "layer:began:2"}));
    send(kMoved, {onMenu, elsewhere});
    EXPECT_EQ(take(), (Log{"menu:moved:1", "layer:moved:2"}));
    send(kEnded, {onMenu});
    EXPECT_EQ(take(), (Log{"menu:ended:1"}));
    send(kCancelled, {elsewhere});
    EXPECT_EQ(take(), (Log{"layer:cancelled:2"}));
    // The claim ended with the touch: a later move of id 1 is nobody's claim.
    send(kMoved, {onMenu});
    EXPECT_EQ(take(), (Log{"layer:moved:1"}));
}

TEST_F(TouchDispatcherTest, LowerPriorityIsAskedFirstAndOnlySwallowingStopsTheTouch) {
    struct Case {
        bool firstSwallows;
        Log expected;
    };
    // When high swallows, the touch stops there. Otherwise low is asked next and claims as well,
    // and the touch still reaches the standard delegate.
    const Case cases[] = {
        {true, {"high:began:1"}},
        {false, {"high:began:1", "low:began:1", "standard:began:1"}},
    };
    for (const Case& c : cases) {
        dispatcher->removeAllDelegates();
        Recorder* low = recorder("low");
        Recorder* high = recorder("high");
        Recorder* standard = recorder("standard");
        dispatcher->addTargetedDelegate(low, 5, false);
        // Priority -5 ranks before 5, so high is asked first even though it was added second.
        dispatcher->addTargetedDelegate(high, -5, c.firstSwallows);
        dispatcher->addStandardDelegate(standard, 0);
        dropOwnReferences();
        send(kBegan, {touch(1, 0)});
        EXPECT_EQ(take(), c.expected) << "swallows " << c.firstSwallows;
    }
}

TEST_F(TouchDispatcherTest, OfEqualPrioritiesTheLastAddedIsAskedFirst) {
    Recorder* sceneMenu = recorder("scene");
    Recorder* boxMenu = recorder("box");
    dispatcher->addTargetedDelegate(sceneMenu, kCCMenuHandlerPriority, true);
    dispatcher->addTargetedDelegate(boxMenu, kCCMenuHandlerPriority, true);
    dropOwnReferences();
    send(kBegan, {touch(1, 0)});
    // Both swallow at the same priority. box, added last, gets the touch, and scene is never
    // asked.
    EXPECT_EQ(take(), (Log{"box:began:1"}));
}

TEST_F(TouchDispatcherTest, DelegateRemovedDuringDispatchGetsNoMoreCallsAndDiesAfterIt) {
    Recorder* first = recorder("first");
    Recorder* second = recorder("second");
    bool firstDestroyed = false, secondDestroyed = false;
    first->destroyed = &firstDestroyed;
    second->destroyed = &secondDestroyed;
    // Standard delegates also run by priority, first at 0 before second at 1. The hook removes
    // both while first's call is still running. first must not be destroyed yet, second gets no
    // call, and both are destroyed only after dispatch returns.
    first->onCall = [&] {
        dispatcher->removeDelegate(first);
        dispatcher->removeDelegate(second);
        EXPECT_FALSE(firstDestroyed);
    };
    dispatcher->addStandardDelegate(first, 0);
    dispatcher->addStandardDelegate(second, 1);
    dropOwnReferences();

    send(kBegan, {touch(1, 0)});
    EXPECT_EQ(take(), (Log{"first:began:1"}));
    EXPECT_TRUE(firstDestroyed);
    EXPECT_TRUE(secondDestroyed);
}

TEST_F(TouchDispatcherTest, TargetedDelegateMayRemoveItselfWhenItsTouchEnds) {
    Recorder* menu = recorder("menu");
    Recorder* layer = recorder("layer");
    bool menuDestroyed = false;
    menu->destroyed = &menuDestroyed;
    dispatcher->addTargetedDelegate(menu, kCCMenuHandlerPriority, true);
    dispatcher->addStandardDelegate(layer, 0);
    dropOwnReferences();
    CCTouch* t = touch(1, 0);
    send(kBegan, {t});
    // The hook is set only after began, so the removal happens inside ccTouchEnded.
    menu->onCall = [&] { dispatcher->removeDelegate(menu); };
    send(kEnded, {t});
    // The layer gets neither the began nor the ended call, because the claim keeps the touch
    // swallowed until it ends.
    EXPECT_EQ(take(), (Log{"menu:began:1", "menu:ended:1"}));  // still swallowed
    EXPECT_TRUE(menuDestroyed);
    EXPECT_FALSE(dispatcher->hasDelegate(menu));
}

TEST_F(TouchDispatcherTest, DelegateAddedDuringDispatchServesFromTheNextEvent) {
    Recorder* first = recorder("first");
    Recorder* late = recorder("late");
    // late is added at -1 during the first event and does not see that event. On the next event it
    // is asked before first at 0.
    first->onCall = [&] { dispatcher->addStandardDelegate(late, -1); };
    dispatcher->addStandardDelegate(first, 0);
    send(kBegan, {touch(1, 0)});
    EXPECT_EQ(take(), (Log{"first:began:1"}));
    first->onCall = nullptr;
    send(kBegan, {touch(2, 0)});
    EXPECT_EQ(take(), (Log{"late:began:2", "first:began:2"}));
    dropOwnReferences();
}

TEST_F(TouchDispatcherTest, AddingTwiceRegistersOnce) {
    Recorder* layer = recorder("layer");
    dispatcher->addStandardDelegate(layer, 0);
    dispatcher->addStandardDelegate(layer, 0);
    // The repeated standard add and the targeted add create no second registration, so the log
    // shows one entry.
    dispatcher->addTargetedDelegate(layer, 0, true);
    dropOwnReferences();
    send(kBegan, {touch(1, 0)});
    EXPECT_EQ(take(), (Log{"layer:began:1"}));
}

namespace {

class CountingLayer : public CCLayer {
  public:
    void ccTouchesBegan(CCSet* touches, CCEvent*) override { began += touches->count(); }
    unsigned int began = 0;
};

}  // namespace

TEST(CCLayerTouches, EnabledLayerIsAStandardDelegateWhileItRuns) {
    ASSERT_TRUE(ztk_test::EngineHarness::start());
    using ztk_test::EngineHarness;
    CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    CountingLayer* layer = new CountingLayer();
    layer->autorelease();
    layer->setTouchEnabled(true);
    // Enabling touch does not register the layer on its own; it is registered once the layer is
    // shown.
    EXPECT_FALSE(dispatcher->hasDelegate(layer));  // not running yet
    EngineHarness::showLayer(layer);
    EXPECT_TRUE(dispatcher->hasDelegate(layer));
    EngineHarness::tap(ccp(10, 10));
    EXPECT_EQ(layer->began, 1u);

    layer->setTouchEnabled(false);
    EngineHarness::tap(ccp(10, 10));
    EXPECT_EQ(layer->began, 1u);
    layer->setTouchEnabled(true);
    EngineHarness::tap(ccp(10, 10));
    EXPECT_EQ(layer->began, 2u);

    // The test takes its own reference so the layer survives being replaced and its count can be
    // read.
    layer->retain();
    CCLayer* next = new CCLayer();
    next->autorelease();
    EngineHarness::showLayer(next);
    EXPECT_FALSE(dispatcher->hasDelegate(layer));
    // Once the next layer is shown, the old one is unregistered and only the test's reference
    // remains.
    EXPECT_EQ(layer->retainCount(), 1u);  // the dispatcher let go of it
    layer->release();
}

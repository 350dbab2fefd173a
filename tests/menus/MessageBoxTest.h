#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "CCArray.h"
#include "CCFileUtils.h"
#include "CCLabelBMFont.h"
#include "CCMenu.h"
#include "CCMenuItemSprite.h"
#include "HubTest.h"
#include "NodeTree.h"
#include "ZTKMessageBox.h"

namespace box_test {

// A screen that owns its boxes the way the race scene and the garage do: it
// records every result and removes its box.
class RecordingOwner : public cocos2d::CCLayer, public ZTKOwnerMessageBox {
  public:
    void MessageBoxClose(ZTKMessageBoxResult result) override {
        results.push_back(result);
        removeChildByTag(ZTKMessageBox::kMessageBoxTag, true);
    }

    std::vector<int> results;
};

// One of the seven building operations, applied to a fresh box.
using Build = std::function<void(ZTKMessageBox*)>;

using ztk_test::Children;

// The one item of a button's own menu, or null when the node is no menu.
inline cocos2d::CCMenuItemSprite* ButtonOf(cocos2d::CCNode* node) {
    if (!dynamic_cast<cocos2d::CCMenu*>(node) || node->getChildrenCount() != 1) return nullptr;
    return dynamic_cast<cocos2d::CCMenuItemSprite*>(Children(node)[0]);
}

// The engine headless, a fresh hub and an owner screen on display.
class MessageBoxTest : public ztk_test::HubTest {
  protected:
    void SetUp() override {
        ztk_test::HubTest::SetUp();
        FreshHub();
        m_owner = new RecordingOwner();
        m_owner->autorelease();
        ztk_test::EngineHarness::showLayer(m_owner);
    }

    // Creates a box for the owner (or none), adds it to the owner screen as
    // the game's screens do, builds it and draws a frame.
    ZTKMessageBox* Open(const Build& build, ZTKOwnerMessageBox* owner) {
        ZTKMessageBox* box = ZTKMessageBox::create(owner);
        if (!box) return nullptr;
        m_owner->addChild(box, ZTKMessageBox::kMessageBoxZOrder);
        build(box);
        ztk_test::EngineHarness::stepFrame();
        return box;
    }
    ZTKMessageBox* Open(const Build& build) { return Open(build, m_owner); }

    // A hub as at the game's start, with no save file behind it.
    static void FreshHub() {
        delete g_ZTKCore;
        std::remove(
            (cocos2d::CCFileUtils::sharedFileUtils()->getWritablePath() + "data.data").c_str());
        g_ZTKCore = new ZTKCore();
        g_ZTKCore->SetOriginalSizeScene(1000, 600);
    }

    RecordingOwner* m_owner = nullptr;
};

}  // namespace box_test

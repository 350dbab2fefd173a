/*
 * Tests that every box kind's buttons look pressed while held and report their result when
 * released, that a box without owner ignores taps, and that the buttons still work while the
 * director is paused. It also checks that each handler reports only when there is an owner.
 * ReportingButtons pairs a built box's children with the kind table by index, so the table must
 * list them in the box's order. OnScreen gives world points for the harness's taps and pixel
 * reads, and what the owner heard is read from m_owner->results.
 */
#include <algorithm>

#include "BoxKinds.h"

using namespace cocos2d;

namespace {

using box_test::BoxKind;
using box_test::Expected;
using box_test::MessageBoxTest;
using ztk_test::EngineHarness;

// The reporting buttons of a built box, paired with what the table expects
// of them; yes of the exit confirmation ends the game and has a test of its
// own.
std::vector<std::pair<CCMenuItemSprite*, Expected>> ReportingButtons(ZTKMessageBox* box,
                                                                     const BoxKind& kind) {
    std::vector<std::pair<CCMenuItemSprite*, Expected>> buttons;
    const std::vector<CCNode*> children = box_test::Children(box);
    // Stops at the shorter of the two lists, so a box with fewer children than its table gives
    // fewer pairs instead of reading past the end.
    for (size_t i = 0; i < children.size() && i < kind.children.size(); ++i) {
        const Expected& expected = kind.children[i];
        // A table result of 0 leaves the button out, so an index into the returned list counts
        // reporting buttons only, as the count in the first test does.
        if (expected.button && expected.result != 0) {
            buttons.push_back({box_test::ButtonOf(children[i]), expected});
        }
    }
    return buttons;
}

// The offset is added in the parent's coordinates before the conversion, so the node's own
// rotation and scale do not apply to it.
CCPoint OnScreen(CCNode* node, const CCPoint& offset = CCPointZero) {
    return node->getParent()->convertToWorldSpace(node->getPosition() + offset);
}

// Two reads of one place count as the same colour within ColorNear's tolerance of 6.
bool SameColor(const ccColor4B& a, const ccColor4B& b) {
    return ztk_test::ColorNear(a, b, 6);
}

TEST_F(MessageBoxTest, EveryButtonShowsItsPressedPictureWhileHeldAndReportsItsResult) {
    for (const BoxKind& kind : box_test::AllKinds()) {
        // Same filter as ReportingButtons, so b reaches each reporting button once; each press
        // closes the box, so every button gets a freshly opened one.
        const size_t count =
            std::count_if(kind.children.begin(), kind.children.end(),
                          [](const Expected& e) { return e.button && e.result != 0; });
        for (size_t b = 0; b < count; ++b) {
            ZTKMessageBox* box = Open(kind.build);
            const auto [item, expected] = ReportingButtons(box, kind)[b];
            SCOPED_TRACE(testing::Message() << kind.name << ", button at " << expected.position.x
                                            << ", " << expected.position.y);
            ASSERT_NE(nullptr, item);
            // A nonzero normal cell marks a button cut from a sheet with separate normal and
            // pressed cells; zero means one whole picture for every state.
            const bool sheet = expected.normal.size.width > 0;
            // On the button's face, clear of its word.
            const CCPoint face =
                OnScreen(item, CCPoint(sheet ? -0.38f * expected.normal.size.width : 0, 0));
            // Read before the touch so it can be compared with the held state.
            const ccColor4B released = EngineHarness::pixelAt(face);

            EngineHarness::touchBegin(0, OnScreen(item));
            EngineHarness::stepFrame();
            EXPECT_TRUE(item->isSelected());
            // Only a sheet button swaps to its pressed cell, so only there must the pixel change.
            if (sheet) {
                EXPECT_FALSE(item->getNormalImage()->isVisible());
                EXPECT_TRUE(item->getSelectedImage()->isVisible());
                EXPECT_FALSE(SameColor(released, EngineHarness::pixelAt(face)));
            } else {
                EXPECT_TRUE(item->getNormalImage()->isVisible());
                EXPECT_TRUE(SameColor(released, EngineHarness::pixelAt(face)));
            }
            EXPECT_TRUE(m_owner->results.empty()) << "nothing is reported before the release";

            EngineHarness::touchEnd(0, OnScreen(item));
            EngineHarness::stepFrame();
            // Exactly one result, and the box is gone from the owner; clearing the results lets
            // the next button start from empty.
            EXPECT_EQ(std::vector<int>{expected.result}, m_owner->results);
            EXPECT_EQ(nullptr, m_owner->getChildByTag(ZTKMessageBox::kMessageBoxTag));
            m_owner->results.clear();
        }
    }
}

TEST_F(MessageBoxTest, ABoxWithoutOwnerStaysOpenAndItsButtonsDoNothing) {
    for (const BoxKind& kind : box_test::AllKinds()) {
        SCOPED_TRACE(kind.name);
        ZTKMessageBox* box = Open(kind.build, nullptr);
        // Kept to show that tapping neither adds nor removes children.
        const unsigned int children = box->getChildrenCount();
        for (const auto& [item, expected] : ReportingButtons(box, kind)) {
            EngineHarness::tap(OnScreen(item));
            EngineHarness::stepFrame();
        }
        EXPECT_EQ(box, m_owner->getChildByTag(ZTKMessageBox::kMessageBoxTag));
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(children, box->getChildrenCount());
        EXPECT_TRUE(m_owner->results.empty());
        // No button closes an ownerless box, so it is removed by hand before the next kind.
        m_owner->removeChild(box, true);
    }
}

// The race scene pauses the director before it opens its boxes.
TEST_F(MessageBoxTest, TheButtonsWorkWhileTheDirectorIsPaused) {
    CCDirector::sharedDirector()->pause();
    ZTKMessageBox* box = Open([](ZTKMessageBox* b) { b->MessageBoxPause(); });
    // The pause box's child at index 1 is taken as its resume button.
    CCMenuItemSprite* resume = box_test::ButtonOf(box_test::Children(box)[1]);
    EngineHarness::tap(OnScreen(resume));
    EngineHarness::stepFrame();
    EXPECT_EQ(std::vector<int>{ZTKMessageBoxResultResume}, m_owner->results);
    // Reporting resume leaves the director paused.
    EXPECT_TRUE(CCDirector::sharedDirector()->isPaused());
}

// Exit has no button; the handler is there for an owner that wants it.
TEST_F(MessageBoxTest, EachReportingHandlerSendsItsResultOnlyWhenThereIsAnOwner) {
    // Each handler paired with the result it must send; close and main menu both send 1.
    const struct {
        void (ZTKMessageBox::*handler)(CCObject*);
        int result;
    } handlers[] = {
        {&ZTKMessageBox::MessageBoxOnClose, 1},      {&ZTKMessageBox::MessageBoxOnMainMenu, 1},
        {&ZTKMessageBox::MessageBoxOnBuyApprove, 3}, {&ZTKMessageBox::MessageBoxOnResume, 4},
        {&ZTKMessageBox::MessageBoxOnExit, 5},       {&ZTKMessageBox::MessageBoxOnRestart, 6},
    };
    // One box reports to m_owner, the other has no owner to report to.
    ZTKMessageBox* owned = ZTKMessageBox::create(m_owner);
    ZTKMessageBox* orphan = ZTKMessageBox::create(nullptr);
    for (const auto& h : handlers) {
        m_owner->results.clear();
        (orphan->*h.handler)(nullptr);
        EXPECT_TRUE(m_owner->results.empty());
        (owned->*h.handler)(orphan);
        EXPECT_EQ(std::vector<int>{h.result}, m_owner->results);
    }
}

}  // namespace

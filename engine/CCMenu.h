#pragma once

#include <vector>

#include "CCLayer.h"

namespace cocos2d {

class CCMenuItem;

// A layer of menu items that takes its touches before the standard
// delegates and keeps them (targeted, swallowing, kCCMenuHandlerPriority).
// It claims a touch that begins on an enabled, visible item while it and all
// its ancestors are visible and it is enabled; the item under the touch shows
// as selected and is activated when the touch ends on it. Placed by its
// origin, which is (0, 0) when made; items are placed in its coordinates.
class CCMenu : public CCLayer {
  public:
    // The list ends with NULL.
    static CCMenu* create(CCMenuItem* item, ...);
    static CCMenu* createWithItems(const std::vector<CCMenuItem*>& items);
    bool initWithItems(const std::vector<CCMenuItem*>& items);

    void setEnabled(bool enabled) { m_bEnabled = enabled; }
    bool isEnabled() const { return m_bEnabled; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    void onExit() override;

  private:
    // The topmost enabled, visible item under the touch, or null.
    CCMenuItem* itemForTouch(CCTouch* touch);
    void dropSelection();

    bool m_bEnabled = true;
    bool m_tracking = false;
    CCMenuItem* m_selectedItem = nullptr;
};

}  // namespace cocos2d

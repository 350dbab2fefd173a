#pragma once

#include "CCNode.h"

namespace cocos2d {

// A touchable node of a menu: the menu selects it while a touch is on it and
// activates it when the touch ends there. Placed by its centre.
class CCMenuItem : public CCNode {
  public:
    bool initWithTarget(CCObject* target, SEL_MenuHandler selector);

    // Calls the callback with this item as sender, unless disabled. The
    // target is not retained: it is the layer or box that owns the menu.
    virtual void activate();
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }
    void setTarget(CCObject* target, SEL_MenuHandler selector);

    // Hit test in the item's own space, so rotation and scale are respected.
    bool containsWorldPoint(const CCPoint& point);

  protected:
    CCObject* m_target = nullptr;
    SEL_MenuHandler m_selector = nullptr;
    bool m_selected = false;
    bool m_enabled = true;
};

}  // namespace cocos2d

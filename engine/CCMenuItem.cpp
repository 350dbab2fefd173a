/*
 * Stores a menu item's enabled and selected state and its callback, and hit-tests touch points
 * against the item's content rectangle in its own space.
 */
#include "CCMenuItem.h"

namespace cocos2d {

bool CCMenuItem::initWithTarget(CCObject* target, SEL_MenuHandler selector) {
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setTarget(target, selector);
    m_enabled = true;
    m_selected = false;
    return true;
}

void CCMenuItem::setTarget(CCObject* target, SEL_MenuHandler selector) {
    m_target = target;
    m_selector = selector;
}

void CCMenuItem::activate() {
    // Calls nothing while disabled or missing a target or a selector.
    if (m_enabled && m_target && m_selector) (m_target->*m_selector)(this);
}

bool CCMenuItem::containsWorldPoint(const CCPoint& point) {
    // The content rectangle runs from (0, 0) to the content size, edges included, so a zero size
    // still matches its one corner point.
    CCPoint local = convertToNodeSpace(point);
    CCSize size = getContentSize();
    return CCRect(0, 0, size.width, size.height).containsPoint(local);
}

}  // namespace cocos2d

/*
 * Gathers menu items into a touch-swallowing layer and runs the select-and-activate cycle of a
 * single touch. A touch that begins on an item starts tracking, moves shift the selection between
 * items, and the end activates whichever item is still selected; a cancel or the menu leaving the
 * scene drops the selection without activating anything. m_tracking and m_selectedItem carry that
 * state between the callbacks.
 */
#include "CCMenu.h"

#include <cstdarg>

#include "CCArray.h"
#include "CCDirector.h"
#include "CCMenuItem.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"

namespace cocos2d {

CCMenu* CCMenu::create(CCMenuItem* item, ...) {
    std::vector<CCMenuItem*> items;
    va_list args;
    va_start(args, item);
    // Collection stops at the first null, so the variadic list must end with NULL.
    for (CCMenuItem* next = item; next; next = va_arg(args, CCMenuItem*)) items.push_back(next);
    va_end(args);
    return createWithItems(items);
}

CCMenu* CCMenu::createWithItems(const std::vector<CCMenuItem*>& items) {
    return ccCreateAutoreleased<CCMenu>(
        [&items](CCMenu* menu) { return menu->initWithItems(items); });
}

bool CCMenu::initWithItems(const std::vector<CCMenuItem*>& items) {
    if (!CCLayer::init()) return false;
    // The menu is not running yet, so this only sets the flag; registration happens when it enters
    // the scene.
    setTouchEnabled(true);
    m_bEnabled = true;
    for (CCMenuItem* item : items) addChild(item);
    return true;
}

void CCMenu::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(
        this, kCCMenuHandlerPriority, true);
}

CCMenuItem* CCMenu::itemForTouch(CCTouch* touch) {
    CCPoint location = touch->getLocation();
    CCArray* children = getChildren();
    // Walks the children from the end, so of overlapping items the one last in the child list
    // wins.
    for (unsigned int i = children->count(); i-- > 0;) {
        CCMenuItem* item = dynamic_cast<CCMenuItem*>(children->objectAtIndex(i));
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(location)) {
            return item;
        }
    }
    return nullptr;
}

bool CCMenu::ccTouchBegan(CCTouch* touch, CCEvent*) {
    // While one touch is tracked, any further touch is refused.
    if (m_tracking || !m_bVisible || !m_bEnabled) return false;
    // A hidden ancestor hides the menu on screen, so touches are refused then too.
    for (CCNode* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (!ancestor->isVisible()) return false;
    }
    m_selectedItem = itemForTouch(touch);
    if (!m_selectedItem) return false;
    m_tracking = true;
    m_selectedItem->selected();
    return true;
}

void CCMenu::ccTouchMoved(CCTouch* touch, CCEvent*) {
    if (!m_tracking) return;
    CCMenuItem* item = itemForTouch(touch);
    // Moving off every item leaves the selection null, and ending the touch there activates
    // nothing.
    if (item == m_selectedItem) return;
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = item;
    if (m_selectedItem) m_selectedItem->selected();
}

void CCMenu::ccTouchEnded(CCTouch*, CCEvent*) {
    CCMenuItem* item = m_selectedItem;
    // Disabling the menu during the touch stops the activation but still unselects the item.
    bool activate = m_tracking && m_bEnabled;
    m_selectedItem = nullptr;
    // State is cleared before the callback so a callback that reenters the menu finds it idle.
    m_tracking = false;
    if (!item) return;
    // The callback may remove this menu and the item from the scene.
    item->retain();
    item->unselected();
    if (activate) item->activate();
    item->release();
}

void CCMenu::ccTouchCancelled(CCTouch*, CCEvent*) {
    dropSelection();
}

void CCMenu::onExit() {
    // A touch in progress when the menu leaves the scene is dropped without activating its item.
    dropSelection();
    CCLayer::onExit();
}

void CCMenu::dropSelection() {
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = nullptr;
    m_tracking = false;
}

}  // namespace cocos2d

/*
 * Keeps one element per target, holding that target's retained actions and a paused flag, and
 * steps them each frame from update. Removing an action only empties its slot and releases it.
 * sweep later compacts the slot lists and deletes elements left without actions. While update
 * runs, the m_updating flag defers that sweep, so the indices and element pointers update is
 * walking stay valid; update itself sweeps once at the end.
 */
#include "CCActionManager.h"

#include <algorithm>

#include "CCAction.h"
#include "CCNode.h"

namespace cocos2d {

CCActionManager::CCActionManager() : m_updating(false) {}

CCActionManager::~CCActionManager() {
    removeAllActions();
}

// Linear scan by pointer; at most one element exists per target because addAction reuses the one
// it finds.
CCActionManager::Element* CCActionManager::find(CCObject* target) {
    for (Element* element : m_elements) {
        if (element->target == target) return element;
    }
    return nullptr;
}

void CCActionManager::addAction(CCAction* action, CCNode* target, bool paused) {
    if (!action || !target) return;
    Element* element = find(target);
    if (!element) {
        element = new Element{target, {}, paused};
        m_elements.push_back(element);
    } else if (!paused) {
        element->paused = false;
    }
    action->retain();
    element->actions.push_back(action);
    // An action added during update is counted by numberOfRunningActionsInTarget at once, but the
    // loop bounds in update keep it from being stepped before the next frame.
    action->startWithTarget(target);
}

// Slots are emptied, not erased, so that indices stay valid while stepping.
void CCActionManager::removeSlot(Element* element, size_t index) {
    CCAction* action = element->actions[index];
    if (!action) return;
    element->actions[index] = nullptr;
    action->release();
}

void CCActionManager::sweep() {
    for (Element* element : m_elements) {
        auto& actions = element->actions;
        // Drops the slots emptied by removeSlot and keeps the remaining actions in their order.
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    }
    auto empty = [](Element* element) {
        if (!element->actions.empty()) return false;
        // remove_if applies the predicate exactly once per element, so each emptied element is
        // deleted once before its pointer is dropped.
        delete element;
        return true;
    };
    m_elements.erase(std::remove_if(m_elements.begin(), m_elements.end(), empty), m_elements.end());
}

void CCActionManager::removeAllActions() {
    for (Element* element : m_elements) {
        for (size_t i = 0; i < element->actions.size(); ++i) removeSlot(element, i);
    }
    // During update the sweep waits for the end of update, since erasing now would shift the
    // indices it is walking.
    if (!m_updating) sweep();
}

void CCActionManager::removeAllActionsFromTarget(CCObject* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) removeSlot(element, i);
    if (!m_updating) sweep();
}

unsigned int CCActionManager::numberOfRunningActionsInTarget(CCObject* target) {
    Element* element = find(target);
    if (!element) return 0;
    return static_cast<unsigned int>(
        std::count_if(element->actions.begin(), element->actions.end(),
                      [](CCAction* action) { return action != nullptr; }));
}

void CCActionManager::pauseTarget(CCObject* target) {
    if (Element* element = find(target)) element->paused = true;
}

void CCActionManager::resumeTarget(CCObject* target) {
    if (Element* element = find(target)) element->paused = false;
}

void CCActionManager::update(float dt) {
    m_updating = true;
    // Elements and actions added while stepping start with the next frame.
    size_t elementCount = m_elements.size();
    for (size_t e = 0; e < elementCount; ++e) {
        Element* element = m_elements[e];
        size_t actionCount = element->actions.size();
        // The paused flag is re-read before each action, so pausing the target from inside a step
        // skips its remaining actions this frame.
        for (size_t i = 0; i < actionCount && !element->paused; ++i) {
            CCAction* action = element->actions[i];
            if (!action) continue;
            // The extra reference keeps the action alive even if its own step removes it from the
            // manager.
            action->retain();
            action->step(dt);
            // A slot that no longer holds this action was emptied during the step; that action is
            // then neither stopped nor removed a second time.
            if (element->actions[i] == action && action->isDone()) {
                action->stop();
                removeSlot(element, i);
            }
            action->release();
        }
    }
    m_updating = false;
    sweep();
}

}  // namespace cocos2d

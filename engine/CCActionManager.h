#pragma once

#include <cstddef>
#include <vector>

#include "CCObject.h"

namespace cocos2d {

class CCAction;
class CCNode;

// Steps every running action once a frame (the director calls update before
// the scheduled updates, and not while paused). Retains the actions, not the
// targets: a node removes its actions when it dies. Safe against actions and
// targets added or removed while stepping.
class CCActionManager : public CCObject {
  public:
    CCActionManager();
    ~CCActionManager() override;

    // Starts the action on target. paused=false also resumes a paused target.
    void addAction(CCAction* action, CCNode* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(CCObject* target);
    unsigned int numberOfRunningActionsInTarget(CCObject* target);

    void pauseTarget(CCObject* target);
    void resumeTarget(CCObject* target);

    void update(float dt) override;

  private:
    struct Element {
        CCObject* target;
        std::vector<CCAction*> actions;
        bool paused;
    };
    Element* find(CCObject* target);
    void removeSlot(Element* element, size_t index);
    void sweep();

    std::vector<Element*> m_elements;
    bool m_updating;
};

}  // namespace cocos2d

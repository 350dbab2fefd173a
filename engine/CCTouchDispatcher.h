#pragma once

#include <vector>

#include "CCObject.h"
#include "CCTouchDelegateProtocol.h"
#include "EGLTouchDelegate.h"

namespace cocos2d {

class CCTouch;

// Priority of menus: below zero, so they are asked before the game's layers.
enum { kCCMenuHandlerPriority = -128 };

// Hands the GL view's touches to delegates. First the targeted ones, one
// touch at a time, by priority (lower first; of equal ones the last added
// first); a swallowing delegate that claims a touch keeps it from everyone
// after it. The standard delegates then get the touches left over, as one
// set. Delegates are retained while registered; adding and removing during a
// dispatch take effect when it ends, and a delegate removed meanwhile gets
// no further calls. It runs whether or not the director is paused.
class CCTouchDispatcher : public CCObject, public EGLTouchDelegate {
  public:
    ~CCTouchDispatcher() override;

    void addStandardDelegate(CCTouchDelegate* delegate, int priority);
    void addTargetedDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(CCTouchDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(CCTouchDelegate* delegate) const;

    void touchesBegan(CCSet* touches, CCEvent* event) override;
    void touchesMoved(CCSet* touches, CCEvent* event) override;
    void touchesEnded(CCSet* touches, CCEvent* event) override;
    void touchesCancelled(CCSet* touches, CCEvent* event) override;

  private:
    enum Phase { kBegan, kMoved, kEnded, kCancelled };

    struct Handler {
        CCTouchDelegate* delegate;
        int priority;
        bool swallows;
        bool removed;
        std::vector<CCTouch*> claimed;  // retained
    };

    void dispatch(CCSet* touches, CCEvent* event, Phase phase);
    bool offerToTargeted(Handler& handler, CCTouch* touch, CCEvent* event, Phase phase);
    void addHandler(const Handler& handler, bool targeted);
    void add(std::vector<Handler>& list, const Handler& handler);
    void applyPending();
    static void releaseHandler(Handler& handler);

    std::vector<Handler> m_targeted;
    std::vector<Handler> m_standard;
    struct Pending {
        Handler handler;
        bool targeted;
    };
    std::vector<Pending> m_pending;
    int m_dispatchDepth = 0;
};

}  // namespace cocos2d

#pragma once

#include "CCKeypadDelegate.h"
#include "CCNode.h"
#include "CCTouchDelegateProtocol.h"

namespace cocos2d {

class CCSet;
class CCEvent;
class CCTouch;

// A full-screen node (design size, placed by its origin) that can take touches
// and keys. Usable straight from its constructor; init() is optional.
class CCLayer : public CCNode, public CCTouchDelegate, public CCKeypadDelegate {
  public:
    CCLayer();
    ~CCLayer() override;
    CREATE_FUNC(CCLayer)
    bool init() override;

    void onEnter() override;
    void onExit() override;

    // While running, enabling registers with the touch dispatcher at once.
    virtual void setTouchEnabled(bool enabled);
    virtual bool isTouchEnabled() const { return m_bTouchEnabled; }
    virtual void setKeypadEnabled(bool enabled);
    virtual bool isKeypadEnabled() const { return m_bKeypadEnabled; }

    // Registration hook; the touch dispatcher decides how the layer is served.
    virtual void registerWithTouchDispatcher();

    // Single-touch (targeted) callbacks.
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    // Multi-touch (standard) callbacks.
    void ccTouchesBegan(CCSet* touches, CCEvent* event) override;
    void ccTouchesMoved(CCSet* touches, CCEvent* event) override;
    void ccTouchesEnded(CCSet* touches, CCEvent* event) override;
    void ccTouchesCancelled(CCSet* touches, CCEvent* event) override;

    // Keys; this platform never delivers the back key.
    void keyBackClicked() override {}
    void keyMenuClicked() override {}

  protected:
    bool m_bTouchEnabled;
    bool m_bKeypadEnabled;
};

}  // namespace cocos2d

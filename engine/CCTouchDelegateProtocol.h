#pragma once

namespace cocos2d {

class CCTouch;
class CCSet;
class CCEvent;

// Both kinds of touch delegate; a class overrides the half it registers for.
// Targeted delegates see one touch at a time and claim it by returning true
// from ccTouchBegan; standard delegates get the unclaimed touches as a set.
class CCTouchDelegate {
  public:
    virtual ~CCTouchDelegate() {}

    virtual bool ccTouchBegan(CCTouch*, CCEvent*) { return false; }
    virtual void ccTouchMoved(CCTouch*, CCEvent*) {}
    virtual void ccTouchEnded(CCTouch*, CCEvent*) {}
    virtual void ccTouchCancelled(CCTouch*, CCEvent*) {}

    virtual void ccTouchesBegan(CCSet*, CCEvent*) {}
    virtual void ccTouchesMoved(CCSet*, CCEvent*) {}
    virtual void ccTouchesEnded(CCSet*, CCEvent*) {}
    virtual void ccTouchesCancelled(CCSet*, CCEvent*) {}
};

class CCTargetedTouchDelegate : public CCTouchDelegate {};
class CCStandardTouchDelegate : public CCTouchDelegate {};

}  // namespace cocos2d

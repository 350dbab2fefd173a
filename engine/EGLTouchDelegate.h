#pragma once

namespace cocos2d {

class CCSet;
class CCEvent;

// Receives the touches of each phase from the GL view, already in design
// coordinates. The touch dispatcher implements it.
class EGLTouchDelegate {
  public:
    virtual ~EGLTouchDelegate() {}
    virtual void touchesBegan(CCSet* touches, CCEvent* event) = 0;
    virtual void touchesMoved(CCSet* touches, CCEvent* event) = 0;
    virtual void touchesEnded(CCSet* touches, CCEvent* event) = 0;
    virtual void touchesCancelled(CCSet* touches, CCEvent* event) = 0;
};

}  // namespace cocos2d

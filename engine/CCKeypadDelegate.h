#pragma once

namespace cocos2d {

// Receives the platform's back and menu keys. This platform delivers neither;
// the calls exist for code that reacts to them.
class CCKeypadDelegate {
  public:
    virtual ~CCKeypadDelegate() {}
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

}  // namespace cocos2d

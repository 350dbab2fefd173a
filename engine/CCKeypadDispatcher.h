#pragma once

#include <vector>

#include "CCKeypadDelegate.h"
#include "CCObject.h"

namespace cocos2d {

enum ccKeypadMSGType { kTypeBackClicked = 1, kTypeMenuClicked };

// Hands a key to every registered delegate in order of registration.
// Delegates are retained while registered; one removed during a dispatch gets
// no further call.
class CCKeypadDispatcher : public CCObject {
  public:
    ~CCKeypadDispatcher() override;

    void addDelegate(CCKeypadDelegate* delegate);
    void removeDelegate(CCKeypadDelegate* delegate);
    bool hasDelegate(CCKeypadDelegate* delegate) const;

    // False when no delegate was there to take the key.
    bool dispatchKeypadMSG(ccKeypadMSGType type);

  private:
    std::vector<CCKeypadDelegate*> m_delegates;
};

}  // namespace cocos2d

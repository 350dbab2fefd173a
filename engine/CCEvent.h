#pragma once

#include "CCObject.h"

namespace cocos2d {

// Passed along with touch sets; carries nothing.
class CCEvent : public CCObject {};

}  // namespace cocos2d

/*
 * Defines the shared white, black and premultiplied-alpha blend constants.
 */
#include "ccTypes.h"

namespace cocos2d {

const ccColor3B ccWHITE = {255, 255, 255};
const ccColor3B ccBLACK = {0, 0, 0};
const ccBlendFunc kCCBlendFuncPremultiplied = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};

}  // namespace cocos2d

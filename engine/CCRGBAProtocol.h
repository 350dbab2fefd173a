#pragma once

#include "ccTypes.h"

namespace cocos2d {

// Colour and opacity of a node. The "displayed" values are what is drawn: the
// node's own, since neither passes down to children (a translucent parent
// leaves its children opaque).
class CCRGBAProtocol {
  public:
    virtual ~CCRGBAProtocol() {}
    virtual void setColor(const ccColor3B& color) = 0;
    virtual const ccColor3B& getColor() = 0;
    virtual const ccColor3B& getDisplayedColor() = 0;
    virtual GLubyte getOpacity() = 0;
    virtual GLubyte getDisplayedOpacity() = 0;
    virtual void setOpacity(GLubyte opacity) = 0;
};

}  // namespace cocos2d

#pragma once

#include "CCNode.h"
#include "CCRGBAProtocol.h"

namespace cocos2d {

// A node with colour and opacity (white and 255 when new).
class CCNodeRGBA : public CCNode, public CCRGBAProtocol {
  public:
    CCNodeRGBA();

    void setColor(const ccColor3B& color) override;
    const ccColor3B& getColor() override { return m_color; }
    const ccColor3B& getDisplayedColor() override { return m_color; }
    GLubyte getOpacity() override { return m_opacity; }
    GLubyte getDisplayedOpacity() override { return m_opacity; }
    void setOpacity(GLubyte opacity) override;

  protected:
    // Hook for subclasses that bake colour into vertices.
    virtual void displayedColorOrOpacityChanged() {}

    GLubyte m_opacity;
    ccColor3B m_color;
};

}  // namespace cocos2d

#pragma once

#include "CCNode.h"
#include "CCRGBAProtocol.h"

namespace cocos2d {

// A node with colour and opacity (white and 255 when new).
class CCNodeRGBA : public CCNode, public CCRGBAProtocol {
  public:
    CCNodeRGBA();

    void setColor(const ccColor3B& color) override;
    const ccColor3B& getColor() override { return m_realColor; }
    const ccColor3B& getDisplayedColor() override { return m_displayedColor; }
    GLubyte getOpacity() override { return m_realOpacity; }
    GLubyte getDisplayedOpacity() override { return m_displayedOpacity; }
    void setOpacity(GLubyte opacity) override;
    void setOpacityModifyRGB(bool) override {}
    bool isOpacityModifyRGB() override { return false; }
    bool isCascadeColorEnabled() override { return m_cascadeColorEnabled; }
    void setCascadeColorEnabled(bool enabled) override { m_cascadeColorEnabled = enabled; }
    void updateDisplayedColor(const ccColor3B& parentColor) override;
    bool isCascadeOpacityEnabled() override { return m_cascadeOpacityEnabled; }
    void setCascadeOpacityEnabled(bool enabled) override { m_cascadeOpacityEnabled = enabled; }
    void updateDisplayedOpacity(GLubyte parentOpacity) override;

  protected:
    // Hook for subclasses that bake colour into vertices.
    virtual void displayedColorOrOpacityChanged() {}
    GLubyte parentDisplayedOpacity();
    ccColor3B parentDisplayedColor();

    GLubyte m_displayedOpacity;
    GLubyte m_realOpacity;
    ccColor3B m_displayedColor;
    ccColor3B m_realColor;
    bool m_cascadeColorEnabled;
    bool m_cascadeOpacityEnabled;
};

}  // namespace cocos2d

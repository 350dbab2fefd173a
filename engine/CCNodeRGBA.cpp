#include "CCNodeRGBA.h"

#include "CCArray.h"

namespace cocos2d {

CCNodeRGBA::CCNodeRGBA()
    : m_displayedOpacity(255),
      m_realOpacity(255),
      m_displayedColor(ccWHITE),
      m_realColor(ccWHITE),
      m_cascadeColorEnabled(false),
      m_cascadeOpacityEnabled(false) {}

GLubyte CCNodeRGBA::parentDisplayedOpacity() {
    CCRGBAProtocol* parent = dynamic_cast<CCRGBAProtocol*>(m_pParent);
    return parent && parent->isCascadeOpacityEnabled() ? parent->getDisplayedOpacity() : 255;
}

ccColor3B CCNodeRGBA::parentDisplayedColor() {
    CCRGBAProtocol* parent = dynamic_cast<CCRGBAProtocol*>(m_pParent);
    return parent && parent->isCascadeColorEnabled() ? parent->getDisplayedColor() : ccWHITE;
}

void CCNodeRGBA::setOpacity(GLubyte opacity) {
    m_realOpacity = opacity;
    updateDisplayedOpacity(parentDisplayedOpacity());
}

void CCNodeRGBA::updateDisplayedOpacity(GLubyte parentOpacity) {
    m_displayedOpacity = static_cast<GLubyte>(m_realOpacity * parentOpacity / 255);
    displayedColorOrOpacityChanged();
    if (!m_cascadeOpacityEnabled || !m_pChildren) return;
    for (CCObject* child : *m_pChildren) {
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(child)) {
            rgba->updateDisplayedOpacity(m_displayedOpacity);
        }
    }
}

void CCNodeRGBA::setColor(const ccColor3B& color) {
    m_realColor = color;
    updateDisplayedColor(parentDisplayedColor());
}

void CCNodeRGBA::updateDisplayedColor(const ccColor3B& parentColor) {
    m_displayedColor.r = static_cast<GLubyte>(m_realColor.r * parentColor.r / 255);
    m_displayedColor.g = static_cast<GLubyte>(m_realColor.g * parentColor.g / 255);
    m_displayedColor.b = static_cast<GLubyte>(m_realColor.b * parentColor.b / 255);
    displayedColorOrOpacityChanged();
    if (!m_cascadeColorEnabled || !m_pChildren) return;
    for (CCObject* child : *m_pChildren) {
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(child)) {
            rgba->updateDisplayedColor(m_displayedColor);
        }
    }
}

}  // namespace cocos2d

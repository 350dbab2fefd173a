/*
 * Each setter stores its value and then calls the hook, so subclasses see the new value there.
 */
#include "CCNodeRGBA.h"

namespace cocos2d {

CCNodeRGBA::CCNodeRGBA() : m_opacity(255), m_color(ccWHITE) {}

void CCNodeRGBA::setOpacity(GLubyte opacity) {
    m_opacity = opacity;
    displayedColorOrOpacityChanged();
}

void CCNodeRGBA::setColor(const ccColor3B& color) {
    m_color = color;
    displayedColorOrOpacityChanged();
}

}  // namespace cocos2d

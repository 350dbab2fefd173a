/*
 * Wraps a label node as a menu item: the item takes the label's size, grows by a fifth while
 * selected, and greys the label while disabled. The item's scale before selection and the label's
 * colour while enabled are stored so both can be restored. Colour handling applies only when the
 * label implements CCRGBAProtocol.
 */
#include "CCMenuItemLabel.h"

#include "CCRGBAProtocol.h"

namespace cocos2d {

namespace {

const float kSelectedZoom = 1.2f;
const ccColor3B kDisabledColor = {126, 126, 126};

}  // namespace

CCMenuItemLabel* CCMenuItemLabel::create(CCNode* label, CCObject* target,
                                         SEL_MenuHandler selector) {
    return ccCreateAutoreleased<CCMenuItemLabel>(
        [=](CCMenuItemLabel* item) { return item->initWithLabel(label, target, selector); });
}

bool CCMenuItemLabel::initWithLabel(CCNode* label, CCObject* target, SEL_MenuHandler selector) {
    if (!label) return false;
    initWithTarget(target, selector);
    setLabel(label);
    return true;
}

void CCMenuItemLabel::setLabel(CCNode* label) {
    // Setting the current label again is a no-op; passing null removes the current label.
    if (label == m_label) return;
    if (label) {
        addChild(label);
        // Anchored and placed at the item's origin, so the label exactly covers the item's content
        // rectangle.
        label->setAnchorPoint(CCPoint(0, 0));
        label->setPosition(CCPoint(0, 0));
        setContentSize(label->getContentSize());
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(label)) {
            m_enabledColor = rgba->getColor();
        }
    }
    // The new label is added before the old one is removed.
    if (m_label) removeChild(m_label, true);
    m_label = label;
}

void CCMenuItemLabel::selected() {
    if (!m_enabled) return;
    // The resting scale is captured only on the first selection, so a second call keeps 1.2 rather
    // than growing to 1.44.
    if (!m_selected) m_restScale = getScale();
    CCMenuItem::selected();
    setScale(m_restScale * kSelectedZoom);
}

void CCMenuItemLabel::unselected() {
    // Does nothing unless selected, so the scale is never reset to a resting value that was never
    // captured.
    if (!m_selected) return;
    CCMenuItem::unselected();
    setScale(m_restScale);
}

void CCMenuItemLabel::setEnabled(bool enabled) {
    if (enabled != m_enabled) {
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(m_label)) {
            // The colour is saved on disabling, so a colour changed while enabled is the one
            // restored.
            if (!enabled) m_enabledColor = rgba->getColor();
            rgba->setColor(enabled ? m_enabledColor : kDisabledColor);
        }
    }
    CCMenuItem::setEnabled(enabled);
}

}  // namespace cocos2d

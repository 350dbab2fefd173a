/*
 * Keeps up to three pictures as children and shows at most one of them. Every setter goes through
 * replaceImage, which adds the new picture, drops the old one unless another slot still holds it,
 * and then recomputes visibility. The state overrides recompute it after the base class updates
 * its flags.
 */
#include "CCMenuItemSprite.h"

#include <initializer_list>

namespace cocos2d {

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normal, CCNode* selected, CCObject* target,
                                           SEL_MenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normal, CCNode* selected, CCNode* disabled,
                                           CCObject* target, SEL_MenuHandler selector) {
    // A false init, as for a null normal picture, makes the helper delete the item and return
    // null.
    return ccCreateAutoreleased<CCMenuItemSprite>([=](CCMenuItemSprite* item) {
        return item->initWithNormalSprite(normal, selected, disabled, target, selector);
    });
}

bool CCMenuItemSprite::initWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled,
                                            CCObject* target, SEL_MenuHandler selector) {
    if (!normal) return false;
    initWithTarget(target, selector);
    // Set first, since the next two setters compare against m_normal.
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    setContentSize(normal->getContentSize());
    return true;
}

void CCMenuItemSprite::replaceImage(CCNode*& slot, CCNode* image) {
    // Re-setting the same picture, or putting null into an empty slot, does nothing.
    if (image == slot) return;
    CCNode* old = slot;
    slot = image;
    if (image && image->getParent() != this) {
        addChild(image);
        image->setAnchorPoint(CCPoint(0, 0));
    }
    // One picture may serve two states (say selected and disabled).
    if (old && old != m_normal && old != m_selectedImage && old != m_disabled) {
        // Checked after slot is reassigned, so old survives only while another slot still holds
        // it.
        removeChild(old, true);
    }
    updateImagesVisibility();
}

void CCMenuItemSprite::setNormalImage(CCNode* image) {
    replaceImage(m_normal, image);
}

void CCMenuItemSprite::setSelectedImage(CCNode* image) {
    // The normal picture given here clears the slot, so that state falls back to normal.
    replaceImage(m_selectedImage, image == m_normal ? nullptr : image);
}

void CCMenuItemSprite::setDisabledImage(CCNode* image) {
    replaceImage(m_disabled, image == m_normal ? nullptr : image);
}

void CCMenuItemSprite::selected() {
    CCMenuItem::selected();
    updateImagesVisibility();
}

void CCMenuItemSprite::unselected() {
    CCMenuItem::unselected();
    updateImagesVisibility();
}

void CCMenuItemSprite::setEnabled(bool enabled) {
    CCMenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void CCMenuItemSprite::updateImagesVisibility() {
    CCNode* shown = m_normal;
    // Disabled outranks selected: a disabled item still flagged selected shows its disabled
    // picture, or the normal one, but never the selected one.
    if (!m_enabled && m_disabled) {
        shown = m_disabled;
    } else if (m_enabled && m_selected && m_selectedImage) {
        shown = m_selectedImage;
    }
    for (CCNode* image : {m_normal, m_selectedImage, m_disabled}) {
        // All are hidden first and one is then shown, so a picture shared by two slots still ends
        // visible.
        if (image) image->setVisible(false);
    }
    if (shown) shown->setVisible(true);
}

}  // namespace cocos2d

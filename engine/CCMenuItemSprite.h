#pragma once

#include "CCMenuItem.h"

namespace cocos2d {

// A menu item shown by pictures for its normal, selected and disabled
// states; a missing state shows the normal picture. A selected or disabled
// picture that is the normal one itself is ignored. The pictures are its
// children, placed by their lower left corner at the item's origin; the
// item's touch size is that of the first normal picture and stays.
class CCMenuItemSprite : public CCMenuItem {
  public:
    static CCMenuItemSprite* create(CCNode* normal, CCNode* selected, CCObject* target,
                                    SEL_MenuHandler selector);
    static CCMenuItemSprite* create(CCNode* normal, CCNode* selected, CCNode* disabled,
                                    CCObject* target, SEL_MenuHandler selector);
    bool initWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                              SEL_MenuHandler selector);

    CCNode* getNormalImage() const { return m_normal; }
    CCNode* getSelectedImage() const { return m_selectedImage; }
    CCNode* getDisabledImage() const { return m_disabled; }
    void setNormalImage(CCNode* image);
    void setSelectedImage(CCNode* image);
    void setDisabledImage(CCNode* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  private:
    void replaceImage(CCNode*& slot, CCNode* image);
    void updateImagesVisibility();

    CCNode* m_normal = nullptr;
    CCNode* m_selectedImage = nullptr;
    CCNode* m_disabled = nullptr;
};

}  // namespace cocos2d

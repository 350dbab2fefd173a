#pragma once

#include "CCMenuItem.h"
#include "ccTypes.h"

namespace cocos2d {

// A menu item shown by a label (any node). While selected it is drawn 1.2
// times larger about its centre; while disabled its label is grey.
class CCMenuItemLabel : public CCMenuItem {
  public:
    static CCMenuItemLabel* create(CCNode* label, CCObject* target, SEL_MenuHandler selector);
    bool initWithLabel(CCNode* label, CCObject* target, SEL_MenuHandler selector);

    // The item takes the new label's size.
    void setLabel(CCNode* label);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  private:
    CCNode* m_label = nullptr;
    float m_restScale = 1;
    ccColor3B m_enabledColor = {255, 255, 255};
};

}  // namespace cocos2d

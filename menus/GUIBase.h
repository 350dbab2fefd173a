#pragma once

#include "CCLayer.h"
#include "ZTKOwnerMessageBox.h"

// The garage between runs; opens on its car screen, or on its upgrade screen
// after a restart.
class GUIBase : public cocos2d::CCLayer, public ZTKOwnerMessageBox {
  public:
    explicit GUIBase(bool upgradeFirst);
    ~GUIBase() override;

    void MessageBoxClose(ZTKMessageBoxResult result) override;

    bool IsUpgradeFirst() const { return m_upgradeFirst; }

  private:
    bool m_upgradeFirst;
};

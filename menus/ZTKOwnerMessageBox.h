#pragma once

#include "ZTKTypes.h"

// Implemented by the screens that open message boxes; a box's buttons report
// their result here.
class ZTKOwnerMessageBox {
  public:
    virtual ~ZTKOwnerMessageBox() {}
    virtual void MessageBoxClose(ZTKMessageBoxResult result) = 0;
};

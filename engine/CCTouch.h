#pragma once

#include "CCGeometry.h"
#include "CCObject.h"

namespace cocos2d {

// One finger (or the mouse), located in design coordinates, y up.
class CCTouch : public CCObject {
  public:
    CCTouch();

    int getID() const { return m_id; }
    CCPoint getLocation() const { return m_point; }

    void setTouchInfo(int id, const CCPoint& designPoint);

  private:
    int m_id;
    CCPoint m_point;
};

}  // namespace cocos2d

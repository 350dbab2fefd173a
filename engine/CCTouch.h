#pragma once

#include "CCGeometry.h"
#include "CCObject.h"

namespace cocos2d {

// One finger (or the mouse). Locations are in design coordinates, y up; the
// "in view" forms are frame pixels, y down, as the platform reported them.
class CCTouch : public CCObject {
  public:
    CCTouch();

    int getID() const { return m_id; }
    CCPoint getLocation() const { return m_point; }
    CCPoint getPreviousLocation() const { return m_prevPoint; }
    CCPoint getStartLocation() const { return m_startPoint; }
    CCPoint getDelta() const { return m_point - m_prevPoint; }
    CCPoint getLocationInView() const { return m_viewPoint; }
    CCPoint getPreviousLocationInView() const { return m_prevViewPoint; }

    // The first call also fixes the start location.
    void setTouchInfo(int id, const CCPoint& viewPoint, const CCPoint& designPoint);

  private:
    int m_id;
    bool m_started;
    CCPoint m_point;
    CCPoint m_prevPoint;
    CCPoint m_startPoint;
    CCPoint m_viewPoint;
    CCPoint m_prevViewPoint;
};

}  // namespace cocos2d

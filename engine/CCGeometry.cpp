/*
 * Provides the shared zero point and the rectangle's point test, which counts points on any edge
 * as inside.
 */
#include "CCGeometry.h"

namespace cocos2d {

const CCPoint CCPointZero;

bool CCRect::containsPoint(const CCPoint& point) const {
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() &&
           point.y <= getMaxY();
}

}  // namespace cocos2d

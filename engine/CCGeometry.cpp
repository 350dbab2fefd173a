#include "CCGeometry.h"

namespace cocos2d {

const CCPoint CCPointZero;
const CCSize CCSizeZero;
const CCRect CCRectZero;

void CCRect::setRect(float x, float y, float width, float height) {
    origin.setPoint(x, y);
    size.setSize(width, height);
}

bool CCRect::containsPoint(const CCPoint& point) const {
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() &&
           point.y <= getMaxY();
}

bool CCRect::intersectsRect(const CCRect& other) const {
    return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() ||
             getMaxY() < other.getMinY() || other.getMaxY() < getMinY());
}

}  // namespace cocos2d

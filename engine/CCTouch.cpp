/*
 * Stores a touch's identifier and its position in design coordinates.
 */
#include "CCTouch.h"

namespace cocos2d {

CCTouch::CCTouch() : m_id(0) {}

void CCTouch::setTouchInfo(int id, const CCPoint& designPoint) {
    m_id = id;
    m_point = designPoint;
}

}  // namespace cocos2d

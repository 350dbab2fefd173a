#include "CCTouch.h"

namespace cocos2d {

CCTouch::CCTouch() : m_id(0), m_started(false) {}

void CCTouch::setTouchInfo(int id, const CCPoint& viewPoint, const CCPoint& designPoint) {
    m_id = id;
    if (!m_started) {
        m_started = true;
        m_startPoint = designPoint;
        m_prevPoint = designPoint;
        m_prevViewPoint = viewPoint;
    } else {
        m_prevPoint = m_point;
        m_prevViewPoint = m_viewPoint;
    }
    m_point = designPoint;
    m_viewPoint = viewPoint;
}

}  // namespace cocos2d

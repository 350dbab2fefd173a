/*
 * Keeps distinct retained pointers in a vector, found by linear search, and releases each one on
 * removal or on destruction.
 */
#include "CCSet.h"

#include <algorithm>

namespace cocos2d {

CCSet::CCSet() {}

CCSet::~CCSet() {
    removeAllObjects();
}

void CCSet::addObject(CCObject* object) {
    if (!object || containsObject(object)) return;
    object->retain();
    m_data.push_back(object);
}

void CCSet::removeObject(CCObject* object) {
    auto it = std::find(m_data.begin(), m_data.end(), object);
    if (it == m_data.end()) return;
    m_data.erase(it);
    object->release();
}

void CCSet::removeAllObjects() {
    std::vector<CCObject*> old;
    // Swapped out first, so the set is already empty while the releases run.
    old.swap(m_data);
    for (CCObject* object : old) object->release();
}

bool CCSet::containsObject(CCObject* object) const {
    return std::find(m_data.begin(), m_data.end(), object) != m_data.end();
}

}  // namespace cocos2d

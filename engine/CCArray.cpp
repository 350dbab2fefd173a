/*
 * Wraps a vector of object pointers and holds one reference per entry. Adding retains, removing
 * releases unless the caller asks otherwise, and destruction releases every entry.
 */
#include "CCArray.h"

#include <algorithm>

namespace cocos2d {

CCArray::CCArray() {}

CCArray::~CCArray() {
    removeAllObjects();
}

CCArray* CCArray::create() {
    CCArray* array = new CCArray();
    array->autorelease();
    return array;
}

CCArray* CCArray::createWithCapacity(unsigned int capacity) {
    CCArray* array = create();
    // Only reserves storage; count stays 0.
    array->initWithCapacity(capacity);
    return array;
}

bool CCArray::initWithCapacity(unsigned int capacity) {
    m_data.reserve(capacity);
    return true;
}

CCObject* CCArray::objectAtIndex(unsigned int index) const {
    return index < m_data.size() ? m_data[index] : nullptr;
}

CCObject* CCArray::lastObject() const {
    return m_data.empty() ? nullptr : m_data.back();
}

unsigned int CCArray::indexOfObject(CCObject* object) const {
    auto it = std::find(m_data.begin(), m_data.end(), object);
    // First match only; the same object may be held more than once.
    return it == m_data.end() ? CC_INVALID_INDEX : static_cast<unsigned int>(it - m_data.begin());
}

bool CCArray::containsObject(CCObject* object) const {
    return indexOfObject(object) != CC_INVALID_INDEX;
}

void CCArray::addObject(CCObject* object) {
    if (!object) return;
    object->retain();
    m_data.push_back(object);
}

void CCArray::removeObject(CCObject* object, bool releaseObject) {
    unsigned int index = indexOfObject(object);
    if (index != CC_INVALID_INDEX) removeObjectAtIndex(index, releaseObject);
}

void CCArray::removeObjectAtIndex(unsigned int index, bool releaseObject) {
    if (index >= m_data.size()) return;
    CCObject* object = m_data[index];
    m_data.erase(m_data.begin() + index);
    // With releaseObject false, the entry's reference passes to the caller instead of being
    // dropped.
    if (releaseObject) object->release();
}

void CCArray::removeAllObjects() {
    std::vector<CCObject*> old;
    // Swapping first means any destructor run by these releases that touches this array finds it
    // already empty.
    old.swap(m_data);
    for (CCObject* object : old) object->release();
}

}  // namespace cocos2d

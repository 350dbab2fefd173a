#include "CCAutoreleasePool.h"

#include "CCObject.h"

namespace cocos2d {

CCAutoreleasePool* CCAutoreleasePool::sharedPool() {
    // Never destroyed: objects may be released during process exit.
    static CCAutoreleasePool* pool = new CCAutoreleasePool();
    return pool;
}

void CCAutoreleasePool::addObject(CCObject* object) {
    m_objects.push_back(object);
}

void CCAutoreleasePool::clear() {
    std::vector<CCObject*> draining;
    draining.swap(m_objects);
    for (CCObject* object : draining) object->release();
}

}  // namespace cocos2d

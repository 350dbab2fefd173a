/*
 * Counts references from one at construction. The release that brings the count to zero deletes
 * the object, and autorelease passes one reference to the shared pool.
 */
#include "CCObject.h"

#include <cassert>

#include "CCAutoreleasePool.h"

namespace cocos2d {

CCObject::CCObject() : m_uReference(1) {}

CCObject::~CCObject() {}

void CCObject::retain() {
    assert(m_uReference > 0);
    ++m_uReference;
}

void CCObject::release() {
    assert(m_uReference > 0);
    if (--m_uReference == 0) delete this;
}

CCObject* CCObject::autorelease() {
    CCAutoreleasePool::sharedPool()->addObject(this);
    return this;
}

void CCObject::update(float) {}

}  // namespace cocos2d

#pragma once

#include <vector>

#include "CCObject.h"

namespace cocos2d {

// Ordered list of retained objects.
class CCArray : public CCObject {
  public:
    CCArray();
    ~CCArray() override;

    static CCArray* create();
    // Null-terminated list of objects.
    static CCArray* createWithCapacity(unsigned int capacity);

    bool init() { return true; }
    bool initWithCapacity(unsigned int capacity);

    unsigned int count() const { return static_cast<unsigned int>(m_data.size()); }
    CCObject* objectAtIndex(unsigned int index) const;
    CCObject* lastObject() const;
    unsigned int indexOfObject(CCObject* object) const;
    bool containsObject(CCObject* object) const;

    void addObject(CCObject* object);
    void removeObject(CCObject* object, bool releaseObject = true);
    void removeObjectAtIndex(unsigned int index, bool releaseObject = true);
    void removeAllObjects();

    typedef std::vector<CCObject*>::iterator iterator;
    iterator begin() { return m_data.begin(); }
    iterator end() { return m_data.end(); }

  private:
    std::vector<CCObject*> m_data;
};

static const unsigned int CC_INVALID_INDEX = 0xffffffff;

// Iterates an array (which may be null) by index, so appending while iterating
// is safe; the body must not remove elements.
#define CCARRAY_FOREACH(__array__, __object__)                                                     \
    if (__array__)                                                                                 \
        for (unsigned int __idx__ = 0; __idx__ < (__array__)->count() &&                           \
                                       ((__object__) = (__array__)->objectAtIndex(__idx__), true); \
             ++__idx__)

}  // namespace cocos2d

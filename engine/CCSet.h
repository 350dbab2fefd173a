/*
 * Declares a set of retained objects kept in insertion order, with vector iterators over its raw
 * pointers.
 */
#pragma once

#include <vector>

#include "CCObject.h"

namespace cocos2d {

// Set of retained objects, iterated in the order they were added.
class CCSet : public CCObject {
  public:
    CCSet();
    ~CCSet() override;

    // Counts distinct objects only, since addObject skips duplicates and null.
    unsigned int count() const { return static_cast<unsigned int>(m_data.size()); }
    void addObject(CCObject* object);
    void removeObject(CCObject* object);
    void removeAllObjects();
    bool containsObject(CCObject* object) const;

    // Plain vector iterators, so adding or removing objects during iteration can invalidate them.
    typedef std::vector<CCObject*>::iterator iterator;
    typedef std::vector<CCObject*>::const_iterator const_iterator;
    iterator begin() { return m_data.begin(); }
    iterator end() { return m_data.end(); }
    const_iterator begin() const { return m_data.begin(); }
    const_iterator end() const { return m_data.end(); }

  private:
    std::vector<CCObject*> m_data;
};

typedef CCSet::iterator CCSetIterator;

}  // namespace cocos2d

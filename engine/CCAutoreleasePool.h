#pragma once

#include <vector>

namespace cocos2d {

class CCObject;

// Holds the references handed over by autorelease() until the director drains
// it at the end of each frame.
class CCAutoreleasePool {
  public:
    static CCAutoreleasePool* sharedPool();

    void addObject(CCObject* object);
    // Releases every held reference; objects autoreleased while draining wait
    // for the next drain.
    void clear();
    unsigned int count() const { return static_cast<unsigned int>(m_objects.size()); }

  private:
    std::vector<CCObject*> m_objects;
};

}  // namespace cocos2d

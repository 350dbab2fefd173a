#pragma once

namespace cocos2d {

// Base of every engine object: reference counted, polymorphic (dynamic_cast
// works on any engine pointer). A new object has one reference; autorelease()
// hands that reference to the pool, which drops it after the current frame.
class CCObject {
  public:
    CCObject();
    virtual ~CCObject();

    void retain();
    // Deletes the object when the last reference goes.
    void release();
    CCObject* autorelease();
    unsigned int retainCount() const { return m_uReference; }

    // Called by the scheduler for targets registered with scheduleUpdate.
    virtual void update(float dt);

  protected:
    unsigned int m_uReference;
};

typedef void (CCObject::*SEL_SCHEDULE)(float);
typedef void (CCObject::*SEL_MenuHandler)(CCObject*);

#define schedule_selector(_SELECTOR) (cocos2d::SEL_SCHEDULE)(&_SELECTOR)
#define menu_selector(_SELECTOR) (cocos2d::SEL_MenuHandler)(&_SELECTOR)

// new T, initialised by init(object): autoreleased, or deleted and null when
// init fails.
template <typename T, typename Init>
T* ccCreateAutoreleased(Init init) {
    T* object = new T();
    if (!init(object)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Defines a static create(): new, init(), autorelease; null when init fails.
// Expanded inside the class, so it also serves classes whose constructor is
// not public.
#define CREATE_FUNC(__TYPE__)              \
    static __TYPE__* create() {            \
        __TYPE__* object = new __TYPE__(); \
        if (object->init()) {              \
            object->autorelease();         \
            return object;                 \
        }                                  \
        delete object;                     \
        return nullptr;                    \
    }

#define CC_SAFE_RELEASE(p)     \
    do {                       \
        if (p) (p)->release(); \
    } while (0)
#define CC_SAFE_RELEASE_NULL(p) \
    do {                        \
        if (p) {                \
            (p)->release();     \
            (p) = nullptr;      \
        }                       \
    } while (0)
#define CC_SAFE_RETAIN(p)     \
    do {                      \
        if (p) (p)->retain(); \
    } while (0)

}  // namespace cocos2d

/*
 * Keeps an ordered, duplicate-free list of keypad delegates and forwards back or menu keys to them
 * in registration order. Delegates that are also CCObjects are retained while registered and
 * released on removal or when the dispatcher is destroyed; other delegates are held as bare
 * pointers with no reference counting.
 */
#include "CCKeypadDispatcher.h"

#include <algorithm>

namespace cocos2d {

namespace {

void retainDelegate(CCKeypadDelegate* delegate) {
    // Delegates that are not CCObjects pass through both helpers untouched.
    if (CCObject* object = dynamic_cast<CCObject*>(delegate)) object->retain();
}

void releaseDelegate(CCKeypadDelegate* delegate) {
    if (CCObject* object = dynamic_cast<CCObject*>(delegate)) object->release();
}

}  // namespace

CCKeypadDispatcher::~CCKeypadDispatcher() {
    std::vector<CCKeypadDelegate*> delegates;
    // The member list is emptied before any release, so code run by a release sees no stale
    // entries.
    delegates.swap(m_delegates);
    for (CCKeypadDelegate* delegate : delegates) releaseDelegate(delegate);
}

void CCKeypadDispatcher::addDelegate(CCKeypadDelegate* delegate) {
    // Null and already registered delegates are ignored, so each is retained once.
    if (!delegate || hasDelegate(delegate)) return;
    retainDelegate(delegate);
    m_delegates.push_back(delegate);
}

void CCKeypadDispatcher::removeDelegate(CCKeypadDelegate* delegate) {
    auto it = std::find(m_delegates.begin(), m_delegates.end(), delegate);
    if (it == m_delegates.end()) return;
    m_delegates.erase(it);
    // Removed from the list before the release, which may destroy the delegate.
    releaseDelegate(delegate);
}

bool CCKeypadDispatcher::hasDelegate(CCKeypadDelegate* delegate) const {
    return std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

bool CCKeypadDispatcher::dispatchKeypadMSG(ccKeypadMSGType type) {
    // A snapshot, each kept alive for the call: a handler may remove others.
    std::vector<CCKeypadDelegate*> snapshot = m_delegates;
    for (CCKeypadDelegate* delegate : snapshot) retainDelegate(delegate);
    for (CCKeypadDelegate* delegate : snapshot) {
        // Skips delegates that an earlier handler removed during this dispatch.
        if (!hasDelegate(delegate)) continue;
        if (type == kTypeBackClicked) {
            delegate->keyBackClicked();
        } else {
            delegate->keyMenuClicked();
        }
    }
    for (CCKeypadDelegate* delegate : snapshot) releaseDelegate(delegate);
    // True when any delegate was registered as the dispatch began, even if all were removed before
    // being called.
    return !snapshot.empty();
}

}  // namespace cocos2d

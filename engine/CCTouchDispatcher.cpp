/*
 * Routes each touch phase first to the targeted handlers, one touch at a time, then hands the
 * touches nobody swallowed to the standard handlers as one set. Handlers live in two vectors
 * sorted by ascending priority. m_dispatchDepth counts nested dispatches; while it is above zero,
 * additions wait in m_pending and removals only set a flag, so the vectors keep their size and
 * order. applyPending() runs when the outermost dispatch ends, or at once when nothing is
 * dispatching. A targeted handler keeps each touch it claimed in Began retained until that touch's
 * Ended or Cancelled.
 */
#include "CCTouchDispatcher.h"

#include <algorithm>
#include <initializer_list>

#include "CCSet.h"
#include "CCTouch.h"

namespace cocos2d {

namespace {

// Delegates that are also CCObjects are retained and released through this; others are held
// without reference counting.
CCObject* objectOf(CCTouchDelegate* delegate) {
    return dynamic_cast<CCObject*>(delegate);
}

}  // namespace

CCTouchDispatcher::~CCTouchDispatcher() {
    for (Handler& h : m_targeted) releaseHandler(h);
    for (Handler& h : m_standard) releaseHandler(h);
    // Queued handlers were retained when they were queued, so they are released too.
    for (Pending& p : m_pending) releaseHandler(p.handler);
}

void CCTouchDispatcher::addStandardDelegate(CCTouchDelegate* delegate, int priority) {
    addHandler({delegate, priority, false, false, {}}, false);
}

void CCTouchDispatcher::addTargetedDelegate(CCTouchDelegate* delegate, int priority,
                                            bool swallowsTouches) {
    addHandler({delegate, priority, swallowsTouches, false, {}}, true);
}

void CCTouchDispatcher::addHandler(const Handler& handler, bool targeted) {
    // A null delegate, or one already registered and not flagged removed, is ignored, so
    // registering twice keeps the first priority and kind.
    if (!handler.delegate || hasDelegate(handler.delegate)) return;
    if (CCObject* object = objectOf(handler.delegate)) object->retain();
    // The dispatch loops index the vectors up to their size, so during a dispatch the handler is
    // queued instead of inserted.
    if (m_dispatchDepth > 0) {
        m_pending.push_back({handler, targeted});
    } else {
        add(targeted ? m_targeted : m_standard, handler);
    }
}

// Ahead of equal priorities: a menu added later (a message box's) usually
// lies above the earlier ones and is asked first.
void CCTouchDispatcher::add(std::vector<Handler>& list, const Handler& handler) {
    // lower_bound finds the first handler of equal or higher priority, so the new one goes before
    // all equal ones: with priorities -128, 0, 0, a new 0 is inserted at index 1.
    auto first = std::lower_bound(
        list.begin(), list.end(), handler,
        [](const Handler& a, const Handler& b) { return a.priority < b.priority; });
    list.insert(first, handler);
}

bool CCTouchDispatcher::hasDelegate(CCTouchDelegate* delegate) const {
    auto live = [delegate](const Handler& h) { return h.delegate == delegate && !h.removed; };
    return std::any_of(m_targeted.begin(), m_targeted.end(), live) ||
           std::any_of(m_standard.begin(), m_standard.end(), live) ||
           std::any_of(m_pending.begin(), m_pending.end(),
                       [&](const Pending& p) { return live(p.handler); });
}

void CCTouchDispatcher::removeDelegate(CCTouchDelegate* delegate) {
    if (!delegate) return;
    // Queued handlers never entered a list, so they are released and erased at once.
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->handler.delegate == delegate) {
            releaseHandler(it->handler);
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    for (std::vector<Handler>* list : {&m_targeted, &m_standard}) {
        for (Handler& h : *list) {
            // Listed handlers are only flagged; dispatch skips flagged ones, and applyPending()
            // releases them once no dispatch is running.
            if (h.delegate == delegate) h.removed = true;
        }
    }
    if (m_dispatchDepth == 0) applyPending();
}

void CCTouchDispatcher::removeAllDelegates() {
    for (Pending& p : m_pending) releaseHandler(p.handler);
    m_pending.clear();
    for (Handler& h : m_targeted) h.removed = true;
    for (Handler& h : m_standard) h.removed = true;
    if (m_dispatchDepth == 0) applyPending();
}

void CCTouchDispatcher::releaseHandler(Handler& handler) {
    // Claimed touches are dropped too, so a handler removed in mid-gesture gets no Ended call and
    // keeps no touch retained.
    for (CCTouch* touch : handler.claimed) touch->release();
    handler.claimed.clear();
    if (CCObject* object = objectOf(handler.delegate)) object->release();
    // Set to null so that releasing the same handler again does nothing.
    handler.delegate = nullptr;
}

void CCTouchDispatcher::applyPending() {
    // Releasing may destroy a delegate, whose destructor may call back here:
    // detach the lists first so that call sees a consistent state.
    std::vector<Handler> gone;
    for (std::vector<Handler>* list : {&m_targeted, &m_standard}) {
        // stable_partition keeps the survivors in priority order, which the binary search in add()
        // relies on.
        auto firstGone = std::stable_partition(list->begin(), list->end(),
                                               [](const Handler& h) { return !h.removed; });
        gone.insert(gone.end(), firstGone, list->end());
        list->erase(firstGone, list->end());
    }
    std::vector<Pending> pending;
    pending.swap(m_pending);
    // Queued handlers are inserted after the purge, so a delegate removed and added again during
    // one dispatch ends up with only its new handler.
    for (const Pending& p : pending) add(p.targeted ? m_targeted : m_standard, p.handler);
    for (Handler& h : gone) releaseHandler(h);
}

void CCTouchDispatcher::touchesBegan(CCSet* touches, CCEvent* event) {
    dispatch(touches, event, kBegan);
}
void CCTouchDispatcher::touchesMoved(CCSet* touches, CCEvent* event) {
    dispatch(touches, event, kMoved);
}
void CCTouchDispatcher::touchesEnded(CCSet* touches, CCEvent* event) {
    dispatch(touches, event, kEnded);
}
void CCTouchDispatcher::touchesCancelled(CCSet* touches, CCEvent* event) {
    dispatch(touches, event, kCancelled);
}

bool CCTouchDispatcher::offerToTargeted(Handler& handler, CCTouch* touch, CCEvent* event,
                                        Phase phase) {
    if (phase == kBegan) {
        // Began offers the touch; returning true claims it, and the touch stays retained until its
        // Ended or Cancelled.
        if (!handler.delegate->ccTouchBegan(touch, event)) return false;
        touch->retain();
        handler.claimed.push_back(touch);
        return true;
    }
    auto claim = std::find(handler.claimed.begin(), handler.claimed.end(), touch);
    // Later phases reach only the handler that claimed this touch in Began.
    if (claim == handler.claimed.end()) return false;
    if (phase == kMoved) {
        handler.delegate->ccTouchMoved(touch, event);
        return true;
    }
    // Unclaim first: the delegate may remove itself from inside the call.
    handler.claimed.erase(claim);
    if (phase == kEnded) {
        handler.delegate->ccTouchEnded(touch, event);
    } else {
        handler.delegate->ccTouchCancelled(touch, event);
    }
    // Balances the retain taken when the touch was claimed.
    touch->release();
    return true;
}

void CCTouchDispatcher::dispatch(CCSet* touches, CCEvent* event, Phase phase) {
    // A null or empty set dispatches nothing and leaves the depth unchanged.
    if (!touches || touches->count() == 0) return;
    ++m_dispatchDepth;
    CCSet* remaining = new CCSet();
    std::vector<CCTouch*> order;
    // Objects that are not CCTouch are skipped; order fixes the sequence in which touches are
    // offered.
    for (CCObject* object : *touches) {
        if (CCTouch* touch = dynamic_cast<CCTouch*>(object)) {
            order.push_back(touch);
            remaining->addObject(touch);
        }
    }

    // Indexes, not iterators: handlers added meanwhile wait in m_pending, so
    // the lists keep their size until the dispatch ends.
    for (CCTouch* touch : order) {
        for (size_t i = 0; i < m_targeted.size(); ++i) {
            if (m_targeted[i].removed) continue;
            // Stops at the first swallowing handler that accepts. A non-swallowing claimer lets
            // the touch go on to later handlers and stay in the set. After Began only the claimer
            // accepts, so a touch swallowed at Began also stops there in later phases.
            if (offerToTargeted(m_targeted[i], touch, event, phase) && m_targeted[i].swallows) {
                remaining->removeObject(touch);
                break;
            }
        }
    }

    // Standard handlers are called only if some touch is left, and each gets the same set.
    if (remaining->count() > 0) {
        for (size_t i = 0; i < m_standard.size(); ++i) {
            if (m_standard[i].removed) continue;
            CCTouchDelegate* delegate = m_standard[i].delegate;
            switch (phase) {
                case kBegan:
                    delegate->ccTouchesBegan(remaining, event);
                    break;
                case kMoved:
                    delegate->ccTouchesMoved(remaining, event);
                    break;
                case kEnded:
                    delegate->ccTouchesEnded(remaining, event);
                    break;
                case kCancelled:
                    delegate->ccTouchesCancelled(remaining, event);
                    break;
            }
        }
    }

    remaining->release();
    // Only the outermost dispatch applies queued changes, so a dispatch started from inside a
    // callback cannot reshape the lists under the outer loop.
    if (--m_dispatchDepth == 0) applyPending();
}

}  // namespace cocos2d

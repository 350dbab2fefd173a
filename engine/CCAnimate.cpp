/*
 * Drives a sprite's displayed frame from the interval's normalised time. It picks the frame index
 * from the elapsed seconds and the animation's per-frame delay, and touches the sprite only when
 * that index changes.
 */
#include "CCAnimate.h"

#include <algorithm>
#include <cmath>

#include "CCAnimation.h"
#include "CCSprite.h"

namespace cocos2d {

CCAnimate::~CCAnimate() {
    CC_SAFE_RELEASE(m_animation);
}

CCAnimate* CCAnimate::create(CCAnimation* animation) {
    if (!animation) return nullptr;
    CCAnimate* animate = new CCAnimate();
    animation->retain();
    animate->m_animation = animation;
    animate->initWithDuration(animation->getDuration());
    animate->autorelease();
    return animate;
}

void CCAnimate::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    // Resetting to -1 makes the first update after each start always set a frame.
    m_shownFrame = -1;
}

void CCAnimate::update(float t) {
    CCSprite* sprite = dynamic_cast<CCSprite*>(getTarget());
    const int count = static_cast<int>(m_animation->getFrameCount());
    const double delay = m_animation->getDelayPerUnit();
    if (!sprite || count == 0) return;
    int frame = count - 1;
    if (delay > 0 && t < 1) {
        const double now = static_cast<double>(t) * m_duration;
        // Example: delay 0.1 s, 4 frames and t=0.5 give now=0.2 and frame 2; the small epsilon
        // keeps a quotient such as 1.9999 from flooring to 1. A t of 1 or more, or a zero delay,
        // shows the last frame.
        frame = std::min(count - 1, static_cast<int>(std::floor((now + kTimeEpsilon) / delay)));
    }
    if (frame == m_shownFrame) return;
    m_shownFrame = frame;
    sprite->setDisplayFrame(m_animation->getFrame(frame));
}

}  // namespace cocos2d

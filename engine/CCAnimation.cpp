/*
 * Owns an ordered list of sprite frames sharing one delay. Each frame is retained when added and
 * released in the destructor.
 */
#include "CCAnimation.h"

#include "CCArray.h"
#include "CCSpriteFrame.h"

namespace cocos2d {

CCAnimation::~CCAnimation() {
    for (CCSpriteFrame* frame : m_frames) frame->release();
}

CCAnimation* CCAnimation::create() {
    CCAnimation* animation = new CCAnimation();
    animation->autorelease();
    return animation;
}

CCAnimation* CCAnimation::createWithSpriteFrames(CCArray* frames, float delay) {
    CCAnimation* animation = create();
    animation->m_delay = delay;
    CCObject* object = nullptr;
    // The macro accepts a null array, which gives an empty animation, and elements that are not
    // sprite frames are skipped without a message.
    CCARRAY_FOREACH(frames, object) {
        if (CCSpriteFrame* frame = dynamic_cast<CCSpriteFrame*>(object)) {
            animation->addSpriteFrame(frame);
        }
    }
    return animation;
}

void CCAnimation::addSpriteFrame(CCSpriteFrame* frame) {
    if (!frame) return;
    frame->retain();
    m_frames.push_back(frame);
}

}  // namespace cocos2d

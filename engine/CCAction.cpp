/*
 * Base action that only records and clears its target; isDone is true at once, and step and update
 * do nothing.
 */
#include "CCAction.h"

namespace cocos2d {

CCAction::CCAction() : m_pTarget(nullptr) {}

CCAction::~CCAction() {}

bool CCAction::isDone() {
    return true;
}

void CCAction::startWithTarget(CCNode* target) {
    m_pTarget = target;
}

void CCAction::stop() {
    m_pTarget = nullptr;
}

void CCAction::step(float) {}

void CCAction::update(float) {}

}  // namespace cocos2d

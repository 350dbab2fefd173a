// The race scene's touch pedals: zones and halves, the touch that holds each
// pedal, the press animation and the menu key that does nothing.
#include <vector>

#include "CCDirector.h"
#include "CCMoveTo.h"
#include "CCRepeat.h"
#include "CCScaleBy.h"
#include "CCSequence.h"
#include "CCSet.h"
#include "CCSprite.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "ZTKWorldScene.h"

using namespace cocos2d;

namespace {

const float kPressStepSeconds = 0.02f;
const float kPressScaleX = 1.02f, kPressScaleY = 0.98f;
// Heights, as parts of the rest height, that the pressed pedal sinks through.
const float kPressHeights[] = {0.98f, 0.96f, 0.94f, 0.92f};

void Rest(CCSprite* pedal, const CCPoint& home) {
    pedal->cleanup();
    pedal->setPosition(home);
    pedal->setScale(1);
}

// Squashes the pedal and sinks it in four steps, from its rest position.
void Press(CCSprite* pedal, const CCPoint& home) {
    std::vector<CCFiniteTimeAction*> steps;
    for (float height : kPressHeights) {
        steps.push_back(CCScaleBy::create(kPressStepSeconds, kPressScaleX, kPressScaleY));
        steps.push_back(CCMoveTo::create(kPressStepSeconds, ccp(home.x, height * home.y)));
    }
    pedal->runAction(CCRepeat::create(CCSequence::createWithActions(steps), 1));
}

CCPoint LocationOf(CCObject* touch) {
    return static_cast<CCTouch*>(touch)->getLocation();
}

int IdOf(CCObject* touch) {
    return static_cast<CCTouch*>(touch)->getID();
}

}  // namespace

void ZTKWorldScene::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addStandardDelegate(this, 0);
}

void ZTKWorldScene::ccTouchesBegan(CCSet* touches, CCEvent*) {
    if (m_brakePressed && m_gasPressed) return;
    for (CCObject* touch : *touches) {
        const CCPoint p = LocationOf(touch);
        if (!m_brakePressed && m_brakeZone.containsPoint(p)) {
            BrakeDown();
            m_brakeTouch = IdOf(touch);
        } else if (!m_gasPressed && m_gasZone.containsPoint(p)) {
            GasDown();
            m_gasTouch = IdOf(touch);
        }
    }
}

// Any touch moving out of a pressed pedal's zone on that pedal's half lets it
// go; the pedal's own touch lets it go wherever it leaves the zone, so a quick
// slide over the middle cannot leave it held.
void ZTKWorldScene::ccTouchesMoved(CCSet* touches, CCEvent*) {
    for (CCObject* touch : *touches) {
        const CCPoint p = LocationOf(touch);
        if (m_brakePressed && !m_brakeZone.containsPoint(p) && m_leftHalf.containsPoint(p)) {
            BrakeUp();
        } else if (m_gasPressed && !m_gasZone.containsPoint(p) && m_rightHalf.containsPoint(p)) {
            GasUp();
        }
        if (m_brakeTouch == IdOf(touch) && !m_brakeZone.containsPoint(p)) BrakeUp();
        if (m_gasTouch == IdOf(touch) && !m_gasZone.containsPoint(p)) GasUp();
    }
}

void ZTKWorldScene::ccTouchesEnded(CCSet* touches, CCEvent*) {
    for (CCObject* touch : *touches) {
        const CCPoint p = LocationOf(touch);
        if (m_brakePressed && m_brakeZone.containsPoint(p)) {
            BrakeUp();
        } else if (m_gasPressed && m_gasZone.containsPoint(p)) {
            GasUp();
        }
        LetGoPedalsOf(IdOf(touch));
    }
}

void ZTKWorldScene::ccTouchesCancelled(CCSet* touches, CCEvent*) {
    for (CCObject* touch : *touches) LetGoPedalsOf(IdOf(touch));
}

// A pedal is never left held by a finger that has gone.
void ZTKWorldScene::LetGoPedalsOf(int touchId) {
    if (m_brakeTouch == touchId) BrakeUp();
    if (m_gasTouch == touchId) GasUp();
}

void ZTKWorldScene::keyMenuClicked() {}

void ZTKWorldScene::BrakeDown() {
    if (m_brakePressed) return;
    SetPositionBrakePedal();
    Press(m_brakePedal, m_brakeHome);
    m_brakePressed = true;
}

void ZTKWorldScene::GasDown() {
    if (m_gasPressed) return;
    SetPositionGasPedal();
    Press(m_gasPedal, m_gasHome);
    m_gasPressed = true;
}

void ZTKWorldScene::BrakeUp() {
    if (!m_brakePressed) return;
    SetPositionBrakePedal();
    m_brakePressed = false;
    m_brakeTouch.reset();
}

void ZTKWorldScene::GasUp() {
    if (!m_gasPressed) return;
    SetPositionGasPedal();
    m_gasPressed = false;
    m_gasTouch.reset();
}

void ZTKWorldScene::SetPositionBrakePedal() {
    Rest(m_brakePedal, m_brakeHome);
}

void ZTKWorldScene::SetPositionGasPedal() {
    Rest(m_gasPedal, m_gasHome);
}

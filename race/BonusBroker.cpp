#include "BonusBroker.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Car.h"
#include "SaturatingAdd.h"
#include "ZTKCore.h"

namespace {

const float kFullTurn = 360;

// Takes the whole turns out of a finite angle and returns how many, counted
// towards zero and negative for counter-clockwise ones; the angle keeps what
// remains, with its sign. Both are exact, so every angle that play gives
// counts as one turn at a time did, and an angle of any size costs the same.
// A count beyond int is held at its limit.
int TakeWholeTurns(float& degrees) {
    const float rest = std::fmod(degrees, kFullTurn);
    const double turns = (static_cast<double>(degrees) - rest) / kFullTurn;
    degrees = rest;
    const double most = INT_MAX;
    return static_cast<int>(std::clamp(turns, -most, most));
}

}  // namespace

BonusBroker::BonusBroker()
    : m_airTime(0),
      m_refAngle(0),
      m_flipCount(0),
      m_backFlipCount(0),
      m_inAir(false),
      m_dAngle(0),
      m_airFrames(0) {}

BonusBroker::~BonusBroker() {}

void BonusBroker::DoStep(float rotation) {
    Car* car = g_ZTKCore->GetCarPtr();
    if (car->IsGroundAndBackWheelContact() || car->IsGroundAndFrontWheelContact()) {
        m_inAir = false;
        // A hop shorter than a second is forgotten on landing.
        if (m_airTime < 1) ForgetAirTime();
    } else {
        m_inAir = true;
        ++m_airFrames;
        m_airTime = m_airFrames * g_ZTKCore->GetTimeStep();
    }

    float d = rotation - m_refAngle;
    // A chassis whose angle is lost turns nothing; counting goes on from the
    // reference it had.
    if (!std::isfinite(d)) return;
    if (std::fabs(d) >= kFullTurn) {
        const int turns = TakeWholeTurns(d);
        if (turns < 0) {
            m_backFlipCount = SaturatingAdd(m_backFlipCount, -turns);
        } else {
            m_flipCount = SaturatingAdd(m_flipCount, turns);
        }
        // The overshoot past the whole turn is dropped, not carried.
        m_refAngle = rotation;
    }
    m_dAngle = d;
}

int BonusBroker::GetFlipCount() {
    const int count = m_flipCount;
    m_flipCount = 0;
    return count;
}

int BonusBroker::GetBackFlipCount() {
    const int count = m_backFlipCount;
    m_backFlipCount = 0;
    return count;
}

float BonusBroker::GetAirTime() {
    if (m_inAir) return 0;
    const float time = m_airTime;
    ForgetAirTime();
    return time;
}

void BonusBroker::ForgetAirTime() {
    m_airTime = 0;
    m_airFrames = 0;
}

void BonusBroker::ResetFlips() {
    m_flipCount = 0;
    m_backFlipCount = 0;
}

float BonusBroker::GetAbsDAngle() {
    return std::fabs(m_dAngle);
}

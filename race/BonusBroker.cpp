#include "BonusBroker.h"

#include <cmath>

#include "Car.h"
#include "ZTKCore.h"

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
    if (std::fabs(d) >= 360) {
        while (d <= -360) {
            d += 360;
            ++m_backFlipCount;
        }
        while (d >= 360) {
            d -= 360;
            ++m_flipCount;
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

#pragma once

#include "Box2DAdapter.h"

// The player's vehicle: a chassis and two wheels on spring joints, with a
// driver body and head riding on the chassis. Driven by angular impulses on
// the wheels, never by motors. Its bodies belong to the world; they go with it.
class Car {
  public:
    explicit Car(b2World* world);
    virtual ~Car();
    Car(const Car&) = delete;
    Car& operator=(const Car&) = delete;

    // Sizes and positions in pixels; y values are shifted so the lower wheel
    // sits just above the ground at the chassis's column.
    void InitCar(float frontWheelRadius, float frontWheelX, float frontWheelY,
                 float backWheelRadius, float backWheelX, float backWheelY, float chassisWidth,
                 float chassisHeight, float chassisX, float chassisY, float driverX, float driverY,
                 float driverWidth, float driverHeight, float headX, float headY, float headWidth,
                 float headHeight);

    void PedalGasPush();
    void PedalBrakePush();
    void PedalGasUp() {}
    void PedalBrakeUp() {}
    void SpeedDown();
    void RotateDown();

    void FrontWheelAngularImpulseClockwise(float impulse);
    void BackWheelAngularImpulseClockwise(float impulse);
    void FrontWheelAngularImpulseCounterclockwise(float impulse);
    void BackWheelAngularImpulseCounterclockwise(float impulse);

    bool IsGroundAndFrontWheelContact();
    bool IsGroundAndBackWheelContact();
    bool IsGroundAndWheelContact();
    bool IsDriverAndGroundContact();

    b2Vec2 GetFrontWheelPos();
    b2Vec2 GetBackWheelPos();
    b2Vec2 GetBodyPos();
    float GetFrontWheelAngle();
    float GetBackWheelAngle();
    float GetBodyAngle();
    b2Vec2 GetBodyOfDriverPos();
    b2Vec2 GetHeadOfDriverPos();
    float GetBodyOfDriverAngle();
    float GetHeadOfDriverAngle();
    float GetSpeed();
    float GetRPM();
    float GetFrontWheelAngularVelocity();
    float GetBackWheelAngularVelocity();

    void ForceX(float x);
    void Destroy();

  private:
    double BackWheelSpinCap() const;
    float AirborneTilt() const;

    b2World* m_world;
    b2Body* m_frontWheelBody;
    b2Body* m_backWheelBody;
    b2Body* m_chassisBody;
    b2Body* m_driverBody;
    b2Body* m_headBody;
    b2Joint* m_frontWheelJoint;
    b2Joint* m_backWheelJoint;
    int m_awdLevel;
    int m_engineLevel;
    int m_suspensionLevel;
    int m_tiresLevel;
    float m_frontImpulse;
    float m_backImpulse;
    int m_number;
};

#pragma once

// Counts what the race pays for: whole turns of the car body either way and
// time with both wheels off the road. It only counts; what is taken is
// forgotten.
class BonusBroker {
  public:
    BonusBroker();
    ~BonusBroker();

    // rotation: the car body's rotation in degrees, clockwise positive, not
    // wrapped. Turns of any number are counted at once; a rotation that is not
    // finite counts none and leaves the reference and the angle as they were.
    void DoStep(float rotation);

    int GetFlipCount();
    int GetBackFlipCount();
    float GetAirTime();
    void ResetFlips();
    float GetAbsDAngle();

  private:
    void ForgetAirTime();

    float m_airTime;
    float m_refAngle;
    int m_flipCount;
    int m_backFlipCount;
    bool m_inAir;
    float m_dAngle;
    // Frames in the air not yet taken; m_airTime is this many time steps, so
    // that 60 frames make exactly one second where a float sum falls short.
    int m_airFrames;
};

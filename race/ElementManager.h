#pragma once

#include <vector>

namespace cocos2d {
class CCSprite;
}

// Moves one decoration sideways by the change of a driving value (camera x or
// frame count) over a divisor and wraps it back to its start; with a height
// table and offset it also stands the decoration on the ground when it wraps.
class ElementManager {
  public:
    // The sprite pointer is read once, here: the scene passes the address of
    // its member so that the member must already hold the sprite.
    ElementManager(float minX, float startX, float divisor, cocos2d::CCSprite** sprite,
                   float yOffset, const std::vector<int>* heights, int* heightOffset);
    ~ElementManager();

    void DoStep(float value);

  private:
    void PlaceOnGround();

    float m_minX;
    float m_startX;
    float m_lastValue;
    float m_x;
    float m_divisor;
    cocos2d::CCSprite* m_sprite;
    bool m_firstStep;
    float m_yOffset;
    const std::vector<int>* m_heights;
    float m_heightCount;
    int* m_heightOffset;
};

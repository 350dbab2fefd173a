#pragma once

#include <vector>

#include "CCObject.h"

namespace cocos2d {

class CCArray;
class CCSpriteFrame;

// Sprite frames shown one after another, each for the same delay (seconds).
class CCAnimation : public CCObject {
  public:
    ~CCAnimation() override;

    static CCAnimation* create();
    // Takes the CCSpriteFrame elements of the array, in order.
    static CCAnimation* createWithSpriteFrames(CCArray* frames, float delay);

    void addSpriteFrame(CCSpriteFrame* frame);
    float getDelayPerUnit() const { return m_delay; }
    float getDuration() const { return m_delay * m_frames.size(); }
    unsigned int getFrameCount() const { return static_cast<unsigned int>(m_frames.size()); }
    CCSpriteFrame* getFrame(unsigned int index) const { return m_frames[index]; }

  private:
    std::vector<CCSpriteFrame*> m_frames;  // retained
    float m_delay = 0;
};

}  // namespace cocos2d

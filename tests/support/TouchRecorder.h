#pragma once

#include <string>
#include <vector>

#include "cocos2d.h"

namespace ztk_test {

// Takes the GL view's touches while it lives (the previous receiver gets them
// back afterwards) and records each as "began 3", "moved 3", ... with its
// design location.
class TouchRecorder : public cocos2d::EGLTouchDelegate {
  public:
    TouchRecorder();
    ~TouchRecorder() override;

    void touchesBegan(cocos2d::CCSet* touches, cocos2d::CCEvent*) override;
    void touchesMoved(cocos2d::CCSet* touches, cocos2d::CCEvent*) override;
    void touchesEnded(cocos2d::CCSet* touches, cocos2d::CCEvent*) override;
    void touchesCancelled(cocos2d::CCSet* touches, cocos2d::CCEvent*) override;

    std::vector<std::string> seen;
    std::vector<cocos2d::CCPoint> locations;

  private:
    void record(const char* phase, cocos2d::CCSet* touches);
    cocos2d::EGLTouchDelegate* m_previous;
};

}  // namespace ztk_test

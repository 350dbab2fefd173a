/*
 * Records each touch the GL view delivers while a recorder lives. Construction saves the view's
 * current delegate and installs the recorder, and destruction restores the saved one, so nested
 * recorders must be destroyed in reverse order. Each phase handler passes its set to record.
 */
#include "TouchRecorder.h"

namespace ztk_test {

using namespace cocos2d;

TouchRecorder::TouchRecorder() : m_previous(CCEGLView::sharedOpenGLView()->getTouchDelegate()) {
    CCEGLView::sharedOpenGLView()->setTouchDelegate(this);
}

TouchRecorder::~TouchRecorder() {
    CCEGLView::sharedOpenGLView()->setTouchDelegate(m_previous);
}

void TouchRecorder::touchesBegan(CCSet* touches, CCEvent*) {
    record("began", touches);
}
void TouchRecorder::touchesMoved(CCSet* touches, CCEvent*) {
    record("moved", touches);
}
void TouchRecorder::touchesEnded(CCSet* touches, CCEvent*) {
    record("ended", touches);
}
void TouchRecorder::touchesCancelled(CCSet* touches, CCEvent*) {
    record("cancelled", touches);
}

// Appends to seen and locations together, one entry per touch, so the same index in each describes
// the same touch.
void TouchRecorder::record(const char* phase, CCSet* touches) {
    for (CCObject* object : *touches) {
        CCTouch* touch = static_cast<CCTouch*>(object);
        seen.push_back(std::string(phase) + " " + std::to_string(touch->getID()));
        locations.push_back(touch->getLocation());
    }
}

}  // namespace ztk_test

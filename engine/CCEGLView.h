#pragma once

#include <map>

#include "CCGeometry.h"

namespace cocos2d {

class CCTouch;
class EGLTouchDelegate;

enum ResolutionPolicy {
    // Stretches the design area to the frame.
    kResolutionExactFit,
    // Scales by the larger factor to cover the frame; the overflow is cut
    // equally at both edges.
    kResolutionNoBorder,
    // Scales by the smaller factor; the frame shows bars.
    kResolutionShowAll,
    kResolutionUnKnown,
};

// The window's drawing surface and its mapping between frame pixels (the
// window, y down) and design coordinates (y up).
class CCEGLView {
  public:
    static CCEGLView* sharedOpenGLView();

    void setFrameSize(float width, float height);
    const CCSize& getFrameSize() const { return m_obScreenSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The frame size until a design resolution is set.
    const CCSize& getDesignResolutionSize() const { return m_obDesignResolutionSize; }
    CCSize getVisibleSize() const;
    CCPoint getVisibleOrigin() const;
    float getScaleX() const { return m_fScaleX; }
    float getScaleY() const { return m_fScaleY; }
    ResolutionPolicy getResolutionPolicy() const { return m_eResolutionPolicy; }

    // Opens the window of the frame size with a GLES 2 context; false when
    // there is no display (see SDLWindow::open). A view that never opened a
    // window still runs the node tree and the director, with drawing skipped.
    bool createWindow();
    bool isOpenGLReady() const { return m_bOpenGLReady; }
    void swapBuffers();
    // Viewport in design coordinates.
    void setViewPortInPoints(float x, float y, float w, float h);
    // The viewport of the whole design area.
    void applyDesignViewport();

    void setTouchDelegate(EGLTouchDelegate* delegate) { m_pDelegate = delegate; }
    EGLTouchDelegate* getTouchDelegate() const { return m_pDelegate; }
    // Locations in frame pixels, y down; ids are the platform's.
    void handleTouchesBegin(int num, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int num, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int num, const int ids[], const float xs[], const float ys[]);
    // The system took the touches back: they are gone, delivered as cancelled.
    void handleTouchesCancel(int num, const int ids[], const float xs[], const float ys[]);

    CCPoint frameToDesign(const CCPoint& framePoint) const;
    CCPoint designToFrame(const CCPoint& designPoint) const;

  private:
    CCEGLView();
    void updateDesignResolution();
    enum class Phase { Moved, Ended, Cancelled };
    void handleTouchesOfPhase(Phase phase, int num, const int ids[], const float xs[],
                              const float ys[]);

    CCSize m_obScreenSize;
    CCSize m_obDesignResolutionSize;
    ResolutionPolicy m_eResolutionPolicy;
    float m_fScaleX;
    float m_fScaleY;
    // Lower left corner of the design area in frame pixels, GL's y up.
    CCPoint m_obViewPortOrigin;
    bool m_bOpenGLReady;
    EGLTouchDelegate* m_pDelegate;
    std::map<int, CCTouch*> m_touches;
};

}  // namespace cocos2d

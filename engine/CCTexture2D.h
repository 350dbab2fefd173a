#pragma once

#include <GLES2/gl2.h>

#include <vector>

#include "CCGeometry.h"
#include "CCObject.h"
#include "ccTypes.h"

namespace cocos2d {

class CCImage;

// A picture for drawing. Its pixel size is known as soon as it is initialised;
// the pixels go to GL on the first getName() made with a current GL context,
// so sizes are right also where nothing can be drawn. Holds premultiplied
// alpha.
class CCTexture2D : public CCObject {
  public:
    CCTexture2D();
    ~CCTexture2D() override;

    bool initWithImage(CCImage* image);
    // Null data gives an uninitialised GL texture (e.g. a render target),
    // which needs a current context.
    bool initWithData(const void* data, CCTexture2DPixelFormat format, unsigned int pixelsWide,
                      unsigned int pixelsHigh, const CCSize& contentSize);

    // The GL texture name, uploading first if needed; 0 without a context.
    GLuint getName();
    unsigned int getPixelsWide() const { return m_uPixelsWide; }
    unsigned int getPixelsHigh() const { return m_uPixelsHigh; }
    const CCSize& getContentSize() const { return m_tContentSize; }

    // Applied now when uploaded, else at upload.
    void setTexParameters(ccTexParams* params);
    void setAliasTexParameters();

  private:
    void applyTexParameters();

    GLuint m_uName;
    unsigned int m_uPixelsWide;
    unsigned int m_uPixelsHigh;
    CCSize m_tContentSize;
    CCTexture2DPixelFormat m_ePixelFormat;
    ccTexParams m_params;
    // Until the upload; empty for a texture without initial pixels.
    std::vector<unsigned char> m_pixels;
};

}  // namespace cocos2d

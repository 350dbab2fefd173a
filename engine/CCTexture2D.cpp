/*
 * Keeps a picture's pixels in memory, premultiplied by alpha, until a GL context exists, then
 * uploads them on the first getName() and drops the memory copy. Initialisation records sizes and
 * format at once, so layout works without a context. getName() creates the GL name only once.
 * Texture parameters are stored, then applied at upload or at once if the name already exists.
 * Every GL call here runs only while an SDL GL context is current.
 */
#include "CCTexture2D.h"

#include <SDL_video.h>

#include "CCImage.h"
#include "ccGLStateCache.h"

namespace cocos2d {

namespace {

// The upload, delete and parameter calls in this file run only while this returns true.
bool contextIsCurrent() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

}  // namespace

CCTexture2D::CCTexture2D()
    : m_uName(0),
      m_uPixelsWide(0),
      m_uPixelsHigh(0),
      m_ePixelFormat(kCCTexture2DPixelFormat_Default),
      m_params{GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE} {}

// A texture that was never uploaded still has name 0 and deletes nothing.
CCTexture2D::~CCTexture2D() {
    if (m_uName && contextIsCurrent()) ccGLDeleteTexture(m_uName);
}

bool CCTexture2D::initWithImage(CCImage* image) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    m_uPixelsWide = static_cast<unsigned int>(image->getWidth());
    m_uPixelsHigh = static_cast<unsigned int>(image->getHeight());
    m_tContentSize = CCSize(static_cast<float>(m_uPixelsWide), static_cast<float>(m_uPixelsHigh));
    m_ePixelFormat = kCCTexture2DPixelFormat_RGBA8888;
    const unsigned char* source = image->getData();
    m_pixels.resize(static_cast<size_t>(m_uPixelsWide) * m_uPixelsHigh * 4);
    // Premultiplies each colour channel by alpha, rounding down: a red of 200 at alpha 128 becomes
    // 200*128/255 = 100, and alpha 0 gives black.
    for (size_t i = 0; i < m_pixels.size(); i += 4) {
        unsigned int alpha = source[i + 3];
        m_pixels[i] = static_cast<unsigned char>(source[i] * alpha / 255);
        m_pixels[i + 1] = static_cast<unsigned char>(source[i + 1] * alpha / 255);
        m_pixels[i + 2] = static_cast<unsigned char>(source[i + 2] * alpha / 255);
        m_pixels[i + 3] = static_cast<unsigned char>(alpha);
    }
    // With a context the pixels are uploaded at once; without one they wait in m_pixels for a
    // later getName().
    if (contextIsCurrent()) getName();
    return true;
}

bool CCTexture2D::initWithData(const void* data, CCTexture2DPixelFormat format,
                               unsigned int pixelsWide, unsigned int pixelsHigh,
                               const CCSize& contentSize) {
    if (pixelsWide == 0 || pixelsHigh == 0) return false;
    m_uPixelsWide = pixelsWide;
    m_uPixelsHigh = pixelsHigh;
    m_tContentSize = contentSize;
    m_ePixelFormat = format;
    // RGB888 takes 3 bytes per pixel and every other format 4, so a 2x2 RGBA texture copies 16
    // bytes.
    unsigned int bytesPerPixel = format == kCCTexture2DPixelFormat_RGB888 ? 3 : 4;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    if (bytes) {
        m_pixels.assign(bytes,
                        bytes + static_cast<size_t>(pixelsWide) * pixelsHigh * bytesPerPixel);
    } else {
        m_pixels.clear();
    }
    // Without a context only pixel data that can be uploaded later counts as success; null data, a
    // render target, fails here.
    if (!contextIsCurrent()) return data != nullptr;
    return getName() != 0;
}

GLuint CCTexture2D::getName() {
    // Returns 0 while there is no context or no successful init (width 0); after the first upload
    // it returns the stored name and makes no GL call.
    if (m_uName || !contextIsCurrent() || m_uPixelsWide == 0) return m_uName;
    glGenTextures(1, &m_uName);
    ccGLBindTexture2D(m_uName);
    // An alignment of 1 lets rows of any width, such as odd-width 3-byte RGB rows, be read without
    // padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum format = m_ePixelFormat == kCCTexture2DPixelFormat_RGB888 ? GL_RGB : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, format, static_cast<GLsizei>(m_uPixelsWide),
                 static_cast<GLsizei>(m_uPixelsHigh), 0, format, GL_UNSIGNED_BYTE,
                 m_pixels.empty() ? nullptr : m_pixels.data());
    // GL holds the pixels now; the copy was only kept for a context to come.
    std::vector<unsigned char>().swap(m_pixels);
    // Applies the parameters stored so far, including any set before the upload.
    applyTexParameters();
    return m_uName;
}

void CCTexture2D::applyTexParameters() {
    ccGLBindTexture2D(m_uName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(m_params.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(m_params.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(m_params.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(m_params.wrapT));
}

void CCTexture2D::setTexParameters(ccTexParams* params) {
    if (!params) return;
    m_params = *params;
    // Before the upload only the stored copy changes; getName() applies it later.
    if (m_uName && contextIsCurrent()) applyTexParameters();
}

void CCTexture2D::setAliasTexParameters() {
    // Switches to nearest filtering and keeps the current wrap modes.
    ccTexParams params = {GL_NEAREST, GL_NEAREST, m_params.wrapS, m_params.wrapT};
    setTexParameters(&params);
}

}  // namespace cocos2d

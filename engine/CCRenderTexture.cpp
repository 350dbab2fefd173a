/*
 * Pairs a texture attached to its own framebuffer with a retained sprite that shows it. begin
 * redirects drawing there with a texel-sized orthographic projection and saves the framebuffer,
 * viewport and matrices for end to restore. m_active turns repeated begin or end calls into
 * no-ops. The destructor undoes any partial initialisation, as the create helper deletes a failed
 * object.
 */
#include "CCRenderTexture.h"

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCLog.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "ccGLMatrix.h"

namespace cocos2d {

CCRenderTexture::~CCRenderTexture() {
    // An open begin is closed first, so the saved framebuffer, viewport and matrices are restored.
    if (m_active) end();
    if (m_framebuffer) glDeleteFramebuffers(1, &m_framebuffer);
    CC_SAFE_RELEASE(m_sprite);
    CC_SAFE_RELEASE(m_texture);
}

CCRenderTexture* CCRenderTexture::create(int width, int height, CCTexture2DPixelFormat format) {
    return ccCreateAutoreleased<CCRenderTexture>([=](CCRenderTexture* texture) {
        return texture->initWithWidthAndHeight(width, height, format);
    });
}

bool CCRenderTexture::initWithWidthAndHeight(int width, int height, CCTexture2DPixelFormat format) {
    CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView();
    if (width <= 0 || height <= 0 || !view || !view->isOpenGLReady()) return false;
    m_texture = new CCTexture2D();
    if (!m_texture->initWithData(nullptr, format, width, height, CCSize(width, height)) ||
        !m_texture->getName()) {
        // The texture is already held in m_texture, so the destructor frees it when this failure
        // deletes the object.
        return false;
    }

    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           m_texture->getName(), 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // The old binding is restored before the status is checked, so even a failure leaves the
    // current target as it was.
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        CCLog("render texture %dx%d: framebuffer incomplete (0x%x)", width, height, status);
        return false;
    }

    m_sprite = CCSprite::createWithTexture(m_texture);
    if (!m_sprite) return false;
    // Kept by this node and released in the destructor.
    m_sprite->retain();
    // GL's rows start at the bottom; the sprite's rectangle starts at the top.
    m_sprite->setFlipY(true);
    setContentSize(CCSize(width, height));
    return true;
}

void CCRenderTexture::begin() {
    if (m_active) return;
    m_active = true;
    const CCSize& size = m_texture->getContentSize();
    ccGLMatrixMode(CC_GL_PROJECTION);
    ccGLPushMatrix();
    ccGLLoadMatrix(ccMat4Ortho(0, size.width, 0, size.height));
    ccGLMatrixMode(CC_GL_MODELVIEW);
    ccGLPushMatrix();
    // With an identity model-view, whatever is visited now is placed from the texture's lower
    // left, not by the enclosing node's transform.
    ccGLLoadIdentity();
    glGetIntegerv(GL_VIEWPORT, m_savedViewport);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_savedFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height));
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    GLfloat saved[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, saved);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
    // The previous clear colour is put back, so later clears of the screen are unaffected.
    glClearColor(saved[0], saved[1], saved[2], saved[3]);
}

void CCRenderTexture::end() {
    if (!m_active) return;
    m_active = false;
    // Undoes the steps of begin in reverse order.
    glBindFramebuffer(GL_FRAMEBUFFER, m_savedFramebuffer);
    glViewport(m_savedViewport[0], m_savedViewport[1], m_savedViewport[2], m_savedViewport[3]);
    ccGLMatrixMode(CC_GL_PROJECTION);
    ccGLPopMatrix();
    ccGLMatrixMode(CC_GL_MODELVIEW);
    ccGLPopMatrix();
}

void CCRenderTexture::visit() {
    if (!m_bVisible) return;
    ccGLPushMatrix();
    transform();
    // Draws only the sprite; this node's children and draw are not visited.
    m_sprite->visit();
    ccGLPopMatrix();
}

}  // namespace cocos2d

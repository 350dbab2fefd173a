/*
 * Builds a sprite's four-corner quad and draws it. The texture rectangle sets the corner
 * positions, from 0,0 to the rectangle's size, and together with the texture it sets the texture
 * coordinates. Flips swap those coordinates, and displayed colour and opacity set premultiplied
 * corner colours. Each setter refreshes only the quad parts it affects, and draw renders the quad
 * as one triangle strip with a lazily fetched program.
 */
#include "CCSprite.h"

#include <utility>

#include "CCGLProgram.h"
#include "CCShaderCache.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "ccGLStateCache.h"

namespace cocos2d {

namespace {

CCRect wholeTexture(CCTexture2D* texture) {
    const CCSize& size = texture->getContentSize();
    return CCRect(0, 0, size.width, size.height);
}

}  // namespace

CCSprite::CCSprite() : m_pobTexture(nullptr), m_bFlipX(false), m_bFlipY(false), m_sQuad() {
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    // Corner colours start from the node's initial colour and opacity, since no setter has run
    // yet.
    updateQuadColors();
}

CCSprite::~CCSprite() {
    CC_SAFE_RELEASE(m_pobTexture);
}

CCSprite* CCSprite::create() {
    return ccCreateAutoreleased<CCSprite>([](CCSprite* sprite) { return sprite->init(); });
}

CCSprite* CCSprite::create(const char* filename) {
    return ccCreateAutoreleased<CCSprite>(
        [filename](CCSprite* sprite) { return sprite->initWithFile(filename); });
}

CCSprite* CCSprite::create(const char* filename, const CCRect& rect) {
    return ccCreateAutoreleased<CCSprite>(
        [filename, &rect](CCSprite* sprite) { return sprite->initWithFile(filename, rect); });
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* texture) {
    // A null texture makes the initialiser report failure instead of building a sprite.
    return ccCreateAutoreleased<CCSprite>(
        [texture](CCSprite* sprite) { return texture && sprite->initWithTexture(texture); });
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* texture, const CCRect& rect) {
    return ccCreateAutoreleased<CCSprite>([texture, &rect](CCSprite* sprite) {
        return texture && sprite->initWithTexture(texture, rect);
    });
}

CCSprite* CCSprite::createWithSpriteFrame(CCSpriteFrame* frame) {
    return frame ? createWithTexture(frame->getTexture(), frame->getRect()) : nullptr;
}

bool CCSprite::init() {
    // With no texture, setTexture changes nothing and only the default rectangle is applied.
    return initWithTexture(nullptr, CCRect());
}

bool CCSprite::initWithTexture(CCTexture2D* texture) {
    if (!texture) return false;
    return initWithTexture(texture, wholeTexture(texture));
}

bool CCSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect) {
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setTexture(texture);
    setTextureRect(rect);
    // Always succeeds, even for a null texture; callers that need a texture check for it first.
    return true;
}

bool CCSprite::initWithFile(const char* filename) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(filename);
    return texture && initWithTexture(texture);
}

bool CCSprite::initWithFile(const char* filename, const CCRect& rect) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(filename);
    return texture && initWithTexture(texture, rect);
}

void CCSprite::setTexture(CCTexture2D* texture) {
    // The same texture skips the retain and release and the coordinate refresh.
    if (texture == m_pobTexture) return;
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pobTexture);
    m_pobTexture = texture;
    updateQuadTexCoords();
}

void CCSprite::setTextureRect(const CCRect& rect) {
    m_obRect = rect;
    setContentSize(rect.size);
    updateQuadVertices();
    updateQuadTexCoords();
}

void CCSprite::setDisplayFrame(CCSpriteFrame* frame) {
    if (!frame) return;
    if (frame->getTexture() != m_pobTexture) setTexture(frame->getTexture());
    setTextureRect(frame->getRect());
}

bool CCSprite::isFrameDisplayed(CCSpriteFrame* frame) const {
    // Displayed means the same texture object and an equal rectangle; flips are ignored.
    return frame && frame->getTexture() == m_pobTexture && frame->getRect().equals(m_obRect);
}

void CCSprite::setFlipX(bool flipX) {
    m_bFlipX = flipX;
    updateQuadTexCoords();
}

void CCSprite::setFlipY(bool flipY) {
    m_bFlipY = flipY;
    updateQuadTexCoords();
}

void CCSprite::updateQuadVertices() {
    float w = m_obRect.size.width;
    float h = m_obRect.size.height;
    // Corners span the rectangle in local space, with bl at the origin.
    m_sQuad.bl.vertices = ccVertex2F{0, 0};
    m_sQuad.br.vertices = ccVertex2F{w, 0};
    m_sQuad.tl.vertices = ccVertex2F{0, h};
    m_sQuad.tr.vertices = ccVertex2F{w, h};
}

void CCSprite::updateQuadTexCoords() {
    // Without a texture the coordinates stay as they were; setTexture recomputes them when one
    // arrives.
    if (!m_pobTexture) return;
    float wide = static_cast<float>(m_pobTexture->getPixelsWide());
    float high = static_cast<float>(m_pobTexture->getPixelsHigh());
    // Normalised by the texture's pixel size: rect x 32 and width 32 on a 128-wide texture give
    // left 0.25 and right 0.5.
    float left = m_obRect.getMinX() / wide;
    float right = m_obRect.getMaxX() / wide;
    // Texture rows run top down, so the rectangle's top has the smaller v.
    float top = m_obRect.getMinY() / high;
    float bottom = m_obRect.getMaxY() / high;
    if (m_bFlipX) std::swap(left, right);
    if (m_bFlipY) std::swap(top, bottom);
    // The bottom corners take the larger v because they sit at y 0, while the rectangle's top row
    // has the smaller v.
    m_sQuad.bl.texCoords = ccTex2F{left, bottom};
    m_sQuad.br.texCoords = ccTex2F{right, bottom};
    m_sQuad.tl.texCoords = ccTex2F{left, top};
    m_sQuad.tr.texCoords = ccTex2F{right, top};
}

void CCSprite::updateQuadColors() {
    // Colour 255 at opacity 128 gives 255*128/255 = 128; colour 100 gives 12800/255, truncated to
    // 50.
    GLubyte opacity = m_opacity;
    // Premultiplied, to match the textures.
    ccColor4B color = {static_cast<GLubyte>(m_color.r * opacity / 255),
                       static_cast<GLubyte>(m_color.g * opacity / 255),
                       static_cast<GLubyte>(m_color.b * opacity / 255), opacity};
    m_sQuad.bl.colors = m_sQuad.br.colors = m_sQuad.tl.colors = m_sQuad.tr.colors = color;
}

void CCSprite::displayedColorOrOpacityChanged() {
    updateQuadColors();
}

void CCSprite::draw() {
    if (!m_pobTexture) return;
    GLuint name = m_pobTexture->getName();
    // A texture with GL name 0 has nothing to bind, so nothing is drawn.
    if (!name) return;
    if (!m_pShaderProgram) {
        // Fetched here: the program needs a GL context, and sprites in a batch
        // never draw themselves.
        setShaderProgram(
            CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
        if (!m_pShaderProgram) return;
    }
    ccGLEnable(m_eGLServerState);
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    ccGLBlendFunc(kCCBlendFuncPremultiplied.src, kCCBlendFuncPremultiplied.dst);
    ccGLBindTexture2D(name);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    // The quad's corners are read as consecutive interleaved vertices of this stride, starting at
    // bl, and drawn as one strip of two triangles.
    const GLsizei stride = sizeof(ccV2F_C4B_T2F);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, stride,
                          &m_sQuad.bl.vertices);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                          &m_sQuad.bl.texCoords);
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          &m_sQuad.bl.colors);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace cocos2d

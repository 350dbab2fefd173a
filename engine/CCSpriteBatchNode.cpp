/*
 * Draws a whole subtree of sprites with few GL calls. Each frame, draw clears its buffers, and
 * collect walks the tree in visit order, copying each sprite's quad with its corners transformed
 * into the batch's space. Consecutive quads that share a texture form a run, capped at
 * kMaxQuadsPerCall. One shared index list sized for the longest run lets drawRun issue a single
 * indexed draw per run, and each draw is counted in m_lastDrawCalls.
 */
#include "CCSpriteBatchNode.h"

#include <algorithm>
#include <initializer_list>

#include "CCArray.h"
#include "CCGLProgram.h"
#include "CCShaderCache.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "ccGLMatrix.h"
#include "ccGLStateCache.h"

namespace cocos2d {

namespace {

// 16-bit indices reach 65536 vertices, four per quad.
const size_t kMaxQuadsPerCall = 16384;

void transformCorner(ccV2F_C4B_T2F& corner, const CCAffineTransform& t) {
    CCPoint p = CCPointApplyAffineTransform(CCPoint(corner.vertices.x, corner.vertices.y), t);
    corner.vertices.x = p.x;
    corner.vertices.y = p.y;
}

}  // namespace

CCSpriteBatchNode::~CCSpriteBatchNode() {
    CC_SAFE_RELEASE(m_texture);
}

CCSpriteBatchNode* CCSpriteBatchNode::create(const char* filename, unsigned int capacity) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(filename);
    return texture ? createWithTexture(texture, capacity) : nullptr;
}

CCSpriteBatchNode* CCSpriteBatchNode::createWithTexture(CCTexture2D* texture,
                                                        unsigned int capacity) {
    return ccCreateAutoreleased<CCSpriteBatchNode>(
        [=](CCSpriteBatchNode* batch) { return batch->initWithTexture(texture, capacity); });
}

bool CCSpriteBatchNode::initWithTexture(CCTexture2D* texture, unsigned int capacity) {
    if (!init()) return false;
    setTexture(texture);
    m_quads.reserve(capacity);
    return true;
}

void CCSpriteBatchNode::setTexture(CCTexture2D* texture) {
    if (texture) texture->retain();
    CC_SAFE_RELEASE(m_texture);
    m_texture = texture;
}

void CCSpriteBatchNode::visit() {
    // Reset before the visibility check, so a hidden batch reports 0 calls.
    m_lastDrawCalls = 0;
    if (!m_bVisible) return;
    ccGLPushMatrix();
    transform();
    // Children are not visited separately; draw reaches them through collect.
    draw();
    ccGLPopMatrix();
}

void CCSpriteBatchNode::collect(CCNode* node, const CCAffineTransform& toBatch) {
    // The order of a normal visit: children below 0, the node, the rest.
    node->sortAllChildren();
    CCArray* children = node->getChildren();
    // The batch itself adds no quad, and a node that is not a sprite adds only its children's
    // quads.
    CCSprite* sprite = node == this ? nullptr : dynamic_cast<CCSprite*>(node);
    bool nodeDone = false;
    for (unsigned int i = 0; i < children->count(); ++i) {
        CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i));
        // Children are sorted, so the sprite goes in before its first child with z 0 or more.
        // Children at -1, 0 and 2 give child -1, sprite, child 0, child 2.
        if (!nodeDone && child->getZOrder() >= 0) {
            if (sprite) addQuad(sprite, toBatch);
            nodeDone = true;
        }
        // A hidden child drops its whole subtree.
        if (child->isVisible()) {
            collect(child, CCAffineTransformConcat(child->nodeToParentTransform(), toBatch));
        }
    }
    // With no children, or all of them below 0, the sprite comes last.
    if (!nodeDone && sprite) addQuad(sprite, toBatch);
}

void CCSpriteBatchNode::addQuad(CCSprite* sprite, const CCAffineTransform& toBatch) {
    CCTexture2D* texture = sprite->getTexture();
    // A sprite without a texture contributes no quad.
    if (!texture) return;
    ccV2F_C4B_T2F_Quad quad = sprite->getQuad();
    for (ccV2F_C4B_T2F* corner : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) {
        transformCorner(*corner, toBatch);
    }
    // A new run starts on a texture change or when a run is full. Textures A, A, B, A give runs of
    // 2, 1 and 1 quads, so three draw calls.
    if (m_runs.empty() || m_runs.back().texture != texture ||
        m_runs.back().quadCount == kMaxQuadsPerCall) {
        m_runs.push_back({texture, m_quads.size(), 0});
    }
    m_quads.push_back(quad);
    ++m_runs.back().quadCount;
}

void CCSpriteBatchNode::draw() {
    m_quads.clear();
    m_runs.clear();
    collect(this, CCAffineTransformIdentity);
    if (m_quads.empty()) return;
    if (!m_pShaderProgram) {
        // Fetched here: the program needs a GL context, which drawing has.
        setShaderProgram(
            CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
        if (!m_pShaderProgram) return;
    }
    CCGLProgram* program = m_pShaderProgram;

    size_t longest = 0;
    for (const Run& run : m_runs) longest = std::max(longest, run.quadCount);
    // The index list only grows. Quad q uses vertices 4q to 4q+3, and 16383*4 + 3 = 65535 still
    // fits a GLushort.
    if (m_indices.size() < longest * 6) {
        m_indices.resize(longest * 6);
        for (size_t q = 0; q < longest; ++q) {
            const GLushort base = static_cast<GLushort>(q * 4);
            // Corners are bl, br, tl, tr: two triangles sharing the br-tl edge.
            const GLushort corners[6] = {0, 1, 2, 2, 1, 3};
            for (int k = 0; k < 6; ++k) m_indices[q * 6 + k] = base + corners[k];
        }
    }

    program->use();
    program->setUniformsForBuiltins();
    ccGLEnable(m_eGLServerState);
    ccGLBlendFunc(kCCBlendFuncPremultiplied.src, kCCBlendFuncPremultiplied.dst);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    for (const Run& run : m_runs) drawRun(run);
}

void CCSpriteBatchNode::drawRun(const Run& run) {
    const GLuint name = run.texture->getName();
    // A run whose texture has GL name 0 is skipped and not counted.
    if (!name) return;
    ccGLBindTexture2D(name);
    // Attribute pointers start at the run's first quad, so the shared indices, counted from 0, fit
    // every run.
    const ccV2F_C4B_T2F* first = &m_quads[run.firstQuad].bl;
    const GLsizei stride = sizeof(ccV2F_C4B_T2F);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, stride,
                          &first->vertices);
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          &first->colors);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                          &first->texCoords);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_SHORT,
                   m_indices.data());
    ++m_lastDrawCalls;
}

}  // namespace cocos2d

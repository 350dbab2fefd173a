#include "LandscapeSprite.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "CCGLProgram.h"
#include "CCRenderTexture.h"
#include "CCShaderCache.h"
#include "CCTexture2D.h"
#include "ZTKCore.h"
#include "ccGLStateCache.h"

using namespace cocos2d;

namespace {
const int kTextureSize = 512;
const int kFloatsPerSegment = 2 * LandscapeSprite::kVerticesPerSegment;
// The drawn ground reaches this far above the physics road line.
const float kGroundAboveRoad = 20.0f;
// Margins around the screen that cover the width of one segment.
const float kRangeMargin = 120.0f;
const int kFollowPauseDraws = 10;

// Two vertices, (x, y, x, y), moved in one vector operation. The y lanes
// subtract +0, which gives back every float unchanged.
typedef float VertexPair __attribute__((vector_size(4 * sizeof(float))));
const int kFloatsPerPair = 4;
const int kPairsPerSegment = kFloatsPerSegment / kFloatsPerPair;
static_assert(kFloatsPerSegment % kFloatsPerPair == 0, "a segment is whole vertex pairs");

void ShiftPair(float* pair, const VertexPair& shift) {
    VertexPair values;
    std::memcpy(&values, pair, sizeof values);
    values -= shift;
    std::memcpy(pair, &values, sizeof values);
}
}  // namespace

LandscapeSprite* LandscapeSprite::create() {
    LandscapeSprite* sprite = new LandscapeSprite();
    if (sprite->init()) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

LandscapeSprite::LandscapeSprite()
    : m_vertices(nullptr),
      m_texCoords(nullptr),
      m_vertexFloatCount(0),
      m_texCoordFloatCount(0),
      m_renderTexture(nullptr),
      m_firstVertex(0),
      m_vertexCount(0),
      m_lastX(0),
      m_busy(false),
      m_leftBound(0),
      m_rightBound(0),
      m_lastIndex(0),
      m_resumeCountdown(0) {}

LandscapeSprite::~LandscapeSprite() {
    delete[] m_vertices;
    delete[] m_texCoords;
}

void LandscapeSprite::LoadTexture(bool attach) {
    m_renderTexture =
        CCRenderTexture::create(kTextureSize, kTextureSize, kCCTexture2DPixelFormat_RGBA8888);
    if (!m_renderTexture) return;
    g_ZTKCore->StopFollowAction();
    m_resumeCountdown = kFollowPauseDraws;
    m_renderTexture->beginWithClear(0, 0, 0, 0);
    // Drawn 5 px below centre: the texture's top rows stay clear above the grass.
    CCSprite* picture = CCSprite::create(g_ZTKCore->GetGroundTextureFileName(),
                                         CCRect(0, 0, kTextureSize, kTextureSize));
    if (picture) {
        picture->setPosition(ccp(256, 251));
        picture->visit();
    }
    m_renderTexture->end();
    if (attach) AttachTexture();
}

void LandscapeSprite::AttachTexture() {
    if (!m_renderTexture) return;
    CCTexture2D* texture = m_renderTexture->getSprite()->getTexture();
    setTexture(texture);
    ccTexParams params = {GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_CLAMP_TO_EDGE};
    texture->setTexParameters(&params);
}

void LandscapeSprite::Init(const std::vector<b2Vec2>& polyline) {
    LoadTexture(false);
    const size_t floats = kFloatsPerSegment * polyline.size();
    m_vertices = new float[floats];
    m_texCoords = new float[floats];
    m_vertexFloatCount = 0;
    m_texCoordFloatCount = 0;

    const float grass = g_ZTKCore->GetGrassHeight();
    const float vg = (kTextureSize - grass) / kTextureSize;
    for (size_t i = 0; i + 1 < polyline.size(); ++i) {
        const float x0 = polyline[i].x, x1 = polyline[i + 1].x;
        const float top0 = polyline[i].y + kGroundAboveRoad;
        const float top1 = polyline[i + 1].y + kGroundAboveRoad;
        const float mid0 = top0 - grass / 2, mid1 = top1 - grass / 2;
        float u0 = x0 / kTextureSize, u1 = x1 / kTextureSize;
        // Both ends go back by whole periods until one lies in (0, 1]; a segment
        // across a period boundary keeps u1 > 1 and the repeat wrap carries it.
        // One subtraction gives the very floats that one period at a time does.
        const float nearer = std::min(u0, u1);
        if (nearer > 1) {
            const float periods = std::ceil(nearer - 1);
            u0 -= periods;
            u1 -= periods;
        }
        // Soil stretched from the foot to the middle line, grass squeezed above it.
        const float positions[kFloatsPerSegment] = {x0, 0,    x1, 0,    x0, mid0, x1, 0,
                                                    x1, mid1, x0, mid0, x0, mid0, x1, mid1,
                                                    x0, top0, x1, mid1, x1, top1, x0, top0};
        const float coords[kFloatsPerSegment] = {u0, 0,  u1, 0,  u0, vg, u1, 0,  u1, vg, u0, vg,
                                                 u0, vg, u1, vg, u0, 1,  u1, vg, u1, 1,  u0, 1};
        std::copy(positions, positions + kFloatsPerSegment, m_vertices + m_vertexFloatCount);
        std::copy(coords, coords + kFloatsPerSegment, m_texCoords + m_texCoordFloatCount);
        m_vertexFloatCount += kFloatsPerSegment;
        m_texCoordFloatCount += kFloatsPerSegment;
    }
    AttachTexture();
}

void LandscapeSprite::SetX(float x) {
    if (m_busy) return;
    const float dx = x - m_lastX;
    if (m_leftBound == 0 && m_rightBound == 0 && m_lastIndex == 0) {
        m_leftBound = -kRangeMargin;
        m_rightBound = g_ZTKCore->GetWidth() + kRangeMargin;
        m_lastIndex = m_vertexFloatCount - 2;
    }
    m_busy = true;
    // One pass over the mesh: a segment's vertices move by dx, then its first
    // vertex is compared with the previous segment's for the drawn range.
    // In locals, which the stores into the mesh cannot be taken to change.
    const VertexPair shift = {dx, 0, dx, 0};
    float* const vertices = m_vertices;
    const int floatCount = m_vertexFloatCount;
    const float left = m_leftBound, right = m_rightBound;
    int first = m_firstVertex, count = m_vertexCount;
    float prev = 0;
    bool rightFound = false;
    for (int f = 0; f < floatCount; f += kFloatsPerSegment) {
        float* const segment = vertices + f;
        // Unrolled, the shift runs at the speed of the memory.
#pragma GCC unroll kPairsPerSegment
        for (int p = 0; p < kPairsPerSegment; ++p) ShiftPair(segment + p * kFloatsPerPair, shift);
        const int k = f / 2;
        const float cur = segment[0];
        // The range starts at the first segment that starts at or right of the bound.
        if (cur >= left && (k == 0 || prev < left)) first = k;
        if (cur >= right && prev < right) {
            count = k - first;
            rightFound = true;
        }
        prev = cur;
    }
    m_firstVertex = first;
    m_vertexCount = count;
    // A mesh that ends on screen is drawn to its last vertex, never past it.
    const int meshVertices = (m_lastIndex + 2) / 2;
    if (!rightFound && m_vertexFloatCount > 0 && prev < m_rightBound) {
        m_vertexCount = meshVertices - m_firstVertex;
    }
    if (m_firstVertex + m_vertexCount > meshVertices) m_vertexCount = meshVertices - m_firstVertex;
    if (m_vertexCount < 0) m_vertexCount = 0;
    m_lastX = x;
    m_busy = false;
}

void LandscapeSprite::draw() {
    if (m_busy) return;
    m_busy = true;
    CCTexture2D* texture = getTexture();
    if (!texture || !glIsTexture(texture->getName())) {
        g_ZTKCore->StopFollowAction();
        m_resumeCountdown = kFollowPauseDraws;
        m_busy = false;
        LoadTexture(true);
        return;
    }
    ccGLBindTexture2D(texture->getName());
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture));
    ccGLEnable(getGLServerState());
    getShaderProgram()->use();
    getShaderProgram()->setUniformsForBuiltins();
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, m_vertices);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, m_texCoords);
    glDrawArrays(GL_TRIANGLES, m_firstVertex, m_vertexCount);
    if (m_resumeCountdown > 0 && --m_resumeCountdown == 0) g_ZTKCore->ResumeFollowAction();
    m_busy = false;
}

#pragma once

#include <vector>

#include "CCSprite.h"

namespace cocos2d {
class CCRenderTexture;
}

struct b2Vec2;

// The ground of a run: the whole terrain polyline as one textured triangle
// list, built once, shifted sideways by SetX and drawn only where it can be
// on screen. Its texture is rendered off-screen and rebuilt when GL loses it.
class LandscapeSprite : public cocos2d::CCSprite {
  public:
    static LandscapeSprite* create();

    LandscapeSprite();
    ~LandscapeSprite() override;

    // The polyline is in track pixels and has at least two points.
    void Init(const std::vector<b2Vec2>& polyline);
    // Renders the ground picture into a new 512x512 texture; with attach the
    // sprite also takes it. Holds the camera follow still for ten draws.
    void LoadTexture(bool attach);
    // x is the camera's track x; after the first call the mesh is in screen pixels.
    void SetX(float x);
    void draw() override;

    // Vertices per terrain segment: four triangles.
    static const int kVerticesPerSegment = 12;

    int GetFirstVertex() const { return m_firstVertex; }
    int GetVertexCount() const { return m_vertexCount; }
    const float* GetVertices() const { return m_vertices; }
    const float* GetTexCoords() const { return m_texCoords; }
    int GetVertexFloatCount() const { return m_vertexFloatCount; }

  private:
    void AttachTexture();

    float* m_vertices;
    float* m_texCoords;
    int m_vertexFloatCount;
    int m_texCoordFloatCount;
    cocos2d::CCRenderTexture* m_renderTexture;
    int m_firstVertex;
    int m_vertexCount;
    float m_lastX;
    bool m_busy;
    float m_leftBound;
    float m_rightBound;
    int m_lastIndex;
    int m_resumeCountdown;
};

#pragma once

#include <cstddef>
#include <vector>

#include "CCNodeRGBA.h"
#include "ccTypes.h"

namespace cocos2d {

class CCSprite;
class CCTexture2D;

// Draws its sprite descendants together: their quads, in drawing order, go
// to GL in one call per run of sprites that share a texture (children use
// the batch's texture, so normally one call). Capacity is only the number of
// quads room is made for first. Placed by its origin.
class CCSpriteBatchNode : public CCNodeRGBA {
  public:
    static const unsigned int kDefaultCapacity = 29;

    ~CCSpriteBatchNode() override;

    // Null when the picture is missing.
    static CCSpriteBatchNode* create(const char* filename,
                                     unsigned int capacity = kDefaultCapacity);
    static CCSpriteBatchNode* createWithTexture(CCTexture2D* texture,
                                                unsigned int capacity = kDefaultCapacity);
    bool initWithTexture(CCTexture2D* texture, unsigned int capacity);

    CCTexture2D* getTexture() const { return m_texture; }
    void setTexture(CCTexture2D* texture);
    // GL draw calls made by the last visit.
    unsigned int getLastDrawCalls() const { return m_lastDrawCalls; }

    void visit() override;
    void draw() override;

  private:
    struct Run {
        CCTexture2D* texture;
        std::size_t firstQuad;
        std::size_t quadCount;
    };
    void collect(CCNode* node, const CCAffineTransform& toBatch);
    void addQuad(CCSprite* sprite, const CCAffineTransform& toBatch);
    void drawRun(const Run& run);

    CCTexture2D* m_texture = nullptr;  // retained
    unsigned int m_lastDrawCalls = 0;
    std::vector<ccV2F_C4B_T2F_Quad> m_quads;
    std::vector<Run> m_runs;
    std::vector<GLushort> m_indices;
};

}  // namespace cocos2d

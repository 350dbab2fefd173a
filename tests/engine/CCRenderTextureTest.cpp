/*
 * Tests rendering into an off-screen texture. It checks that rows read back in GL order, that
 * begin and end restore the framebuffer, viewport and matrices, that wrap parameters reach the
 * texture, and that impossible sizes give null. It also checks that the texture repeats when a raw
 * triangle list samples it with u past 1. renderPicture draws a red-over-blue picture 3 units low
 * into a 64 by 64 target. texel reads a single texel by binding the target between begin and end.
 * MeshNode draws with direct GL calls instead of through a sprite.
 */
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "cocos2d.h"

using namespace cocos2d;
using ztk_test::ColorNear;
using ztk_test::EngineHarness;
using namespace ztk_test::colors;

namespace {

const ccColor4B kClear = {0, 0, 0, 0};

// 64 by 64: the top half red, the bottom half blue.
CCTexture2D* redOverBlue() {
    return EngineHarness::patternTexture(64, 64,
                                         [](int, int row) { return row < 32 ? kRed : kBlue; });
}

// GL row `row` (0 at the bottom, v = 0) of the render texture.
ccColor4B texel(CCRenderTexture* target, int x, int row) {
    // Pre-filled with a colour no test expects, so a read that writes nothing cannot pass for a
    // drawn or clear texel.
    ccColor4B pixel = {1, 2, 3, 4};
    // glReadPixels reads from whatever framebuffer is bound, so the read must sit between begin
    // and end.
    target->begin();
    glReadPixels(x, row, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    target->end();
    return pixel;
}

// The ground renderer's way of drawing: a triangle list of positions and
// texture coordinates in the node's own space, through the position-texture
// program. This one is a 128 by 64 rectangle with u running 0 to 2.
class MeshNode : public CCNode {
  public:
    // Holds the texture by raw pointer, so it retains it here and releases it in the destructor.
    explicit MeshNode(CCTexture2D* texture) : m_texture(texture) { m_texture->retain(); }
    ~MeshNode() override { m_texture->release(); }

    void draw() override {
        // Two triangles cover 0 to 128 by 0 to 64. u runs 0 to 2 across the width, so a repeating
        // texture appears twice side by side, while v runs 0 to 1 once.
        static const GLfloat positions[] = {0, 0, 128, 0, 0, 64, 128, 0, 128, 64, 0, 64};
        static const GLfloat texCoords[] = {0, 0, 2, 0, 0, 1, 2, 0, 2, 1, 0, 1};
        ccGLBindTexture2D(m_texture->getName());
        setShaderProgram(
            CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture));
        ccGLEnable(m_eGLServerState);
        getShaderProgram()->use();
        getShaderProgram()->setUniformsForBuiltins();
        ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords);
        glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, positions);
        glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, texCoords);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }

  private:
    CCTexture2D* m_texture;
};

class CCRenderTextureTest : public ztk_test::LayerTest {
  protected:
    // Draws the picture 3 units below the texture's centre, as the ground
    // renderer does: the top 3 rows stay clear, the picture's last 3 are cut.
    CCRenderTexture* renderPicture() {
        // Returns null when the target cannot be made, which the tests check with ASSERT_NE before
        // using it.
        CCRenderTexture* target = CCRenderTexture::create(64, 64, kCCTexture2DPixelFormat_RGBA8888);
        if (!target) return nullptr;
        CCSprite* picture = CCSprite::createWithTexture(redOverBlue());
        // Centred at y 29, the 64-high picture covers rows -3 to 60. Rows 61 to 63 stay clear, the
        // red half covers 29 to 60, and blue covers 0 to 28, losing its last 3 rows below the
        // edge.
        picture->setPosition(ccp(32, 29));
        // The target is cleared to fully transparent, so unpainted rows read as (0, 0, 0, 0).
        target->beginWithClear(0, 0, 0, 0);
        picture->visit();
        target->end();
        return target;
    }
};

}  // namespace

TEST_F(CCRenderTextureTest, PixelsReadBackAsDrawnWithThePicturesTopAtVOne) {
    CCRenderTexture* target = renderPicture();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(ColorNear(texel(target, 10, 63), kClear));
    EXPECT_TRUE(ColorNear(texel(target, 10, 61), kClear));
    EXPECT_TRUE(ColorNear(texel(target, 10, 60), kRed));
    EXPECT_TRUE(ColorNear(texel(target, 10, 30), kRed));
    EXPECT_TRUE(ColorNear(texel(target, 10, 28), kBlue));
    EXPECT_TRUE(ColorNear(texel(target, 10, 0), kBlue));

    const ccV2F_C4B_T2F_Quad& quad = target->getSprite()->getQuad();
    // The texture is not flipped: row 63, the top, lies at v 1 just as GL stores it.
    EXPECT_EQ(quad.tl.texCoords.v, 1);
    EXPECT_EQ(quad.bl.texCoords.v, 0);

    // On screen its sprite stands upright.
    target->getSprite()->setPosition(ccp(500, 300));
    m_layer->addChild(target->getSprite());
    EngineHarness::stepFrame();
    // The 64-high sprite is centred at y 300, so 320 falls in its red top half and 280 in its blue
    // bottom half.
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(500, 320)), kRed));
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(500, 280)), kBlue));
}

TEST_F(CCRenderTextureTest, BeginAndEndRestoreFramebufferViewportAndMatrices) {
    GLint viewport[4], framebuffer = 0;
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    // A snapshot taken before rendering, compared value by value afterwards.
    CCMat4 projection = ccGLGetMatrix(CC_GL_PROJECTION);
    CCMat4 modelview = ccGLGetMatrix(CC_GL_MODELVIEW);

    ASSERT_NE(renderPicture(), nullptr);

    GLint viewportAfter[4], framebufferAfter = -1;
    glGetIntegerv(GL_VIEWPORT, viewportAfter);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebufferAfter);
    EXPECT_EQ(framebufferAfter, framebuffer);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(viewportAfter[i], viewport[i]);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(ccGLGetMatrix(CC_GL_PROJECTION).m[i], projection.m[i]);
        EXPECT_EQ(ccGLGetMatrix(CC_GL_MODELVIEW).m[i], modelview.m[i]);
    }
}

TEST_F(CCRenderTextureTest, TextureTakesRepeatParametersAndALostTextureIsDetected) {
    CCRenderTexture* target = renderPicture();
    ASSERT_NE(target, nullptr);
    CCTexture2D* texture = target->getSprite()->getTexture();
    // The fields are, in order, minifying filter, magnifying filter, wrap in s and wrap in t.
    ccTexParams params = {GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_CLAMP_TO_EDGE};
    texture->setTexParameters(&params);
    GLuint name = texture->getName();
    ccGLBindTexture2D(name);
    GLint wrapS = 0, wrapT = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
    EXPECT_EQ(wrapS, GL_REPEAT);
    EXPECT_EQ(wrapT, GL_CLAMP_TO_EDGE);

    EXPECT_TRUE(glIsTexture(name));
    ccGLDeleteTexture(name);  // what a lost context does to it
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(CCRenderTextureTest, ImpossibleSizeGivesNull) {
    // A zero or negative side yields no target rather than an empty one.
    EXPECT_EQ(CCRenderTexture::create(0, 64), nullptr);
    EXPECT_EQ(CCRenderTexture::create(64, -1), nullptr);
}

TEST_F(CCRenderTextureTest, TextureRepeatsAcrossATriangleListInTheNodesOwnSpace) {
    CCRenderTexture* target = CCRenderTexture::create(64, 64);
    ASSERT_NE(target, nullptr);
    CCSprite* left = CCSprite::createWithTexture(EngineHarness::solidTexture(32, 64, kRed));
    CCSprite* right = CCSprite::createWithTexture(EngineHarness::solidTexture(32, 64, kBlue));
    left->setPosition(ccp(16, 32));
    right->setPosition(ccp(48, 32));
    target->beginWithClear(0, 0, 0, 0);
    left->visit();
    right->visit();
    target->end();
    CCTexture2D* texture = target->getSprite()->getTexture();
    // Nearest filtering keeps the red and blue halves sharp where the pixels are sampled.
    ccTexParams params = {GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_CLAMP_TO_EDGE};
    texture->setTexParameters(&params);

    MeshNode* mesh = new MeshNode(texture);
    mesh->autorelease();
    mesh->setPosition(ccp(100, 100));
    m_layer->addChild(mesh);
    EngineHarness::stepFrame();
    // The mesh starts at x 100, and one texture repeat covers 64 units. So 116 and 148 sample u
    // 0.25 (red) and 0.75 (blue), and 180 and 212 sample u 1.25 and 1.75 of the second repeat. The
    // y of 132 is halfway up the 64-high mesh.
    const float xs[] = {116, 148, 180, 212};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(xs[i], 132)), i % 2 ? kBlue : kRed))
            << "at x " << xs[i];
    }
}

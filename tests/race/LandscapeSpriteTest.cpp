/*
 * Checks LandscapeSprite, which turns a road polyline into a triangle mesh with a texture and, on
 * each SetX, chooses the range of vertices to draw for a camera x. Some tests read the mesh
 * floats, texture coordinates and drawn range directly. Others render the ground over a one-colour
 * backdrop through ShowGround and inspect screen pixels, and one reads the generated texture back
 * from GL. Wave and RoadAt give a test track and its exact height, so pixel checks can be placed
 * relative to the road.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CCFileUtils.h"
#include "CCImage.h"
#include "CCLayer.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "EngineHarness.h"
#include "HubTest.h"
#include "LandscapeManager.h"
#include "LandscapeSprite.h"
#include "ZTKCore.h"
#include "ccGLStateCache.h"

using namespace cocos2d;
using ztk_test::EngineHarness;

namespace {

// IsBackdrop treats any pixel within 8 of this colour as not covered by the ground.
const ccColor4B kBackdrop = {255, 0, 255, 255};
const ccColor4B kGround = {0, 200, 0, 255};

// Points every `step` px from x0 to x1 on a gentle wave around 250 px.
std::vector<b2Vec2> Wave(float x0, float x1, float step = 30) {
    // Heights stay within 170 to 330 px, and the last point is the last x not beyond x1.
    std::vector<b2Vec2> points;
    for (float x = x0; x <= x1; x += step)
        points.push_back(b2Vec2(x, 250 + 80 * std::sin(x / 170)));
    return points;
}

// The road's height at track x, straight between the polyline's points.
float RoadAt(const std::vector<b2Vec2>& points, float x) {
    // Interpolates on the first segment whose end is at or right of x. An x left of the first
    // point extrapolates that segment, and an x right of the last point gets the last height.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (x <= points[i + 1].x) {
            float t = (x - points[i].x) / (points[i + 1].x - points[i].x);
            return points[i].y + t * (points[i + 1].y - points[i].y);
        }
    }
    return points.back().y;
}

class LandscapeSpriteTest : public ztk_test::HubTest {
  protected:
    // The ground placed as the race scene places it, over a one-colour backdrop.
    LandscapeSprite* ShowGround(const std::vector<b2Vec2>& points) {
        CCLayer* layer = new CCLayer();
        CCSprite* backdrop =
            CCSprite::createWithTexture(EngineHarness::solidTexture(4, 4, kBackdrop));
        // A 4 by 4 texture scaled by 250 and 150 covers 1000 by 600 px centred at (500, 300), the
        // same area as the ground sprite's rect.
        backdrop->setScaleX(250);
        backdrop->setScaleY(150);
        backdrop->setPosition(ccp(500, 300));
        layer->addChild(backdrop, 0);
        LandscapeSprite* ground = LandscapeSprite::create();
        ground->setTextureRect(CCRect(0, 0, 1000, 600));
        ground->setPosition(ccp(500, 300));
        ground->Init(points);
        layer->addChild(ground, 1);
        EngineHarness::showLayer(layer);
        return ground;
    }

    static bool IsBackdrop(const CCPoint& p) {
        return ztk_test::ColorNear(EngineHarness::pixelAt(p), kBackdrop, 8);
    }
};

TEST_F(LandscapeSpriteTest, BuildsFourTrianglesPerSegmentFromFootToTwentyPixelsAboveTheRoad) {
    LandscapeSprite* ground = LandscapeSprite::create();
    ground->Init({b2Vec2(1010, 100), b2Vec2(1040, 130), b2Vec2(1100, 90)});
    // Two segments of 12 vertices each, two floats per vertex.
    ASSERT_EQ(2 * 24, ground->GetVertexFloatCount());

    // Each segment has a lower quad from y 0 to 13 px under the road and an upper quad from there
    // to 20 px above it. vg is the texture v where the two quads meet. u is x over 512, the
    // texture width, less whole periods.
    const float vg = (512.0f - 66) / 512;
    // 1010 / 512 is about 1.97 and 1040 / 512 is about 2.03. One period comes off both ends, so u1
    // may exceed 1.
    const float u0 = 1010.0f / 512 - 1, u1 = 1040.0f / 512 - 1;
    const float expectedPositions[24] = {1010, 0,   1040, 0,   1010, 87,  1040, 0,
                                         1040, 117, 1010, 87,  1010, 87,  1040, 117,
                                         1010, 120, 1040, 117, 1040, 150, 1010, 120};
    const float expectedCoords[24] = {u0, 0,  u1, 0,  u0, vg, u1, 0,  u1, vg, u0, vg,
                                      u0, vg, u1, vg, u0, 1,  u1, vg, u1, 1,  u0, 1};
    for (int i = 0; i < 24; ++i) {
        EXPECT_FLOAT_EQ(expectedPositions[i], ground->GetVertices()[i]) << "float " << i;
        EXPECT_FLOAT_EQ(expectedCoords[i], ground->GetTexCoords()[i]) << "float " << i;
    }
    // Both ends beyond a period: brought back into the first one.
    EXPECT_FLOAT_EQ(1040.0f / 512 - 2, ground->GetTexCoords()[24]);
    EXPECT_FLOAT_EQ(1100.0f / 512 - 2, ground->GetTexCoords()[26]);
    // No range is drawn until the first SetX.
    EXPECT_EQ(0, ground->GetVertexCount());
}

// One step of 15001500 px smoothed: half a million segments, the farthest
// 29,300 texture periods out. Each is brought back in one go, to the floats
// that taking one period at a time gives.
TEST_F(LandscapeSpriteTest, FarSegmentsComeBackToTheFirstPeriodOfTheTexture) {
    // The long step is smoothed into 500050 points, which drives u far enough out for float
    // rounding to matter.
    std::vector<b2Vec2> controlPoints = {{0, 250}, {15001500, 250}, {15002000, 250}};
    LandscapeManager terrain;
    terrain.CalculateLandscape(controlPoints);
    const std::vector<b2Vec2>& points = terrain.GetLanscapeVector();
    ASSERT_EQ(points.size(), 500050u);
    LandscapeSprite* ground = LandscapeSprite::create();
    ground->Init(points);
    ASSERT_EQ(ground->GetVertexFloatCount(), 24 * static_cast<int>(points.size() - 1));

    const float* coords = ground->GetTexCoords();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const float u0 = coords[24 * i], u1 = coords[24 * i + 2];
        const float whole0 = points[i].x / 512, whole1 = points[i + 1].x / 512;
        const float periods = whole0 - u0;
        // The amount subtracted must be an exact whole number, and the same amount must come off
        // the segment's end.
        ASSERT_EQ(periods, std::floor(periods)) << i;
        ASSERT_EQ(whole1 - periods, u1) << i;
        ASSERT_LE(std::min(u0, u1), 1.0f) << i;
        if (periods > 0) {
            ASSERT_GT(std::min(u0, u1), 0.0f) << i;
        }
        if (i % 1000 == 0) {
            float r0 = whole0, r1 = whole1;
            // Reference method: subtract one period from both ends while both exceed 1. For 1010
            // and 1040 this runs once, giving about 0.97 and 1.03.
            while (r0 > 1 && r1 > 1) {
                r0 -= 1;
                r1 -= 1;
            }
            ASSERT_EQ(r0, u0) << i;
            ASSERT_EQ(r1, u1) << i;
        }
    }
}

TEST_F(LandscapeSpriteTest, DrawsTheSegmentsFromTheFirstStartRightOfTheLeftMarginToTheRightMargin) {
    struct Case {
        float trackStart;
        std::vector<float> cameras;  // SetX calls; the last one is checked
        int firstSegment;
        int endSegment;  // first segment not drawn
    };
    // Worked case, camera 1000: 30 i - 1000 >= -120 first holds at i = 30, and 30 i - 1000 >= 1120
    // first holds at i = 71, since 70 gives 1100. Camera 810 gives 30 i = 690 exactly at i = 23,
    // which is kept.
    const Case cases[] = {
        // Segment i starts at 30 i - camera on screen: first >= -120, end >= 1120.
        {0, {1000}, 30, 71},
        {0, {1000, 940}, 28, 69},  // a camera moving left shifts the mesh right
        {0, {1000, 1003}, 30, 71},
        {0, {1000, 1021}, 31, 72},
        {500, {245}, 0, 29},       // track starting on screen: from its first segment
        {500, {700, 510}, 0, 38},  // back to the track's start: its first segment again
        {0, {1000, 810}, 23, 65},  // a segment starting exactly at the screen's edge is kept
        {0, {1000, 980}, 29, 70},  // one starting exactly at the right margin is not drawn
    };
    for (const Case& c : cases) {
        LandscapeSprite* ground = LandscapeSprite::create();
        ground->Init(Wave(c.trackStart, c.trackStart + 9000));
        for (float camera : c.cameras) ground->SetX(camera);
        EXPECT_EQ(12 * c.firstSegment, ground->GetFirstVertex()) << "camera " << c.cameras.back();
        EXPECT_EQ(12 * (c.endSegment - c.firstSegment), ground->GetVertexCount())
            << "camera " << c.cameras.back();
        // Vertex x is already in screen space: trackStart minus the last camera.
        EXPECT_FLOAT_EQ(c.trackStart - c.cameras.back(), ground->GetVertices()[0]);
    }
}

TEST_F(LandscapeSpriteTest, AMeshEndingOnScreenIsDrawnToItsLastVertexAndNeverPast) {
    LandscapeSprite* ground = LandscapeSprite::create();
    std::vector<b2Vec2> points = Wave(0, 1500);
    ground->Init(points);
    // Wave(0, 1500) has 51 points, so 50 segments and 600 vertices. Camera 1000 would end at
    // segment 71, so the count is cut at the mesh's end.
    const int meshVertices = 12 * static_cast<int>(points.size() - 1);
    for (float camera : {0.0f, 1000.0f, 3000.0f, 500.0f}) {
        ground->SetX(camera);
        EXPECT_LE(ground->GetFirstVertex() + ground->GetVertexCount(), meshVertices);
        if (camera == 1000.0f) {
            EXPECT_EQ(12 * 30, ground->GetFirstVertex());
            EXPECT_EQ(meshVertices, ground->GetFirstVertex() + ground->GetVertexCount());
        }
    }
}

TEST_F(LandscapeSpriteTest, GroundCoversTheScreenUpToTwentyPixelsAboveTheRoad) {
    std::vector<b2Vec2> points = Wave(0, 9000);
    LandscapeSprite* ground = ShowGround(points);
    // One colour shows the mesh's own outline, whatever the picture's grass looks like.
    ground->setTexture(EngineHarness::solidTexture(4, 4, kGround));
    // At each column the screen's bottom row must be covered, ground must show 1.5 px below the
    // mesh top, and backdrop must show 1.5 px above it.
    const float camera = 2345;
    ground->SetX(camera);
    EngineHarness::stepFrame();
    for (float x = 0.5f; x < 1000; x += 7) {
        const float top = RoadAt(points, camera + x) + 20;
        EXPECT_FALSE(IsBackdrop(ccp(x, 0.5f))) << "x " << x;
        EXPECT_FALSE(IsBackdrop(ccp(x, top - 1.5f))) << "x " << x;
        EXPECT_TRUE(IsBackdrop(ccp(x, top + 1.5f))) << "x " << x;
    }
}

TEST_F(LandscapeSpriteTest, DrawsTheGroundPictureWithItsGrassOnTop) {
    std::vector<b2Vec2> points = Wave(0, 9000);
    LandscapeSprite* ground = ShowGround(points);
    ground->SetX(800);
    EngineHarness::stepFrame();
    float highest = 0;
    for (float x = 0.5f; x < 1000; x += 3) {
        const float road = RoadAt(points, 800 + x);
        EXPECT_FALSE(IsBackdrop(ccp(x, road + 1))) << "x " << x;
        EXPECT_TRUE(IsBackdrop(ccp(x, road + 21.5f))) << "x " << x;
        // Scans down from the mesh top to 3 px above the road for the first covered pixel, keeping
        // the tallest reach over all columns.
        for (float y = road + 20; y > road + 3; y -= 1) {
            if (!IsBackdrop(ccp(x, y))) {
                highest = std::max(highest, y - road);
                break;
            }
        }
    }
    // The picture's tallest blades reach close to the mesh's top edge.
    EXPECT_GT(highest, 12);
    // Soil at the foot, grass near the top.
    ccColor4B soil = EngineHarness::pixelAt(ccp(500, 5));
    EXPECT_GT(soil.r, soil.g);
    ccColor4B grass = EngineHarness::pixelAt(ccp(500, RoadAt(points, 1300) - 2));
    EXPECT_GT(grass.g, grass.r);
}

// The picture lands 5 texels below the texture's centre; the texture repeats
// along the track and clamps at the foot and the grass top.
TEST_F(LandscapeSpriteTest, RendersTheGroundPictureFiveTexelsDownIntoARepeatingTexture) {
    LandscapeSprite* ground = LandscapeSprite::create();
    ground->Init(Wave(0, 3000));
    const GLuint name = ground->getTexture()->getName();

    // Reads the whole 512 by 512 texture by attaching it to a temporary framebuffer. The previous
    // binding is saved and restored so later drawing goes to the same target as before.
    std::vector<unsigned char> texels(512 * 512 * 4);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    ASSERT_EQ(GL_FRAMEBUFFER_COMPLETE, glCheckFramebufferStatus(GL_FRAMEBUFFER));
    glReadPixels(0, 0, 512, 512, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    glDeleteFramebuffers(1, &framebuffer);
    // GL rows count from the bottom, v = 0.
    auto alphaAt = [&](int x, int glRow) { return texels[(glRow * 512 + x) * 4 + 3]; };

    CCImage picture;
    const std::string file =
        CCFileUtils::sharedFileUtils()->fullPathForFilename(g_ZTKCore->GetGroundTextureFileName());
    ASSERT_TRUE(picture.initWithImageFile(file.c_str()));
    ASSERT_EQ(512, picture.getWidth());
    // Image rows count from the top, so picture row r is expected at GL row 506 - r. The five top
    // GL rows, 507 to 511, stay transparent, and picture row 506 lands on GL row 0.
    auto pictureAlpha = [&](int x, int row) { return picture.getData()[(row * 512 + x) * 4 + 3]; };

    int varying = 0;
    for (int x = 0; x < 512; x += 3) {
        for (int glRow = 507; glRow < 512; ++glRow) EXPECT_EQ(0, alphaAt(x, glRow)) << x;
        for (int row = 0; row < 80; ++row) {
            ASSERT_NEAR(pictureAlpha(x, row), alphaAt(x, 506 - row), 2) << x << ", " << row;
            if (pictureAlpha(x, row) != pictureAlpha(x, row + 1)) ++varying;
        }
        EXPECT_NEAR(pictureAlpha(x, 506), alphaAt(x, 0), 2) << x;
    }
    ASSERT_GT(varying, 100) << "the grass must have an outline for this test to see the shift";

    ccGLBindTexture2D(name);
    const struct {
        GLenum parameter;
        GLint value;
    } parameters[] = {{GL_TEXTURE_MIN_FILTER, GL_LINEAR},
                      {GL_TEXTURE_MAG_FILTER, GL_LINEAR},
                      {GL_TEXTURE_WRAP_S, GL_REPEAT},
                      {GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE}};
    for (const auto& p : parameters) {
        GLint value = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, p.parameter, &value);
        EXPECT_EQ(p.value, value) << std::hex << p.parameter;
    }
}

// Before any SetX the vertex count is 0, so the backdrop shows at the bottom of the screen.
TEST_F(LandscapeSpriteTest, NothingIsDrawnBeforeTheFirstScroll) {
    ShowGround(Wave(0, 9000));
    EngineHarness::stepFrame();
    EXPECT_TRUE(IsBackdrop(ccp(500, 5)));
}

// The GL texture is deleted behind the sprite's back. The next frame finds it gone, draws no
// ground and makes a new texture, and the frame after that draws the ground again.
TEST_F(LandscapeSpriteTest, ALostTextureIsRenderedAgainAndTheFrameThatFindsItDrawsNoGround) {
    LandscapeSprite* ground = ShowGround(Wave(0, 9000));
    ground->SetX(100);
    EngineHarness::stepFrame();
    ASSERT_FALSE(IsBackdrop(ccp(500, 5)));

    CCTexture2D* lost = ground->getTexture();
    ccGLDeleteTexture(lost->getName());
    EngineHarness::stepFrame();
    EXPECT_TRUE(IsBackdrop(ccp(500, 5)));
    ASSERT_NE(nullptr, ground->getTexture());
    EXPECT_TRUE(glIsTexture(ground->getTexture()->getName()));

    EngineHarness::stepFrame();
    EXPECT_FALSE(IsBackdrop(ccp(500, 5)));
}

}  // namespace

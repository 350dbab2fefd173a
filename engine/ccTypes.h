#pragma once

#include <GLES2/gl2.h>

namespace cocos2d {

struct ccColor3B {
    GLubyte r;
    GLubyte g;
    GLubyte b;
};

struct ccColor4B {
    GLubyte r;
    GLubyte g;
    GLubyte b;
    GLubyte a;
};

inline ccColor3B ccc3(GLubyte r, GLubyte g, GLubyte b) {
    return ccColor3B{r, g, b};
}
inline ccColor4B ccc4(GLubyte r, GLubyte g, GLubyte b, GLubyte a) {
    return ccColor4B{r, g, b, a};
}
inline bool ccc3BEqual(const ccColor3B& a, const ccColor3B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

extern const ccColor3B ccWHITE;
extern const ccColor3B ccBLACK;

struct ccTex2F {
    GLfloat u;
    GLfloat v;
};

struct ccVertex2F {
    GLfloat x;
    GLfloat y;
};

// One corner of a sprite quad as the sprite program reads it.
struct ccV2F_C4B_T2F {
    ccVertex2F vertices;
    ccColor4B colors;
    ccTex2F texCoords;
};

// Corners in drawing order for a triangle strip.
struct ccV2F_C4B_T2F_Quad {
    ccV2F_C4B_T2F bl;
    ccV2F_C4B_T2F br;
    ccV2F_C4B_T2F tl;
    ccV2F_C4B_T2F tr;
};

struct ccTexParams {
    GLuint minFilter;
    GLuint magFilter;
    GLuint wrapS;
    GLuint wrapT;
};

struct ccBlendFunc {
    GLenum src;
    GLenum dst;
};

// Textures hold premultiplied alpha, so this is the blend every sprite uses.
extern const ccBlendFunc kCCBlendFuncPremultiplied;

enum CCTexture2DPixelFormat {
    kCCTexture2DPixelFormat_RGBA8888,
    kCCTexture2DPixelFormat_RGB888,
    kCCTexture2DPixelFormat_Default = kCCTexture2DPixelFormat_RGBA8888,
};

}  // namespace cocos2d

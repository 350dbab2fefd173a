#pragma once

#include <GLES2/gl2.h>

namespace cocos2d {

// Attribute indices every engine program binds.
enum {
    kCCVertexAttrib_Position = 0,
    kCCVertexAttrib_Color = 1,
    kCCVertexAttrib_TexCoords = 2,
};

enum {
    kCCVertexAttribFlag_None = 0,
    kCCVertexAttribFlag_Position = 1 << 0,
    kCCVertexAttribFlag_Color = 1 << 1,
    kCCVertexAttribFlag_TexCoords = 1 << 2,
    kCCVertexAttribFlag_PosColorTex =
        kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color | kCCVertexAttribFlag_TexCoords,
};

// Server state a node asks for; every state the engine draws with is always on
// (blending), so there is nothing to switch.
enum ccGLServerState {
    CC_GL_ALL = 0,
};

// Calls through these skip GL calls that would not change anything. Code that
// calls GL directly must invalidate the cache (or go through these).
void ccGLEnable(ccGLServerState flags);
void ccGLUseProgram(GLuint program);
void ccGLDeleteProgram(GLuint program);
void ccGLBindTexture2D(GLuint textureId);
void ccGLDeleteTexture(GLuint textureId);
void ccGLBlendFunc(GLenum sfactor, GLenum dfactor);
// Enables exactly the attributes in flags (kCCVertexAttribFlag_*).
void ccGLEnableVertexAttribs(unsigned int flags);
// Forgets what the cache believes is bound, e.g. after a new context.
void ccGLInvalidateStateCache();

}  // namespace cocos2d

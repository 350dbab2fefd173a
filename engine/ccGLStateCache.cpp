/*
 * Mirrors the GL program, 2D texture binding, blend factors and enabled vertex attributes in one
 * process-wide State, and calls GL only when the asked-for value differs from the mirrored one.
 * Every field starts at kUnknown, so the first call after start or after ccGLInvalidateStateCache
 * always reaches GL.
 */
#include "ccGLStateCache.h"

namespace cocos2d {

namespace {

// kUnknown: the cache does not know the GL value, so the next call sets it.
constexpr GLuint kUnknown = 0xffffffffu;

struct State {
    GLuint program = kUnknown;
    GLuint texture = kUnknown;
    GLenum blendSrc = kUnknown;
    GLenum blendDst = kUnknown;
    unsigned int attribs = kUnknown;
};

State& state() {
    static State shared;
    return shared;
}

}  // namespace

void ccGLEnable(ccGLServerState) {}

void ccGLUseProgram(GLuint program) {
    State& s = state();
    if (s.program == program) return;
    s.program = program;
    glUseProgram(program);
}

void ccGLDeleteProgram(GLuint program) {
    // Forgetting a deleted program means a later program that reuses the same name is still bound.
    if (state().program == program) state().program = kUnknown;
    glDeleteProgram(program);
}

void ccGLBindTexture2D(GLuint textureId) {
    State& s = state();
    if (s.texture == textureId) return;
    s.texture = textureId;
    glBindTexture(GL_TEXTURE_2D, textureId);
}

void ccGLDeleteTexture(GLuint textureId) {
    // Same reason as for programs: a texture created later under this name must still get bound.
    if (state().texture == textureId) state().texture = kUnknown;
    glDeleteTextures(1, &textureId);
}

void ccGLBlendFunc(GLenum sfactor, GLenum dfactor) {
    State& s = state();
    if (s.blendSrc == sfactor && s.blendDst == dfactor) return;
    s.blendSrc = sfactor;
    s.blendDst = dfactor;
    glBlendFunc(sfactor, dfactor);
}

void ccGLEnableVertexAttribs(unsigned int flags) {
    State& s = state();
    const GLuint indices[] = {kCCVertexAttrib_Position, kCCVertexAttrib_Color,
                              kCCVertexAttrib_TexCoords};
    for (int i = 0; i < 3; ++i) {
        unsigned int bit = 1u << i;
        bool want = (flags & bit) != 0;
        // Bit i of flags drives attribute indices[i]; with attribs 3 and flags 5, position is
        // skipped, colour disabled and texture coordinates enabled.
        if (s.attribs != kUnknown && want == ((s.attribs & bit) != 0)) continue;
        if (want) {
            glEnableVertexAttribArray(indices[i]);
        } else {
            glDisableVertexAttribArray(indices[i]);
        }
    }
    s.attribs = flags;
}

void ccGLInvalidateStateCache() {
    state() = State();
}

}  // namespace cocos2d

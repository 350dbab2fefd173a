/*
 * Holds GL programs by name in a lazily created shared cache, and the map retains each program
 * once. The two built-in programs are compiled from the embedded GLSL on the first lookup that
 * finds the map empty. This only happens when a GL context is current; a program that fails to
 * build leaves its key absent.
 */
#include "CCShaderCache.h"

#include <SDL_video.h>

#include "CCGLProgram.h"
#include "ccGLStateCache.h"

namespace cocos2d {

namespace {

CCShaderCache* g_sharedShaderCache = nullptr;

const char* const kPositionTextureColorVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 CC_MVPMatrix;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const kPositionTextureColorFrag = R"(
precision mediump float;
uniform sampler2D CC_Texture0;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
}
)";

const char* const kPositionTextureVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 CC_MVPMatrix;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
}
)";

const char* const kPositionTextureFrag = R"(
precision mediump float;
uniform sampler2D CC_Texture0;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(CC_Texture0, v_texCoord);
}
)";

// Binds attribute locations before linking, since bindings only take effect at link. A compile or
// link failure releases the program and returns null.
CCGLProgram* buildProgram(const char* vertex, const char* fragment, bool withColor) {
    CCGLProgram* program = new CCGLProgram();
    bool built = program->initWithVertexShaderByteArray(vertex, fragment);
    if (built) {
        program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
        program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
        if (withColor) program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
        built = program->link();
    }
    if (!built) {
        program->release();
        return nullptr;
    }
    program->updateUniforms();
    return program;
}

}  // namespace

CCShaderCache* CCShaderCache::sharedShaderCache() {
    if (!g_sharedShaderCache) g_sharedShaderCache = new CCShaderCache();
    return g_sharedShaderCache;
}

CCShaderCache::CCShaderCache() {}

CCShaderCache::~CCShaderCache() {
    for (auto& entry : m_programs) entry.second->release();
}

void CCShaderCache::loadDefaultShaders() {
    // Without a context nothing is built and the map stays empty, so the next lookup tries again.
    if (!SDL_GL_GetCurrentContext()) return;
    CCGLProgram* withColor =
        buildProgram(kPositionTextureColorVert, kPositionTextureColorFrag, true);
    CCGLProgram* textureOnly = buildProgram(kPositionTextureVert, kPositionTextureFrag, false);
    // addProgram ignores null, so a program that failed to build simply has no key.
    addProgram(withColor, kCCShader_PositionTextureColor);
    addProgram(textureOnly, kCCShader_PositionTexture);
    // Drops the creation reference, leaving the map as sole owner.
    CC_SAFE_RELEASE(withColor);
    CC_SAFE_RELEASE(textureOnly);
}

CCGLProgram* CCShaderCache::programForKey(const char* key) {
    if (!key) return nullptr;
    if (m_programs.empty()) loadDefaultShaders();
    auto found = m_programs.find(key);
    return found == m_programs.end() ? nullptr : found->second;
}

void CCShaderCache::addProgram(CCGLProgram* program, const char* key) {
    if (!program || !key) return;
    // Retained before the old entry is released, so re-adding the program already stored under the
    // key cannot free it.
    program->retain();
    auto found = m_programs.find(key);
    if (found != m_programs.end()) found->second->release();
    m_programs[key] = program;
}

}  // namespace cocos2d

/*
 * Builds and drives one GLES2 program. Initialisation creates the program, then compiles and
 * attaches both shaders. Attribute names must be bound before link(), since GL applies those
 * bindings when linking. After link, updateUniforms finds the built-in uniforms and points the
 * sampler at texture unit 0. Before each draw, use() and setUniformsForBuiltins load the current
 * matrices.
 */
#include "CCGLProgram.h"

#include <vector>

#include "CCLog.h"
#include "ccGLMatrix.h"
#include "ccGLStateCache.h"

namespace cocos2d {

CCGLProgram::CCGLProgram()
    : m_program(0),
      m_vertShader(0),
      m_fragShader(0),
      m_uniformMVPMatrix(-1),
      m_uniformSampler(-1) {}

// Frees only the shaders that link() has not already deleted.
CCGLProgram::~CCGLProgram() {
    if (m_vertShader) glDeleteShader(m_vertShader);
    if (m_fragShader) glDeleteShader(m_fragShader);
    if (m_program) ccGLDeleteProgram(m_program);
}

// The shader handle is stored even on failure, so the destructor deletes it. The log buffer has at
// least one byte, so an empty log still prints as an empty string.
bool CCGLProgram::compileShader(GLuint* shader, GLenum type, const GLchar* source) {
    *shader = glCreateShader(type);
    glShaderSource(*shader, 1, &source, nullptr);
    glCompileShader(*shader);
    GLint status = 0;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &status);
    if (status) return true;
    GLint length = 0;
    glGetShaderiv(*shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<GLchar> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(*shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    CCLog("%s shader does not compile: %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment",
          log.data());
    return false;
}

bool CCGLProgram::initWithVertexShaderByteArray(const GLchar* vertexSource,
                                                const GLchar* fragmentSource) {
    m_program = glCreateProgram();
    if (!compileShader(&m_vertShader, GL_VERTEX_SHADER, vertexSource) ||
        !compileShader(&m_fragShader, GL_FRAGMENT_SHADER, fragmentSource)) {
        return false;
    }
    glAttachShader(m_program, m_vertShader);
    glAttachShader(m_program, m_fragShader);
    return true;
}

void CCGLProgram::addAttribute(const char* name, GLuint index) {
    glBindAttribLocation(m_program, index, name);
}

// The shaders are deleted whatever the link outcome and their handles zeroed, so the destructor
// does not delete them again.
bool CCGLProgram::link() {
    glLinkProgram(m_program);
    GLint status = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &status);
    if (!status) CCLog("shader program does not link");
    if (m_vertShader) glDeleteShader(m_vertShader);
    if (m_fragShader) glDeleteShader(m_fragShader);
    m_vertShader = m_fragShader = 0;
    return status != 0;
}

// A uniform the program lacks gives -1 and is skipped. Setting the sampler needs the program in
// use, hence use() first.
void CCGLProgram::updateUniforms() {
    m_uniformMVPMatrix = glGetUniformLocation(m_program, kCCUniformMVPMatrix_s);
    m_uniformSampler = glGetUniformLocation(m_program, kCCUniformSampler_s);
    use();
    if (m_uniformSampler >= 0) glUniform1i(m_uniformSampler, 0);
}

void CCGLProgram::use() {
    ccGLUseProgram(m_program);
}

// Called after use(). The product is projection times model-view, loaded untransposed.
void CCGLProgram::setUniformsForBuiltins() {
    if (m_uniformMVPMatrix < 0) return;
    CCMat4 mvp = ccMat4Multiply(ccGLGetMatrix(CC_GL_PROJECTION), ccGLGetMatrix(CC_GL_MODELVIEW));
    glUniformMatrix4fv(m_uniformMVPMatrix, 1, GL_FALSE, mvp.m);
}

}  // namespace cocos2d

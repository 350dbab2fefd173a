#pragma once

#include <GLES2/gl2.h>

#include <string>

#include "CCObject.h"

namespace cocos2d {

#define kCCAttributeNamePosition "a_position"
#define kCCAttributeNameColor "a_color"
#define kCCAttributeNameTexCoord "a_texCoord"
#define kCCUniformMVPMatrix_s "CC_MVPMatrix"
#define kCCUniformSampler_s "CC_Texture0"

// A linked GLES2 program. Its built-in uniforms are the model-view-projection
// matrix CC_MVPMatrix and the texture unit CC_Texture0.
class CCGLProgram : public CCObject {
  public:
    CCGLProgram();
    ~CCGLProgram() override;

    // Compiles both stages; false (with one line on stderr) when either fails.
    bool initWithVertexShaderByteArray(const GLchar* vertexSource, const GLchar* fragmentSource);
    void addAttribute(const char* name, GLuint index);
    bool link();
    // Looks up the built-in uniforms; call after link().
    void updateUniforms();

    void use();
    // Loads the current projection x model-view into CC_MVPMatrix.
    void setUniformsForBuiltins();

  private:
    bool compileShader(GLuint* shader, GLenum type, const GLchar* source);

    GLuint m_program;
    GLuint m_vertShader;
    GLuint m_fragShader;
    GLint m_uniformMVPMatrix;
    GLint m_uniformSampler;
};

}  // namespace cocos2d

#pragma once

#include <map>
#include <string>

#include "CCObject.h"

namespace cocos2d {

class CCGLProgram;

// Position, texture coordinate and colour: the program every sprite draws with.
#define kCCShader_PositionTextureColor "ShaderPositionTextureColor"
// Position and texture coordinate only, no colour.
#define kCCShader_PositionTexture "ShaderPositionTexture"

// Built-in programs by name. They are compiled on first use, which needs a
// current GL context.
class CCShaderCache : public CCObject {
  public:
    static CCShaderCache* sharedShaderCache();

    // Null for an unknown key or without a GL context.
    CCGLProgram* programForKey(const char* key);
    void addProgram(CCGLProgram* program, const char* key);

  private:
    CCShaderCache();
    ~CCShaderCache() override;
    void loadDefaultShaders();

    std::map<std::string, CCGLProgram*> m_programs;
};

}  // namespace cocos2d

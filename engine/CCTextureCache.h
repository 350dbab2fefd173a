#pragma once

#include <map>
#include <string>

#include "CCObject.h"

namespace cocos2d {

class CCTexture2D;

// One shared texture per picture file.
class CCTextureCache : public CCObject {
  public:
    static CCTextureCache* sharedTextureCache();
    static void purgeSharedTextureCache();

    // The name is resolved against the resource root. A missing or broken
    // picture gives null, and the first time in the process one line on
    // stderr naming it and the path tried.
    CCTexture2D* addImage(const char* filename);
    void removeAllTextures();

  private:
    CCTextureCache();
    ~CCTextureCache() override;

    std::map<std::string, CCTexture2D*> m_textures;
};

}  // namespace cocos2d

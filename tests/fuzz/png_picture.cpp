// A picture file of any content under a ".png" name, loaded as the engine
// loads every picture of the game, and made into a texture.
#include <cstddef>
#include <cstdint>

#include "CCImage.h"
#include "CCTexture2D.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = ztk_fuzz::WriteScratchFile("picture.png", data, size);
    cocos2d::CCImage image;
    if (!image.initWithImageFile(path.c_str())) return 0;
    cocos2d::CCTexture2D* texture = new cocos2d::CCTexture2D();
    texture->initWithImage(&image);
    texture->release();
    return 0;
}

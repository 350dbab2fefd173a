// A bitmap font file of any content, parsed and, when it parses, used to lay
// out every text the game shows, wrapped and unwrapped.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CCBMFontConfiguration.h"
#include "CCBMFontLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    cocos2d::CCBMFontConfiguration font;
    std::string error;
    if (!font.parse(text, &error)) return 0;
    for (const char* shown :
         {"LEVEL_1:_REACH_345M", "NECK_FLIP\n+1250_COINS", "0123456789/", "Upgrade_AWD?",
          "A B  W\n\nAB", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"}) {
        for (float width : {0.0f, 1.0f, 120.0f}) {
            cocos2d::CCBMFontLayout layout(&font, shown, width);
        }
    }
    return 0;
}

#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "CCFileUtils.h"

namespace ztk_test {

// Makes the resource root a folder that holds the game's own pictures, fonts
// and sounds beside a terrain file of the given text, so a run is played on
// that terrain. The folder lies in `parent` (a scratch folder of the caller).
inline void UseTerrainFile(const std::string& parent, const std::string& text) {
    namespace fs = std::filesystem;
    cocos2d::CCFileUtils* files = cocos2d::CCFileUtils::sharedFileUtils();
    const fs::path game = files->fullPathForFilename("");
    const fs::path root = fs::path(parent) / "resources-with-terrain";
    std::error_code ignored;
    fs::create_directories(root / "landscape", ignored);
    for (const char* folder : {"img", "font", "sound"}) {
        if (!fs::exists(root / folder)) fs::create_directory_symlink(game / folder, root / folder);
    }
    std::ofstream(root / "landscape" / "landscape.file", std::ios::trunc) << text;
    files->setResourceRootPath(root.string());
}

}  // namespace ztk_test

#pragma once

#include <string>

namespace cocos2d {

// Resolves resource names against the resource root and reads whole files.
class CCFileUtils {
  public:
    static CCFileUtils* sharedFileUtils();
    // Drops the shared instance; the next sharedFileUtils() starts afresh.
    static void purgeFileUtils();

    // A relative root is taken relative to the executable's folder, so the game
    // finds its resources from any working directory.
    void setResourceRootPath(const std::string& root);
    // The root as resolved, ending with a separator.
    const std::string& getResourceRootPath() const { return m_resourceRoot; }
    bool isResourceRootFolder() const;

    // Absolute names are returned unchanged; others are prefixed with the root.
    std::string fullPathForFilename(const char* filename) const;

    // The whole file in a buffer the caller frees with delete[]; null and a
    // size of 0 when the file cannot be read.
    unsigned char* getFileData(const char* path, const char* mode, unsigned long* size) const;

    // The game's folder "ztk/" in the user's data folder, created with its
    // parents when missing; ends with a separator. The data folder is
    // XDG_DATA_HOME, else HOME's .local/share, else the account's; an empty or
    // relative value counts as unset. Empty when no folder can be found or
    // made, which is said once per folder in one line.
    std::string getWritablePath() const;

    // Makes `folder` (which ends with a separator) and its missing parents;
    // the errno of the failure, or 0 once it is there as a folder.
    static int makeFolders(const std::string& folder);

  private:
    CCFileUtils();
    std::string m_resourceRoot;
};

}  // namespace cocos2d

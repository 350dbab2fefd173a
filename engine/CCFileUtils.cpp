/*
 * Locates resources and the writable folder, and reads whole files. The resource root starts at
 * the executable's folder as reported by SDL and can be moved by setResourceRootPath.
 * fullPathForFilename then prefixes relative names with it. The writable folder is derived from
 * the environment or the account each time it is asked for, then created. The single instance
 * lives in a unique_ptr that purgeFileUtils resets.
 */
#include "CCFileUtils.h"

#include <SDL.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "CCLog.h"

namespace cocos2d {

namespace {

// A function-local holder, so purging can reset it and the next request builds a fresh instance.
std::unique_ptr<CCFileUtils>& instance() {
    static std::unique_ptr<CCFileUtils> shared;
    return shared;
}

// SDL returns a string the caller frees with SDL_free. When it has none the root is empty, and
// relative names then resolve against the working directory.
std::string executableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return "";
    std::string folder = base;
    SDL_free(base);
    return folder;
}

// A folder named by the environment or the account counts only when it is an
// absolute path: a relative one would move with the working directory.
bool isUsableFolder(const char* folder) {
    return folder && folder[0] == '/';
}

// The game's folder in the user's data folder, ending with a separator; empty
// when no data folder is known.
std::string gameFolder() {
    // XDG_DATA_HOME comes first, then HOME plus .local/share, then the account's home folder. For
    // example XDG_DATA_HOME "/data//" gives "/data/ztk/", and HOME "/home/u" gives
    // "/home/u/.local/share/ztk/".
    std::string folder;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (isUsableFolder(dataHome)) {
        folder = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        if (!isUsableFolder(home)) {
            const passwd* account = getpwuid(getuid());
            home = account ? account->pw_dir : nullptr;
        }
        if (!isUsableFolder(home)) return "";
        folder = std::string(home) + "/.local/share";
    }
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder + "/ztk/";
}

}  // namespace

CCFileUtils::CCFileUtils() : m_resourceRoot(executableFolder()) {}

CCFileUtils* CCFileUtils::sharedFileUtils() {
    auto& shared = instance();
    if (!shared) shared.reset(new CCFileUtils());
    return shared.get();
}

void CCFileUtils::purgeFileUtils() {
    instance().reset();
}

// For example, "res" with an executable folder of "/opt/game/" becomes "/opt/game/res/". An empty
// result gets no separator added.
void CCFileUtils::setResourceRootPath(const std::string& root) {
    if (!root.empty() && root[0] == '/') {
        m_resourceRoot = root;
    } else {
        m_resourceRoot = executableFolder() + root;
    }
    if (!m_resourceRoot.empty() && m_resourceRoot.back() != '/') m_resourceRoot += '/';
}

// True only when the root exists and is a folder, following symbolic links.
bool CCFileUtils::isResourceRootFolder() const {
    struct stat info;
    return stat(m_resourceRoot.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A null name gives an empty path.
std::string CCFileUtils::fullPathForFilename(const char* filename) const {
    if (!filename) return "";
    if (filename[0] == '/') return filename;
    return m_resourceRoot + filename;
}

// The size is zeroed first, so every failure reports 0. An empty regular file also returns null.
unsigned char* CCFileUtils::getFileData(const char* path, const char* mode,
                                        unsigned long* size) const {
    if (size) *size = 0;
    if (!path || !mode) return nullptr;
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return nullptr;
    // A folder opens too, and its seek end is no size to allocate.
    struct stat info;
    unsigned char* data = nullptr;
    if (fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        size_t length = static_cast<size_t>(info.st_size);
        data = new unsigned char[length];
        if (std::fread(data, 1, length, file) != length) {
            delete[] data;
            data = nullptr;
        } else if (size) {
            *size = static_cast<unsigned long>(length);
        }
    }
    std::fclose(file);
    return data;
}

// Each prefix up to a separator is made with mode 0700. The search starts after the leading '/' so
// the filesystem root is never made. For example "/a/b/ztk/" makes "/a", "/a/b" and "/a/b/ztk",
// and an existing prefix is accepted. The final stat confirms that the result is a folder.
int CCFileUtils::makeFolders(const std::string& folder) {
    for (size_t end = folder.find('/', 1); end != std::string::npos;
         end = folder.find('/', end + 1)) {
        if (mkdir(folder.substr(0, end).c_str(), 0700) != 0 && errno != EEXIST) return errno;
    }
    struct stat info;
    if (stat(folder.c_str(), &info) != 0) return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

// The folder is derived and made again on every call. Each failure is logged only the first time
// for its subject, so repeated calls stay quiet.
std::string CCFileUtils::getWritablePath() const {
    const std::string folder = gameFolder();
    if (folder.empty()) {
        if (CCLogFirstReport("the user's data folder")) {
            CCLog(
                "progress will not be saved: no data folder, as neither XDG_DATA_HOME nor HOME "
                "is an absolute path and the account has no home folder");
        }
        return "";
    }
    const int error = makeFolders(folder);
    if (error == 0) return folder;
    if (CCLogFirstReport(folder)) {
        CCLog("progress will not be saved: cannot make the data folder %s: %s", folder.c_str(),
              std::strerror(error));
    }
    return "";
}

}  // namespace cocos2d

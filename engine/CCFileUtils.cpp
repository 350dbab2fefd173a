#include "CCFileUtils.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace cocos2d {

namespace {

std::unique_ptr<CCFileUtils>& instance() {
    static std::unique_ptr<CCFileUtils> shared;
    return shared;
}

std::string executableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return "";
    std::string folder = base;
    SDL_free(base);
    return folder;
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

void CCFileUtils::setResourceRootPath(const std::string& root) {
    if (!root.empty() && root[0] == '/') {
        m_resourceRoot = root;
    } else {
        m_resourceRoot = executableFolder() + root;
    }
    if (!m_resourceRoot.empty() && m_resourceRoot.back() != '/') m_resourceRoot += '/';
}

bool CCFileUtils::isResourceRootFolder() const {
    struct stat info;
    return stat(m_resourceRoot.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string CCFileUtils::fullPathForFilename(const char* filename) const {
    if (!filename) return "";
    if (filename[0] == '/') return filename;
    return m_resourceRoot + filename;
}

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

std::string CCFileUtils::getWritablePath() const {
    char* pref = SDL_GetPrefPath("", "ztk");
    if (!pref) return "";
    std::string path = pref;
    SDL_free(pref);
    return path;
}

}  // namespace cocos2d

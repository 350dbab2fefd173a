#include "FuzzInput.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "CCFileUtils.h"

namespace ztk_fuzz {

namespace {

std::string g_folder;
pid_t g_owner = 0;

void RemoveScratchFolder() {
    if (getpid() != g_owner) return;
    std::error_code ignored;
    std::filesystem::remove_all(g_folder, ignored);
}

}  // namespace

const std::string& ScratchFolder() {
    if (!g_folder.empty()) return g_folder;
    // In memory where the machine offers it: every save renames a file over
    // another, which a disk file system flushes, and a run saves many times.
    char inMemory[] = "/dev/shm/ztk-fuzz-XXXXXX";
    char onDisk[] = "/tmp/ztk-fuzz-XXXXXX";
    const char* folder = mkdtemp(inMemory);
    if (!folder) folder = mkdtemp(onDisk);
    if (!folder) std::abort();
    g_folder = folder;
    g_owner = getpid();
    std::atexit(RemoveScratchFolder);
    setenv("XDG_DATA_HOME", g_folder.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    cocos2d::CCFileUtils::purgeFileUtils();
    return g_folder;
}

std::string WriteScratchFile(const std::string& name, const uint8_t* data, size_t size) {
    const std::filesystem::path path = std::filesystem::path(ScratchFolder()) / name;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path.string();
}

}  // namespace ztk_fuzz

/*
 * Gives a test a folder of its own under /tmp that goes away with it, and reads whole files as
 * bytes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

// The whole file; empty when it cannot be read.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh folder under /tmp for one test, removed with its contents.
class TempFolder {
  public:
    TempFolder() {
        char pattern[] = "/tmp/ztk-test-XXXXXX";
        // mkdtemp fills in the X's of pattern in place. On failure the path stays empty, and the
        // destructor removes nothing.
        m_path = mkdtemp(pattern) ? pattern : "";
    }
    ~TempFolder() {
        std::error_code ignored;
        // Errors are dropped so that the destructor never throws.
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& Path() const { return m_path; }

    void Write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = m_path + "/" + name;
        std::error_code ignored;
        // Missing parent folders are made first, so a name such as "kept/progress.bin" works.
        std::filesystem::create_directories(file.parent_path(), ignored);
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const { return ReadFile(m_path + "/" + name); }

  private:
    std::string m_path;
};

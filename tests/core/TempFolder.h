#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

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
        m_path = mkdtemp(pattern) ? pattern : "";
    }
    ~TempFolder() {
        if (!m_path.empty()) std::system(("rm -rf '" + m_path + "'").c_str());
    }
    const std::string& Path() const { return m_path; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::system(("mkdir -p \"$(dirname '" + m_path + "/" + name + "')\"").c_str());
        std::ofstream(m_path + "/" + name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const { return ReadFile(m_path + "/" + name); }

  private:
    std::string m_path;
};

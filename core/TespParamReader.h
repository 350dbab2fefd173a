#pragma once

#include <map>
#include <string>

// Named numbers in sections, read from a words-only text file.
class TespParamReader {
  public:
    TespParamReader();
    // Reads another file; for tools and tests.
    explicit TespParamReader(const std::string& filePath);
    ~TespParamReader();

    void Read();
    float GetParam(std::string section, std::string key);

  private:
    std::string m_filePath;
    std::map<std::string, std::map<std::string, float>> m_parameters;
};

/*
 * Reads a words-only file whose first word must be the header, else nothing is stored. After it,
 * any word other than the marker names the current section, and each marker is followed by a key
 * word and a number stored under that section. Calling Read again adds to or overwrites what is
 * held, and GetParam answers 0 for any section or key not read.
 */
#include "TespParamReader.h"

#include <fstream>

namespace {

const char* const kDefaultPath =
    "/accounts/1000/shared/downloads/ztk_test_param/ztk_test_param.param";
const char* const kHeader = "ZTK_TEST_PARAM_V001";
const char* const kEntryMarker = "----->";

}  // namespace

TespParamReader::TespParamReader() : m_filePath(kDefaultPath) {}

TespParamReader::TespParamReader(const std::string& filePath) : m_filePath(filePath) {}

TespParamReader::~TespParamReader() {}

void TespParamReader::Read() {
    std::ifstream in(m_filePath);
    std::string word;
    if (!(in >> word) || word != kHeader) return;

    std::string section;
    float value = 0.0f;
    while (in >> word) {
        if (word != kEntryMarker) {
            section = word;
            continue;
        }
        std::string keyWord;
        // An entry cut short or a number that does not read ends the file;
        // the stream would deliver nothing more anyway.
        if (!(in >> keyWord) || !(in >> value)) break;
        // The key's last character is dropped, so a key word "speed:" is stored as "speed".
        m_parameters[section][keyWord.substr(0, keyWord.size() - 1)] = value;
    }
}

float TespParamReader::GetParam(std::string section, std::string key) {
    auto sectionIt = m_parameters.find(section);
    if (sectionIt == m_parameters.end()) return 0.0f;
    auto keyIt = sectionIt->second.find(key);
    if (keyIt == sectionIt->second.end()) return 0.0f;
    return keyIt->second;
}

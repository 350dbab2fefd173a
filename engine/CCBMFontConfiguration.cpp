/*
 * Reads BMFont text files into per-font tables of line height, page picture paths, glyph cells and
 * kerning pairs. configurationForFile resolves the name and reuses a process-wide cache keyed by
 * the resolved path. On a cache miss it reads the file, hands the text to parse, and then makes
 * page paths relative to the font's folder. parse walks the text line by line through splitLine
 * and intField and checks the whole font before it succeeds. Glyph and kerning lookups are map
 * searches, and reportMissingGlyph logs each missing character once per font.
 */
#include "CCBMFontConfiguration.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "CCFileUtils.h"
#include "CCLog.h"

namespace cocos2d {

namespace {

using Fields = std::map<std::string, std::string>;

// The format numbers pages in one byte.
constexpr int kMaxPages = 256;

// Splits `tag key=value key="quoted value" ...`.
std::string splitLine(const std::string& line, Fields* fields) {
    size_t i = 0, n = line.size();
    auto skipBlanks = [&] {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipBlanks();
    size_t start = i;
    while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // Example: `char id=65 letter="A B"` gives tag char and fields id=65 and letter=A B. A key
    // with no '=' is stored with an empty value, which intField then rejects.
    std::string tag = line.substr(start, i - start);
    while (true) {
        skipBlanks();
        if (i >= n) break;
        start = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        std::string key = line.substr(start, i - start);
        std::string value;
        if (i < n && line[i] == '=') {
            ++i;
            if (i < n && line[i] == '"') {
                size_t close = line.find('"', i + 1);
                // An unclosed quote takes the rest of the line as the value.
                if (close == std::string::npos) close = n;
                value = line.substr(i + 1, close - i - 1);
                i = close < n ? close + 1 : n;
            } else {
                start = i;
                while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
                value = line.substr(start, i - start);
            }
        }
        (*fields)[key] = value;
    }
    return tag;
}

// Reads an integer field; a missing field is `fallback`, a malformed one fails.
bool intField(const Fields& fields, const char* key, int fallback, int* out) {
    auto it = fields.find(key);
    if (it == fields.end()) {
        *out = fallback;
        return true;
    }
    const char* text = it->second.c_str();
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text, &end, 10);
    // The whole text must be a number in int range: "12px", an empty value and anything beyond
    // long or int range fail rather than being cut short.
    if (end == text || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return false;
    *out = static_cast<int>(value);
    return true;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    // Keeps the trailing slash, so joining needs no separator; a bare file name has no folder and
    // gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

CCBMFontConfiguration* CCBMFontConfiguration::configurationForFile(const char* fntFile) {
    // Owns every parsed font for the rest of the process, so returned pointers stay valid; failed
    // loads are not stored and are tried again on each call.
    static std::map<std::string, std::unique_ptr<CCBMFontConfiguration>> cache;
    if (!fntFile || !*fntFile) {
        CCLog("cannot load a bitmap font without a name");
        return nullptr;
    }
    std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(fntFile);
    auto found = cache.find(path);
    // Keyed by the resolved path, so different names that reach the same file share one
    // configuration.
    if (found != cache.end()) return found->second.get();

    unsigned long size = 0;
    unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData(path.c_str(), "r", &size);
    if (!data) {
        if (CCLogFirstReport(path)) CCLog("cannot read bitmap font \"%s\"", path.c_str());
        return nullptr;
    }
    std::string text(reinterpret_cast<char*>(data), size);
    delete[] data;

    std::unique_ptr<CCBMFontConfiguration> config(new CCBMFontConfiguration());
    std::string error;
    if (!config->parse(text, &error)) {
        if (CCLogFirstReport(path)) {
            CCLog("broken bitmap font \"%s\": %s", path.c_str(), error.c_str());
        }
        return nullptr;
    }
    config->m_path = path;
    std::string folder = folderOf(path);
    for (std::string& page : config->m_pages) {
        // Example: font "fonts/ui.fnt" with page "ui.png" gives "fonts/ui.png"; paths starting
        // with '/' are kept as they are.
        if (page.empty() || page[0] != '/') page = folder + page;
    }
    CCBMFontConfiguration* result = config.get();
    cache[path] = std::move(config);
    return result;
}

bool CCBMFontConfiguration::parse(const std::string& text, std::string* error) {
    auto fail = [&](int lineNumber, const std::string& what) {
        if (error) *error = "line " + std::to_string(lineNumber) + ": " + what;
        return false;
    };
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    bool haveCommon = false;
    while (std::getline(lines, line)) {
        ++lineNumber;
        Fields fields;
        std::string tag = splitLine(line, &fields);
        // Tags other than common, page, char and kerning, such as info or chars, are ignored.
        if (tag == "common") {
            int pages = 0;
            if (!intField(fields, "lineHeight", 0, &m_lineHeight) || m_lineHeight <= 0)
                return fail(lineNumber, "lineHeight must be a positive number");
            if (!intField(fields, "pages", 1, &pages) || pages < 1 || pages > kMaxPages)
                return fail(lineNumber,
                            "pages must be a number from 1 to " + std::to_string(kMaxPages));
            // Resizes the page list to the declared count with empty names; a second common line
            // discards the pages already named.
            m_pages.assign(pages, std::string());
            haveCommon = true;
        } else if (tag == "page") {
            int id = 0;
            // A page id is checked against the count that common declared, so common must come
            // first.
            if (!haveCommon) return fail(lineNumber, "page before common");
            if (!intField(fields, "id", 0, &id) || id < 0 || id >= static_cast<int>(m_pages.size()))
                return fail(lineNumber, "page id out of range");
            auto file = fields.find("file");
            if (file == fields.end() || file->second.empty())
                return fail(lineNumber, "page without file");
            m_pages[id] = file->second;
        } else if (tag == "char") {
            int id = 0;
            CCBMFontGlyph g;
            // Missing numeric fields default to 0, but a char without an id fails.
            if (!intField(fields, "id", -1, &id) || id < 0 || !intField(fields, "x", 0, &g.x) ||
                !intField(fields, "y", 0, &g.y) || !intField(fields, "width", 0, &g.width) ||
                !intField(fields, "height", 0, &g.height) ||
                !intField(fields, "xoffset", 0, &g.xoffset) ||
                !intField(fields, "yoffset", 0, &g.yoffset) ||
                !intField(fields, "xadvance", 0, &g.xadvance) ||
                !intField(fields, "page", 0, &g.page))
                return fail(lineNumber, "bad char entry");
            if (g.width < 0 || g.height < 0 || g.page < 0)
                return fail(lineNumber, "bad char entry");
            // A repeated id replaces the earlier glyph.
            m_glyphs[static_cast<unsigned int>(id)] = g;
        } else if (tag == "kerning") {
            int first = 0, second = 0, amount = 0;
            if (!intField(fields, "first", -1, &first) || first < 0 ||
                !intField(fields, "second", -1, &second) || second < 0 ||
                !intField(fields, "amount", 0, &amount))
                return fail(lineNumber, "bad kerning entry");
            // The amount may be negative; a repeated pair replaces the earlier amount.
            m_kernings[{static_cast<unsigned int>(first), static_cast<unsigned int>(second)}] =
                amount;
        }
    }
    // Faults found across the whole file are reported against the last line read.
    if (!haveCommon) return fail(lineNumber, "no common line");
    for (const std::string& page : m_pages) {
        if (page.empty()) return fail(lineNumber, "a page has no file");
    }
    // Checked here rather than on each char line, because char lines may come before common sets
    // the page count.
    for (const auto& entry : m_glyphs) {
        if (entry.second.page >= static_cast<int>(m_pages.size()))
            return fail(lineNumber, "char outside the font's pages");
    }
    return true;
}

const CCBMFontGlyph* CCBMFontConfiguration::glyph(unsigned int code) const {
    auto it = m_glyphs.find(code);
    return it == m_glyphs.end() ? nullptr : &it->second;
}

int CCBMFontConfiguration::kerning(unsigned int first, unsigned int second) const {
    auto it = m_kernings.find({first, second});
    return it == m_kernings.end() ? 0 : it->second;
}

void CCBMFontConfiguration::reportMissingGlyph(unsigned int code) {
    if (std::find(m_reported.begin(), m_reported.end(), code) != m_reported.end()) return;
    m_reported.push_back(code);
    // Printable ASCII is shown as the character itself, anything else as a hex code point of at
    // least four digits.
    if (code >= 0x20 && code < 0x7F) {
        CCLog("bitmap font \"%s\" has no glyph for '%c'", m_path.c_str(), static_cast<char>(code));
    } else {
        CCLog("bitmap font \"%s\" has no glyph for U+%04X", m_path.c_str(), code);
    }
}

}  // namespace cocos2d

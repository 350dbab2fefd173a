#include "LandscapeManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "CCFileUtils.h"
#include "CCLog.h"

namespace {

const char* const kTerrainFile = "landscape/landscape.file";

// Flat ground after the profile, one point per step.
const float kFlatStep = 500.0f;
const float kFlatHeight = 250.0f;

// Steps that add up, either way, to more than 2^21 px (seven times the game's
// track) end the reading: the height table, the ground mesh and its scrolling
// grow with the track, and 2^21 px keep them to a few milliseconds and ten MB.
const double kLongestTravel = 2097152.0;
// A height above 2^24 px is no whole pixel in a float, and far beyond any int
// conversion that the height table makes of it; it ends the reading too.
const double kHighestHeight = 16777216.0;

struct ControlPoint {
    int x;
    int y;
};

const ControlPoint kManualProfile[] = {
    {0, 250},     {500, 250},   {600, 240},   {700, 250},   {800, 240},   {900, 240},
    {1000, 250},  {1100, 240},  {1600, 270},  {1750, 310},  {2550, 250},  {2850, 250},
    {3120, 240},  {3270, 240},  {3750, 250},  {3850, 250},  {4260, 280},  {4560, 250},
    {4650, 240},  {5040, 240},  {5120, 260},  {5460, 240},  {5560, 300},  {5670, 240},
    {6010, 300},  {6620, 240},  {6750, 240},  {6950, 290},  {7420, 240},  {8110, 290},
    {8550, 240},  {8870, 290},  {9580, 250},  {9660, 290},  {10290, 250}, {10530, 290},
    {10680, 250}, {10810, 240}, {11070, 300}, {11670, 240}, {11840, 300}, {12280, 390},
    {12760, 340}, {13060, 250}, {13480, 280}, {13570, 250}, {13660, 280}, {13850, 240},
    {14360, 280}, {14700, 240}, {14960, 280}, {15400, 240}, {15750, 260}, {16000, 250},
    {16590, 240}, {17110, 300}, {17310, 240}, {17740, 300}, {18140, 240}, {18780, 300},
    {19320, 250}, {19550, 250}, {20260, 260}, {20390, 260}, {20720, 360}, {21280, 340},
    {21430, 240}, {21810, 290}, {21890, 240}, {22390, 290}, {22960, 240}, {23390, 290},
    {24030, 330}, {24290, 420}, {24810, 240}, {25260, 270}, {25700, 240}, {26060, 270},
    {26680, 240}, {27370, 270}, {27740, 240}, {28240, 270}, {28330, 240}, {28850, 350},
    {29340, 350}, {30060, 250}, {30660, 310}, {30900, 240}, {31020, 300}, {31240, 240},
    {31360, 300}, {31580, 240}, {31700, 300}, {31920, 240}, {32040, 300}, {32260, 240},
    {32380, 300}, {32600, 240}, {32720, 300}, {32940, 240}, {33060, 300}, {33280, 240},
    {33440, 250}, {33550, 300}, {33640, 250}, {34190, 350}, {34310, 340}, {34520, 330},
    {34820, 250}, {35440, 280}, {35540, 250}, {35880, 280}, {36290, 260}, {36920, 240},
    {37500, 410}, {38110, 370}, {38340, 240}, {38660, 280}, {38940, 240}, {39570, 250},
    {40250, 280}, {40400, 250}, {40560, 280}, {40760, 250}, {40960, 250}, {41330, 250},
    {41760, 350}, {41980, 330}, {42060, 240}, {42380, 270}, {42670, 240}, {43090, 240},
    {43760, 300}, {44260, 240}, {44650, 300}, {45090, 240}, {45580, 300}, {45660, 240},
    {46300, 300}, {46860, 240}, {47460, 300}, {48030, 250}, {48330, 300}, {48640, 250},
    {48750, 300}, {49210, 250}, {49300, 290}, {49390, 250}, {49560, 290}, {49710, 380},
    {49980, 240}, {50060, 270}, {50140, 240}, {50290, 250}, {50400, 310}, {50690, 250},
    {50770, 310}, {51390, 260}, {51840, 250}, {51980, 250}, {52190, 250}, {52460, 250},
    {52750, 250}, {52880, 370}, {53480, 380}, {54180, 250}, {54530, 290}, {54890, 250},
    {54990, 250}, {55100, 290}, {55370, 250}, {55590, 290}, {56180, 250}, {56330, 260},
    {56410, 240}, {57080, 260}, {57470, 360}, {57610, 240}, {58010, 250}, {58090, 240},
    {58480, 300}, {59170, 240}, {59780, 370}, {60280, 360}, {60500, 250}, {60790, 260},
    {60950, 250}, {61500, 260}, {61900, 250}, {62460, 240}, {62720, 260}, {62910, 250},
    {63490, 240}, {64180, 280}, {64790, 240}, {65370, 250}, {65950, 240}, {66480, 400},
    {66680, 240}, {67070, 280}, {67350, 240}, {67430, 280}, {67510, 240}, {67740, 280},
    {67960, 400}, {68460, 240}, {69130, 270}, {69470, 240}, {70130, 270}, {70820, 240},
    {71490, 270}, {71780, 340}, {71970, 240}, {72170, 280}, {72340, 240}, {72520, 280},
    {72980, 250}, {73620, 310}, {74220, 250}, {74580, 310}, {75060, 250}, {75630, 310},
    {75730, 250}, {76210, 240}, {76850, 250}, {77410, 240}, {77950, 250}, {78310, 300},
    {78470, 250}, {79030, 300}, {79290, 250}, {79860, 240}, {80530, 270}, {80840, 240},
    {81150, 270}, {81820, 240}, {82330, 270}, {82490, 240}, {82610, 250}, {82760, 260},
    {83400, 410}, {83980, 400}, {84120, 240}, {84710, 280}, {85400, 240}, {85880, 280},
    {86160, 240}, {86570, 250}, {86700, 280}, {86780, 250}, {87460, 280}, {87930, 250},
    {88320, 250}, {88980, 300}, {89310, 250}, {89930, 300}, {90520, 250}, {90700, 300},
    {90910, 240}, {91150, 240}, {91350, 250}, {91780, 250}, {92000, 250}, {92320, 250},
    {92450, 250}, {93090, 290}, {93370, 250}, {93720, 290}, {94150, 250}, {94790, 240},
    {95690, 280}, {96590, 250}, {97490, 380}, {98390, 250}, {104390, 250}};

// Reads the terrain text: entries "dx , y" separated by white space. Anything
// that cannot be read as an integer ends the input.
class TerrainText {
  public:
    TerrainText(const unsigned char* data, unsigned long size)
        : m_text(reinterpret_cast<const char*>(data), data ? size : 0) {}

    // True when only white space is left; else the next thing read starts at
    // Position().
    bool AtEnd() {
        SkipSpace();
        return m_pos >= m_text.size();
    }
    size_t Position() const { return m_pos; }

    bool ReadInt(int& value) {
        SkipSpace();
        size_t pos = m_pos;
        bool negative = false;
        if (pos < m_text.size() && (m_text[pos] == '+' || m_text[pos] == '-')) {
            negative = m_text[pos] == '-';
            ++pos;
        }
        size_t digitsStart = pos;
        long long magnitude = 0;
        while (pos < m_text.size() && m_text[pos] >= '0' && m_text[pos] <= '9') {
            magnitude = magnitude * 10 + (m_text[pos] - '0');
            if (magnitude > 2147483648LL) return false;
            ++pos;
        }
        if (pos == digitsStart) return false;
        long long signedValue = negative ? -magnitude : magnitude;
        if (signedValue > 2147483647LL) return false;
        value = static_cast<int>(signedValue);
        m_pos = pos;
        return true;
    }

    bool ReadSeparator(char& c) {
        SkipSpace();
        if (m_pos >= m_text.size()) return false;
        c = m_text[m_pos++];
        return true;
    }

    // The text from `start` to the line's end, at most kExcerptLength bytes,
    // with every byte that is no printable ASCII shown as '?': it goes to a
    // terminal.
    std::string Excerpt(size_t start) const {
        std::string excerpt;
        for (size_t i = start; i < m_text.size() && excerpt.size() < kExcerptLength; ++i) {
            const char c = m_text[i];
            if (c == '\n' || c == '\r') break;
            excerpt += c >= ' ' && c <= '~' ? c : '?';
        }
        return excerpt;
    }

  private:
    static constexpr size_t kExcerptLength = 24;

    void SkipSpace() {
        while (m_pos < m_text.size() && IsSpace(m_text[m_pos])) ++m_pos;
    }
    static bool IsSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    }

    std::string m_text;
    size_t m_pos = 0;
};

// Where the reading of the entries ended before the end of the text: the
// entry, counting from 1 (0 when the text was read to its end), the text
// there and why.
struct ReadingStop {
    int entry = 0;
    std::string found;
    std::string why;
};

std::string WholePixels(double pixels) {
    return std::to_string(static_cast<long long>(pixels)) + " px";
}

// Appends the entries of the text to `points`, moving x along; skips an
// entry whose separator is no comma.
ReadingStop ReadEntries(TerrainText& text, std::vector<b2Vec2>& points, float& x) {
    double travelled = 0.0;
    for (int entry = 1; !text.AtEnd(); ++entry) {
        const size_t start = text.Position();
        int dx = 0;
        int y = 0;
        char separator = 0;
        if (!(text.ReadInt(dx) && text.ReadSeparator(separator) && text.ReadInt(y))) {
            return {entry, text.Excerpt(start),
                    text.AtEnd() ? "cut short by the end of the file"
                                 : "not a whole step, a comma and a whole height"};
        }
        if (separator != ',') continue;
        travelled += std::fabs(static_cast<double>(dx));
        if (travelled > kLongestTravel) {
            return {entry, text.Excerpt(start),
                    "the steps go beyond " + WholePixels(kLongestTravel) + " of track"};
        }
        if (std::fabs(static_cast<double>(y)) > kHighestHeight) {
            return {entry, text.Excerpt(start), "a height beyond " + WholePixels(kHighestHeight)};
        }
        x = x + dx;
        points.push_back(b2Vec2(x, static_cast<float>(y)));
    }
    return {};
}

// What the file's path points at, when it gave no bytes.
const char* WhyNothingWasRead(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    if (type == fs::file_type::not_found) return "missing";
    if (type == fs::file_type::directory) return "a folder";
    if (type == fs::file_type::regular && fs::file_size(path, error) == 0 && !error) {
        return "empty";
    }
    return "unreadable";
}

// The terrain is read before every run; a fault of its file is told once.
void TellOnce(const std::string& path, const std::string& what) {
    if (!cocos2d::CCLogFirstReport(path)) return;
    cocos2d::CCLog("terrain file \"%s\" (looked for %s): %s", kTerrainFile, path.c_str(),
                   what.c_str());
}

// Appends flat ground after the profile's last x until it is past `until`.
void AppendFlatGround(std::vector<b2Vec2>& points, float x, float until) {
    while (until >= x) {
        x = x + kFlatStep;
        points.push_back(b2Vec2(x, kFlatHeight));
    }
}

float RandomUnit() {
    return static_cast<float>(std::rand() & 0x7FFF) / 32767.0f;
}

}  // namespace

LandscapeManager::LandscapeManager() {}

LandscapeManager::~LandscapeManager() {}

void LandscapeManager::ClearLandscape() {
    std::vector<b2Vec2>().swap(m_landscapeVector);
    std::vector<int>().swap(m_yByXVector);
}

void LandscapeManager::ReadLandscapeFromFile(float length) {
    cocos2d::CCFileUtils* files = cocos2d::CCFileUtils::sharedFileUtils();
    std::string path = files->fullPathForFilename(kTerrainFile);
    unsigned long size = 0;
    unsigned char* data = files->getFileData(path.c_str(), "r", &size);
    const bool gotBytes = data != nullptr;
    TerrainText text(data, size);
    delete[] data;

    std::vector<b2Vec2> controlPoints;
    float x = 0.0f;
    const ReadingStop stop = ReadEntries(text, controlPoints, x);
    if (!gotBytes) {
        TellOnce(path, std::string(WhyNothingWasRead(path)) + "; the track is flat ground");
    } else if (stop.entry > 0) {
        TellOnce(path, "reading stopped at entry " + std::to_string(stop.entry) + ", \"" +
                           stop.found + "\": " + stop.why + "; the track is flat from there on");
    } else if (controlPoints.empty()) {
        TellOnce(path, "no entry; the track is flat ground");
    }
    AppendFlatGround(controlPoints, x, length);
    CalculateLandscape(controlPoints);
}

void LandscapeManager::CalculateLandscape(std::vector<b2Vec2>& controlPoints) {
    ClearLandscape();
    if (controlPoints.size() < 3) return;

    // The mix of single and double precision below is what fixes every
    // polyline point to the bit; keep it.
    b2Vec2 p0 = controlPoints[0];
    for (size_t i = 1; i + 1 < controlPoints.size(); ++i) {
        const b2Vec2 p3 = controlPoints[i];
        const float dx = p3.x - p0.x;
        const unsigned int n = dx < 30.0f ? 0u : static_cast<unsigned int>(dx / 30.0);
        const float h = dx * 0.25f;
        const b2Vec2 p1(p0.x + h, p0.y);
        const b2Vec2 p2(p3.x - h, p3.y);
        float t = 0.0f;
        for (unsigned int k = 0; k < n; ++k) {
            const float u = 1.0f - t;
            const float w0 = u * u * u;
            const double w1 = 3.0 * u * u * t;
            const double w2 = 3.0 * u * t * t;
            const float w3 = t * t * t;
            const float bx = static_cast<float>(w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x);
            const float by = static_cast<float>(w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y);
            m_landscapeVector.push_back(b2Vec2(bx, by));
            t = static_cast<float>(t + 1.0 / n);
        }
        p0 = p3;
    }
    BuildYbyXTable();
}

void LandscapeManager::BuildYbyXTable() {
    const std::vector<b2Vec2>& p = m_landscapeVector;
    for (size_t j = 1; j < p.size(); ++j) {
        const b2Vec2& a = p[j - 1];
        const b2Vec2& b = p[j];
        const int v = static_cast<int>(a.y < b.y ? a.y : b.y);
        // Columns left of the segment that have no entry yet take its value too.
        for (int c = a.x < 0.0f ? 0 : static_cast<int>(a.x); static_cast<float>(c) <= b.x; ++c) {
            while (m_yByXVector.size() <= static_cast<size_t>(c)) m_yByXVector.push_back(v);
        }
    }
}

void LandscapeManager::GenerateManualLandscape(float length) {
    std::vector<b2Vec2> controlPoints;
    for (const ControlPoint& point : kManualProfile) {
        controlPoints.push_back(b2Vec2(static_cast<float>(point.x), static_cast<float>(point.y)));
    }
    AppendFlatGround(controlPoints, controlPoints.back().x, length + 501.0f);
    CalculateLandscape(controlPoints);
}

void LandscapeManager::GenerateRandomLandscape(float length, float lowest, float highest,
                                               float shortestStep, float longestStep) {
    std::rand();
    std::vector<b2Vec2> controlPoints;
    controlPoints.push_back(b2Vec2(0.0f, lowest + RandomUnit() * (highest - lowest)));
    const float longestPossible = std::max(shortestStep, longestStep);
    float x = 0.0f;
    while (x <= length) {
        // When not even the longest step can move x, the length is never
        // reached; a single step of 0 drawn among longer ones is taken.
        if (!(x + longestPossible > x)) break;
        x = x + (shortestStep + RandomUnit() * (longestStep - shortestStep));
        const float y = lowest + (highest - lowest) * RandomUnit();
        controlPoints.push_back(b2Vec2(x, y));
    }
    CalculateLandscape(controlPoints);
}

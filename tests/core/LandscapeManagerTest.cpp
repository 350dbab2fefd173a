/*
 * Tests LandscapeManager, which turns control points into a smoothed polyline (GetLanscapeVector)
 * and a per-column whole-number height table (GetYbyXVector), through CalculateLandscape, the file
 * reader, the built-in profile and the random generator. The reader parses whitespace-separated
 * "step,height" entries from landscape/landscape.file under the CCFileUtils resource root, sums
 * the steps into absolute x, and adds flat points out to the track length. When it stops early or
 * finds nothing, it writes one stderr line that names the file. Most file tests write a file, read
 * it, and require exact equality with CalculateLandscape run on the control points they expect, so
 * the smoothing itself is pinned only by the direct tests. Every file case gets a fresh root in a
 * temporary folder, because each file is named only once per process; the random tests depend on
 * std::srand seeding.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CCFileUtils.h"
#include "ChildProcess.h"
#include "LandscapeManager.h"
#include "TempFolder.h"

namespace {

// Track length used by the missing-file test and the game's-track test; the flat profile read at
// this length ends at x 298975.15625.
const float kTrackLength = 299000.0f;
// Relative to the resource root; the told line must hold it in double quotes.
const char* const kTerrainFile = "landscape/landscape.file";

// A terrain file, the entries it must give and what the line that names the
// file must hold, when there must be one.
struct FileCase {
    // Shown by SCOPED_TRACE so a failing case can be found.
    const char* name;
    // Written to the file byte for byte.
    const char* text;
    // Absolute x, after the steps are summed: "0,250 500,250 100,240" gives x 0, 500 and 600.
    std::vector<b2Vec2> entries;
    // Null means the reads must write nothing to stderr.
    const char* line = nullptr;
};

// The one line that names the terrain file at `path` and holds `expected`;
// no line at all when `expected` is null.
void ExpectTold(const std::string& errors, const std::string& path, const char* expected) {
    // A null expectation allows no output at all, not even a blank line.
    if (!expected) {
        EXPECT_EQ(errors, "");
        return;
    }
    // Exactly one newline means exactly one line, so a second complaint or a missing line end
    // fails.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find(std::string("terrain file \"") + kTerrainFile + "\""), std::string::npos)
        << errors;
    EXPECT_NE(errors.find(path), std::string::npos) << errors;
    EXPECT_NE(errors.find(expected), std::string::npos) << errors;
}

class LandscapeManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Drops the shared CCFileUtils instance, so a root set by an earlier test cannot leak into
        // this one.
        cocos2d::CCFileUtils::purgeFileUtils();
        UseRoot("resources");
    }
    // A file is named once per process, so each case reads from a root of its own.
    void UseRoot(const std::string& name) {
        // The root ends in '/', so kTerrainFile can be appended directly.
        m_root = m_resources.Path() + "/" + name + "/";
        std::filesystem::create_directories(m_root);
        cocos2d::CCFileUtils::sharedFileUtils()->setResourceRootPath(m_root);
    }
    std::string TerrainPath() const { return m_root + kTerrainFile; }
    void WriteTerrain(const std::string& text) {
        std::filesystem::create_directories(m_root + "landscape");
        // Binary and truncating, so bytes such as "\n", "\x1b" and "\xff" reach the file unchanged
        // and no earlier text remains.
        std::ofstream(TerrainPath(), std::ios::binary | std::ios::trunc) << text;
    }

    // The control points a file with these entries must give: the entries, then
    // floor((length - X) / 500) + 1 flat points when the last x X is at most the
    // length, none when it lies beyond.
    static std::vector<b2Vec2> WithExtension(std::vector<b2Vec2> points, float length) {
        // Worked example at length 3000: last x 2000 gives (1000 / 500) + 1 = 3 points at 2500,
        // 3000 and 3500. Last x 3000 gives one point at 3500, and last x 3100 gives none. No
        // entries gives 7 points, from 500 to 3500.
        const float last = points.empty() ? 0.0f : points.back().x;
        const int count = last > length ? 0 : static_cast<int>((length - last) / 500.0f) + 1;
        for (int i = 1; i <= count; ++i) points.push_back(b2Vec2(last + 500.0f * i, 250.0f));
        return points;
    }

    static void ExpectSamePolyline(const std::vector<b2Vec2>& actual,
                                   const std::vector<b2Vec2>& expected) {
        // Exact float equality: both sides come from the same smoothing of the same points, so any
        // difference is a real change.
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            ASSERT_EQ(actual[i].x, expected[i].x) << i;
            ASSERT_EQ(actual[i].y, expected[i].y) << i;
        }
    }

    // Reads the file and compares with smoothing the expected control points.
    void ExpectFileGives(const std::vector<b2Vec2>& entries, float length) {
        // The reader's result is trusted only if it equals CalculateLandscape on the entries plus
        // their extension.
        LandscapeManager fromFile;
        fromFile.ReadLandscapeFromFile(length);
        std::vector<b2Vec2> controlPoints = WithExtension(entries, length);
        LandscapeManager direct;
        direct.CalculateLandscape(controlPoints);
        ExpectSamePolyline(fromFile.GetLanscapeVector(), direct.GetLanscapeVector());
        EXPECT_EQ(fromFile.GetYbyXVector(), direct.GetYbyXVector());
    }

    // Two reads, as for two runs: both give the profile; the first tells of
    // the file when `line` is given, the second says nothing.
    void ExpectTwoReadsGive(const std::vector<b2Vec2>& entries, const char* line) {
        // Every case reads at length 3000, so WithExtension's flat tail reaches x 3500 or stops at
        // the last entry.
        testing::internal::CaptureStderr();
        ExpectFileGives(entries, 3000.0f);
        ExpectTold(testing::internal::GetCapturedStderr(), TerrainPath(), line);
        // A fresh capture for the second read: a repeated complaint shows up here as non-empty
        // text.
        testing::internal::CaptureStderr();
        ExpectFileGives(entries, 3000.0f);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "told once";
    }

    void ExpectEachFileGives(const std::vector<FileCase>& cases) {
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].name);
            // Each case gets its own root, because a file already named in this process would not
            // be named again and its line would go missing.
            UseRoot("case" + std::to_string(i));
            WriteTerrain(cases[i].text);
            ExpectTwoReadsGive(cases[i].entries, cases[i].line);
        }
    }

    // Holds every root used by the fixture; the unreadable-file test also sets this folder's mode.
    TempFolder m_resources;
    std::string m_root;
};

TEST_F(LandscapeManagerTest, MissingFileGivesTheFlatTrack) {
    LandscapeManager terrain;
    terrain.ReadLandscapeFromFile(kTrackLength);
    const std::vector<b2Vec2>& line = terrain.GetLanscapeVector();
    // Missing file: the flat extension from x 0. The table size 298976 is the last x 298975.15625
    // truncated, plus 1.
    ASSERT_EQ(line.size(), 9552u);
    EXPECT_EQ(line.front().x, 500.0f);
    EXPECT_EQ(line.back().x, 298975.15625f);
    for (const b2Vec2& p : line) ASSERT_EQ(p.y, 250.0f);
    // Strictly increasing x, so no two samples share a column or go back.
    for (size_t i = 1; i < line.size(); ++i) ASSERT_GT(line[i].x, line[i - 1].x);

    const std::vector<int>& table = terrain.GetYbyXVector();
    ASSERT_EQ(table.size(), 298976u);
    for (int v : table) ASSERT_EQ(v, 250);
}

TEST_F(LandscapeManagerTest, FourPointExample) {
    std::vector<b2Vec2> points = {{0, 300}, {60, 240}, {120, 300}, {180, 300}};
    LandscapeManager terrain;
    terrain.CalculateLandscape(points);
    const std::vector<b2Vec2>& line = terrain.GetLanscapeVector();
    ASSERT_EQ(line.size(), 4u);
    const float expected[4][2] = {{0, 300}, {30, 270}, {60, 240}, {90, 270}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(line[i].x, expected[i][0]) << i;
        EXPECT_EQ(line[i].y, expected[i][1]) << i;
    }
    // Columns 0 to 30 hold 270 and columns 31 to 90 hold 240. Each column takes the lower end of
    // the first segment that reaches it, so column 30, shared by the first two segments, takes
    // min(300, 270) from the first.
    std::vector<int> table(31, 270);
    table.resize(91, 240);
    EXPECT_EQ(terrain.GetYbyXVector(), table);
    // The points are passed as a non-const vector, so this checks they are left as given.
    EXPECT_EQ(points.size(), 4u) << "the control points are not changed";
}

TEST_F(LandscapeManagerTest, TableTakesTheFirstSegmentReachingAColumn) {
    // The second segment goes back over columns the first one already set.
    std::vector<b2Vec2> points = {
        {10.5f, 100.7f}, {70.5f, 20.2f}, {40.9f, 5.0f}, {100.9f, 60.0f}, {200.0f, 0.0f}};
    LandscapeManager terrain;
    terrain.CalculateLandscape(points);
    const std::vector<b2Vec2>& line = terrain.GetLanscapeVector();
    // The step from 70.5 back to 40.9 adds no sample, but the other three segments each add one.
    ASSERT_EQ(line.size(), 4u) << "the segment going back gets no sample";
    EXPECT_EQ(line[0].x, 10.5f);
    EXPECT_EQ(line[0].y, 100.7f);
    EXPECT_EQ(line[2].x, 40.9f) << "its end point still starts the next segment";

    const std::vector<int>& table = terrain.GetYbyXVector();
    // The table spans columns 0 to the last sample's x, truncated: the last x plus 1 entries.
    ASSERT_EQ(table.size(), static_cast<size_t>(line.back().x) + 1);
    const int firstSegment = static_cast<int>(std::min(line[0].y, line[1].y));
    // Column 0 lies left of the first sample at 10.5; it still takes the first segment's lower end
    // rather than staying unset.
    EXPECT_EQ(table[0], firstSegment) << "columns left of the polyline take the first segment";
    EXPECT_EQ(table[10], firstSegment);
    // Column 70 is reached again by the segment that goes back, and keeps the first segment's
    // value.
    EXPECT_EQ(table[static_cast<int>(line[1].x)], firstSegment);
}

TEST_F(LandscapeManagerTest, NarrowSegmentAddsNoSample) {
    std::vector<b2Vec2> points = {{0, 250}, {29, 260}, {89, 250}, {200, 250}};
    LandscapeManager terrain;
    terrain.CalculateLandscape(points);
    const std::vector<b2Vec2>& line = terrain.GetLanscapeVector();
    // The first segment, 29 wide, adds no sample, so the polyline starts at the second control
    // point (29, 260) and holds only two samples.
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0].x, 29.0f);
    EXPECT_EQ(line[0].y, 260.0f);
}

TEST_F(LandscapeManagerTest, TooFewPointsGiveNothing) {
    for (std::vector<b2Vec2> points : std::vector<std::vector<b2Vec2>>{
             {}, {{0, 1}}, {{0, 1}, {100, 2}}, {{0, 1}, {10, 2}, {20, 3}}}) {
        LandscapeManager terrain;
        terrain.CalculateLandscape(points);
        EXPECT_TRUE(terrain.GetYbyXVector().empty());
        EXPECT_LE(terrain.GetLanscapeVector().size(), 1u);
    }
}

TEST_F(LandscapeManagerTest, ReaderRules) {
    // Steps accumulate: "+100,-20 -30,+40" puts the second entry at 100 - 30 = 70. An entry with
    // ';' is skipped without adding its step. The shown text runs from the entry's start to its
    // line end, is cut to 24 characters, and has non-printable bytes replaced by '?'.
    const std::vector<FileCase> cases = {
        {"three entries", "0,250 500,250 100,240", {{0, 250}, {500, 250}, {600, 240}}},
        {"line end after the last",
         "0,250\n500,250\n100,240\n",
         {{0, 250}, {500, 250}, {600, 240}}},
        {"blanks around the parts", " \t0 ,\n 250   500\t, 250", {{0, 250}, {500, 250}}},
        {"signs", "+100,-20 -30,+40", {{100, -20}, {70, 40}}},
        {"semicolon entry skipped", "0,250 100;240 100,300", {{0, 250}, {100, 300}}},
        {"cut entry at the end",
         "0,250 500,",
         {{0, 250}},
         "reading stopped at entry 2, \"500,\": cut short by the end of the file"},
        {"step without comma at the end",
         "0,250\n500\n",
         {{0, 250}},
         "reading stopped at entry 2, \"500\": cut short by the end of the file"},
        {"word ends the reading",
         "0,250 500,260 hills 100,240",
         {{0, 250}, {500, 260}},
         "reading stopped at entry 3, \"hills 100,240\": not a whole step, a comma and a whole "
         "height; the track is flat from there on"},
        {"second comma ends the reading, shown to its line end",
         "0,250 500,,260 100,240\n0,250",
         {{0, 250}},
         "entry 2, \"500,,260 100,240\": not a whole"},
        {"decimal point ends the reading",
         "0,250 500,260.5 100,240",
         {{0, 250}, {500, 260}},
         "entry 3, \".5 100,240\": not a whole"},
        {"number too large ends the reading",
         "0,250 99999999999,260",
         {{0, 250}},
         "entry 2, \"99999999999,260\": not a whole"},
        {"binary bytes are shown as question marks",
         "0,250 \x1b[2J\x7f\xff 500,250",
         {{0, 250}},
         "entry 2, \"?[2J?? 500,250\": not a whole"},
        {"what was found is cut to 24 characters",
         "0,250 x123456789012345678901234567890",
         {{0, 250}},
         "entry 2, \"x12345678901234567890123\": not"},
        {"empty file", "", {}, "empty; the track is flat ground"},
        {"white space alone", " \n\t\n", {}, "no entry; the track is flat ground"},
        {"skipped entries alone", "0;250 500;250\n", {}, "no entry; the track is flat ground"},
        {"garbage from the start", "\x89PNG", {}, "reading stopped at entry 1, \"?PNG\""},
    };
    ExpectEachFileGives(cases);
}

// A broken or hand-made file cannot make the terrain too long to build and
// scroll, nor hold heights that no float or int conversion can take.
TEST_F(LandscapeManagerTest, ExtremeEntriesEndTheReading) {
    // The summed size of all steps, backward steps included, is capped at 2097152 (2^21) px. For
    // example, +1500000 then -1500000 counts as 3000000 and stops the read. Heights are capped at
    // ±16777216 (2^24), within which a float holds every whole number exactly.
    const std::vector<FileCase> cases = {
        {"steps up to 2^21 px are taken", "0,250 2097152,250", {{0, 250}, {2097152, 250}}},
        {"steps beyond 2^21 px end the reading",
         "0,250 2097152,250 1,250",
         {{0, 250}, {2097152, 250}},
         "entry 3, \"1,250\": the steps go beyond 2097152 px of track"},
        {"one step of 15001500 px",
         "0,250 15001500,250 500,250",
         {{0, 250}},
         "entry 2, \"15001500,250 500,250\": the steps go beyond 2097152 px"},
        {"steps back count too",
         "0,250 1500000,260 -1500000,250 100,240",
         {{0, 250}, {1500000, 260}},
         "entry 3, \"-1500000,250 100,240\": the steps go beyond"},
        {"heights up to 2^24 px are taken",
         "0,250 500,16777216 500,-16777216",
         {{0, 250}, {500, 16777216}, {1000, -16777216}}},
        {"a height above 2^24 px ends the reading",
         "0,250 500,16777217 500,250",
         {{0, 250}},
         "entry 2, \"500,16777217 500,250\": a height beyond 16777216 px"},
        {"a depth below -2^24 px too",
         "0,250 500,-16777217 500,250",
         {{0, 250}},
         "entry 2, \"500,-16777217 500,250\": a height beyond 16777216 px"},
        {"a level stretch at the int maximum",
         "0,2147483647 500,2147483647 500,2147483647",
         {},
         "entry 1, \"0,2147483647 500,2147483\": a height beyond"},
    };
    ExpectEachFileGives(cases);
}

TEST_F(LandscapeManagerTest, ExtensionStartsFromTheLastEntry) {
    // "step going back": 1000, then 1000 - 600 = 400, then 400 + 3000 = 3400. Since 3400 lies
    // beyond 3000, no flat points are added.
    const std::vector<FileCase> cases = {
        {"ends below the length", "0,250 2000,260", {{0, 250}, {2000, 260}}},
        {"ends at the length", "0,250 3000,260", {{0, 250}, {3000, 260}}},
        {"ends beyond the length", "0,250 2900,260 200,240", {{0, 250}, {2900, 260}, {3100, 240}}},
        {"step going back", "1000,250 -600,300 3000,240", {{1000, 250}, {400, 300}, {3400, 240}}},
    };
    ExpectEachFileGives(cases);
}

TEST_F(LandscapeManagerTest, OneEntryBeyondTheLengthGivesEmptyTerrain) {
    // Entries at x 0 and 4000: 4000 lies beyond 3000, so nothing is added, and two points are too
    // few to build anything.
    WriteTerrain("0,250 4000,250");
    LandscapeManager terrain;
    terrain.ReadLandscapeFromFile(3000.0f);
    EXPECT_TRUE(terrain.GetLanscapeVector().empty());
    EXPECT_TRUE(terrain.GetYbyXVector().empty());
}

TEST_F(LandscapeManagerTest, NoFileOrAFolderIsNamedOnceAndGivesTheFlatTrack) {
    const struct {
        const char* name;
        bool folder;
        const char* line;
    } cases[] = {
        {"missing", false, "missing; the track is flat ground"},
        {"a folder", true, "a folder; the track is flat ground"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseRoot(c.name);
        // A directory created at the file's own path must be named as a folder, not read.
        if (c.folder) std::filesystem::create_directories(TerrainPath());
        ExpectTwoReadsGive({}, c.line);
    }
}

// The flat profile of a file that gives no entry, built as the reader builds it.
bool GivesTheFlatProfile(LandscapeManager& read, float length) {
    // For length 3000 this gives x 500 to 3500 in steps of 500, the same seven points
    // WithExtension adds to an empty entry list.
    std::vector<b2Vec2> flat;
    for (float x = 500; x <= length + 500; x += 500) flat.push_back(b2Vec2(x, 250));
    LandscapeManager expected;
    expected.CalculateLandscape(flat);
    const std::vector<b2Vec2>& a = read.GetLanscapeVector();
    const std::vector<b2Vec2>& b = expected.GetLanscapeVector();
    // An empty read is rejected even if the expected profile were also empty.
    bool same =
        !a.empty() && a.size() == b.size() && read.GetYbyXVector() == expected.GetYbyXVector();
    for (size_t i = 0; same && i < a.size(); ++i) same = a[i].x == b[i].x && a[i].y == b[i].y;
    return same;
}

TEST_F(LandscapeManagerTest, AnUnreadableFileIsNamedOnceAndGivesTheFlatTrack) {
    WriteTerrain("0,250 500,300 500,250");
    for (const std::string& folder : {m_resources.Path(), m_root, m_root + "landscape"}) {
        // The folders are opened up so that nobody can reach the file; only the file's own mode of
        // 0 then blocks reading.
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0) << folder;
    }
    ASSERT_EQ(chmod(TerrainPath().c_str(), 0), 0);
    // Runs as nobody, because root reads the file whatever its mode. Both reads happen in one
    // child, so ExpectTold's single line also proves the second read stayed silent.
    const ChildOutcome outcome = RunAsNobody([] {
        LandscapeManager terrain;
        terrain.ReadLandscapeFromFile(3000.0f);
        const bool first = GivesTheFlatProfile(terrain, 3000.0f);
        terrain.ReadLandscapeFromFile(3000.0f);
        return first && GivesTheFlatProfile(terrain, 3000.0f) ? 0 : 1;
    });
    EXPECT_EQ(outcome.exitStatus, 0) << "the flat track, twice";
    ExpectTold(outcome.errors, TerrainPath(), "unreadable; the track is flat ground");
}

// The game's own track must be read to its end, not cut short by a stray character.
TEST(LandscapeManagerTrack, TheGamesTrackIsReadWhole) {
    cocos2d::CCFileUtils* files = cocos2d::CCFileUtils::sharedFileUtils();
    files->setResourceRootPath("app/native/Resources/");
    std::ifstream in(files->fullPathForFilename("landscape/landscape.file"));
    ASSERT_TRUE(in.good());
    std::vector<b2Vec2> entries;
    float x = 0;
    std::string word;
    // An independent parse: each word must hold a comma, and stoi takes the leading integer on
    // each side of it.
    while (in >> word) {
        const size_t comma = word.find(',');
        ASSERT_NE(comma, std::string::npos) << word;
        x += std::stoi(word.substr(0, comma));
        entries.push_back(b2Vec2(x, static_cast<float>(std::stoi(word.substr(comma + 1)))));
    }
    ASSERT_GT(entries.size(), 100u);

    LandscapeManager fromFile;
    testing::internal::CaptureStderr();
    fromFile.ReadLandscapeFromFile(kTrackLength);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the track is read to its end";
    std::vector<b2Vec2> controlPoints = entries;
    // The same extension rule as WithExtension: flat points every 500 from the last x, up to
    // length + 500.
    for (float flat = entries.back().x + 500; flat <= kTrackLength + 500; flat += 500) {
        controlPoints.push_back(b2Vec2(flat, 250));
    }
    LandscapeManager expected;
    expected.CalculateLandscape(controlPoints);
    EXPECT_EQ(fromFile.GetYbyXVector(), expected.GetYbyXVector());
    // The polyline is compared by size and first point; the table is compared whole.
    ASSERT_EQ(fromFile.GetLanscapeVector().size(), expected.GetLanscapeVector().size());
    EXPECT_EQ(fromFile.GetLanscapeVector().front().x, entries.front().x);
    EXPECT_EQ(fromFile.GetLanscapeVector().front().y, entries.front().y);
}

TEST_F(LandscapeManagerTest, ClearEmptiesBoth) {
    LandscapeManager terrain;
    terrain.ReadLandscapeFromFile(5000.0f);
    ASSERT_FALSE(terrain.GetYbyXVector().empty());
    terrain.ClearLandscape();
    EXPECT_TRUE(terrain.GetLanscapeVector().empty());
    EXPECT_TRUE(terrain.GetYbyXVector().empty());
    // Clearing must also release the table's memory, not only empty it.
    EXPECT_EQ(terrain.GetYbyXVector().capacity(), 0u);
}

bool HasPoint(const std::vector<b2Vec2>& line, float x, float y) {
    for (const b2Vec2& p : line) {
        if (p.x == x && p.y == y) return true;
    }
    return false;
}

TEST_F(LandscapeManagerTest, BuiltInProfile) {
    LandscapeManager terrain;
    terrain.GenerateManualLandscape(kTrackLength);
    const std::vector<b2Vec2>& line = terrain.GetLanscapeVector();
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.front().x, 0.0f);
    EXPECT_EQ(line.front().y, 250.0f);
    // 666 control points end at 299890; the polyline stops inside the segment
    // before the second-to-last one (298890 to 299390).
    EXPECT_GT(line.back().x, 298890.0f);
    EXPECT_LT(line.back().x, 299390.0f);
    const float rows[][2] = {{0, 250},     {500, 250},   {600, 240},    {700, 250},   {800, 240},
                             {900, 240},   {1000, 250},  {1100, 240},   {1600, 270},  {1750, 310},
                             {2550, 250},  {2850, 250},  {30900, 240},  {31020, 300}, {31240, 240},
                             {33060, 300}, {33280, 240}, {94790, 240},  {95690, 280}, {96590, 250},
                             {97490, 380}, {98390, 250}, {104390, 250}, {104890, 250}};
    for (const auto& row : rows) EXPECT_TRUE(HasPoint(line, row[0], row[1])) << row[0];
    float lowest = 1e9f, highest = -1e9f;
    for (size_t i = 0; i < line.size(); ++i) {
        lowest = std::min(lowest, line[i].y);
        highest = std::max(highest, line[i].y);
        if (i > 0) {
            ASSERT_GT(line[i].x, line[i - 1].x);
        }
    }
    EXPECT_GE(lowest, 239.99f);
    // The highest point must land exactly on 420, and the lowest no more than 0.01 below 240.
    EXPECT_EQ(highest, 420.0f);
    // The table covers columns 0 to the last sample's x, truncated.
    EXPECT_EQ(terrain.GetYbyXVector().size(), static_cast<size_t>(line.back().x) + 1);
}

TEST_F(LandscapeManagerTest, RandomProfileStaysWithinItsBounds) {
    // Seeding rand fixes the profile, so the same seed again must give the same polyline.
    std::srand(2024);
    LandscapeManager terrain;
    terrain.GenerateRandomLandscape(20000.0f, 200.0f, 400.0f, 100.0f, 600.0f);
    const std::vector<b2Vec2>& line = terrain.GetLanscapeVector();
    // At least 333 samples (20000 / 30 / 2) over 20000 px.
    ASSERT_GT(line.size(), 20000u / 30 / 2);
    EXPECT_EQ(line.front().x, 0.0f);
    for (size_t i = 0; i < line.size(); ++i) {
        ASSERT_GE(line[i].y, 200.0f);
        ASSERT_LE(line[i].y, 400.0f);
        if (i > 0) {
            ASSERT_GT(line[i].x, line[i - 1].x);
        }
    }
    // The last sample lies beyond 18800, that is, 20000 less two of the longest steps.
    EXPECT_GT(line.back().x, 20000.0f - 2 * 600.0f);

    std::srand(2024);
    LandscapeManager again;
    again.GenerateRandomLandscape(20000.0f, 200.0f, 400.0f, 100.0f, 600.0f);
    ExpectSamePolyline(again.GetLanscapeVector(), line);
}

// The control points the random profile must smooth, drawn as the generator
// draws them: one draw thrown away, the first height, then per point the step
// before the height.
std::vector<b2Vec2> RandomControlPoints(float length, float lowest, float highest, float shortest,
                                        float longest) {
    // The low 15 bits of rand, scaled to [0, 1], so the range does not depend on RAND_MAX.
    auto unit = [] { return static_cast<float>(std::rand() & 0x7FFF) / 32767.0f; };
    // The first draw after seeding is used for nothing, as in the generator.
    std::rand();
    std::vector<b2Vec2> points = {b2Vec2(0.0f, lowest + unit() * (highest - lowest))};
    float x = 0.0f;
    // Steps are added until x passes the length, so the last control point always lies beyond it.
    while (x <= length) {
        x = x + (shortest + unit() * (longest - shortest));
        const float y = lowest + (highest - lowest) * unit();
        points.push_back(b2Vec2(x, y));
    }
    return points;
}

// A seed whose first step draw is 0, so a shortest step of 0 gives a step of 0.
unsigned int SeedWithZeroFirstStep() {
    // Skips the discarded draw and the first height, then tests the third draw, the first step.
    // The search runs until some seed qualifies.
    for (unsigned int seed = 1;; ++seed) {
        std::srand(seed);
        std::rand();
        std::rand();
        if ((std::rand() & 0x7FFF) == 0) return seed;
    }
}

TEST_F(LandscapeManagerTest, RandomProfileDrawsStepThenHeight) {
    const struct {
        const char* name;
        unsigned int seed;
        float length, lowest, highest, shortest, longest;
    } cases[] = {
        {"varied steps", 99, 20000.0f, 200.0f, 400.0f, 40.0f, 600.0f},
        {"a step of 0 is taken as it comes", SeedWithZeroFirstStep(), 5000.0f, 240.0f, 300.0f, 0.0f,
         200.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::srand(c.seed);
        std::vector<b2Vec2> points =
            RandomControlPoints(c.length, c.lowest, c.highest, c.shortest, c.longest);
        LandscapeManager expected;
        expected.CalculateLandscape(points);
        // The table must reach past length - 2 * longest, so the case covers nearly the whole
        // track.
        ASSERT_GT(expected.GetYbyXVector().size(), c.length - 2 * c.longest);

        std::srand(c.seed);
        LandscapeManager terrain;
        terrain.GenerateRandomLandscape(c.length, c.lowest, c.highest, c.shortest, c.longest);
        ExpectSamePolyline(terrain.GetLanscapeVector(), expected.GetLanscapeVector());
        EXPECT_EQ(terrain.GetYbyXVector(), expected.GetYbyXVector());
    }
}

TEST_F(LandscapeManagerTest, RandomProfileWithoutStepEnds) {
    LandscapeManager terrain;
    // With both step bounds 0, x never passes the length; the generator must still return, and
    // with an empty polyline.
    terrain.GenerateRandomLandscape(1000.0f, 200.0f, 400.0f, 0.0f, 0.0f);
    EXPECT_TRUE(terrain.GetLanscapeVector().empty());
}

}  // namespace

/*
 * Checks how TespParamReader turns a text file into float values addressed by section and key.
 * Each case writes a file into a temporary folder, reads it once and compares GetParam for the
 * listed pairs, with 0 expected for any pair the reader did not store. The cases pin down the word
 * rules: a header word that must come first and match in case, section names, a standalone marker
 * before each key, the key losing its last character, and a number after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "TespParamReader.h"

namespace {

// One lookup and the value GetParam must give for it.
struct Expect {
    const char* section;
    const char* key;
    float value;
};

struct ReaderCase {
    const char* name;
    const char* text;
    std::vector<Expect> expected;
};

// In these cases "speed= 1.5" stores 1.5 under speed. "speed 1" stores under spee and "k 2" under
// an empty key, because the last character is cut whatever it is. "----->x" is taken as a section
// name, so the "k= 1" after it makes no entry.
TEST(TespParamReader, WordRules) {
    const std::vector<ReaderCase> cases = {
        {"entries in sections",
         "ZTK_TEST_PARAM_V001\ncar\n-----> speed= 1.5\n-----> mass: -2e1\nworld -----> g= 9.8",
         {{"car", "speed", 1.5f},
          {"car", "mass", -20.0f},
          {"world", "g", 9.8f},
          {"car", "g", 0.0f}}},
        {"header only", "ZTK_TEST_PARAM_V001\n", {{"", "", 0.0f}}},
        {"number at the very end", "ZTK_TEST_PARAM_V001 s -----> k= 7", {{"s", "k", 7.0f}}},
        {"later value wins, sections merge",
         "ZTK_TEST_PARAM_V001 a -----> x= 1 b -----> y= 2 a -----> x= 3 -----> z= 4",
         {{"a", "x", 3.0f}, {"a", "z", 4.0f}, {"b", "y", 2.0f}}},
        {"entries before any section", "ZTK_TEST_PARAM_V001 -----> top= 5", {{"", "top", 5.0f}}},
        {"key loses its last character",
         "ZTK_TEST_PARAM_V001 s -----> speed 1 -----> k 2",
         {{"s", "spee", 1.0f}, {"s", "", 2.0f}, {"s", "speed", 0.0f}}},
        {"spread over lines",
         "  \n\tZTK_TEST_PARAM_V001\ns\n----->\nk=\n\n8\n",
         {{"s", "k", 8.0f}}},
        {"marker must stand alone",
         "ZTK_TEST_PARAM_V001 ----->x k= 1 y",
         {{"----->x", "k", 0.0f}, {"y", "", 0.0f}}},
        {"header in another case", "ztk_test_param_v001 s -----> k= 1", {{"s", "k", 0.0f}}},
        {"header after another word",
         "hello ZTK_TEST_PARAM_V001 s -----> k= 1",
         {{"s", "k", 0.0f}}},
        {"bad number stops, entry under way not stored",
         "ZTK_TEST_PARAM_V001 s -----> a= 1 -----> b= oops -----> c= 3",
         {{"s", "a", 1.0f}, {"s", "b", 0.0f}, {"s", "c", 0.0f}, {"oops", "c", 0.0f}}},
        {"ends after a marker", "ZTK_TEST_PARAM_V001 s -----> a= 1 ----->", {{"s", "a", 1.0f}}},
        {"ends after a key",
         "ZTK_TEST_PARAM_V001 s -----> a= 1 -----> b=",
         {{"s", "a", 1.0f}, {"s", "b", 0.0f}}},
    };
    // Each case gets its own folder and reader, so values from one case cannot show up in the
    // next.
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.Write("p.param", c.text);
        TespParamReader reader(folder.Path() + "/p.param");
        reader.Read();
        for (const Expect& e : c.expected) {
            EXPECT_EQ(reader.GetParam(e.section, e.key), e.value) << e.section << "/" << e.key;
        }
    }
}

// A second Read over the same file must leave the values as they were, not doubled or cleared.
// Looking up the missing c twice checks that a miss stores nothing.
TEST(TespParamReader, ReadTwiceGivesTheSameValues) {
    TempFolder folder;
    folder.Write("p.param", "ZTK_TEST_PARAM_V001 s -----> a= 1 -----> b= 2");
    TespParamReader reader(folder.Path() + "/p.param");
    reader.Read();
    reader.Read();
    EXPECT_EQ(reader.GetParam("s", "a"), 1.0f);
    EXPECT_EQ(reader.GetParam("s", "b"), 2.0f);
    EXPECT_EQ(reader.GetParam("s", "c"), 0.0f);
    EXPECT_EQ(reader.GetParam("s", "c"), 0.0f);
}

// A path that cannot be opened leaves the reader empty, so even the empty section and key give 0.
TEST(TespParamReader, MissingFileStoresNothing) {
    TespParamReader reader("/nonexistent/ztk.param");
    reader.Read();
    EXPECT_EQ(reader.GetParam("", ""), 0.0f);
    TespParamReader fixedPath;
    fixedPath.Read();
    EXPECT_EQ(fixedPath.GetParam("s", "k"), 0.0f);
}

}  // namespace

/*
 * Tests CCFileUtils' file reading, resource path resolution and choice of the writable data
 * folder. getFileData is checked on a missing file, a folder, binary content and an empty file.
 * The writable-path tests set HOME, XDG_DATA_HOME and the working folder inside temporary folders,
 * then check the returned path, the folder's mode and exactly what went to stderr. The last test
 * forks children that switch to other users, because the account's home folder is looked up for
 * the real user.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../core/TempFolder.h"
#include "CCFileUtils.h"

using cocos2d::CCFileUtils;

namespace {

// Sets an environment variable, or unsets it for null.
void SetEnvironment(const char* name, const char* value) {
    if (value) {
        // The final 1 overwrites any value already set.
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

std::string WritablePath() {
    return CCFileUtils::sharedFileUtils()->getWritablePath();
}

// What a child reported: its one path line and everything it wrote to stderr.
struct Outcome {
    std::string path;
    std::string errors;
};

// Asks twice for the writable path in a child that runs as `uid`, so that the
// account entry is that user's, with XDG_DATA_HOME unset and HOME as given.
Outcome WritablePathAs(uid_t uid, const char* home, const TempFolder& temp) {
    const std::string errors = temp.Path() + "/stderr.txt";
    const std::string result = temp.Path() + "/path.txt";
    // The child exits with _exit, so neither its copy of the test framework nor atexit handlers
    // run; exit codes 100 and 101 separate file setup from failing to change user, and the parent
    // counts any nonzero code as failure.
    const pid_t child = fork();
    if (child == 0) {
        unsetenv("XDG_DATA_HOME");
        SetEnvironment("HOME", home);
        std::FILE* out = std::fopen(result.c_str(), "w");
        if (!out || !freopen(errors.c_str(), "w", stderr)) _exit(100);
        // Groups are cleared and the group set before the user, because after setuid to a non-root
        // user neither can be changed; the uid is reused as the group id.
        if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0) _exit(101);
        const std::string first = WritablePath();
        const std::string second = WritablePath();
        // One string holds both answers' agreement: the path if the two calls match, otherwise
        // "(two answers)".
        std::fputs(first == second ? first.c_str() : "(two answers)", out);
        std::fclose(out);
        // _exit does not flush stdio buffers, so stderr is flushed by hand to get every line into
        // the file.
        std::fflush(stderr);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return {ReadFile(result), ReadFile(errors)};
}

// Prefix of each line the writable-path lookup prints when it gives up.
const char kNotSaved[] = "ztk: progress will not be saved: ";

}  // namespace

TEST(CCFileUtils, MissingFileGivesNullAndZeroSize) {
    // Starting at 123 shows the call writes 0 rather than leaving size untouched.
    unsigned long size = 123;
    unsigned char* data =
        CCFileUtils::sharedFileUtils()->getFileData("/nonexistent/file.bin", "r", &size);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0u);
}

TEST(CCFileUtils, FolderGivesNullAndZeroSize) {
    unsigned long size = 123;
    unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData("/tmp", "r", &size);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0u);
}

TEST(CCFileUtils, RelativeRootResolvesAgainstExecutableFolder) {
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    // A relative root is put after the executable's folder to give an absolute path, while an
    // absolute file name is returned unchanged.
    files->setResourceRootPath("app/native/Resources/");
    std::string full = files->fullPathForFilename("img/a.png");
    EXPECT_EQ(full.front(), '/');
    EXPECT_NE(full.find("/app/native/Resources/img/a.png"), std::string::npos) << full;
    EXPECT_EQ(files->fullPathForFilename("/abs/b.png"), "/abs/b.png");
}

TEST(CCFileUtils, GivesTheWholeFileAndNothingForAnEmptyOne) {
    char folder[] = "/tmp/ztk-file-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // The length is given so the embedded zero byte and the final byte stay in the string.
    const std::string bytes("line 1\n\0binary\xff", 15);
    for (const std::string& content : {bytes, std::string()}) {
        std::string path = std::string(folder) + "/data.bin";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(content.data(), 1, content.size(), file);
        std::fclose(file);
        unsigned long size = 123;
        unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData(path.c_str(), "r", &size);
        EXPECT_EQ(size, content.size());
        // A null buffer means exactly an empty file; any other file gives a buffer of its exact
        // size.
        EXPECT_EQ(data == nullptr, content.empty());
        if (data) {
            EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), content);
        }
        delete[] data;
        std::remove(path.c_str());
    }
    rmdir(folder);
}

// The data folder comes from XDG_DATA_HOME only when it is absolute, else from
// HOME; what is missing is made, private to the user.
TEST(CCFileUtils, WritablePathFollowsTheXdgRules) {
    TempFolder temp;
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    // Working in the temporary folder means a wrongly made relative folder would appear there,
    // where the check at the end looks for it.
    std::filesystem::current_path(temp.Path());
    setenv("HOME", (temp.Path() + "/home").c_str(), 1);
    const std::string dataHome = temp.Path() + "/xdg/data";
    const std::string homeFolder = temp.Path() + "/home/.local/share/ztk/";
    const struct {
        const char* dataHome;  // null: unset
        std::string expected;
    } cases[] = {
        {dataHome.c_str(), dataHome + "/ztk/"},
        {"relative/data", homeFolder},
        {"", homeFolder},
        {nullptr, homeFolder},
    };
    // Captured across all cases; each case succeeds, so nothing may be printed.
    testing::internal::CaptureStderr();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataHome ? c.dataHome : "(unset)");
        SetEnvironment("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(WritablePath(), c.expected);
        struct stat info;
        ASSERT_EQ(stat(c.expected.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // Masking with 0777 keeps only permission bits; 0700 means only the owner may read, write
        // or enter.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    // Trailing separators are trimmed, giving ".../data/ztk/" rather than one with extra slashes.
    setenv("XDG_DATA_HOME", (dataHome + "//").c_str(), 1);
    EXPECT_EQ(WritablePath(), dataHome + "/ztk/") << "no doubled separator";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(std::filesystem::exists(temp.Path() + "/relative"));
    std::filesystem::current_path(workingFolder);
}

// A data folder that cannot be made gives no path and one line, however often
// the path is asked for.
TEST(CCFileUtils, AFolderThatCannotBeMadeIsNamedOnceAndGivesNoPath) {
    TempFolder temp;
    temp.Write("taken/ztk", "a file where the folder belongs");
    temp.Write("file", "a file where a parent belongs");
    // In the first case the ztk folder's own place holds a file; in the second the data home
    // itself is a file; either way the folder fails with "Not a directory".
    for (const std::string& dataHome : {temp.Path() + "/taken", temp.Path() + "/file"}) {
        SCOPED_TRACE(dataHome);
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(WritablePath(), "");
        // Asked twice, yet stderr must hold just one line.
        EXPECT_EQ(WritablePath(), "");
        EXPECT_EQ(
            testing::internal::GetCapturedStderr(),
            kNotSaved + ("cannot make the data folder " + dataHome + "/ztk/: Not a directory\n"));
    }
    EXPECT_EQ(temp.Read("taken/ztk"), "a file where the folder belongs");
}

// Without a usable HOME the account's home folder serves; without one either
// there is no folder. Run as other users: nobody's home is missing and cannot
// be made, and the second has no account entry.
TEST(CCFileUtils, WithoutAUsableHomeTheAccountsHomeServes) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to run as other users";
    const passwd* nobody = getpwuid(65534);
    // Runs only when uid 65534 has an entry whose home folder does not exist, so that the home
    // folder has to be made and cannot be.
    if (!nobody || access(nobody->pw_dir, F_OK) == 0) GTEST_SKIP() << "nobody has a home here";
    const std::string nobodyHome = nobody->pw_dir;
    const uid_t stranger = 54321;
    if (getpwuid(stranger)) GTEST_SKIP() << "uid " << stranger << " has an account here";
    const std::string cannotMake =
        "cannot make the data folder " + nobodyHome + "/.local/share/ztk/: Permission denied\n";
    const std::string noFolder =
        "no data folder, as neither XDG_DATA_HOME nor HOME is an absolute path and the account "
        "has no home folder\n";
    const struct {
        uid_t uid;
        const char* home;  // null: unset
        std::string line;
    } cases[] = {
        {65534, nullptr, cannotMake},
        {65534, "", cannotMake},
        {65534, "relative/home", cannotMake},
        {stranger, nullptr, noFolder},
        {stranger, "", noFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.uid << " " << (c.home ? c.home : "(unset)"));
        // A fresh folder per case keeps one child's output files from mixing with the next.
        TempFolder temp;
        const Outcome outcome = WritablePathAs(c.uid, c.home, temp);
        EXPECT_EQ(outcome.path, "");
        EXPECT_EQ(outcome.errors, kNotSaved + c.line);
    }
}

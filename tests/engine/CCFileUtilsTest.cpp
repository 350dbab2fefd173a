#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "CCFileUtils.h"

using cocos2d::CCFileUtils;

TEST(CCFileUtils, MissingFileGivesNullAndZeroSize) {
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

TEST(CCFileUtils, WritablePathLiesUnderXdgDataHome) {
    char folder[] = "/tmp/ztk-xdg-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    setenv("XDG_DATA_HOME", folder, 1);
    std::string path = CCFileUtils::sharedFileUtils()->getWritablePath();
    EXPECT_EQ(path.rfind(folder, 0), 0u) << path;
    EXPECT_EQ(path.back(), '/');
    std::filesystem::remove_all(folder);
}

TEST(CCFileUtils, RelativeRootResolvesAgainstExecutableFolder) {
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    files->setResourceRootPath("app/native/Resources/");
    std::string full = files->fullPathForFilename("img/a.png");
    EXPECT_EQ(full.front(), '/');
    EXPECT_NE(full.find("/app/native/Resources/img/a.png"), std::string::npos) << full;
    EXPECT_EQ(files->fullPathForFilename("/abs/b.png"), "/abs/b.png");
}

TEST(CCFileUtils, GivesTheWholeFileAndNothingForAnEmptyOne) {
    char folder[] = "/tmp/ztk-file-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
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
        EXPECT_EQ(data == nullptr, content.empty());
        if (data) {
            EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), content);
        }
        delete[] data;
        std::remove(path.c_str());
    }
    rmdir(folder);
}

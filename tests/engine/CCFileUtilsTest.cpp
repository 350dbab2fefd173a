#include <gtest/gtest.h>

#include <cstdlib>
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
}

TEST(CCFileUtils, RelativeRootResolvesAgainstExecutableFolder) {
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    files->setResourceRootPath("app/native/Resources/");
    std::string full = files->fullPathForFilename("img/a.png");
    EXPECT_EQ(full.front(), '/');
    EXPECT_NE(full.find("/app/native/Resources/img/a.png"), std::string::npos) << full;
    EXPECT_EQ(files->fullPathForFilename("/abs/b.png"), "/abs/b.png");
}

/*
 * Checks the fixed facts AppInfo::ForThisBuild reports, and that its folder is the one holding the
 * test program, looked up as platform_tests, so the executable must keep that name.
 */
#include <gtest/gtest.h>

#include "platform/AppInfo.h"

namespace vek {
namespace {

TEST(AppInfoTest, FactsOfThisBuild) {
    const AppInfo info = AppInfo::ForThisBuild();
    EXPECT_EQ(info.title, u"Vek");
    EXPECT_EQ(info.fileDescription, u"カードゲーム Ｖｅｋ");
    EXPECT_EQ(info.major, 2);
    EXPECT_EQ(info.minor, 0);
    EXPECT_EQ(info.revision, 0);
    EXPECT_FALSE(info.legalNotice.empty());
}

TEST(AppInfoTest, FolderIsTheFolderOfTheRunningProgram) {
    const AppInfo info = AppInfo::ForThisBuild();
    EXPECT_TRUE(std::filesystem::exists(info.folder / "platform_tests"));
}

}  // namespace
}  // namespace vek

#pragma once
// Program facts: where the program lives and what it calls itself.
#include <filesystem>
#include <string>

namespace vek {

struct AppInfo {
    std::filesystem::path folder;  // data files live here
    std::u16string title = u"Vek";
    int major = 2;
    int minor = 0;
    int revision = 0;
    std::u16string fileDescription = u"カードゲーム Ｖｅｋ";
    std::u16string legalNotice;  // a setting of the build

    // Facts of this build, with the folder of the running executable.
    static AppInfo ForThisBuild();
    static std::filesystem::path ExecutableFolder();
};

}  // namespace vek

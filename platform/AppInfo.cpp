/*
 * Fills an AppInfo from build-time macros, which fall back to an empty notice and version 0.0.0,
 * and from the running executable's folder.
 */
#include "platform/AppInfo.h"

#include <system_error>

#include "platform/Utf8.h"

#ifndef VEK_LEGAL_NOTICE
#define VEK_LEGAL_NOTICE ""
#endif
#ifndef VEK_VERSION_MAJOR
#define VEK_VERSION_MAJOR 0
#endif
#ifndef VEK_VERSION_MINOR
#define VEK_VERSION_MINOR 0
#endif
#ifndef VEK_VERSION_PATCH
#define VEK_VERSION_PATCH 0
#endif

namespace vek {

std::filesystem::path AppInfo::ExecutableFolder() {
    std::error_code ec;
    // The link names the running binary, so the folder doesn't depend on where the program was
    // started, unless reading it fails.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path();
    return exe.parent_path();
}

AppInfo AppInfo::ForThisBuild() {
    AppInfo info;
    info.folder = ExecutableFolder();
    info.title = u"Vek";
    info.major = VEK_VERSION_MAJOR;
    info.minor = VEK_VERSION_MINOR;
    info.revision = VEK_VERSION_PATCH;
    info.fileDescription = u"カードゲーム Ｖｅｋ";
    info.legalNotice = FromUtf8(VEK_LEGAL_NOTICE);
    return info;
}

}  // namespace vek

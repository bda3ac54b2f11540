#include "tests/support/OtherLogin.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vek::testing {

bool CanActAsOtherLogins() { return ::geteuid() == 0; }

int AsLogin(uid_t uid, const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        int status = 255;
        if (::setgroups(0, nullptr) == 0 && ::setgid(static_cast<gid_t>(uid)) == 0 && ::setuid(uid) == 0) {
            try {
                status = body();
            } catch (...) {
                status = 254;
            }
        }
        ::_exit(status);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    const int code = WEXITSTATUS(status);
    return code == 255 ? -1 : code;
}

bool PlantLink(uid_t uid, const std::filesystem::path& target, const std::filesystem::path& place) {
    return AsLogin(uid, [&] { return ::symlink(target.c_str(), place.c_str()) == 0 ? 0 : 1; }) == 0;
}

}  // namespace vek::testing

#pragma once
// Other logins of a shared program folder, played by child processes with
// scratch user numbers (the suite runs as root, which may take any of them).
#include <sys/types.h>

#include <filesystem>
#include <functional>

namespace vek::testing {

// Logins that exist nowhere else on the machine.
inline constexpr uid_t AnotherPlayer = 64101;  // the one who plants links
inline constexpr uid_t FolderOwner = 64102;
inline constexpr uid_t ThePlayer = 64103;  // a player who is not root

// True where the suite may act as other logins.
bool CanActAsOtherLogins();

// Runs `body` in a child process as login `uid` (its own group of the same
// number, no others); its return value is the child's exit status, -1 when
// the child could not become that login or did not exit.
int AsLogin(uid_t uid, const std::function<int()>& body);

// `place` becomes a symbolic link to `target`, made by login `uid`; false
// when that login could not make it.
bool PlantLink(uid_t uid, const std::filesystem::path& target, const std::filesystem::path& place);

}  // namespace vek::testing

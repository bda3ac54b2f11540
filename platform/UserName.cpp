#include "platform/UserName.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/Cp932.h"
#include "platform/Utf8.h"

namespace vek {

std::optional<std::u16string> LoginName() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name && found->pw_name[0] != '\0') {
        return FromUtf8(found->pw_name);
    }
    // No fallback to getlogin_r: it names the session's login user, which under
    // su or sudo is another user than the one the program runs as, and the
    // per-user settings must not go to someone else's record. A user without
    // an account entry has no name, as a failed call had none.
    return std::nullopt;
}

std::u16string UserNameBuffer(const std::optional<std::u16string>& name, std::size_t size) {
    std::vector<std::uint8_t> buffer(size, 0x20);
    if (name && size > 0) {
        const std::vector<std::uint8_t> bytes = EncodeText(*name);
        // The name and its closing NUL must fit; otherwise the call fails and leaves the blanks.
        if (bytes.size() + 1 <= size) {
            std::copy(bytes.begin(), bytes.end(), buffer.begin());
            buffer[bytes.size()] = 0x00;
        }
    }
    return DecodeField(buffer, size);
}

}  // namespace vek

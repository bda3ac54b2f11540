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
    char login[256] = {};
    if (::getlogin_r(login, sizeof login) == 0 && login[0] != '\0') return FromUtf8(login);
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

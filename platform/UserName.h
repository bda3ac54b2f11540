#pragma once
// The logged-on user's name, delivered the way the original system call
// filled its 21-byte buffer.
#include <cstddef>
#include <optional>
#include <string>

namespace vek {

// The account name of the user the program runs as (its effective user id),
// or nullopt when the account database has no entry for it.
std::optional<std::u16string> LoginName();

// Fills a buffer of `size` blanks with the name and one NUL. A name needing
// more than size-1 bytes in CP932 counts as a failed call: the buffer stays blank.
// The result is decoded back and fitted to `size` characters.
std::u16string UserNameBuffer(const std::optional<std::u16string>& name, std::size_t size = 21);

}  // namespace vek

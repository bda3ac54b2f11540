#pragma once
// UTF-8 for the texts the system hands us (user names, messages, paths) and
// back; the game itself works in UTF-16.
#include <string>
#include <string_view>

namespace vek {

// A byte that does not start or continue a valid sequence, a sequence cut
// short, an overlong form or an encoded surrogate becomes one U+FFFD per byte.
std::u16string FromUtf8(std::string_view s);
// A lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view s);

}  // namespace vek

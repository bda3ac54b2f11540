#pragma once
#include <string>
#include <string_view>

namespace vek {

// The text without its trailing blanks, NULs and ideographic blanks.
std::u16string TrimSpace(std::u16string_view text);

}  // namespace vek

#pragma once
// The number texts of the score windows.
#include <string>

namespace vek {

// "##,##0": thousands grouped with commas, at least one digit, a minus sign before negatives.
std::u16string FormatGrouped(int value);
// "00": at least two digits, a leading zero for 0..9.
std::u16string FormatTwoDigits(int value);
// The text right-aligned in a field of `width` characters, blank-filled on
// the left; a longer text keeps its first `width` characters.
std::u16string RightAlign(std::u16string_view text, std::size_t width);

}  // namespace vek

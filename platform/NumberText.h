#pragma once
// A number as the program writes it in its texts.
#include <string>

namespace vek {

// Plain decimal digits, a minus sign before a negative number.
std::u16string Decimal(long long n);

}  // namespace vek

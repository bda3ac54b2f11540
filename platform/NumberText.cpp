/*
 * Formats an integer as UTF-16 by widening its ASCII digits.
 */
#include "platform/NumberText.h"

namespace vek {

std::u16string Decimal(long long n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace vek

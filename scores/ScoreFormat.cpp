/*
 * Turns integers into the texts that score tables and dates show; the sign goes on last, so
 * grouping and padding count digits only.
 */
#include "scores/ScoreFormat.h"

#include <cstdlib>

#include "platform/NumberText.h"

namespace vek {

std::u16string FormatGrouped(int value) {
    const std::u16string digits = Decimal(std::labs(value));
    std::u16string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: 4200 gives 4,200, while 100
        // gets none.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += u',';
        text += digits[i];
    }
    return value < 0 ? u'-' + text : text;
}

std::u16string FormatTwoDigits(int value) {
    std::u16string digits = Decimal(std::labs(value));
    // The sign is not counted: -5 gives -05.
    if (digits.size() < 2) digits.insert(digits.begin(), u'0');
    return value < 0 ? u'-' + digits : digits;
}

std::u16string RightAlign(std::u16string_view text, std::size_t width) {
    if (text.size() >= width) return std::u16string(text.substr(0, width));
    return std::u16string(width - text.size(), u' ') + std::u16string(text);
}

}  // namespace vek

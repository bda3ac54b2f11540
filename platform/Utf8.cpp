/*
 * Converts between UTF-8 and UTF-16 through one iconv descriptor per direction, opened on first
 * use and shared by later calls.
 */
#include "platform/Utf8.h"

#include "platform/Iconv.h"

namespace vek {

std::u16string FromUtf8(std::string_view s) {
    static IconvConverter conversion("UTF-16LE", "UTF-8");
    // FD FF is U+FFFD in little-endian order.
    return FromUtf16LeBytes(conversion.RunReplacing(s, 1, "\xFD\xFF"));
}

std::string ToUtf8(std::u16string_view s) {
    static IconvConverter conversion("UTF-8", "UTF-16LE");
    return conversion.RunReplacing(ToUtf16LeBytes(s), 2, "\xEF\xBF\xBD");
}

}  // namespace vek

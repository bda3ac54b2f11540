/*
 * Shortens a text from its end only; one made wholly of blanks becomes empty.
 */
#include "records/TrimSpace.h"

namespace vek {

std::u16string TrimSpace(std::u16string_view text) {
    std::size_t n = text.size();
    while (n > 0 && (text[n - 1] == u' ' || text[n - 1] == u'\0' || text[n - 1] == u'\u3000')) --n;
    return std::u16string(text.substr(0, n));
}

}  // namespace vek

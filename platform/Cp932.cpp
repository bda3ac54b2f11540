/*
 * Converts between UTF-16 text and CP932 bytes, at full length or as fixed-size fields padded with
 * spaces. Encoding goes one character at a time through ForEachChar, so a character the code page
 * lacks costs one '?' and a field can end on a character boundary. Decoding goes through
 * DecodeChars, which also records how many bytes each unit came from. Each direction reuses one
 * converter per thread.
 */
#include "platform/Cp932.h"

#include <algorithm>

#include "platform/Iconv.h"

namespace vek {

namespace {

IconvConverter& Encoder() {
    thread_local IconvConverter c("CP932", "UTF-16LE");
    return c;
}

IconvConverter& Decoder() {
    thread_local IconvConverter c("UTF-16LE", "CP932");
    return c;
}

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// The CP932 bytes of one character ('?' when the code page lacks it).
std::string EncodeChar(const char16_t* units, std::size_t count) {
    const std::string raw = ToUtf16LeBytes(std::u16string_view(units, count));
    const char* in = raw.data();
    std::size_t inLeft = raw.size();
    std::string out;
    if (!Encoder().Run(in, inLeft, out)) return "?";
    return out;
}

// Calls emit(bytes) for each character of the text in turn; stops when emit returns false.
template <class Emit>
void ForEachChar(std::u16string_view text, Emit&& emit) {
    std::size_t i = 0;
    while (i < text.size()) {
        // A high surrogate followed by a low one is encoded as one two-unit character; a lone
        // surrogate goes in by itself.
        const std::size_t count =
            (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ? 2 : 1;
        if (!emit(EncodeChar(text.data() + i, count))) return;
        i += count;
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeText(std::u16string_view text) {
    std::vector<std::uint8_t> out;
    ForEachChar(text, [&](const std::string& bytes) {
        out.insert(out.end(), bytes.begin(), bytes.end());
        return true;
    });
    return out;
}

void EncodeFieldInto(std::u16string_view text, std::span<std::uint8_t> out) {
    std::fill(out.begin(), out.end(), std::uint8_t{0x20});
    std::size_t used = 0;
    // A character that does not fit whole ends the field: never half a double-byte character.
    ForEachChar(text, [&](const std::string& bytes) {
        // With 5 bytes and three double-byte characters, two take 4 bytes and the third would need
        // 6, so the loop stops and the last byte keeps its 0x20.
        if (used + bytes.size() > out.size()) return false;
        std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(used));
        used += bytes.size();
        return true;
    });
}

std::vector<std::uint8_t> EncodeField(std::u16string_view text, std::size_t size) {
    std::vector<std::uint8_t> out(size);
    EncodeFieldInto(text, out);
    return out;
}

std::vector<DecodedChar> DecodeChars(std::span<const std::uint8_t> bytes) {
    IconvConverter& decoder = Decoder();
    // The decoder outlives the call, so state from an earlier input must be cleared first.
    decoder.Reset();
    const char* in = reinterpret_cast<const char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::vector<DecodedChar> out;
    out.reserve(bytes.size());
    while (inLeft > 0) {
        const std::size_t before = inLeft;
        char16_t unit = 0;
        if (decoder.RunOne(in, inLeft, unit)) {
            out.push_back({unit, static_cast<std::uint8_t>(before - inLeft)});
        } else {
            // Not CP932: one replacement character, then try again from the next byte.
            out.push_back({u'\uFFFD', 1});
            ++in;
            --inLeft;
        }
    }
    return out;
}

std::u16string DecodeBytes(std::span<const std::uint8_t> bytes) {
    std::u16string out;
    for (const DecodedChar& c : DecodeChars(bytes)) out.push_back(c.unit);
    return out;
}

// Counts UTF-16 units: with n = 4, "ab" gains two spaces and "abcde" becomes "abcd".
std::u16string FixText(std::u16string_view text, std::size_t n) {
    std::u16string out(text.substr(0, std::min(n, text.size())));
    out.resize(n, u' ');
    return out;
}

// Here n is units, not bytes: a double-byte character and two spaces fill 4 bytes but decode to 3
// units, so n = 4 adds one space.
std::u16string DecodeField(std::span<const std::uint8_t> bytes, std::size_t n) {
    return FixText(DecodeBytes(bytes), n);
}

}  // namespace vek

#pragma once
// One iconv conversion descriptor, opened once, with the few ways the text
// fields and the UTF-8 conversion drive it.
#include <iconv.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace vek {

class IconvConverter {
public:
    IconvConverter(const char* to, const char* from);
    ~IconvConverter() { iconv_close(cd_); }
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    void Reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

    // Converts `in` whole; on an invalid or incomplete sequence returns false
    // and leaves in/inLeft at the offending byte, out holding what came before.
    bool Run(const char*& in, std::size_t& inLeft, std::string& out);

    // Converts the one character at `in` into one UTF-16 unit. False, with
    // `in` left where it was, when the bytes there are not one character.
    bool RunOne(const char*& in, std::size_t& inLeft, char16_t& unit);

    // Converts `input` whole: a unit of `step` bytes that cannot be converted
    // (invalid, or cut short at the end) gives `replacement` and is skipped.
    std::string RunReplacing(std::string_view input, std::size_t step, std::string_view replacement);

private:
    iconv_t cd_;
};

// UTF-16 units as little-endian bytes, and back.
std::string ToUtf16LeBytes(std::u16string_view units);
std::u16string FromUtf16LeBytes(std::string_view bytes);

}  // namespace vek

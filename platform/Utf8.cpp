#include "platform/Utf8.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace vek {

namespace {

class Conversion {
public:
    Conversion(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert UTF-8");
    }
    ~Conversion() { iconv_close(cd_); }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    // Converts `in` whole. A unit of `step` bytes that cannot be converted
    // (invalid, or cut short at the end) gives `replacement` and is skipped.
    std::string Run(std::string_view input, std::size_t step, std::string_view replacement) {
        std::string out;
        const char* in = input.data();
        std::size_t inLeft = input.size();
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[256];
        while (inLeft > 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t done = iconv(cd_, const_cast<char**>(&in), &inLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
            out += replacement;
            const std::size_t skip = std::min(step, inLeft);
            in += skip;
            inLeft -= skip;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t cd_;
};

}  // namespace

std::u16string FromUtf8(std::string_view s) {
    static Conversion conversion("UTF-16LE", "UTF-8");
    const std::string units = conversion.Run(s, 1, "\xFD\xFF");
    std::u16string out(units.size() / 2, u'\0');
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(units[2 * i]) |
                                       (static_cast<unsigned char>(units[2 * i + 1]) << 8));
    return out;
}

std::string ToUtf8(std::u16string_view s) {
    static Conversion conversion("UTF-8", "UTF-16LE");
    std::string units(s.size() * 2, '\0');
    for (std::size_t i = 0; i < s.size(); ++i) {
        units[2 * i] = static_cast<char>(s[i] & 0xFF);
        units[2 * i + 1] = static_cast<char>(s[i] >> 8);
    }
    return conversion.Run(units, 2, "\xEF\xBF\xBD");
}

}  // namespace vek

/*
 * Drives one iconv descriptor through small stack buffers. RunReplacing calls Run until the input
 * is used up: Run stops at a bad sequence with the position moved up to it, and RunReplacing
 * writes the replacement, steps over it and calls again. RunOne takes a single character instead.
 * The last two functions turn UTF-16 units into bytes and back, whatever the machine's byte order.
 */
#include "platform/Iconv.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace vek {

IconvConverter::IconvConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
}

bool IconvConverter::Run(const char*& in, std::size_t& inLeft, std::string& out) {
    // Clears any shift state a stopped conversion left in the descriptor.
    Reset();
    char buffer[256];
    while (inLeft > 0) {
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        const std::size_t r = iconv(cd_, const_cast<char**>(&in), &inLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        // E2BIG only means the 256-byte buffer is full; the next round goes on from there.
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
}

bool IconvConverter::RunOne(const char*& in, std::size_t& inLeft, char16_t& unit) {
    const char* start = in;
    const std::size_t startLeft = inLeft;
    char buffer[2];
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    // With room for a single unit, iconv stops after one character.
    iconv(cd_, const_cast<char**>(&in), &inLeft, &dst, &dstLeft);
    // Judged by the two bytes written, not by iconv's return value, so a character that needs a
    // surrogate pair fails too.
    if (dst != buffer + sizeof buffer) {
        in = start;
        inLeft = startLeft;
        return false;
    }
    unit = static_cast<char16_t>(static_cast<unsigned char>(buffer[0]) |
                                 (static_cast<unsigned char>(buffer[1]) << 8));
    return true;
}

std::string IconvConverter::RunReplacing(std::string_view input, std::size_t step, std::string_view replacement) {
    std::string out;
    const char* in = input.data();
    std::size_t inLeft = input.size();
    while (!Run(in, inLeft, out)) {
        out += replacement;
        // Limited to what is left, so a cut-off tail shorter than step still ends the loop.
        const std::size_t skip = std::min(step, inLeft);
        in += skip;
        inLeft -= skip;
    }
    return out;
}

std::string ToUtf16LeBytes(std::u16string_view units) {
    std::string bytes(units.size() * 2, '\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        // U+3042 becomes the bytes 42 30.
        bytes[2 * i] = static_cast<char>(units[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(units[i] >> 8);
    }
    return bytes;
}

std::u16string FromUtf16LeBytes(std::string_view bytes) {
    // An odd last byte is dropped.
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                         (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    return units;
}

}  // namespace vek

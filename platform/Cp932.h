#pragma once
// Fixed-length text fields in code page 932, the Japanese ANSI code page.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vek {

// Encode into exactly `size` bytes: left-aligned, blank-padded, cut at a
// character boundary; a character the code page lacks becomes '?'.
std::vector<std::uint8_t> EncodeField(std::u16string_view text, std::size_t size);
void EncodeFieldInto(std::u16string_view text, std::span<std::uint8_t> out);
// The whole text in CP932, unpadded; '?' for a character the code page lacks.
std::vector<std::uint8_t> EncodeText(std::u16string_view text);
// Decode bytes; bytes that are not CP932 become U+FFFD. Never fails.
std::u16string DecodeBytes(std::span<const std::uint8_t> bytes);

// One character of decoded text: its UTF-16 unit and how many bytes it came
// from (1 for a byte that is not CP932, which decodes as U+FFFD).
struct DecodedChar {
    char16_t unit;
    std::uint8_t size;
};
// The characters of DecodeBytes, in order, with their byte counts.
std::vector<DecodedChar> DecodeChars(std::span<const std::uint8_t> bytes);

// A fixed text of n UTF-16 units: cut or padded with blanks.
std::u16string FixText(std::u16string_view text, std::size_t n);
// Decode a field and fit it to n units, the way a fixed text receives it.
std::u16string DecodeField(std::span<const std::uint8_t> bytes, std::size_t n);

}  // namespace vek

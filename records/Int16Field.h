#pragma once
// Integers on disk: 16-bit signed, little-endian, at a byte offset of a record.
#include <cstddef>
#include <cstdint>
#include <span>

namespace vek {

// Stores the low 16 bits of `value`.
inline void PutInt16(std::span<std::uint8_t> out, std::size_t at, int value) {
    const auto u = static_cast<std::uint16_t>(value);
    out[at] = static_cast<std::uint8_t>(u & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>(u >> 8);
}

inline std::int16_t GetInt16(std::span<const std::uint8_t> in, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(in[at] | (in[at + 1] << 8)));
}

}  // namespace vek

#pragma once
// Test messages show a text field as its text and, when kept, the bytes it was read from.
#include <array>
#include <cstdint>
#include <cstdio>
#include <ostream>

#include "platform/Cp932.h"
#include "platform/Utf8.h"
#include "platform/TextField.h"

namespace vek {

template <std::size_t N>
void PrintTo(const TextField<N>& field, std::ostream* os) {
    *os << '"' << ToUtf8(field.Text()) << '"';
    if (!field.KeepsReadBytes()) return;
    std::array<std::uint8_t, N> bytes;
    field.WriteInto(bytes);
    *os << " read as";
    for (const std::uint8_t b : bytes) {
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02X", b);
        *os << hex;
    }
}

}  // namespace vek

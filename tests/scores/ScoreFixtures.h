#pragma once
// Byte fixtures of "成績表.dat", written out by hand in hex.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "tests/support/TempFolder.h"

namespace vek::testing {

inline const std::filesystem::path ScoreFileName{u8"成績表.dat"};

// A 14-byte name field: the hex bytes, then blanks.
inline std::vector<std::uint8_t> Name14(std::string_view hex) {
    auto bytes = Hex(hex);
    bytes.resize(14, 0x20);
    return bytes;
}

inline const auto Dots = Name14("2E2E2E2E2E");  // "....."
inline const auto Ymd960101 = Hex("39362E30312E3031");
inline const auto Ymd261221 = Hex("32362E31322E3231");  // the tests' today

}  // namespace vek::testing

#pragma once
// The 10 best and 5 worst totals: 360 bytes in "成績表.dat".
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace vek {

constexpr std::size_t HiScoreRecordSize = 360;

struct HiScoreRecord {
    std::array<std::u16string, 10> MaxName;  // fixed texts of 14
    std::array<std::u16string, 10> MaxYmd;   // fixed texts of 8, "yy.mm.dd"
    std::array<int, 10> MaxTen{};
    std::array<std::u16string, 5> MinName;
    std::array<std::u16string, 5> MinYmd;
    std::array<int, 5> MinTen{};

    HiScoreRecord();
    bool operator==(const HiScoreRecord&) const = default;
};

std::array<std::uint8_t, HiScoreRecordSize> EncodeHiScore(const HiScoreRecord& record);
HiScoreRecord DecodeHiScore(std::span<const std::uint8_t, HiScoreRecordSize> bytes);

}  // namespace vek

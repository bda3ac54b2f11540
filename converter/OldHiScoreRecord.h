#pragma once
// The old score file "vek.dat" of versions 1.00 and 1.11: one 376-byte record.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace vek {

constexpr std::size_t OldHiScoreRecordSize = 376;
constexpr std::size_t OldNameLen = 20;
constexpr std::size_t OldYmdLen = 8;

struct OldHiScoreRecord {
    std::u16string OldHeadText = std::u16string(20, u'\0');  // read with the record, used by nothing
    std::array<std::uint8_t, 26> OldHeadData{};              // likewise
    std::array<std::u16string, 10> OldMaxName;               // fixed texts of 20
    std::array<std::u16string, 10> OldMaxYmd;                // fixed texts of 8
    std::array<std::int16_t, 10> OldMaxTen{};
    std::u16string OldMinName = std::u16string(OldNameLen, u'\0');
    std::u16string OldMinYmd = std::u16string(OldYmdLen, u'\0');
    std::int16_t OldMinTen = 0;

    OldHiScoreRecord();
};

OldHiScoreRecord DecodeOldHiScore(std::span<const std::uint8_t, OldHiScoreRecordSize> bytes);

}  // namespace vek

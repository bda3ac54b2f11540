#pragma once
// The old score file "vek.dat" of versions 1.00 and 1.11: one 376-byte record.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/TextField.h"

namespace vek {

constexpr std::size_t OldHiScoreRecordSize = 376;
constexpr std::size_t OldNameLen = 20;
constexpr std::size_t OldYmdLen = 8;

using OldName = TextField<OldNameLen>;
using OldYmd = TextField<OldYmdLen>;

// Its texts keep the bytes they were read from, so that an entry carried into
// the new file brings its own bytes along.
struct OldHiScoreRecord {
    TextField<20> OldHeadText;                   // read with the record, used by nothing
    std::array<std::uint8_t, 26> OldHeadData{};  // likewise
    std::array<OldName, 10> OldMaxName;
    std::array<OldYmd, 10> OldMaxYmd;
    std::array<std::int16_t, 10> OldMaxTen{};
    OldName OldMinName;
    OldYmd OldMinYmd;
    std::int16_t OldMinTen = 0;
};

OldHiScoreRecord DecodeOldHiScore(std::span<const std::uint8_t, OldHiScoreRecordSize> bytes);

}  // namespace vek

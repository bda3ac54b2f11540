#pragma once
// The 10 best and 5 worst totals: 360 bytes in "成績表.dat".
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/TextField.h"

namespace vek {

constexpr std::size_t HiScoreRecordSize = 360;
constexpr std::size_t HiScoreNameLen = 14;  // characters in memory, bytes on disk
constexpr std::size_t HiScoreYmdLen = 8;    // "yy.mm.dd"
constexpr int MaxRows = 10;
constexpr int MinRows = 5;

using ScoreName = TextField<HiScoreNameLen>;
using ScoreYmd = TextField<HiScoreYmdLen>;

struct HiScoreRecord {
    // Fixed texts: a name always holds 14 characters, a date 8; never assigned,
    // they hold NULs. A row read from the file keeps its bytes wherever it moves.
    std::array<ScoreName, MaxRows> MaxName;
    std::array<ScoreYmd, MaxRows> MaxYmd;
    std::array<std::int16_t, MaxRows> MaxTen{};  // highest first
    std::array<ScoreName, MinRows> MinName;
    std::array<ScoreYmd, MinRows> MinYmd;
    std::array<std::int16_t, MinRows> MinTen{};  // lowest first

    bool operator==(const HiScoreRecord&) const = default;
};

// The record's bytes at their offsets; names and dates in code page 932, a
// text read and not changed since with the bytes it was read from.
std::array<std::uint8_t, HiScoreRecordSize> EncodeHiScore(const HiScoreRecord& record);
HiScoreRecord DecodeHiScore(std::span<const std::uint8_t, HiScoreRecordSize> bytes);

// Every best row (name, ymd, bestTen), then every worst row (name, ymd, worstTen).
void FillHiScoreDefaults(HiScoreRecord& record, std::u16string_view name, std::u16string_view ymd,
                         std::int16_t bestTen, std::int16_t worstTen);
// The game's defaults for an empty file: "....." "96.01.01", 100 best and 0 worst.
void SetGameDefaults(HiScoreRecord& record);

// The best-table insertion: the entry goes above the first row whose total is
// lower, or equal with a date text not greater than `ymd`; row 9 falls out.
// The rows below move down whole, bytes and all. A new text is encoded afresh.
void InsertBest(HiScoreRecord& record, std::u16string_view name, std::u16string_view ymd, std::int16_t ten);
// The same for an entry carried over from another file: its fields' bytes come along.
void InsertBest(HiScoreRecord& record, const ScoreName& name, const ScoreYmd& ymd, std::int16_t ten);
// The worst-table insertion: the same over rows 0 to 4, lowest first.
void InsertWorst(HiScoreRecord& record, std::u16string_view name, std::u16string_view ymd, std::int16_t ten);
void InsertWorst(HiScoreRecord& record, const ScoreName& name, const ScoreYmd& ymd, std::int16_t ten);

}  // namespace vek

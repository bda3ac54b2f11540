#pragma once
// "成績表.dat" in the game: reading it into ScoreData, and merging the
// totals of a finished game into it.
#include <string>
#include <string_view>

#include "core/Context.h"
#include "core/GameRecord.h"
#include "platform/EventPump.h"
#include "records/HiScoreRecord.h"

namespace vek {

// "yy.mm.dd", the date text of the score tables.
std::u16string DateText(const DateTime& date);

// Reads the record of the score file open as file 1 into ScoreData; an empty
// file gives the game's defaults. Every statement runs under the retry rule
// with `label`.
void ReadScoreData(Context& ctx, std::u16string_view label);

// A player's game total: the sum of the five round cells.
std::int16_t GameTotal(const std::array<int, 5>& points);

// Players 1 to 4 into the best table, then players 1 to 4 into the worst
// table, all with the one date text `ymd`.
void MergeGame(HiScoreRecord& record, const GameRecord& game, std::u16string_view ymd);

// The whole merge after a game: opens the file exclusively (creating it),
// reads it, merges GameData with today's date, writes the record back and
// closes it, under the retry rule with the label "SetHiScore".
void MergeHiScoreFile(Context& ctx);

}  // namespace vek

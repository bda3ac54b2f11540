#include "scores/ScoreFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Helpers.h"
#include "scores/ScoreFormat.h"

namespace vek {

namespace {

constexpr std::int64_t RecordAt = 1;

}  // namespace

std::u16string DateText(const DateTime& date) {
    return FormatTwoDigits(date.year % 100) + u'.' + FormatTwoDigits(date.month) + u'.' +
           FormatTwoDigits(date.day);
}

void ReadScoreData(Context& ctx, std::u16string_view label) {
    std::int64_t length = 0;
    FileRetry(ctx, label, [&] { length = ctx.file1.Length(); });
    if (length < 1) {
        SetGameDefaults(ctx.ScoreData);
        return;
    }
    FileRetry(ctx, label, [&] {
        // A file cut short keeps the defaults beyond its end, so that every
        // row it lacks is still a real row; the bytes it has are read as they are.
        HiScoreRecord defaults;
        SetGameDefaults(defaults);
        auto bytes = EncodeHiScore(defaults);
        ctx.file1.Get(RecordAt, bytes);
        ctx.ScoreData = DecodeHiScore(bytes);
    });
}

std::int16_t GameTotal(const std::array<int, 5>& points) {
    int total = 0;
    for (int cell : points) total += cell;
    // Never out of range in play; should it be, the total sticks at the limit instead of wrapping round.
    return static_cast<std::int16_t>(std::clamp<int>(total, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

void MergeGame(HiScoreRecord& record, const GameRecord& game, std::u16string_view ymd) {
    const std::u16string* names[4] = {&game.Name1, &game.Name2, &game.Name3, &game.Name4};
    const std::int16_t totals[4] = {GameTotal(game.Point1), GameTotal(game.Point2), GameTotal(game.Point3),
                                    GameTotal(game.Point4)};
    for (int k = 0; k < 4; ++k) InsertBest(record, *names[k], ymd, totals[k]);
    for (int k = 0; k < 4; ++k) InsertWorst(record, *names[k], ymd, totals[k]);
}

void MergeHiScoreFile(Context& ctx) {
    constexpr std::u16string_view label = u"SetHiScore";
    ctx.RetrySu = 0;
    const auto path = ctx.ScorePath();
    // The file stays open, and so locked, from the read to the write.
    FileRetry(ctx, label, [&] { ctx.file1.Open(path, OpenMode::Exclusive); });
    ReadScoreData(ctx, label);
    const std::u16string ymd = DateText(ctx.env.Pump().Now());
    MergeGame(ctx.ScoreData, ctx.GameData, ymd);
    const auto bytes = EncodeHiScore(ctx.ScoreData);
    FileRetry(ctx, label, [&] { ctx.file1.Put(RecordAt, bytes); });
    FileRetry(ctx, label, [&] { ctx.file1.Close(); });
}

}  // namespace vek

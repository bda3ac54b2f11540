/*
 * Packs a score record into its 360 bytes and back, and inserts new entries into its best and
 * worst tables. EncodeHiScore and DecodeHiScore run the same pair of templates for both tables,
 * each time with that table's offsets. A row is spread over three parallel arrays (name, date,
 * total), so code that moves a row must move all three parts. Both kinds of insertion end in
 * Insert and differ only in the test they hand it, which relies on the table already being sorted.
 */
#include "records/HiScoreRecord.h"

#include "records/Int16Field.h"

namespace vek {

namespace {

// Each block starts where the one before it ends: 10 names of 14 bytes fill 0 to 139, 10 dates of
// 8 fill 140 to 219, 10 totals of 2 fill 220 to 239. The five worst rows follow in the same order
// and end at 360.
constexpr std::size_t MaxNameAt = 0;
constexpr std::size_t MaxYmdAt = 140;
constexpr std::size_t MaxTenAt = 220;
constexpr std::size_t MinNameAt = 240;
constexpr std::size_t MinYmdAt = 310;
constexpr std::size_t MinTenAt = 350;

template <std::size_t Rows>
void EncodeTable(std::span<std::uint8_t> out, const std::array<ScoreName, Rows>& names,
                 const std::array<ScoreYmd, Rows>& ymds, const std::array<std::int16_t, Rows>& tens,
                 std::size_t nameAt, std::size_t ymdAt, std::size_t tenAt) {
    // The layout goes column by column, not row by row: best row 3 has its name at 42, its date at
    // 164 and its total at 226.
    for (std::size_t k = 0; k < Rows; ++k) {
        PutTextField(out, nameAt + HiScoreNameLen * k, names[k]);
        PutTextField(out, ymdAt + HiScoreYmdLen * k, ymds[k]);
        PutInt16(out, tenAt + 2 * k, tens[k]);
    }
}

template <std::size_t Rows>
void DecodeTable(std::span<const std::uint8_t> in, std::array<ScoreName, Rows>& names,
                 std::array<ScoreYmd, Rows>& ymds, std::array<std::int16_t, Rows>& tens, std::size_t nameAt,
                 std::size_t ymdAt, std::size_t tenAt) {
    for (std::size_t k = 0; k < Rows; ++k) {
        names[k] = GetTextField<HiScoreNameLen>(in, nameAt + HiScoreNameLen * k);
        ymds[k] = GetTextField<HiScoreYmdLen>(in, ymdAt + HiScoreYmdLen * k);
        tens[k] = GetInt16(in, tenAt + 2 * k);
    }
}

// Both insertions share this; `goesAbove` is the table's test against row i.
// The rows that make room are copied whole, so they keep the bytes they were read with.
template <std::size_t Rows, class GoesAbove>
void Insert(std::array<ScoreName, Rows>& names, std::array<ScoreYmd, Rows>& ymds,
            std::array<std::int16_t, Rows>& tens, const ScoreName& name, const ScoreYmd& ymd,
            std::int16_t ten, GoesAbove goesAbove) {
    std::size_t i = 0;
    // The stored date is compared whole, untrimmed, character code by character code.
    while (i < Rows && !goesAbove(tens[i], std::u16string_view(ymds[i].Text()))) ++i;
    // No row gives way, so the entry is dropped and the table stays as it is.
    if (i == Rows) return;
    // Runs from the bottom up so that each row is copied before it is overwritten. If i is the
    // last row, nothing moves and that row is simply replaced.
    for (std::size_t k = Rows - 1; k > i; --k) {
        names[k] = names[k - 1];
        ymds[k] = ymds[k - 1];
        tens[k] = tens[k - 1];
    }
    // The arguments are read only after the shift, so they must not refer to rows of this same
    // table.
    names[i] = name;
    ymds[i] = ymd;
    tens[i] = ten;
}

template <std::size_t Rows>
void InsertBestInto(std::array<ScoreName, Rows>& names, std::array<ScoreYmd, Rows>& ymds,
                    std::array<std::int16_t, Rows>& tens, const ScoreName& name, const ScoreYmd& ymd,
                    std::u16string_view ymdText, std::int16_t ten) {
    Insert(names, ymds, tens, name, ymd, ten, [&](std::int16_t rowTen, std::u16string_view rowYmd) {
        // With totals 120, 100, 90, an entry of 100 takes row 1 if that row's date text is equal
        // or smaller, otherwise row 2.
        return rowTen < ten || (rowTen == ten && rowYmd <= ymdText);
    });
}

template <std::size_t Rows>
void InsertWorstInto(std::array<ScoreName, Rows>& names, std::array<ScoreYmd, Rows>& ymds,
                     std::array<std::int16_t, Rows>& tens, const ScoreName& name, const ScoreYmd& ymd,
                     std::u16string_view ymdText, std::int16_t ten) {
    Insert(names, ymds, tens, name, ymd, ten, [&](std::int16_t rowTen, std::u16string_view rowYmd) {
        // A tie is settled as in the best table; only the comparison of totals is turned round.
        return rowTen > ten || (rowTen == ten && rowYmd <= ymdText);
    });
}

}  // namespace

std::array<std::uint8_t, HiScoreRecordSize> EncodeHiScore(const HiScoreRecord& record) {
    std::array<std::uint8_t, HiScoreRecordSize> bytes{};
    EncodeTable(bytes, record.MaxName, record.MaxYmd, record.MaxTen, MaxNameAt, MaxYmdAt, MaxTenAt);
    EncodeTable(bytes, record.MinName, record.MinYmd, record.MinTen, MinNameAt, MinYmdAt, MinTenAt);
    return bytes;
}

HiScoreRecord DecodeHiScore(std::span<const std::uint8_t, HiScoreRecordSize> bytes) {
    HiScoreRecord record;
    DecodeTable(bytes, record.MaxName, record.MaxYmd, record.MaxTen, MaxNameAt, MaxYmdAt, MaxTenAt);
    DecodeTable(bytes, record.MinName, record.MinYmd, record.MinTen, MinNameAt, MinYmdAt, MinTenAt);
    return record;
}

void FillHiScoreDefaults(HiScoreRecord& record, std::u16string_view name, std::u16string_view ymd,
                         std::int16_t bestTen, std::int16_t worstTen) {
    for (int i = 0; i < MaxRows; ++i) {
        record.MaxName[i] = ScoreName(name);
        record.MaxYmd[i] = ScoreYmd(ymd);
        record.MaxTen[i] = bestTen;
    }
    for (int i = 0; i < MinRows; ++i) {
        record.MinName[i] = ScoreName(name);
        record.MinYmd[i] = ScoreYmd(ymd);
        record.MinTen[i] = worstTen;
    }
}

// Against these rows a total under 100 finds no place in the best table, nor one above 0 in the
// worst.
void SetGameDefaults(HiScoreRecord& record) { FillHiScoreDefaults(record, u".....", u"96.01.01", 100, 0); }

// A new entry's date is compared as given; its row stores it fitted to 8 characters.
void InsertBest(HiScoreRecord& record, std::u16string_view name, std::u16string_view ymd, std::int16_t ten) {
    InsertBestInto(record.MaxName, record.MaxYmd, record.MaxTen, ScoreName(name), ScoreYmd(ymd), ymd, ten);
}

void InsertBest(HiScoreRecord& record, const ScoreName& name, const ScoreYmd& ymd, std::int16_t ten) {
    InsertBestInto(record.MaxName, record.MaxYmd, record.MaxTen, name, ymd, ymd.Text(), ten);
}

void InsertWorst(HiScoreRecord& record, std::u16string_view name, std::u16string_view ymd, std::int16_t ten) {
    InsertWorstInto(record.MinName, record.MinYmd, record.MinTen, ScoreName(name), ScoreYmd(ymd), ymd, ten);
}

void InsertWorst(HiScoreRecord& record, const ScoreName& name, const ScoreYmd& ymd, std::int16_t ten) {
    InsertWorstInto(record.MinName, record.MinYmd, record.MinTen, name, ymd, ymd.Text(), ten);
}

}  // namespace vek

/*
 * Converts a score record whose texts are plain strings to and from 360 bytes, and inserts entries
 * into its two sorted tables. Decoding turns each field into characters and keeps nothing else of
 * it, so encoding works from the characters alone. Texts are brought to their fixed length with
 * FixText when they enter a row, through the defaults or through Insert. InsertBest and
 * InsertWorst supply the ordering test, and Insert finds the place and shifts the rows.
 */
#include "scores/HiScoreRecord.h"

#include "platform/Cp932.h"
#include "platform/Int16Field.h"

namespace vek {

namespace {

constexpr std::size_t MaxNameAt = 0;
constexpr std::size_t MaxYmdAt = 140;
constexpr std::size_t MaxTenAt = 220;
// The worst table begins right after the ten best totals (220 + 2 * 10 = 240) and ends at 350 + 2
// * 5 = 360, the record's size.
constexpr std::size_t MinNameAt = 240;
constexpr std::size_t MinYmdAt = 310;
constexpr std::size_t MinTenAt = 350;

template <std::size_t Rows>
void EncodeTable(std::span<std::uint8_t> out, const std::array<std::u16string, Rows>& names,
                 const std::array<std::u16string, Rows>& ymds, const std::array<std::int16_t, Rows>& tens,
                 std::size_t nameAt, std::size_t ymdAt, std::size_t tenAt) {
    for (std::size_t k = 0; k < Rows; ++k) {
        // Each text gets a window of exactly its own field, so the neighbouring fields lie outside
        // the span it is given.
        EncodeFieldInto(names[k], out.subspan(nameAt + HiScoreNameLen * k, HiScoreNameLen));
        EncodeFieldInto(ymds[k], out.subspan(ymdAt + HiScoreYmdLen * k, HiScoreYmdLen));
        PutInt16(out, tenAt + 2 * k, tens[k]);
    }
}

template <std::size_t Rows>
void DecodeTable(std::span<const std::uint8_t> in, std::array<std::u16string, Rows>& names,
                 std::array<std::u16string, Rows>& ymds, std::array<std::int16_t, Rows>& tens,
                 std::size_t nameAt, std::size_t ymdAt, std::size_t tenAt) {
    for (std::size_t k = 0; k < Rows; ++k) {
        names[k] = DecodeField(in.subspan(nameAt + HiScoreNameLen * k, HiScoreNameLen), HiScoreNameLen);
        ymds[k] = DecodeField(in.subspan(ymdAt + HiScoreYmdLen * k, HiScoreYmdLen), HiScoreYmdLen);
        tens[k] = GetInt16(in, tenAt + 2 * k);
    }
}

// Both insertions share this; `goesAbove` is the table's test against row i.
template <std::size_t Rows, class GoesAbove>
void Insert(std::array<std::u16string, Rows>& names, std::array<std::u16string, Rows>& ymds,
            std::array<std::int16_t, Rows>& tens, std::u16string_view name, std::u16string_view ymd,
            std::int16_t ten, GoesAbove goesAbove) {
    // Stops at the first row that must give way, so the rows above keep their places; this finds
    // the right spot only in a table that is already in order.
    std::size_t i = 0;
    // The stored date is compared whole, untrimmed, character code by character code.
    while (i < Rows && !goesAbove(tens[i], ymds[i])) ++i;
    if (i == Rows) return;
    // Going upwards from the last row keeps each source row intact until it has been copied; the
    // old last row is lost.
    for (std::size_t k = Rows - 1; k > i; --k) {
        names[k] = names[k - 1];
        ymds[k] = ymds[k - 1];
        tens[k] = tens[k - 1];
    }
    // The name and date are views, read only now that the rows have moved, so they must not point
    // into this table's own strings.
    names[i] = FixText(name, HiScoreNameLen);
    ymds[i] = FixText(ymd, HiScoreYmdLen);
    tens[i] = ten;
}

}  // namespace

// Gives a fresh record texts of full width, since a default string would be empty; the defaulted
// comparison would tell an empty text from one of 14 NULs.
HiScoreRecord::HiScoreRecord() {
    MaxName.fill(std::u16string(HiScoreNameLen, u'\0'));
    MaxYmd.fill(std::u16string(HiScoreYmdLen, u'\0'));
    MinName.fill(std::u16string(HiScoreNameLen, u'\0'));
    MinYmd.fill(std::u16string(HiScoreYmdLen, u'\0'));
}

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
        record.MaxName[i] = FixText(name, HiScoreNameLen);
        record.MaxYmd[i] = FixText(ymd, HiScoreYmdLen);
        record.MaxTen[i] = bestTen;
    }
    for (int i = 0; i < MinRows; ++i) {
        record.MinName[i] = FixText(name, HiScoreNameLen);
        record.MinYmd[i] = FixText(ymd, HiScoreYmdLen);
        record.MinTen[i] = worstTen;
    }
}

void SetGameDefaults(HiScoreRecord& record) { FillHiScoreDefaults(record, u".....", u"96.01.01", 100, 0); }

void InsertBest(HiScoreRecord& record, std::u16string_view name, std::u16string_view ymd, std::int16_t ten) {
    Insert(record.MaxName, record.MaxYmd, record.MaxTen, name, ymd, ten,
           [&](std::int16_t rowTen, const std::u16string& rowYmd) {
               // The row's date is compared with `ymd` as passed in, before FixText. For a tie at
               // 100, a row dated "96.01.01" gives way to an entry dated "96.03.05", but a row
               // dated "96.04.01" stays above it.
               return rowTen < ten || (rowTen == ten && std::u16string_view(rowYmd) <= ymd);
           });
}

void InsertWorst(HiScoreRecord& record, std::u16string_view name, std::u16string_view ymd, std::int16_t ten) {
    Insert(record.MinName, record.MinYmd, record.MinTen, name, ymd, ten,
           [&](std::int16_t rowTen, const std::u16string& rowYmd) {
               // Lower totals rank first here, so with rows 0, 20, 50 an entry of 10 takes row 1.
               return rowTen > ten || (rowTen == ten && std::u16string_view(rowYmd) <= ymd);
           });
}

}  // namespace vek

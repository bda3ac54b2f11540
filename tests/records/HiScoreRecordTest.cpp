/*
 * Pins down the 360-byte layout of the score record and the rules by which a result enters its
 * best and worst tables. The layout tests join hex pieces into a full record and compare it with
 * EncodeHiScore, or feed it to DecodeHiScore. The insertion tests start from the game's defaults
 * or from Ladder, call InsertBest or InsertWorst, and read the rows back. Both tables settle equal
 * totals by comparing the date texts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "records/HiScoreRecord.h"
#include "tests/support/TempFolder.h"

namespace vek {
namespace {

using testing::Hex;

std::vector<std::uint8_t> Cat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
std::vector<std::uint8_t> Times(int n, const std::vector<std::uint8_t>& part) {
    std::vector<std::uint8_t> out;
    for (int i = 0; i < n; ++i) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A wrong length is reported but does not stop the test. The copy is bounded by the shorter size,
// so missing bytes stay zero and surplus ones are dropped.
std::array<std::uint8_t, HiScoreRecordSize> ToArray(const std::vector<std::uint8_t>& v) {
    std::array<std::uint8_t, HiScoreRecordSize> a{};
    EXPECT_EQ(v.size(), HiScoreRecordSize);
    std::copy_n(v.begin(), std::min(v.size(), a.size()), a.begin());
    return a;
}

// "....." and nine blanks; "96.01.01".
const auto DotsName = Hex("2E2E2E2E2E 202020202020202020");
const auto Ymd960101 = Hex("39362E30312E3031");

TEST(HiScoreRecord, GameDefaultsEncodeAtTheirOffsets) {
    HiScoreRecord r;
    SetGameDefaults(r);
    const auto expected = Cat({
        Times(10, DotsName),     // 0: MaxName
        Times(10, Ymd960101),    // 140: MaxYmd
        Times(10, Hex("6400")),  // 220: MaxTen, 100
        Times(5, DotsName),      // 240: MinName
        Times(5, Ymd960101),     // 310: MinYmd
        Times(5, Hex("0000")),   // 350: MinTen, 0
    });
    EXPECT_EQ(EncodeHiScore(r), ToArray(expected));
}

TEST(HiScoreRecord, NeverAssignedTextsHoldNuls) {
    const HiScoreRecord r;
    EXPECT_EQ(r.MaxName[3], std::u16string(14, u'\0'));
    EXPECT_EQ(r.MinYmd[4], std::u16string(8, u'\0'));
    EXPECT_EQ(EncodeHiScore(r)[0], 0x00);  // NULs are stored as they are
}

// The first and last rows of the fields carry distinct values, so a wrong offset or row size shows
// up as a neighbour's data.
TEST(HiScoreRecord, DecodesEveryFieldFromItsOffset) {
    const auto bytes = Cat({
        Hex("82A0 82A2 2020202020 2020202020"),  // MaxName 0: あい
        Hex("4142 43 2020202020202020202020"),   // MaxName 1: ABC
        Times(8, DotsName),
        Hex("39392E31322E3331"),  // MaxYmd 0: 99.12.31
        Hex("30302E30312E3032"),  // MaxYmd 1: 00.01.02
        Times(8, Ymd960101),
        Hex("FF7F 0080 FFFF"),  // 32767, -32768, -1
        Times(7, Hex("6400")), Times(4, DotsName),
        Hex("5A 20202020202020202020202020"),  // MinName 4: Z
        Times(4, Ymd960101),
        Hex("20202020 20202020"),         // MinYmd 4: blanks
        Hex("0000 0000 0000 0000 9CFF"),  // MinTen 4: -100
    });
    ASSERT_EQ(bytes.size(), HiScoreRecordSize);
    const HiScoreRecord r = DecodeHiScore(ToArray(bytes));
    // Field width counts characters, not bytes. The two kana take four bytes and ten blanks
    // follow, which makes 12 characters, yet 14 are expected: two more blanks fill the field.
    EXPECT_EQ(r.MaxName[0], u"あい" + std::u16string(12, u' '));
    EXPECT_EQ(r.MaxName[1], u"ABC" + std::u16string(11, u' '));
    EXPECT_EQ(r.MaxName[9], u"....." + std::u16string(9, u' '));
    EXPECT_EQ(r.MaxYmd[0], u"99.12.31");
    EXPECT_EQ(r.MaxYmd[1], u"00.01.02");
    // Totals are signed 16-bit values with the low byte first: FF 7F reads as 0x7FFF, which is
    // 32767, and 00 80 as 0x8000, which is -32768.
    EXPECT_EQ(r.MaxTen[0], 32767);
    EXPECT_EQ(r.MaxTen[1], -32768);
    EXPECT_EQ(r.MaxTen[2], -1);
    EXPECT_EQ(r.MaxTen[9], 100);
    EXPECT_EQ(r.MinName[4], u"Z" + std::u16string(13, u' '));
    EXPECT_EQ(r.MinYmd[4], u"        ");
    EXPECT_EQ(r.MinTen[3], 0);
    EXPECT_EQ(r.MinTen[4], -100);
}

// A best table of totals 900, 800 ... 0 under names "r0" .. "r9", all dated 24.01.01.
HiScoreRecord Ladder() {
    // Totals fall by 100 per row, so a row's place follows from its total: row 4 holds 500 and row
    // 5 holds 400. The names are filled to 14 characters.
    HiScoreRecord r;
    SetGameDefaults(r);
    for (int i = 0; i < MaxRows; ++i) {
        r.MaxName[i] = u"r" + std::u16string(1, static_cast<char16_t>(u'0' + i)) + std::u16string(12, u' ');
        r.MaxYmd[i] = u"24.01.01";
        r.MaxTen[i] = static_cast<std::int16_t>(900 - 100 * i);
    }
    return r;
}

// Two characters per row are enough to tell the entries apart. The one-letter name "N" appears as
// "N " because of its padding.
std::u16string Names(const HiScoreRecord& r) {
    std::u16string out;
    for (const auto& n : r.MaxName) out += n.Text().substr(0, 2) + u"|";
    return out;
}

// An entry takes the first row whose total it beats, or whose total it equals with a date text
// that is not earlier. With 500 it ties r4: dated 24.01.01 it takes row 4, but dated 23.12.31 it
// passes on to row 5, where it beats 400. The rows from there on move down and r9 is lost. If no
// row qualifies, the table stays as it was.
TEST(InsertBest, FindsItsRowAndPushesTheBottomRowOut) {
    const struct {
        std::int16_t ten;
        std::u16string ymd;
        std::u16string names;  // first two characters of each row's name afterwards
    } cases[] = {
        {950, u"24.01.01", u"N |r0|r1|r2|r3|r4|r5|r6|r7|r8|"},
        {450, u"24.01.01", u"r0|r1|r2|r3|r4|N |r5|r6|r7|r8|"},
        {500, u"24.01.01", u"r0|r1|r2|r3|N |r4|r5|r6|r7|r8|"},  // equal date: goes above
        {500, u"24.01.02", u"r0|r1|r2|r3|N |r4|r5|r6|r7|r8|"},
        {500, u"23.12.31", u"r0|r1|r2|r3|r4|N |r5|r6|r7|r8|"},  // earlier date: goes below
        {5, u"24.01.01", u"r0|r1|r2|r3|r4|r5|r6|r7|r8|N |"},    // beats only row 9
        {0, u"24.01.01", u"r0|r1|r2|r3|r4|r5|r6|r7|r8|N |"},
        {0, u"23.12.31", u"r0|r1|r2|r3|r4|r5|r6|r7|r8|r9|"},  // enters nowhere
        {-5, u"99.12.31", u"r0|r1|r2|r3|r4|r5|r6|r7|r8|r9|"},
    };
    for (const auto& c : cases) {
        HiScoreRecord r = Ladder();
        InsertBest(r, u"N", c.ymd, c.ten);
        EXPECT_EQ(Names(r), c.names) << c.ten;
    }
}

TEST(InsertBest, WritesTheRowAndShiftsWholeRows) {
    HiScoreRecord r = Ladder();
    InsertBest(r, u"ABCDEFGHIJKLMNOPQRST", u"25.06.30", 450);
    EXPECT_EQ(r.MaxName[5], u"ABCDEFGHIJKLMN");  // cut to 14
    EXPECT_EQ(r.MaxYmd[5], u"25.06.30");
    EXPECT_EQ(r.MaxTen[5], 450);
    // The old row 5 arrives at row 6 with its name and total together.
    EXPECT_EQ(r.MaxName[6], u"r5            ");
    EXPECT_EQ(r.MaxTen[6], 400);
    // This was r8's total. The 0 of r9 has dropped out.
    EXPECT_EQ(r.MaxTen[9], 100);

    InsertBest(r, u"x", u"25.06.30", 2000);
    EXPECT_EQ(r.MaxName[0], u"x             ");  // padded to 14
}

TEST(InsertBest, TiesWithinOneMergeStackTheLaterEntryHigher) {
    HiScoreRecord r;
    SetGameDefaults(r);
    // 150 beats the default 100 and takes row 0. The second 150 has the same date text, which
    // counts as not earlier, so it goes above the first.
    InsertBest(r, u"P2", u"24.05.01", 150);
    InsertBest(r, u"P3", u"24.05.01", 150);
    EXPECT_EQ(r.MaxName[0].Text().substr(0, 2), u"P3");
    EXPECT_EQ(r.MaxName[1].Text().substr(0, 2), u"P2");
    EXPECT_EQ(r.MaxName[2].Text().substr(0, 5), u".....");
    EXPECT_EQ(r.MaxTen[2], 100);
}

TEST(InsertBest, DatesCompareAsText) {
    // On the game's defaults, 100 enters only with a date text of "96.01.01" or later:
    // "24.05.01" is earlier as text although later as a date.
    const struct {
        std::u16string ymd;
        bool enters;
    } cases[] = {{u"24.05.01", false}, {u"95.12.31", false}, {u"96.01.01", true}, {u"97.01.01", true}};
    for (const auto& c : cases) {
        HiScoreRecord r;
        SetGameDefaults(r);
        InsertBest(r, u"P", c.ymd, 100);
        EXPECT_EQ(r.MaxName[0].Text().substr(0, 1) == u"P", c.enters)
            << std::string(c.ymd.begin(), c.ymd.end());
        // The worst table follows the same text rule. A total of 0 ties its default zeros, so the
        // same expectation holds for both tables.
        HiScoreRecord w;
        SetGameDefaults(w);
        InsertWorst(w, u"P", c.ymd, 0);
        EXPECT_EQ(w.MinName[0].Text().substr(0, 1) == u"P", c.enters)
            << std::string(c.ymd.begin(), c.ymd.end());
    }
}

TEST(InsertWorst, LowestFirstAndRowFourFallsOut) {
    HiScoreRecord r;
    SetGameDefaults(r);
    // Only the totals are replaced. The names remain dots, which is why row 3 still shows them
    // after the first insertion.
    r.MinTen = {-400, -300, -200, -100, 0};
    InsertWorst(r, u"A", u"24.01.01", -250);
    // The outer parentheses keep the commas of the array from being read as separators between
    // macro arguments. -250 lands between -300 and -200, and the 0 falls out.
    EXPECT_EQ((std::array<std::int16_t, 5>{-400, -300, -250, -200, -100}), r.MinTen);
    EXPECT_EQ(r.MinName[2], u"A             ");
    EXPECT_EQ(r.MinYmd[2], u"24.01.01");
    EXPECT_EQ(r.MinName[3], u".....         ");

    InsertWorst(r, u"B", u"24.01.01", -50);  // only beats row 4
    // The table ends at -100 by now, so -50 finds no row and nothing moves.
    EXPECT_EQ((std::array<std::int16_t, 5>{-400, -300, -250, -200, -100}), r.MinTen);
    // -150 is lower than the -100 in the last row and replaces it, with no row below to shift.
    InsertWorst(r, u"C", u"24.01.01", -150);
    EXPECT_EQ((std::array<std::int16_t, 5>{-400, -300, -250, -200, -150}), r.MinTen);
    EXPECT_EQ(r.MinName[4], u"C             ");
    InsertWorst(r, u"D", u"24.01.01", 300);  // enters nowhere
    EXPECT_EQ((std::array<std::int16_t, 5>{-400, -300, -250, -200, -150}), r.MinTen);
}

}  // namespace
}  // namespace vek

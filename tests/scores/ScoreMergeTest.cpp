/*
 * Checks how the four totals of a finished game are merged into the score file. Most tests go the
 * whole way: MergeWorld sets the clock and creates the main form, Players fills in the game,
 * SetHiScore runs, and the bytes left in the file are compared with hex fixtures. The others call
 * GameTotal, MergeGame or DateText directly. Many results hang on date texts: today's "26.12.21"
 * sorts before the "96.01.01" of the default rows, so a total that merely ties a default row stays
 * out.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/Utf8.h"
#include "scores/ScoreFile.h"
#include "tests/scores/ScoreFixtures.h"
#include "tests/support/Harness.h"

namespace vek {
namespace {

using namespace vek::testing;

// The name may have at most 14 characters, because the subtraction is unsigned and would wrap for
// a longer one.
std::u16string Field14(std::u16string_view name) {
    return std::u16string(name) + std::u16string(14 - name.size(), u' ');
}

// A table whose clock says 2026-12-21, so today's date text is "26.12.21".
struct MergeWorld {
    Harness h{HarnessOptions{.start = DateTime{2026, 12, 21, 22, 30, 0}}};
    // The form is built from h.ctx, so this has to wait until the harness exists.
    MergeWorld() { h.main = std::make_unique<frm_Main>(h.ctx); }

    // Takes one row of five round points per seat, in seat order. Totals are not passed in; they
    // come from adding up each row.
    void Players(const std::array<std::array<int, 5>, 4>& points) {
        GameRecord& g = h.ctx.GameData;
        g.Name1 = Field14(u"たろう");
        g.Name2 = Field14(u"CPU-A");
        g.Name3 = Field14(u"CPU-B");
        g.Name4 = Field14(u"CPU-C");
        g.Point1 = points[0];
        g.Point2 = points[1];
        g.Point3 = points[2];
        g.Point4 = points[3];
    }
    // Returns the raw bytes without decoding them, so padding and anything past the record take
    // part in the comparison.
    std::vector<std::uint8_t> File() const { return h.folder.Read(ScoreFileName); }
};

const auto Aki = Name14("414B49");
// The underscore keeps this name apart from the Cat function that joins byte lists.
const auto Cat_ = Name14("434154");
const auto Ben = Name14("42454E");
const auto Dan = Name14("44414E");
const auto Taro = Name14("82BD82EB82A4");  // たろう
const auto CpuA = Name14("4350552D41");
const auto CpuB = Name14("4350552D42");
const auto CpuC = Name14("4350552D43");
const auto Ymd950304 = Hex("39352E30332E3034");
const auto Ymd990101 = Hex("39392E30312E3031");
const auto Ymd250505 = Hex("32352E30352E3035");

// Covers a win, ties against earlier, equal and later date texts, a tie inside one merge, and
// bytes behind the record, which have to survive the rewrite.
TEST(SetHiScore, MergesTheFourTotalsIntoAnExistingFile) {
    MergeWorld w;
    // clang-format off
    const auto stored = Cat({
        Aki, Cat_, Ben, Times(7, Dots),                            // MaxName
        Ymd950304, Ymd990101, Ymd261221, Times(7, Ymd960101),      // MaxYmd
        Hex("F401 2C01 2C01"), Times(7, Hex("6400")),              // MaxTen: 500 300 300 100...
        Dan, Times(4, Dots),                                       // MinName
        Ymd250505, Times(4, Ymd960101),                            // MinYmd
        Hex("38FF"), Times(4, Hex("0000")),                        // MinTen: -200 0...
        Hex("ABCDEF"),                                             // beyond the record
    });
    // clang-format on
    w.h.folder.Write(ScoreFileName, stored);
    // Totals 300, 700, 700, -200.
    w.Players(
        {{{100, 50, 50, 50, 50}, {200, 100, 100, 150, 150}, {700, 0, 0, 0, 0}, {-40, -40, -40, -40, -40}}});
    // Taken in seat order, 300 first lands in row 2, between CAT and BEN. The two totals of 700
    // then enter at row 0 one after the other and push it to row 4. In the worst table only -200
    // enters, and one default row drops out at the bottom.
    w.h.main->SetHiScore();

    // clang-format off
    const auto expected = Cat({
        // Player 3 stands above player 2, who tied with him in this merge;
        // たろう goes below CAT's later date text but above BEN's equal one.
        CpuB, CpuA, Aki, Cat_, Taro, Ben, Times(4, Dots),
        Ymd261221, Ymd261221, Ymd950304, Ymd990101, Ymd261221, Ymd261221, Times(4, Ymd960101),
        Hex("BC02 BC02 F401 2C01 2C01 2C01"), Times(4, Hex("6400")),
        // -200 ties DAN, whose date text is not greater than today's.
        CpuC, Dan, Times(3, Dots),
        Ymd261221, Ymd250505, Times(3, Ymd960101),
        Hex("38FF 38FF"), Times(3, Hex("0000")),
        Hex("ABCDEF"),
    });
    // clang-format on
    EXPECT_EQ(w.File(), expected);
    // A file left open here would still be in use at the next access.
    EXPECT_FALSE(w.h.ctx.file1.IsOpen());
}

TEST(SetHiScore, MissingOrEmptyFileStartsFromTheDefaults) {
    for (const bool emptyFileThere : {false, true}) {
        SCOPED_TRACE(emptyFileThere ? "empty file" : "missing file");
        MergeWorld w;
        if (emptyFileThere) w.h.folder.Write(ScoreFileName, {});
        // 100 and 0 tie the default rows, whose "96.01.01" is a later text than
        // "26.12.21": they stay out.
        w.Players({{{100, 0, 0, 0, 0}, {50, 50, 50, 0, 0}, {0, 0, 0, 0, 0}, {-30, 0, 0, 0, 0}}});
        // 150 beats the default 100 and -30 is below the default 0, so each table gains one row.
        w.h.main->SetHiScore();
        // clang-format off
        const auto expected = Cat({
            CpuA, Times(9, Dots),
            Ymd261221, Times(9, Ymd960101),
            Hex("9600"), Times(9, Hex("6400")),  // 150, then 100
            CpuC, Times(4, Dots),
            Ymd261221, Times(4, Ymd960101),
            Hex("E2FF"), Times(4, Hex("0000")),  // -30, then 0
        });
        // clang-format on
        EXPECT_EQ(w.File(), expected);
    }
}

TEST(SetHiScore, ShortFileKeepsTheDefaultsPastItsEnd) {
    MergeWorld w;
    // The seven bytes replace the five dots and the first two blanks of the default name. The
    // other seven characters come from the default and are blanks as well, so the row equals a
    // padded "ZZZZZZZ".
    w.h.folder.Write(ScoreFileName, Hex("5A5A5A5A5A5A5A"));  // "ZZZZZZZ", 7 bytes of row 0's name
    // Empty braces give every seat five zeros. A total of 0 ties the default worst rows but has
    // the earlier date text, so no player enters and the file shows the defaults alone.
    w.Players({});
    w.h.main->SetHiScore();
    // clang-format off
    const auto expected = Cat({
        Name14("5A5A5A5A5A5A5A"), Times(9, Dots),
        Times(10, Ymd960101),
        Times(10, Hex("6400")),
        Times(5, Dots),
        Times(5, Ymd960101),
        Times(5, Hex("0000")),
    });
    // clang-format on
    EXPECT_EQ(w.File(), expected);
}

TEST(SetHiScore, GarbageFileIsMergedWithoutHarm) {
    MergeWorld w;
    w.h.folder.Write(ScoreFileName, std::vector<std::uint8_t>(360, 0xFF));  // every total -1
    // 50 beats the stored -1 and takes row 0. The three totals of -1 tie with what is there, so
    // the totals read the same whether or not those players enter. That is why the checks below
    // look at no other names or dates.
    w.Players({{{50, 0, 0, 0, 0}, {-1, 0, 0, 0, 0}, {-1, 0, 0, 0, 0}, {-1, 0, 0, 0, 0}}});
    w.h.main->SetHiScore();
    const auto file = w.File();
    // Has to stop the test on a short file, since the iterator ranges below reach up to byte 360.
    ASSERT_EQ(file.size(), 360u);
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.begin() + 14), Taro);
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 140, file.begin() + 148), Ymd261221);
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 220, file.begin() + 240),
              Cat({Hex("3200"), Times(9, Hex("FFFF"))}));
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 350, file.end()), Times(5, Hex("FFFF")));
}

TEST(SetHiScore, CountsFailuresFromZeroAndGoesOnWithinTheLimit) {
    MergeWorld w;
    w.Players({{{150, 0, 0, 0, 0}, {}, {}, {}}});
    w.h.ctx.RetrySu = 7;  // a count left by another routine
    w.h.ctx.file1.InjectFaults(100000, EIO);
    w.h.main->SetHiScore();
    // The count restarts at zero: with the old 7 carried over it would be 100007. Exactly 100000
    // failures still count as within the limit, and the merge completes.
    EXPECT_EQ(w.h.ctx.RetrySu, 100000);
    const auto file = w.File();
    ASSERT_EQ(file.size(), 360u);
    // 0x0096 is 150, low byte first, so the new total did reach the file.
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 220, file.begin() + 222), Hex("9600"));
}

TEST(SetHiScore, AFileHeldElsewhereEndsInTheFatalBoxAndStaysAsItWas) {
    MergeWorld w;
    w.h.AcceptMessageBoxes();
    const auto stored = Hex("0102030405");
    w.h.folder.Write(ScoreFileName, stored);
    BinaryFile holder;
    // This lock makes SetHiScore's own access fail for as long as the holder stays open.
    holder.Open(w.h.folder / ScoreFileName, OpenMode::ReadLock);
    w.Players({{{150, 0, 0, 0, 0}, {}, {}, {}}});
    EXPECT_EQ(w.h.Run([&] { w.h.main->SetHiScore(); }), 1);
    // Released before the file is read back for the last check.
    holder.Close();
    ASSERT_EQ(w.h.backend.messageBoxes.size(), 1u);
    // The number is built from the macro because its value differs between platforms.
    EXPECT_EQ(w.h.backend.messageBoxes[0].prompt,
              u"SetHiScore でエラーが発生しました。 \rエラー番号  " + FromUtf8(std::to_string(EWOULDBLOCK)));
    EXPECT_EQ(w.h.backend.messageBoxes[0].title, u"致命的エラー!!");
    EXPECT_EQ(w.File(), stored);
}

// Sums are held at the ends of the 16-bit range: 20000 + 20000 gives 32767, not 40000 or a wrapped
// negative. In the last case 32767 - 32768 is -1 and the final round brings it to 0, so large
// rounds of opposite sign cancel normally.
TEST(GameTotal, SumsTheFiveRoundsAndSticksAtTheSixteenBitLimits) {
    struct Case {
        std::array<int, 5> points;
        int total;
    };
    const Case cases[] = {
        {{54, -15, 0, 30, 9}, 78},
        {{32767, 0, 0, 0, 0}, 32767},
        {{32767, 1, 0, 0, 0}, 32767},        // one past the top does not wrap to -32768
        {{20000, 20000, 0, 0, 0}, 32767},
        {{-32768, 0, 0, 0, 0}, -32768},
        {{-32768, -1, 0, 0, 0}, -32768},     // one past the bottom does not wrap to 32767
        {{-20000, -20000, -1, 0, 0}, -32768},
        {{32767, -32768, 0, 0, 1}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GameTotal(c.points), c.total) << c.total;
}

TEST(SetHiScore, AnOutOfRangeTotalIsStoredAtTheLimit) {
    HiScoreRecord record;
    SetGameDefaults(record);
    GameRecord game;
    game.Name1 = Field14(u"Aki");
    game.Name2 = game.Name3 = game.Name4 = Field14(u"CPU");
    // The rounds add up to 33000, and the next player's to -33000, both just outside 16 bits. They
    // are stored as 0x7FFF and 0x8000, which the checks below read low byte first.
    game.Point1 = {30000, 3000, 0, 0, 0};
    game.Point2 = {-30000, -3000, 0, 0, 0};
    MergeGame(record, game, u"26.12.21");
    const auto bytes = EncodeHiScore(record);
    // The best table's first total at offset 220 and the worst table's first at 350.
    EXPECT_EQ(bytes[220], 0xFF);
    EXPECT_EQ(bytes[221], 0x7F);
    EXPECT_EQ(bytes[350], 0x00);
    EXPECT_EQ(bytes[351], 0x80);
}

// Every seat's total enters both tables: each player in turn holds the top
// total and the bottom one.
TEST(SetHiScore, EachOfTheFourPlayersEntersTheTables) {
    const char16_t* names[4] = {u"P1", u"P2", u"P3", u"P4"};
    for (int top = 0; top < 4; ++top) {
        HiScoreRecord record;
        SetGameDefaults(record);
        GameRecord game;
        game.Name1 = Field14(names[0]);
        game.Name2 = Field14(names[1]);
        game.Name3 = Field14(names[2]);
        game.Name4 = Field14(names[3]);
        // Pointers let the loop below reach the four separate members by seat number.
        std::array<int, 5>* points[4] = {&game.Point1, &game.Point2, &game.Point3, &game.Point4};
        // The lowest seat is the one after the top seat and wraps around: for top 3 it is seat 0.
        // The two seats left over total 0.
        const int bottom = (top + 1) % 4;
        for (int p = 0; p < 4; ++p) *points[p] = {p == top ? 500 : p == bottom ? -500 : 0, 0, 0, 0, 0};
        MergeGame(record, game, u"26.12.21");
        EXPECT_EQ(record.MaxTen[0], 500) << top;
        EXPECT_EQ(record.MaxName[0], Field14(names[top])) << top;
        EXPECT_EQ(record.MinTen[0], -500) << top;
        EXPECT_EQ(record.MinName[0], Field14(names[bottom])) << top;
    }
}

// The year keeps its last two digits, so 2005 becomes "05". With leading zeros a date fills
// exactly the eight characters of its field, and comparing two texts goes by year, then month,
// then day.
TEST(DateText, TwoDigitsEachWithLeadingZeros) {
    EXPECT_EQ(DateText(DateTime{2005, 3, 9}), u"05.03.09");
    EXPECT_EQ(DateText(DateTime{1999, 12, 31}), u"99.12.31");
}

}  // namespace
}  // namespace vek

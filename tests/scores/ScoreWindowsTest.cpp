/*
 * Drives the score sheet and the high-score window from a started game and checks what their
 * labels show. Where a window is expected to open, the test first registers a handler that runs
 * while it is up; the handler makes the checks and then closes the window, so that the opening
 * call can return and the state left behind can be checked. DialogOn is the flag both windows
 * share with the table: 1 while a window is up, 0 once it has closed.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/Utf8.h"
#include "scores/frm_HScore.h"
#include "scores/frm_Score.h"
#include "tests/scores/ScoreFixtures.h"
#include "tests/support/Harness.h"

namespace vek {
namespace {

using namespace vek::testing;

// Names on the labels are padded to 14 characters, not 14 bytes: たろう is 3 characters plus 11
// blanks, although the same name takes 6 bytes in the file.
std::u16string Blanks(std::size_t n) { return std::u16string(n, u' '); }

// The game started and the person seated as たろう; no game played yet.
struct WindowWorld {
    Harness h;
    // The name answer has to be in place before Start, which asks for it. EXPECT is used because
    // gtest's ASSERT macros cannot return from a constructor.
    WindowWorld() {
        h.AnswerName(u"たろう");
        EXPECT_EQ(h.Start(), std::nullopt);
    }
};

TEST(ScoreSheet, BeforeTheFirstGameShowsTheNamesAndZeros) {
    WindowWorld w;
    // The checks sit in the handler, so without this flag a window that never opened would let the
    // test pass.
    bool seen = false;
    w.h.OnModal("frm_Score", [&](forms::Form& f) {
        auto& s = static_cast<frm_Score&>(f);
        EXPECT_EQ(s.lbl_Name0.Caption(), u"たろう" + Blanks(11));
        for (int c = 1; c < 4; ++c) EXPECT_EQ(s.lbl_Name(c).Caption(), Blanks(14)) << c;
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 5; ++r) EXPECT_EQ(s.lbl_Point(c)(r).Caption(), u"0") << c << "," << r;
            EXPECT_EQ(s.lbl_Kei(c).Caption(), u"0") << c;
        }
        seen = true;
        s.cmd_Ok.RaiseClick();
    });
    w.h.main->mnu_Score.RaiseClick();
    EXPECT_TRUE(seen);
    EXPECT_EQ(w.h.ModalCount("frm_Score"), 1);
}

TEST(ScoreSheet, ShowsTheLiveRecordsPointsAndTotalsWithDialogOnMeanwhile) {
    WindowWorld w;
    GameRecord& g = w.h.ctx.GameData;
    g.Name2 = u"CPU-A" + Blanks(9);
    // Each array is one seat and each element one row of the sheet, so the totals run along an
    // array: 30 - 150 + 2500 = 2380 and 150 - 999 = -849.
    g.Point1 = {30, -150, 2500, 0, 0};
    g.Point2 = {-1250, 0, -30, 0, 0};
    g.Point3 = {1000, 0, 0, 0, 0};
    g.Point4 = {0, 150, 0, -999, 0};
    // A leftover value that is neither 0 nor 1 shows that the window sets the flag itself and
    // clears it afterwards, instead of putting the old value back.
    w.h.ctx.table.DialogOn = 7;
    w.h.OnModal("frm_Score", [&](forms::Form& f) {
        auto& s = static_cast<frm_Score&>(f);
        EXPECT_EQ(w.h.ctx.table.DialogOn, 1);
        EXPECT_EQ(s.Caption(), u"スコア");
        EXPECT_EQ(s.Icon(), w.h.main->Pictures().icon);
        // The sheet is centred over the main window: with a main window at 100 and 10000 wide,
        // Left would be 100 + (10000 - 7350) / 2 = 1425.
        EXPECT_EQ(s.Left(), w.h.main->Left() + (w.h.main->Width() - 7350) / 2);
        EXPECT_EQ(s.Top(), w.h.main->Top() + (w.h.main->Height() - 3720) / 2);
        EXPECT_EQ(s.lbl_Name1.Caption(), u"CPU-A" + Blanks(9));
        EXPECT_TRUE(s.lbl_Name1.Transparent());
        // Cells carry a thousands separator and a minus sign but no padding, unlike the totals in
        // the high-score window.
        const char16_t* column0[] = {u"30", u"-150", u"2,500", u"0", u"0"};
        const char16_t* column1[] = {u"-1,250", u"0", u"-30", u"0", u"0"};
        const char16_t* column3[] = {u"0", u"150", u"0", u"-999", u"0"};
        for (int r = 0; r < 5; ++r) {
            EXPECT_EQ(s.lbl_Point0(r).Caption(), column0[r]) << r;
            EXPECT_EQ(s.lbl_Point1(r).Caption(), column1[r]) << r;
            EXPECT_EQ(s.lbl_Point3(r).Caption(), column3[r]) << r;
            EXPECT_TRUE(s.lbl_Point3(r).Transparent());
        }
        EXPECT_EQ(s.lbl_Point2(0).Caption(), u"1,000");
        EXPECT_EQ(s.lbl_Kei0.Caption(), u"2,380");
        EXPECT_EQ(s.lbl_Kei1.Caption(), u"-1,280");
        EXPECT_EQ(s.lbl_Kei2.Caption(), u"1,000");
        EXPECT_EQ(s.lbl_Kei3.Caption(), u"-849");
        s.Unload();  // the close box
    });
    w.h.main->DisplayScore();
    EXPECT_EQ(w.h.ctx.table.DialogOn, 0);
    // Only GameData was edited above, so equality here shows that DisplayScore brought DisplayData
    // up to date.
    EXPECT_EQ(w.h.ctx.DisplayData, w.h.ctx.GameData);
}

// Best totals 4200 320 250 250 100 100 90 80 70 -5, worst -1250 -1250 -30 0 12.
std::vector<std::uint8_t> PreparedScoreFile() {
    // The file is stored by column, not by entry: ten names of 14 bytes, ten dates of 8, ten
    // 16-bit totals, then the same three blocks for the five worst. Totals are little-endian and
    // signed, so 6810 is 0x1068 = 4200 and 1EFB is 0xFB1E = -1250.
    const auto names = Cat({Name14("82BD82EB82A4"), Times(9, Name14("41"))});  // たろう, then "A"
    // clang-format off
    return Cat({
        names,
        Hex("39392E31322E3331"), Times(9, Ymd960101),  // "99.12.31" first
        Hex("6810 4001 FA00 FA00 6400 6400 5A00 5000 4600 FBFF"),
        Times(5, Name14("42")),  // "B"
        Times(5, Hex("32352E30312E3032")),  // "25.01.02"
        Hex("1EFB 1EFB E2FF 0000 0C00"),
    });
    // clang-format on
}

TEST(HighScores, ShowsTheFileWithDenseRanksAndRightAlignedTotals) {
    WindowWorld w;
    const auto stored = PreparedScoreFile();
    w.h.folder.Write(ScoreFileName, stored);
    w.h.ctx.table.DialogOn = 0;
    w.h.OnModal("frm_HScore", [&](forms::Form& f) {
        auto& s = static_cast<frm_HScore&>(f);
        EXPECT_EQ(w.h.ctx.table.DialogOn, 1);
        EXPECT_FALSE(w.h.ctx.file1.IsOpen());  // open only while loading
        EXPECT_EQ(s.Caption(), u"ハイスコア");
        EXPECT_EQ(s.Icon(), w.h.main->Pictures().icon);
        EXPECT_EQ(s.Label1.Caption(), u"最高点");
        EXPECT_EQ(s.Label2.Caption(), u"最低点");
        // Equal totals share a rank and the next total takes the following number with no gap: 250
        // and 250 are both 03, and 100 is then 04, not 05.
        const char16_t* maxNo[] = {u"01", u"02", u"03", u"03", u"04", u"04", u"05", u"06", u"07", u"08"};
        const char16_t* maxTen[] = {u" 4,200", u"   320", u"   250", u"   250", u"   100",
                                    u"   100", u"    90", u"    80", u"    70", u"    -5"};
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(s.lbl_MaxNo(i).Caption(), maxNo[i]) << i;
            EXPECT_EQ(s.lbl_MaxTen(i).Caption(), maxTen[i]) << i;
        }
        EXPECT_EQ(s.lbl_MaxName(0).Caption(), u"たろう" + Blanks(11));
        EXPECT_EQ(s.lbl_MaxName(9).Caption(), u"A" + Blanks(13));
        EXPECT_EQ(s.lbl_MaxYmd(0).Caption(), u"99.12.31");
        EXPECT_EQ(s.lbl_MaxYmd(9).Caption(), u"96.01.01");
        const char16_t* minNo[] = {u"01", u"01", u"02", u"03", u"04"};
        // Totals are padded on the left to six characters, which -1,250 fills exactly. The worst
        // list runs upwards from the lowest total.
        const char16_t* minTen[] = {u"-1,250", u"-1,250", u"   -30", u"     0", u"    12"};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(s.lbl_MinNo(i).Caption(), minNo[i]) << i;
            EXPECT_EQ(s.lbl_MinTen(i).Caption(), minTen[i]) << i;
            EXPECT_EQ(s.lbl_MinName(i).Caption(), u"B" + Blanks(13)) << i;
            EXPECT_EQ(s.lbl_MinYmd(i).Caption(), u"25.01.02") << i;
        }
        s.cmd_Ok.RaiseClick();
    });
    w.h.main->mnu_Hiscore.RaiseClick();
    EXPECT_EQ(w.h.ModalCount("frm_HScore"), 1);
    EXPECT_EQ(w.h.ctx.table.DialogOn, 0);
    // Looking at the scores must leave the file byte for byte as it was.
    EXPECT_EQ(w.h.folder.Read(ScoreFileName), stored);
}

TEST(HighScores, MissingFileShowsTheDefaultsAndIsLeftEmpty) {
    WindowWorld w;
    w.h.OnModal("frm_HScore", [&](forms::Form& f) {
        auto& s = static_cast<frm_HScore&>(f);
        for (int i = 0; i < 10; ++i) {
            // All ten default totals are 100, so every row ties for rank 01.
            EXPECT_EQ(s.lbl_MaxNo(i).Caption(), u"01") << i;
            EXPECT_EQ(s.lbl_MaxName(i).Caption(), u"....." + Blanks(9)) << i;
            EXPECT_EQ(s.lbl_MaxYmd(i).Caption(), u"96.01.01") << i;
            EXPECT_EQ(s.lbl_MaxTen(i).Caption(), u"   100") << i;
        }
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(s.lbl_MinNo(i).Caption(), u"01") << i;
            EXPECT_EQ(s.lbl_MinTen(i).Caption(), u"     0") << i;
        }
        s.cmd_Ok.RaiseClick();
    });
    w.h.main->DisplayHiScore();
    ASSERT_TRUE(w.h.folder.Exists(ScoreFileName));
    // Opening creates the file, but the defaults exist only on screen and are not written to it.
    EXPECT_TRUE(w.h.folder.Read(ScoreFileName).empty());
}

TEST(HighScores, AFileHeldElsewhereEndsInTheFatalBoxLabelledHiScore) {
    WindowWorld w;
    w.h.AcceptMessageBoxes();
    w.h.folder.Write(ScoreFileName, PreparedScoreFile());
    BinaryFile holder;
    // The holder has to outlive the Run call below, since its exclusive open is what makes the
    // window's own open fail.
    holder.Open(w.h.folder / ScoreFileName, OpenMode::Exclusive);
    EXPECT_EQ(w.h.Run([&] { w.h.main->DisplayHiScore(); }), 1);
    ASSERT_EQ(w.h.backend.messageBoxes.size(), 1u);
    EXPECT_EQ(w.h.backend.messageBoxes[0].prompt,
              u"HiScore でエラーが発生しました。 \rエラー番号  " + FromUtf8(std::to_string(EWOULDBLOCK)));
    EXPECT_EQ(w.h.ModalCount("frm_HScore"), 0);  // it never showed
}

}  // namespace
}  // namespace vek

// Every row of both high-score tables (its rank number, name, date and total
// as the file holds them, its colours and its place) and every cell of the
// score sheet, so that one row or cell whose colour, place or text goes wrong
// fails on its own.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "scores/frm_HScore.h"
#include "scores/frm_Score.h"
#include "tests/scores/ScoreFixtures.h"
#include "tests/support/Harness.h"

namespace vek {
namespace {

using namespace vek::testing;
using forms::Color;

// Checks the high-score window and the score sheet label by label against tables of expected text,
// colour and position. The high-score test encodes its rows as file bytes and lets the program
// read them back, while the score sheet test fills the game record in memory. Both start the
// program through the harness, register a handler for the modal form, and only then raise the menu
// click that opens it. The handler does the checking and presses OK, and a flag proves that it ran
// at all.
const Color Yellow{255, 255, 0};
const Color Cyan{0, 255, 255};
const Color Green{0, 255, 0};
const Color Red{255, 0, 0};
const Color White{255, 255, 255};

// An ASCII text field of `width` bytes, blank-filled.
std::vector<std::uint8_t> Field(std::string_view ascii, std::size_t width) {
    // Text longer than the width is cut by the resize, so expected names must fit their field.
    std::vector<std::uint8_t> bytes(ascii.begin(), ascii.end());
    bytes.resize(width, 0x20);
    return bytes;
}

// One table entry twice over: the first three fields are what goes into the file, the next four
// what the labels must show.
struct Row {
    const char* name;  // 14-byte field, ASCII
    // Eight characters, exactly filling the date field.
    const char* ymd;
    // Two's complement with the low byte first: "6810" is 0x1068, or 4200, and "98EF" is 0xEF98,
    // or -4200.
    const char* tenHex;  // the stored 16-bit total, little-endian
    // Equal totals share a number and the next total takes the following one: 840, 840, 500 are
    // ranked 02, 02, 03, not 04.
    const char16_t* no;
    // The trailing blanks of the 14-byte field stay in the caption.
    const char16_t* nameShown;
    const char16_t* ymdShown;
    // Padded on the left to six characters, with the comma and sign counted: 30 has four blanks
    // before it and -4,200 has none.
    const char16_t* tenShown;
    // Colour goes by row and not by rank: Betty and Chika share 02, yet one is cyan and the other
    // green.
    Color colour;  // of name, date and total; the rank number is always white
};

// Totals 4200 840 840 500 30 0 0 -5 -999 -4200: ties on rows 1-2 and 5-6.
const Row Best[10] = {
    {"Akira", "99.12.31", "6810", u"01", u"Akira         ", u"99.12.31", u" 4,200", Yellow},
    {"Betty", "98.11.30", "4803", u"02", u"Betty         ", u"98.11.30", u"   840", Cyan},
    {"Chika", "97.10.29", "4803", u"02", u"Chika         ", u"97.10.29", u"   840", Green},
    {"Daisuke", "96.09.28", "F401", u"03", u"Daisuke       ", u"96.09.28", u"   500", White},
    {"Emi", "95.08.27", "1E00", u"04", u"Emi           ", u"95.08.27", u"    30", White},
    {"Fumi", "94.07.26", "0000", u"05", u"Fumi          ", u"94.07.26", u"     0", White},
    {"Goro", "93.06.25", "0000", u"05", u"Goro          ", u"93.06.25", u"     0", White},
    {"Hana", "92.05.24", "FBFF", u"06", u"Hana          ", u"92.05.24", u"    -5", White},
    {"Ichiro", "91.04.23", "19FC", u"07", u"Ichiro        ", u"91.04.23", u"  -999", White},
    {"Jun", "90.03.22", "98EF", u"08", u"Jun           ", u"90.03.22", u"-4,200", White},
};

// Totals -4200 -1000 -1000 7 1000: a tie on rows 1-2.
const Row Worst[5] = {
    {"Kenta", "25.01.02", "98EF", u"01", u"Kenta         ", u"25.01.02", u"-4,200", Red},
    {"Laura", "24.02.03", "18FC", u"02", u"Laura         ", u"24.02.03", u"-1,000", Red},
    {"Mika", "23.03.04", "18FC", u"02", u"Mika          ", u"23.03.04", u"-1,000", Red},
    {"Nao", "22.04.05", "0700", u"03", u"Nao           ", u"22.04.05", u"     7", White},
    {"Osamu", "21.05.06", "E803", u"04", u"Osamu         ", u"21.05.06", u" 1,000", White},
};

// The file keeps a table by column: all names, then all dates, then all totals. Ten rows make 140
// + 80 + 20 = 240 bytes and five make 120. The row count comes from the array's type.
template <std::size_t N>
std::vector<std::uint8_t> TableBytes(const Row (&rows)[N]) {
    std::vector<std::uint8_t> names, ymds, tens;
    for (const Row& r : rows) {
        const auto n = Field(r.name, 14), y = Field(r.ymd, 8), t = Hex(r.tenHex);
        names.insert(names.end(), n.begin(), n.end());
        ymds.insert(ymds.end(), y.begin(), y.end());
        tens.insert(tens.end(), t.begin(), t.end());
    }
    return Cat({names, ymds, tens});
}

// Lets one checker serve both tables. It holds references into the form, so it is good only while
// the form exists. All four fields have the same type, so the compiler will not notice if an
// initialiser lists them in the wrong order.
struct TableLabels {
    forms::ControlArray<forms::Label>& no;
    forms::ControlArray<forms::Label>& name;
    forms::ControlArray<forms::Label>& ymd;
    forms::ControlArray<forms::Label>& ten;
};

// Uses EXPECT throughout, so a bad row does not hide the ones after it, and the trace names the
// row that failed.
template <std::size_t N>
void ExpectRows(const TableLabels& t, const Row (&rows)[N], int firstTop) {
    for (int i = 0; i < static_cast<int>(N); ++i) {
        SCOPED_TRACE(::testing::Message() << "row " << i);
        const Row& r = rows[i];
        EXPECT_EQ(t.no(i).Caption(), r.no);
        EXPECT_EQ(t.name(i).Caption(), r.nameShown);
        EXPECT_EQ(t.ymd(i).Caption(), r.ymdShown);
        EXPECT_EQ(t.ten(i).Caption(), r.tenShown);
        EXPECT_TRUE(t.no(i).ForeColor() == White);
        EXPECT_TRUE(t.name(i).ForeColor() == r.colour);
        EXPECT_TRUE(t.ymd(i).ForeColor() == r.colour);
        EXPECT_TRUE(t.ten(i).ForeColor() == r.colour);
        // Rows are 240 apart: the best table runs from 480 to 2640, the worst from 3360 to 4320.
        const int top = firstTop + 240 * i;
        EXPECT_EQ(t.no(i).Left(), 120);
        EXPECT_EQ(t.name(i).Left(), 480);
        EXPECT_EQ(t.ymd(i).Left(), 2400);
        EXPECT_EQ(t.ten(i).Left(), 3600);
        // These properties are common to the four labels of a row; the label's name in the message
        // tells which one broke.
        for (forms::Label* l : {&t.no(i), &t.name(i), &t.ymd(i), &t.ten(i)}) {
            EXPECT_EQ(l->Top(), top) << l->Name();
            EXPECT_TRUE(l->Transparent()) << l->Name();
            EXPECT_TRUE(l->AutoSize()) << l->Name();
        }
        EXPECT_EQ(t.ten(i).GetAlignment(), forms::Alignment::Right);
    }
}

TEST(HighScoreTables, EveryRowShowsItsEntryInItsColourAtItsPlace) {
    Harness h;
    h.AnswerName(u"たろう");
    ASSERT_EQ(h.Start(), std::nullopt);
    // Written after Start, so the rows can appear only if the file is read when the window is
    // opened. The best table comes first in the file.
    h.folder.Write(ScoreFileName, Cat({TableBytes(Best), TableBytes(Worst)}));
    bool seen = false;
    h.OnModal("frm_HScore", [&](forms::Form& f) {
        // The handler is registered under this form's name, which is what makes the unchecked cast
        // valid.
        auto& s = static_cast<frm_HScore&>(f);
        {
            SCOPED_TRACE("best");
            ExpectRows({s.lbl_MaxNo, s.lbl_MaxName, s.lbl_MaxYmd, s.lbl_MaxTen}, Best, 480);
        }
        {
            SCOPED_TRACE("worst");
            ExpectRows({s.lbl_MinNo, s.lbl_MinName, s.lbl_MinYmd, s.lbl_MinTen}, Worst, 3360);
        }
        EXPECT_TRUE(s.Label1.ForeColor() == Yellow);
        EXPECT_EQ(s.Label1.Left(), 360);
        EXPECT_EQ(s.Label1.Top(), 120);
        EXPECT_TRUE(s.Label2.ForeColor() == Red);
        EXPECT_EQ(s.Label2.Left(), 480);
        EXPECT_EQ(s.Label2.Top(), 3000);
        EXPECT_TRUE(s.BackColor() == (Color{0, 128, 128}));
        seen = true;
        // Pressed last, after every check on the form's labels.
        s.cmd_Ok.RaiseClick();
    });
    h.main->mnu_Hiscore.RaiseClick();
    // Without this, a window that never opened would skip every check above and still pass.
    EXPECT_TRUE(seen);
}

// Twenty different points, so that a cell shown in another's place shows.
TEST(ScoreSheetCells, EveryCellAndTotalShowsItsOwnValueAtItsPlace) {
    Harness h;
    h.AnswerName(u"たろう");
    ASSERT_EQ(h.Start(), std::nullopt);
    // A reference to the live record, filled after Start, so the sheet has scores to show without
    // a game being played.
    GameRecord& g = h.ctx.GameData;
    g.Name1 = u"Aoi           ";
    g.Name2 = u"Botan         ";
    g.Name3 = u"Chiyo         ";
    g.Name4 = u"Daichi        ";
    // One array per player, one element per round.
    g.Point1 = {1, 20, 300, 4000, -5};
    g.Point2 = {-10, 200, -3000, 6, 70};
    g.Point3 = {100, -2, 30, 400, -5000};
    g.Point4 = {-1000, 7, -80, 900, 2};
    // Totals are written out by hand rather than summed in code: 1 + 20 + 300 + 4000 - 5 = 4,316.
    // Columns are 1800 apart, with the numbers 360 to the right of the name. Unlike the high-score
    // totals, these captions carry no padding.
    const struct {
        const char16_t* name;
        const char16_t* points[5];
        const char16_t* total;
        int nameLeft, numberLeft;
    } columns[4] = {
        {u"Aoi           ", {u"1", u"20", u"300", u"4,000", u"-5"}, u"4,316", 120, 480},
        {u"Botan         ", {u"-10", u"200", u"-3,000", u"6", u"70"}, u"-2,734", 1920, 2280},
        {u"Chiyo         ", {u"100", u"-2", u"30", u"400", u"-5,000"}, u"-4,472", 3720, 4080},
        {u"Daichi        ", {u"-1,000", u"7", u"-80", u"900", u"2"}, u"-171", 5520, 5880},
    };
    bool seen = false;
    h.OnModal("frm_Score", [&](forms::Form& f) {
        auto& s = static_cast<frm_Score&>(f);
        // Shared by the round cells and the totals, which must look alike.
        auto expectNumberLook = [](const forms::Label& l) {
            EXPECT_TRUE(l.ForeColor() == Yellow) << l.Name();
            EXPECT_TRUE(l.GetFont().bold) << l.Name();
            EXPECT_EQ(l.GetFont().size, 12) << l.Name();
            EXPECT_EQ(l.GetAlignment(), forms::Alignment::Right) << l.Name();
            EXPECT_TRUE(l.Transparent()) << l.Name();
            EXPECT_TRUE(l.AutoSize()) << l.Name();
        };
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE(::testing::Message() << "column " << c);
            const auto& col = columns[c];
            EXPECT_EQ(s.lbl_Name(c).Caption(), col.name);
            EXPECT_EQ(s.lbl_Name(c).Left(), col.nameLeft);
            EXPECT_EQ(s.lbl_Name(c).Top(), 360);
            EXPECT_TRUE(s.lbl_Name(c).ForeColor() == White);
            // Names are plain, in contrast to the bold numbers below them.
            EXPECT_FALSE(s.lbl_Name(c).GetFont().bold);
            EXPECT_TRUE(s.lbl_Name(c).Transparent());
            for (int r = 0; r < 5; ++r) {
                SCOPED_TRACE(::testing::Message() << "round " << r + 1);
                // The player's column is picked first, then the round; both count from 0, though
                // the trace prints rounds from 1.
                const forms::Label& cell = s.lbl_Point(c)(r);
                EXPECT_EQ(cell.Caption(), col.points[r]);
                EXPECT_EQ(cell.Left(), col.numberLeft);
                // The five rounds stand at 720, 1080, 1440, 1800 and 2160.
                EXPECT_EQ(cell.Top(), 720 + 360 * r);
                expectNumberLook(cell);
            }
            EXPECT_EQ(s.lbl_Kei(c).Caption(), col.total);
            EXPECT_EQ(s.lbl_Kei(c).Left(), col.numberLeft);
            EXPECT_EQ(s.lbl_Kei(c).Top(), 2760);
            expectNumberLook(s.lbl_Kei(c));
        }
        // Equal Y values make the rule level. At 2520 it lies between the last round at 2160 and
        // the totals at 2760.
        EXPECT_EQ(s.Line1.X1(), 120);
        EXPECT_EQ(s.Line1.Y1(), 2520);
        EXPECT_EQ(s.Line1.X2(), 7320);
        EXPECT_EQ(s.Line1.Y2(), 2520);
        EXPECT_EQ(s.Line1.BorderWidth(), 5);
        EXPECT_TRUE(s.Line1.BorderColor() == (Color{0, 0, 255}));
        EXPECT_TRUE(s.BackColor() == (Color{0, 0, 128}));
        seen = true;
        s.cmd_Ok.RaiseClick();
    });
    // The handler has run by the time this returns, so the flag can be checked at once.
    h.main->mnu_Score.RaiseClick();
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace vek

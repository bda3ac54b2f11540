// The table window's fixed tables: the menu tree with its shortcuts, and the
// place and look of every control a place or a colour has, one row each, so
// that one entry moved or recoloured fails on its own.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Harness.h"

namespace vek {
namespace {

using forms::Color;
using testing::Harness;

const Color Blue{0, 0, 255};
const Color Green{0, 255, 0};
const Color Red{255, 0, 0};
const Color Yellow{255, 255, 0};
const Color White{255, 255, 255};

// The window as Load leaves it, before the first activation.
struct Loaded {
    // The harness must stay declared before m: members are built in declaration order, and m's
    // initialiser hands h to Load. m refers to the window that h.main owns, so it is valid only
    // while h.main keeps that window.
    Harness h;
    frm_Main& m;
    Loaded() : m(Load(h)) {}
    // Static because it runs while m is still being bound, so it works from its argument alone.
    static frm_Main& Load(Harness& h) {
        h.main = std::make_unique<frm_Main>(h.ctx);
        h.main->Load();
        return *h.main;
    }
};

TEST(MainMenu, EveryEntryHasItsCaptionPlaceShortcutAndState) {
    Loaded w;
    frm_Main& m = w.m;
    const struct {
        forms::Menu* entry;
        const char* name;
        const char16_t* caption;
        // Null for a top-level entry.
        forms::Menu* parent;
        // A key code: 113 is F2, 112 is F1, and 0 stands for no shortcut.
        int shortcut;
        bool enabled;
        bool checked;
    } rows[] = {
        {&m.mnu_Game, "mnu_Game", u"ゲーム(&G)", nullptr, 0, true, false},
        {&m.mnu_Start, "mnu_Start", u"ゲーム開始(&S)", &m.mnu_Game, 113, true, false},
        {&m.mnu_Sep10, "mnu_Sep10", u"-", &m.mnu_Game, 0, true, false},
        {&m.mnu_Exit, "mnu_Exit", u"ゲーム終了(&X)", &m.mnu_Game, 0, true, false},
        {&m.mnu_Info, "mnu_Info", u"情報(&I)", nullptr, 0, true, false},
        {&m.mnu_Score, "mnu_Score", u"スコア(&S)", &m.mnu_Info, 0, true, false},
        {&m.mnu_Hiscore, "mnu_Hiscore", u"ハイスコア(&H)", &m.mnu_Info, 0, true, false},
        {&m.mnu_Option, "mnu_Option", u"オプション(&O)", nullptr, 0, true, false},
        {&m.mnu_Huki, "mnu_Huki", u"吹き出し(&F)", &m.mnu_Option, 0, true, false},
        {&m.mnu_Speed, "mnu_Speed", u"スピード(&S)", &m.mnu_Option, 0, true, false},
        {&m.mnu_Auto, "mnu_Auto", u"手動(&H)", &m.mnu_Option, 0, true, true},
        {&m.mnu_Player, "mnu_Player", u"対戦者(&P)", &m.mnu_Option, 0, false, false},
        {&m.mnu_Help, "mnu_Help", u"ヘルプ(&H)", nullptr, 0, true, false},
        {&m.mnu_Mokuji, "mnu_Mokuji", u"目次(&C)", &m.mnu_Help, 112, true, false},
        {&m.mnu_Sep41, "mnu_Sep41", u"-", &m.mnu_Help, 0, true, false},
        {&m.mnu_Ver, "mnu_Ver", u"バージョン情報(&A)", &m.mnu_Help, 0, true, false},
    };
    // In this order on the window, and under their parents in the same order.
    ASSERT_EQ(m.Menus().size(), std::size(rows));
    // A row's index is also its expected position in Menus(). The size check above has to come
    // first, since a shorter menu list would be read past its end here.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& r = rows[i];
        SCOPED_TRACE(r.name);
        EXPECT_EQ(m.Menus()[i], r.entry);
        EXPECT_EQ(r.entry->Name(), r.name);
        EXPECT_EQ(r.entry->Caption(), r.caption);
        EXPECT_EQ(r.entry->Parent(), r.parent);
        EXPECT_EQ(r.entry->Shortcut(), r.shortcut);
        EXPECT_EQ(r.entry->Enabled(), r.enabled);
        EXPECT_EQ(r.entry->Checked(), r.checked);
        EXPECT_TRUE(r.entry->Visible());
        if (r.parent != nullptr) {
            int before = 0;
            // Counts the earlier rows with the same parent, each match adding 1, which gives the
            // entry's index among its siblings. For mnu_Auto, row 10, rows 8 and 9 also belong to
            // mnu_Option, so it is expected at Items()[2].
            for (std::size_t j = 0; j < i; ++j) before += rows[j].parent == r.parent;
            // A missing child has to end the test here, before Items() is read past its end. The
            // cast keeps the comparison between two signed numbers.
            ASSERT_LT(before, static_cast<int>(r.parent->Items().size()));
            EXPECT_EQ(r.parent->Items()[before], r.entry);
        }
    }
    // The loop checks the listed children by position and would not see an extra one at the end of
    // a submenu; these counts do. The 3 + 2 + 4 + 3 children and four top-level entries make up
    // the 16 rows.
    EXPECT_EQ(m.mnu_Game.Items().size(), 3u);
    EXPECT_EQ(m.mnu_Info.Items().size(), 2u);
    EXPECT_EQ(m.mnu_Option.Items().size(), 4u);
    EXPECT_EQ(m.mnu_Help.Items().size(), 3u);
}

TEST(MainLayout, ColourLabelsStandInColourOrderWithTheirColours) {
    Loaded w;
    const Color colours[4] = {Blue, Green, Red, Yellow};
    // The labels are 360 apart but 372 high, so each overlaps the next by 12: the first ends at
    // 2172 and the second begins at 2160. Moving one label alone breaks that even stack.
    const int tops[4] = {1800, 2160, 2520, 2880};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const forms::Label& l = w.m.lbl_Color(i);
        EXPECT_EQ(l.Left(), 5040);
        EXPECT_EQ(l.Top(), tops[i]);
        EXPECT_EQ(l.Width(), 612);
        EXPECT_EQ(l.Height(), 372);
        EXPECT_TRUE(l.BackColor() == colours[i]);
        EXPECT_TRUE(l.Border());
        EXPECT_EQ(l.Caption(), u"");
    }
}

// One row per place: bottom, left, top, right.
struct PlaceRow {
    int nameLeft, nameTop;
    int winLeft, winTop;
    int ovalLeft, ovalTop, ovalWidth;
    int textLeft, textTop;
    // A single lineY serves both ends, because the turn line is level at each place.
    int lineX1, lineY, lineX2, lineWidth;
};

const PlaceRow Places[4] = {
    {1080, 3720, 1080, 3480, 3240, 3600, 1692, 3720, 3960, 1080, 3960, 2760, 4},
    {0, 720, 0, 480, 600, 2040, 1572, 960, 2400, 0, 960, 1680, 3},
    {720, 240, 1440, 0, 3240, 960, 1692, 3720, 1320, 720, 480, 2400, 3},
    {5760, 720, 6360, 480, 5160, 2040, 1692, 5640, 2400, 5760, 960, 7440, 3},
};

TEST(MainLayout, EachPlaceHasItsNameWinnerBalloonAndTurnLine) {
    Loaded w;
    frm_Main& m = w.m;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(::testing::Message() << "place " << k);
        const PlaceRow& p = Places[k];
        // Only the corner is compared. With AutoSize on, the label's size follows the name it
        // shows, so there is no fixed width to expect.
        EXPECT_EQ(m.lbl_Name(k).Left(), p.nameLeft);
        EXPECT_EQ(m.lbl_Name(k).Top(), p.nameTop);
        EXPECT_TRUE(m.lbl_Name(k).AutoSize());

        const forms::Label& win = m.lbl_Win(k);
        EXPECT_EQ(win.Left(), p.winLeft);
        EXPECT_EQ(win.Top(), p.winTop);
        EXPECT_EQ(win.Caption(), u"Ｗｉｎｎｅｒ");
        EXPECT_TRUE(win.ForeColor() == Red);
        EXPECT_EQ(win.GetFont().size, 12);
        EXPECT_TRUE(win.GetFont().bold);
        EXPECT_TRUE(win.GetFont().italic);
        EXPECT_TRUE(win.Transparent());
        EXPECT_TRUE(win.AutoSize());

        const forms::Shape& oval = m.shp_Mess(k);
        EXPECT_EQ(oval.Left(), p.ovalLeft);
        EXPECT_EQ(oval.Top(), p.ovalTop);
        EXPECT_EQ(oval.Width(), p.ovalWidth);
        EXPECT_EQ(oval.Height(), 972);
        EXPECT_EQ(oval.GetShape(), forms::ShapeKind::Oval);
        EXPECT_TRUE(oval.FillSolid());
        EXPECT_TRUE(oval.FillColor() == White);

        const forms::Label& text = m.lbl_MessAt(k);
        EXPECT_EQ(text.Left(), p.textLeft);
        EXPECT_EQ(text.Top(), p.textTop);
        EXPECT_EQ(text.GetAlignment(), forms::Alignment::Center);
        EXPECT_TRUE(text.AutoSize());
        // Exact comparison works for this size and for 9.75 and 10.5 below, because these
        // fractions have exact binary values.
        EXPECT_EQ(text.GetFont().size, 11.25);

        const forms::Line& line = m.lin_Think(k);
        EXPECT_EQ(line.X1(), p.lineX1);
        EXPECT_EQ(line.Y1(), p.lineY);
        EXPECT_EQ(line.X2(), p.lineX2);
        EXPECT_EQ(line.Y2(), p.lineY);
        EXPECT_EQ(line.BorderWidth(), p.lineWidth);
        EXPECT_TRUE(line.BorderColor() == Yellow);
    }
}

TEST(MainLayout, SingleControlsStandAtTheirPlaces) {
    Loaded w;
    frm_Main& m = w.m;
    // The two buttons line up with the card images above them: cmd_Hold shares its left edge,
    // 2640, with img_Yama, and cmd_Leave shares 3840 with img_Leave. The images end at 1800 + 1500
    // = 3300, which leaves a gap of 60 before the buttons.
    const struct {
        const forms::Control* control;
        int left, top, width, height;
    } rows[] = {
        {&m.img_Yama, 2640, 1800, 1080, 1500}, {&m.img_Leave, 3840, 1800, 1080, 1500},
        {&m.cmd_Hold, 2640, 3360, 852, 372},   {&m.cmd_Leave, 3840, 3360, 852, 372},
        {&m.img_Left, 600, 4560, 480, 480},    {&m.img_Right, 6480, 4560, 480, 480},
        {&m.lbl_Mess, 0, 0, 8052, 372},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.control->Name());
        EXPECT_EQ(r.control->Left(), r.left);
        EXPECT_EQ(r.control->Top(), r.top);
        EXPECT_EQ(r.control->Width(), r.width);
        EXPECT_EQ(r.control->Height(), r.height);
    }
    EXPECT_EQ(m.cmd_Hold.Caption(), u"出さない");
    EXPECT_EQ(m.cmd_Leave.Caption(), u"出す");
    EXPECT_EQ(m.cmd_Hold.GetFont().size, 9);
    EXPECT_EQ(m.cmd_Leave.GetFont().size, 9);
    // Compared with the window's own picture set, so this checks which arrow each image shows and
    // that the two are not swapped.
    EXPECT_EQ(m.img_Left.Picture(), m.Pictures().arrowLeft);
    EXPECT_EQ(m.img_Right.Picture(), m.Pictures().arrowRight);

    EXPECT_EQ(m.lbl_Draw.Left(), 6000);
    EXPECT_EQ(m.lbl_Draw.Top(), 5160);
    EXPECT_TRUE(m.lbl_Draw.ForeColor() == Yellow);
    EXPECT_EQ(m.lbl_Draw.GetFont().size, 9.75);
    EXPECT_FALSE(m.lbl_Draw.GetFont().bold);
    EXPECT_EQ(m.lbl_DrawSu.Left(), 6600);
    EXPECT_EQ(m.lbl_DrawSu.Top(), 5400);
    EXPECT_TRUE(m.lbl_DrawSu.ForeColor() == White);
    EXPECT_EQ(m.lbl_DrawSu.GetFont().size, 10.5);
    EXPECT_TRUE(m.lbl_DrawSu.GetFont().bold);

    // The strip ends exactly at the client area's lower edge: 5730 + 375 = 6105, the ClientHeight
    // expected below. A change to one of these numbers needs the others changed with it.
    EXPECT_EQ(m.Picture1.Top(), 5730);
    EXPECT_EQ(m.Picture1.Height(), 375);
    EXPECT_TRUE(m.Picture1.AlignBottom());
    // The parentheses around the colour are needed: without them the preprocessor would split the
    // macro's argument at the commas inside the braces.
    EXPECT_TRUE(m.BackColor() == (Color{0, 128, 0}));
    EXPECT_EQ(m.ClientWidth(), 7650);
    EXPECT_EQ(m.ClientHeight(), 6105);
}

}  // namespace
}  // namespace vek

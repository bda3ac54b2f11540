/*
 * Builds a fixed-size score sheet with one column per player: a name, five round cells and, under
 * a line, the total. The constructor places the controls and defines the cells; Form_Load then
 * centres the sheet, copies names and points from DisplayData and adds up each column on the way.
 * Both reach the controls through the three column accessors, so a change to the column order
 * belongs there. The cells must be defined before Form_Load indexes them.
 */
#include "scores/frm_Score.h"

#include "scores/ScoreFormat.h"

namespace vek {

namespace {

constexpr forms::Color Navy{0, 0, 128};
constexpr forms::Color Yellow{255, 255, 0};
constexpr forms::Color Blue{0, 0, 255};
// Columns are 1800 apart, and the numbers start 360 to the right of the name: column 1 has its
// name at 1920 and its numbers at 2280.
constexpr int ColumnLeft[4] = {120, 1920, 3720, 5520};
constexpr int NumberLeft[4] = {480, 2280, 4080, 5880};
// The layout has room for exactly this many rows: a sixth would start at 720 + 360 * 5 = 2520,
// right on Line1.
constexpr int Rounds = 5;

// Shared by the round cells and the totals, so that a column's sum looks like the figures above
// it.
void NumberLook(forms::Label& label) {
    label.SetForeColor(Yellow);
    label.SetFont(forms::Font{u"ＭＳ Ｐゴシック", 12, true});
    label.SetAlignment(forms::Alignment::Right);
    label.SetAutoSize(true);
}

}  // namespace

frm_Score::frm_Score(Context& ctx, forms::Form& owner, forms::Picture icon)
    : forms::Form(ctx.env, "frm_Score"),
      lbl_Name0(*this, "lbl_Name0"),
      lbl_Name1(*this, "lbl_Name1"),
      lbl_Name2(*this, "lbl_Name2"),
      lbl_Name3(*this, "lbl_Name3"),
      lbl_Point0(*this, "lbl_Point0"),
      lbl_Point1(*this, "lbl_Point1"),
      lbl_Point2(*this, "lbl_Point2"),
      lbl_Point3(*this, "lbl_Point3"),
      Line1(*this, "Line1"),
      lbl_Kei0(*this, "lbl_Kei0"),
      lbl_Kei1(*this, "lbl_Kei1"),
      lbl_Kei2(*this, "lbl_Kei2"),
      lbl_Kei3(*this, "lbl_Kei3"),
      cmd_Ok(*this, "cmd_Ok"),
      ctx_(ctx),
      owner_(owner) {
    SetCaption(u"スコア");
    SetBorderStyle(forms::BorderStyle::FixedSingle);
    SetControlBox(true);
    SetMinButton(false);
    SetMaxButton(false);
    SetSize(7350, 3720);
    SetBackColor(Navy);
    SetFont(forms::Font{u"ＭＳ Ｐゴシック", 12});
    SetIcon(icon);

    for (int c = 0; c < 4; ++c) {
        forms::Label& name = lbl_Name(c);
        name.Move(ColumnLeft[c], 360, 1680, 240);
        name.SetForeColor(forms::colors::White);
        name.SetFont(forms::Font{u"ＭＳ Ｐゴシック", 12});
        name.SetAutoSize(true);
        for (int r = 0; r < Rounds; ++r) {
            forms::Label& point = lbl_Point(c).Define(r);
            point.Move(NumberLeft[c], 720 + 360 * r, 735, 240);
            NumberLook(point);
        }
    }
    Line1.SetEnds(120, 2520, 7320, 2520);
    Line1.SetBorderWidth(5);
    Line1.SetBorderColor(Blue);
    for (int c = 0; c < 4; ++c) {
        lbl_Kei(c).Move(NumberLeft[c], 2760, 735, 240);
        NumberLook(lbl_Kei(c));
    }

    cmd_Ok.Move(3120, 3240, 852, 372);
    cmd_Ok.SetCaption(u"OK");
    cmd_Ok.SetFont(forms::Font{u"ＭＳ Ｐゴシック", 9});
    cmd_Ok.Click = [this] { Unload(); };
}

forms::Label& frm_Score::lbl_Name(int c) {
    forms::Label* all[4] = {&lbl_Name0, &lbl_Name1, &lbl_Name2, &lbl_Name3};
    // The mask keeps the index within the table: 0..3 pass unchanged, while 4 would wrap to column
    // 0. The other two accessors do the same.
    return *all[c & 3];
}

forms::ControlArray<forms::Label>& frm_Score::lbl_Point(int c) {
    forms::ControlArray<forms::Label>* all[4] = {&lbl_Point0, &lbl_Point1, &lbl_Point2, &lbl_Point3};
    return *all[c & 3];
}

forms::Label& frm_Score::lbl_Kei(int c) {
    forms::Label* all[4] = {&lbl_Kei0, &lbl_Kei1, &lbl_Kei2, &lbl_Kei3};
    return *all[c & 3];
}

void frm_Score::Form_Load() {
    CenterOn(owner_);
    // The navy back shows through every text.
    for (int c = 0; c < 4; ++c) {
        lbl_Name(c).SetTransparent(true);
        for (int r = 0; r < Rounds; ++r) lbl_Point(c)(r).SetTransparent(true);
        lbl_Kei(c).SetTransparent(true);
    }
    GameRecord& shown = ctx_.DisplayData;
    // The whole name field, trailing blanks and all.
    for (int c = 0; c < 4; ++c) lbl_Name(c).SetCaption(shown.Name(c + 1));
    int totals[4] = {0, 0, 0, 0};
    for (int r = 0; r < Rounds; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Players count from 1 in the record but rounds from 0, so the top left cell is
            // Point(1)[0].
            const int cell = shown.Point(c + 1)[r];
            lbl_Point(c)(r).SetCaption(FormatGrouped(cell));
            totals[c] += cell;
        }
    }
    // The totals come from the cells just shown, not from a stored sum, so they agree with the
    // rows above.
    for (int c = 0; c < 4; ++c) lbl_Kei(c).SetCaption(FormatGrouped(totals[c]));
}

}  // namespace vek

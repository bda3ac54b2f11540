/*
 * Builds the high-score window and fills it from the score file. The constructor creates and
 * places every label but leaves the table rows without captions; Form_Load then reads the file
 * into the shared ctx_.ScoreData and writes the captions. The labels of each table are passed
 * around as one TableLabels, so the same helpers serve both tables. A row index means the same in
 * the record and in the control arrays.
 */
#include "scores/frm_HScore.h"

#include <array>

#include "core/Helpers.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreFormat.h"

namespace vek {

namespace {

constexpr forms::Color Teal{0, 128, 128};
constexpr forms::Color Yellow{255, 255, 0};
constexpr forms::Color Cyan{0, 255, 255};
constexpr forms::Color Green{0, 255, 0};
constexpr forms::Color Red{255, 0, 0};
constexpr forms::Color White = forms::colors::White;
// RightAlign cuts a longer text down to its first characters, so this width must cover the widest
// total shown.
constexpr std::size_t TenWidth = 6;  // "-4,200" is the widest total a game can reach

// Filled by position, and all four members have one type, so the order number, name, date, total
// must be kept wherever one is built.
struct TableLabels {
    forms::ControlArray<forms::Label>& no;
    forms::ControlArray<forms::Label>& name;
    forms::ControlArray<forms::Label>& ymd;
    forms::ControlArray<forms::Label>& ten;
};

forms::Label& Define(forms::ControlArray<forms::Label>& array, int i, int left, int top, int width,
                     forms::Color color) {
    forms::Label& label = array.Define(i);
    label.Move(left, top, width, 240);
    label.SetForeColor(color);
    label.SetFont(forms::Font{u"ＭＳ Ｐゴシック", 12});
    label.SetTransparent(true);
    label.SetAutoSize(true);
    return label;
}

// One row: the rank number in white, the rest in the row's colour.
void DefineRow(const TableLabels& t, int i, int top, forms::Color color) {
    Define(t.no, i, 120, top, 255, White);
    Define(t.name, i, 480, top, 1800, color);
    Define(t.ymd, i, 2400, top, 1080, color);
    // Define returns the label so that the total column alone can be given right alignment.
    Define(t.ten, i, 3600, top, 690, color).SetAlignment(forms::Alignment::Right);
}

void DefineHeading(forms::Label& label, std::u16string caption, int left, int top, forms::Color color) {
    label.SetCaption(std::move(caption));
    label.Move(left, top, 960, 240);
    label.SetForeColor(color);
    label.SetFont(forms::Font{u"ＭＳ Ｐゴシック", 12, true, true});
    label.SetTransparent(true);
    label.SetAutoSize(true);
}

// Dense ranks on adjacent rows: a total equal to the one above shares its number.
template <std::size_t Rows>
void FillTable(const TableLabels& t, const std::array<ScoreName, Rows>& names,
               const std::array<ScoreYmd, Rows>& ymds, const std::array<std::int16_t, Rows>& tens) {
    int rank = 1;
    for (std::size_t i = 0; i < Rows; ++i) {
        const int k = static_cast<int>(i);
        t.name(k).SetCaption(names[i].Text());
        t.ymd(k).SetCaption(ymds[i].Text());
        t.ten(k).SetCaption(RightAlign(FormatGrouped(tens[i]), TenWidth));
        // Totals 100, 100, 90 are numbered 01, 01, 02. Only neighbours are compared, which works
        // because equal totals stand together in a sorted table.
        if (i > 0 && tens[i] != tens[i - 1]) ++rank;
        t.no(k).SetCaption(FormatTwoDigits(rank));
    }
}

}  // namespace

frm_HScore::frm_HScore(Context& ctx, forms::Form& owner, forms::Picture icon)
    : forms::Form(ctx.env, "frm_HScore"),
      Label1(*this, "Label1"),
      lbl_MaxNo(*this, "lbl_MaxNo"),
      lbl_MaxName(*this, "lbl_MaxName"),
      lbl_MaxYmd(*this, "lbl_MaxYmd"),
      lbl_MaxTen(*this, "lbl_MaxTen"),
      Label2(*this, "Label2"),
      lbl_MinNo(*this, "lbl_MinNo"),
      lbl_MinName(*this, "lbl_MinName"),
      lbl_MinYmd(*this, "lbl_MinYmd"),
      lbl_MinTen(*this, "lbl_MinTen"),
      cmd_Ok(*this, "cmd_Ok"),
      ctx_(ctx),
      owner_(owner) {
    SetCaption(u"ハイスコア");
    SetBorderStyle(forms::BorderStyle::FixedSingle);
    SetControlBox(true);
    SetMinButton(false);
    SetMaxButton(false);
    SetSize(4410, 5280);
    SetBackColor(Teal);
    SetFont(forms::Font{u"ＭＳ Ｐゴシック", 12});
    SetIcon(icon);

    DefineHeading(Label1, u"最高点", 360, 120, Yellow);
    const TableLabels best{lbl_MaxNo, lbl_MaxName, lbl_MaxYmd, lbl_MaxTen};
    for (int i = 0; i < MaxRows; ++i) {
        // The colour follows the row, not the rank number: two totals tied for first both show 01,
        // one in yellow and one in cyan.
        const forms::Color color = i == 0 ? Yellow : i == 1 ? Cyan : i == 2 ? Green : White;
        DefineRow(best, i, 480 + 240 * i, color);
    }
    // The last best row starts at 480 + 240 * 9 = 2640 and is 240 high, so it ends at 2880, above
    // this heading. Another row would need everything below moved down.
    DefineHeading(Label2, u"最低点", 480, 3000, Red);
    const TableLabels worst{lbl_MinNo, lbl_MinName, lbl_MinYmd, lbl_MinTen};
    for (int i = 0; i < MinRows; ++i) DefineRow(worst, i, 3360 + 240 * i, i <= 2 ? Red : White);

    cmd_Ok.Move(1920, 4800, 735, 375);
    cmd_Ok.SetCaption(u"OK");
    cmd_Ok.SetFont(forms::Font{u"ＭＳ Ｐゴシック", 9});
    cmd_Ok.Click = [this] { Unload(); };
}

void frm_HScore::Form_Load() {
    constexpr std::u16string_view label = u"HiScore";
    // Reset before the first FileRetry, as MergeHiScoreFile does too.
    ctx_.RetrySu = 0;
    CenterOn(owner_);
    // Open only while reading, so an open window never keeps the merge out.
    const auto path = ctx_.ScorePath();
    FileRetry(ctx_, label, [&] { ctx_.file1.Open(path, OpenMode::ReadLock); });
    // Replaces whatever ctx_.ScoreData held; an empty file gives the game's default rows, so the
    // tables are filled in that case too.
    ReadScoreData(ctx_, label);
    FileRetry(ctx_, label, [&] { ctx_.file1.Close(); });

    // The record is in memory by now, so filling the labels needs no open file.
    const HiScoreRecord& r = ctx_.ScoreData;
    FillTable(TableLabels{lbl_MaxNo, lbl_MaxName, lbl_MaxYmd, lbl_MaxTen}, r.MaxName, r.MaxYmd, r.MaxTen);
    FillTable(TableLabels{lbl_MinNo, lbl_MinName, lbl_MinYmd, lbl_MinTen}, r.MinName, r.MinYmd, r.MinTen);
}

}  // namespace vek

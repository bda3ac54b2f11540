/*
 * Offers four option buttons for the number of cards to draw. Form_Load selects one from the
 * OptDraw cells in ConfData, which must be loaded by then, and OK hands the buttons' values to
 * SaveDrawOption before unloading.
 */
#include "settings/frm_Draw.h"

#include "settings/ConfFile.h"
#include "settings/DialogStyle.h"
#include "settings/OptionCells.h"

namespace vek {

frm_Draw::frm_Draw(Context& ctx, forms::Form& owner)
    : forms::Form(ctx.env, "frm_Draw"),
      opt_Draw(*this, "opt_Draw"),
      cmd_Ok(*this, "cmd_Ok"),
      ctx_(ctx),
      owner_(owner) {
    constexpr forms::Color lightGrey{192, 192, 192};
    SetCaption(u"Ｄｒａｗの設定");
    SetFixedDialog(*this, 2490, 2160);
    SetBackColor(lightGrey);
    SetFont(forms::Font{u"ＭＳ Ｐゴシック", 12});

    const char16_t* const captions[4] = {u"Drawｶｰﾄﾞで１枚引く", u"Drawｶｰﾄﾞで２枚引く", u"Drawｶｰﾄﾞで３枚引く",
                                         u"Drawｶｰﾄﾞで４枚引く"};
    for (int i = 0; i < 4; ++i) {
        // The index ties button to cell: button i stands for i + 1 cards and is kept in
        // OptDraw[i]. The default cells {0, 0, -1, 0} thus select three cards.
        forms::OptionButton& option = opt_Draw.Define(i);
        option.Move(120, 120 + 360 * i, 2535, 255);
        option.SetCaption(captions[i]);
        option.SetFont(forms::Font{u"ＭＳ Ｐゴシック", 11.25});
        option.SetTabIndex(1 + i);
    }

    // OK comes first, so pressing it at once keeps the offered choice.
    cmd_Ok.Move(840, 1680, 735, 375);
    cmd_Ok.SetCaption(u"OK");
    cmd_Ok.SetFont(forms::Font{u"ＭＳ Ｐゴシック", 9});
    cmd_Ok.SetTabIndex(0);
    cmd_Ok.Click = [this] { cmd_Ok_Click(); };
}

void frm_Draw::Form_Load() {
    CenterOn(owner_);
    SelectFromCells(opt_Draw, ctx_.ConfData.OptDraw);
}

void frm_Draw::cmd_Ok_Click() {
    // The choice goes over as an argument, not through ConfData, because in per-user mode
    // SaveDrawOption reads the record from the file over ConfData before setting OptDraw.
    SaveDrawOption(ctx_, CellsFromButtons<4>(opt_Draw));
    Unload();
}

}  // namespace vek

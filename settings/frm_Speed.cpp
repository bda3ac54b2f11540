/*
 * Builds a fixed-size dialog in the constructor, fills it from the shared configuration record on
 * load, and copies the controls back into that record on OK. ConfData in the context is the only
 * state that outlives the window: Form_Load reads it and cmd_Ok_Click overwrites it. Closing the
 * dialog without OK leaves the record as it was.
 */
#include "settings/frm_Speed.h"

#include "settings/ConfFile.h"
#include "settings/DialogStyle.h"
#include "settings/OptionCells.h"

namespace vek {

namespace {
const forms::Font SpeedFont{u"ＭＳ Ｐゴシック", 10.5};

// Each frame is a group of its own, so the two times are chosen independently.
void DefineGroup(forms::Frame& frame, forms::ControlArray<forms::OptionButton>& options, int top,
                 const char16_t* caption, int firstTab) {
    frame.Move(720, top, 3132, 1212);
    frame.SetCaption(caption);
    frame.SetFont(SpeedFont);
    const char16_t* const speeds[3] = {u"遅い", u"標準", u"速い"};
    // With firstTab 4 the buttons get tab indices 4, 5 and 6 at lefts 120, 1200 and 2280. The last
    // one ends at 3012, inside the frame's width of 3132.
    for (int i = 0; i < 3; ++i) {
        forms::OptionButton& option = options.Define(i);
        option.SetContainer(&frame);
        option.Move(120 + 1080 * i, 480, 732, 300);
        option.SetCaption(speeds[i]);
        option.SetFont(SpeedFont);
        option.SetTabIndex(firstTab + i);
    }
}
}  // namespace

frm_Speed::frm_Speed(Context& ctx, forms::Form& owner)
    : forms::Form(ctx.env, "frm_Speed"),
      chk_Yama(*this, "chk_Yama"),
      fra_Comp(*this, "fra_Comp"),
      opt_Comp(*this, "opt_Comp"),
      fra_Huki(*this, "fra_Huki"),
      opt_Huki(*this, "opt_Huki"),
      cmd_Ok(*this, "cmd_Ok"),
      ctx_(ctx),
      owner_(owner) {
    SetCaption(u"スピード");
    SetFixedDialog(*this, 4470, 4335);
    SetFont(ToolkitFont());

    chk_Yama.Move(720, 240, 3372, 204);
    chk_Yama.SetCaption(u"山からカードを引いた時表示する");
    chk_Yama.SetFont(SpeedFont);
    chk_Yama.SetValue(1);  // replaced by the record on Load
    chk_Yama.SetTabIndex(0);

    DefineGroup(fra_Comp, opt_Comp, 720, u"ｺﾝﾋﾟｭｰﾀの考える時間", 1);
    DefineGroup(fra_Huki, opt_Huki, 2280, u"吹き出しの表示時間", 4);

    cmd_Ok.Move(1920, 3720, 972, 372);
    cmd_Ok.SetCaption(u"OK");
    cmd_Ok.SetFont(ToolkitFont());
    // Follows the check box at 0 and the groups at 1 to 3 and 4 to 6; another option would shift
    // it.
    cmd_Ok.SetTabIndex(7);
    cmd_Ok.Click = [this] { cmd_Ok_Click(); };
}

void frm_Speed::Form_Load() {
    CenterOn(owner_);
    const ConfRecord& c = ctx_.ConfData;
    chk_Yama.SetValue(c.DispYama);
    SelectFromCells(opt_Comp, c.OptComp);
    SelectFromCells(opt_Huki, c.OptHuki);
}

void frm_Speed::cmd_Ok_Click() {
    ConfRecord& c = ctx_.ConfData;
    c.DispYama = chk_Yama.Value();
    c.OptComp = CellsFromButtons<3>(opt_Comp);
    c.OptHuki = CellsFromButtons<3>(opt_Huki);
    // RewriteConf receives just the context, so the three fields must be set in the record before
    // this call.
    RewriteConf(ctx_);
    Unload();
}

}  // namespace vek

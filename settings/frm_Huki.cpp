/*
 * Shows one check box for each balloon switch in ConfData. The constructor lays the boxes out from
 * a table, Form_Load copies the switches into them, and OK copies them back and calls RewriteConf.
 * Box and field are paired by hand in both handlers, so a new switch needs a line in each as well
 * as a table row.
 */
#include "settings/frm_Huki.h"

#include "settings/ConfFile.h"
#include "settings/DialogStyle.h"

namespace vek {

frm_Huki::frm_Huki(Context& ctx, forms::Form& owner)
    : forms::Form(ctx.env, "frm_Huki"),
      chk_Draw(*this, "chk_Draw"),
      chk_Rev(*this, "chk_Rev"),
      chk_Skip(*this, "chk_Skip"),
      chk_Col(*this, "chk_Col"),
      chk_ColDraw(*this, "chk_ColDraw"),
      chk_Reach(*this, "chk_Reach"),
      chk_Win(*this, "chk_Win"),
      chk_Err(*this, "chk_Err"),
      cmd_Ok(*this, "cmd_Ok"),
      ctx_(ctx),
      owner_(owner) {
    SetCaption(u"吹き出しカスタマイズ");
    SetFixedDialog(*this, 5190, 2595);
    SetFont(ToolkitFont());

    struct Box {
        // A reference, so the loop below sets up the form's own check boxes and not copies.
        forms::CheckBox& box;
        const char16_t* caption;
        int left, top, height;
        double points;
    };
    // Row order is also the tab order: down the five boxes on the left, then the three on the
    // right.
    const Box boxes[] = {
        {chk_Draw, u"Drawカード", 360, 240, 255, 10.5},
        {chk_Rev, u"Reverseカード", 360, 720, 255, 9.75},
        {chk_Skip, u"Skipカード", 360, 1200, 255, 9.75},
        {chk_Col, u"Colorカード", 360, 1680, 255, 9.75},
        {chk_ColDraw, u"ColorDrawカード", 360, 2160, 195, 9.75},
        {chk_Reach, u"あと１枚宣言", 2880, 240, 255, 9.75},
        {chk_Win, u"あがり", 2880, 720, 255, 9.75},
        {chk_Err, u"カード間違い", 2880, 1200, 255, 9.75},
    };
    int tab = 0;
    for (const Box& b : boxes) {
        b.box.Move(b.left, b.top, 2055, b.height);
        b.box.SetCaption(b.caption);
        b.box.SetFont(forms::Font{u"ＭＳ Ｐゴシック", b.points});
        b.box.SetValue(1);  // replaced by the record on Load
        b.box.SetTabIndex(tab++);
    }

    cmd_Ok.Move(3600, 2040, 975, 375);
    cmd_Ok.SetCaption(u"OK");
    cmd_Ok.SetFont(ToolkitFont());
    // The loop leaves tab at 8, one past the last box, so OK comes last and stays last if rows are
    // added.
    cmd_Ok.SetTabIndex(tab);
    cmd_Ok.Click = [this] { cmd_Ok_Click(); };
}

void frm_Huki::Form_Load() {
    CenterOn(owner_);
    const ConfRecord& c = ctx_.ConfData;
    chk_Draw.SetValue(c.HukiDraw);
    chk_Rev.SetValue(c.HukiRev);
    chk_Skip.SetValue(c.HukiSkip);
    chk_Col.SetValue(c.HukiCol);
    chk_ColDraw.SetValue(c.HukiColDraw);
    chk_Reach.SetValue(c.HukiReach);
    chk_Win.SetValue(c.HukiWin);
    chk_Err.SetValue(c.HukiErr);
}

void frm_Huki::cmd_Ok_Click() {
    // Changes the live record in place. RewriteConf takes its values from ConfData, so all eight
    // switches must be copied before that call.
    ConfRecord& c = ctx_.ConfData;
    c.HukiDraw = chk_Draw.Value();
    c.HukiRev = chk_Rev.Value();
    c.HukiSkip = chk_Skip.Value();
    c.HukiCol = chk_Col.Value();
    c.HukiColDraw = chk_ColDraw.Value();
    c.HukiReach = chk_Reach.Value();
    c.HukiWin = chk_Win.Value();
    c.HukiErr = chk_Err.Value();
    RewriteConf(ctx_);
    Unload();
}

}  // namespace vek

/*
 * Lets the player rename the three opponents. Form_Load shows the names held in ConfData, Enter
 * steps from box to box and on to OK, and OK passes each text through StoredName before
 * RewriteConf saves the record. Until OK is pressed, ConfData keeps the old names.
 */
#include "settings/frm_Player.h"

#include "platform/Cp932.h"
#include "records/TrimSpace.h"
#include "settings/ConfFile.h"
#include "settings/DialogStyle.h"

namespace vek {

namespace {
// Enter never reaches the box: it moves on to `next`.
void MoveOnWithEnter(forms::TextBox& box, forms::Control& next) {
    // The handler holds a reference to the next control, which must therefore live as long as the
    // handler can run; here both controls are members of the same form.
    box.KeyPress = [&next](int& keyAscii) {
        if (keyAscii == forms::keys::Return) {
            keyAscii = 0;
            next.SetFocus();
        }
    };
}

// An emptied box gives its opponent back the default name, not the one it held.
std::u16string StoredName(std::u16string_view typed, std::u16string_view defaultName) {
    // Trimming serves only this test; a name that passes is stored as typed, fitted to the field's
    // 14 characters.
    if (TrimSpace(typed).empty()) return FixText(defaultName, conf::NameLen);
    return FixText(typed, conf::NameLen);
}
}  // namespace

frm_Player::frm_Player(Context& ctx, forms::Form& owner)
    : forms::Form(ctx.env, "frm_Player"),
      txt_PlayerName1(*this, "txt_PlayerName1"),
      txt_PlayerName2(*this, "txt_PlayerName2"),
      txt_PlayerName3(*this, "txt_PlayerName3"),
      cmd_Ok(*this, "cmd_Ok"),
      ctx_(ctx),
      owner_(owner) {
    SetCaption(u"対戦者");
    SetFixedDialog(*this, 4110, 2640);
    SetFont(ToolkitFont());

    // The position in this array sets both the place and the tab order: tops at 240, 840 and 1440,
    // tabs 0 to 2, with OK following at 3.
    forms::TextBox* const boxes[3] = {&txt_PlayerName1, &txt_PlayerName2, &txt_PlayerName3};
    for (int i = 0; i < 3; ++i) {
        forms::TextBox& box = *boxes[i];
        box.Move(720, 240 + 600 * i, 2655, 375);
        box.SetMaxLength(static_cast<int>(conf::NameLen));
        box.SetFont(forms::Font{u"ＭＳ Ｐゴシック", 12});
        box.SetText(u"12345678901234");
        box.SetTabIndex(i);
    }
    MoveOnWithEnter(txt_PlayerName1, txt_PlayerName2);
    MoveOnWithEnter(txt_PlayerName2, txt_PlayerName3);
    MoveOnWithEnter(txt_PlayerName3, cmd_Ok);

    cmd_Ok.Move(1560, 2040, 975, 375);
    cmd_Ok.SetCaption(u"OK");
    cmd_Ok.SetFont(ToolkitFont());
    cmd_Ok.SetTabIndex(3);
    cmd_Ok.Click = [this] { cmd_Ok_Click(); };
}

void frm_Player::Form_Load() {
    CenterOn(owner_);
    const ConfRecord& c = ctx_.ConfData;
    // The record holds names at fixed width. Without the trim, trailing blanks would use up the
    // box's 14 characters and leave no room to type.
    txt_PlayerName1.SetText(TrimSpace(c.CompName1.Text()));
    txt_PlayerName2.SetText(TrimSpace(c.CompName2.Text()));
    txt_PlayerName3.SetText(TrimSpace(c.CompName3.Text()));
}

void frm_Player::cmd_Ok_Click() {
    ConfRecord& c = ctx_.ConfData;
    // These defaults repeat the ones in SetDefaultConf, so a change to one set must be made in
    // both.
    c.CompName1 = StoredName(txt_PlayerName1.Text(), u"ぷるみんご");
    c.CompName2 = StoredName(txt_PlayerName2.Text(), u"そらの旅人");
    c.CompName3 = StoredName(txt_PlayerName3.Text(), u"ぽんきち");
    RewriteConf(ctx_);
    Unload();
}

}  // namespace vek

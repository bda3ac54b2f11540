/*
 * Asks for the player's name in a small dialog. Form_Load fills the box through SelectPlayerName,
 * which also loads ConfData, so opening the dialog replaces the live settings. OK puts the name in
 * both InputName and ConfData.MyName, then saves and unloads. Both are needed: RewriteConf takes
 * the name from InputName when it appends a new record, and otherwise writes MyName as it stands.
 */
#include "settings/frm_Name.h"

#include "platform/Cp932.h"
#include "records/TrimSpace.h"
#include "settings/ConfFile.h"

namespace vek {

namespace {
constexpr std::size_t InputNameLength = 20;
constexpr char16_t DefaultPlayerName[] = u"ぎゃんぶら～";
}  // namespace

frm_Name::frm_Name(Context& ctx, forms::Form& owner)
    : forms::Form(ctx.env, "frm_Name"),
      txt_Name(*this, "txt_Name"),
      cmd_Ok(*this, "cmd_Ok"),
      ctx_(ctx),
      owner_(owner) {
    SetCaption(u"What's your name ?");
    SetBorderStyle(forms::BorderStyle::FixedSingle);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetSize(3285, 1260);
    SetFont(forms::Font{u"ＭＳ Ｐゴシック", 12});

    txt_Name.Move(480, 240, 2535, 360);
    txt_Name.SetFont(forms::Font{u"ＭＳ Ｐゴシック", 12});
    txt_Name.SetMaxLength(14);
    txt_Name.SetTabIndex(0);
    // Placeholder as long as the box allows; Form_Load replaces it.
    txt_Name.SetText(u"12345678901234");
    txt_Name.KeyPress = [this](int& keyAscii) { txt_Name_KeyPress(keyAscii); };

    cmd_Ok.Move(1200, 720, 855, 375);
    cmd_Ok.SetCaption(u"OK");
    cmd_Ok.SetFont(forms::Font{u"ＭＳ Ｐゴシック", 9});
    cmd_Ok.SetTabIndex(1);
    cmd_Ok.Click = [this] { cmd_Ok_Click(); };
}

void frm_Name::Form_Load() {
    CenterOn(owner_);
    txt_Name.SetText(SelectPlayerName(ctx_));
}

void frm_Name::txt_Name_KeyPress(int& keyAscii) {
    // Enter never reaches the box; it only moves on to OK, which must still be pressed.
    if (keyAscii == 13) {
        // The code arrives by reference, so setting it to 0 is what discards the keystroke.
        keyAscii = 0;
        cmd_Ok.SetFocus();
    }
}

void frm_Name::cmd_Ok_Click() {
    TableState& t = ctx_.table;
    t.InputName = FixText(txt_Name.Text(), InputNameLength);
    // An entry of nothing but blanks counts as empty and gets the default name.
    if (TrimSpace(t.InputName).empty()) t.InputName = FixText(DefaultPlayerName, InputNameLength);
    // Only the empty test trims: a name keeps its leading blanks.
    ctx_.ConfData.MyName = FixText(std::u16string_view(t.InputName).substr(0, conf::NameLen), conf::NameLen);
    RewriteConf(ctx_);
    Unload();
}

}  // namespace vek

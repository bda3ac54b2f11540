#include <filesystem>
#include <system_error>

#include "game/frm_Main.h"
#include "settings/ConfFile.h"
#include "settings/frm_Huki.h"
#include "settings/frm_Player.h"
#include "settings/frm_Speed.h"
#include "settings/frm_Ver.h"

namespace vek {

namespace {
// DialogOn keeps the round flow from opening score windows of its own while
// a dialog shows; closing it clears the flag whatever it held.
template <class Dialog, class... Extra>
void ShowMenuDialog(frm_Main& table, Extra... extra) {
    Context& ctx = table.Ctx();
    ctx.table.DialogOn = 1;
    {
        Dialog dialog(ctx, table, extra...);
        dialog.ShowModal();
    }
    ctx.table.DialogOn = 0;
}
}  // namespace

void frm_Main::mnu_Huki_Click() { ShowMenuDialog<frm_Huki>(*this); }

void frm_Main::mnu_Speed_Click() { ShowMenuDialog<frm_Speed>(*this); }

void frm_Main::mnu_Auto_Click() {
    mnu_Auto.SetChecked(!mnu_Auto.Checked());
    Ctx().ConfData.Manual = mnu_Auto.Checked() ? -1 : 0;
    RewriteConf(Ctx());
}

void frm_Main::mnu_Player_Click() {
    ShowMenuDialog<frm_Player>(*this);
    // The new names take their seats at once, also in the middle of a game.
    Context& ctx = Ctx();
    ctx.GameData.Name2 = ctx.ConfData.CompName1.Text();
    ctx.GameData.Name3 = ctx.ConfData.CompName2.Text();
    ctx.GameData.Name4 = ctx.ConfData.CompName3.Text();
    SetDisplay();
    DisplayPlayerName();
}

void frm_Main::mnu_Mokuji_Click() {
    // The viewer runs beside the game. When there is no document, or nothing
    // takes it, the player is told so; nobody else would (DialogOn stays as it is).
    const AppInfo& app = Ctx().app;
    const std::u16string name = app.title + u"32.hlp";
    const std::filesystem::path document = app.folder / name;
    std::error_code error;
    const bool present = std::filesystem::is_regular_file(document, error);
    std::u16string problem;
    if (!present)
        problem = u"ヘルプファイル(" + name + u")が見つかりません。";
    else if (!Ctx().openHelp || !Ctx().openHelp(document))
        problem = u"ヘルプファイル(" + name + u")を開くプログラムがありません。";
    if (!problem.empty()) Env().MsgBox(problem, forms::msgbox::Exclamation, app.title);
}

void frm_Main::mnu_Ver_Click() { ShowMenuDialog<frm_Ver>(*this, Pictures().icon); }

}  // namespace vek

#include "game/frm_Main.h"
#include "scores/ScoreFile.h"
#include "scores/frm_HScore.h"
#include "scores/frm_Score.h"

namespace vek {

void frm_Main::SetHiScore() { MergeHiScoreFile(Ctx()); }

// DialogOn is 0 once the window has closed, whatever it was before: the round
// flow relies on it to open no score window of its own meanwhile.
void frm_Main::DisplayScore() {
    SetDisplay();
    Ctx().table.DialogOn = 1;
    frm_Score sheet(Ctx(), *this, Pictures().icon);
    sheet.ShowModal();
    Ctx().table.DialogOn = 0;
}

void frm_Main::DisplayHiScore() {
    Ctx().table.DialogOn = 1;
    frm_HScore tables(Ctx(), *this, Pictures().icon);
    tables.ShowModal();
    Ctx().table.DialogOn = 0;
}

void frm_Main::mnu_Score_Click() { DisplayScore(); }
void frm_Main::mnu_Hiscore_Click() { DisplayHiScore(); }

}  // namespace vek

#include "game/frm_Main.h"

namespace vek {

// Not built yet.
void frm_Main::GameStartOn() {}
void frm_Main::GameStart() {}
void frm_Main::NewGame() {}
void frm_Main::SetScore() {}
void frm_Main::mnu_Start_Click() {}
void frm_Main::Form_KeyDown(int&, int) {}

}  // namespace vek

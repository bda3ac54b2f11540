/*
 * Gives six of the main window's menu commands empty handlers, so choosing them does nothing.
 */
#include "game/frm_Main.h"

namespace vek {

// Not built yet.
void frm_Main::mnu_Huki_Click() {}
void frm_Main::mnu_Speed_Click() {}
void frm_Main::mnu_Auto_Click() {}
void frm_Main::mnu_Player_Click() {}
void frm_Main::mnu_Mokuji_Click() {}
void frm_Main::mnu_Ver_Click() {}

}  // namespace vek

#include "game/frm_Main.h"

namespace vek {

// Not built yet.
void frm_Main::DisplayColor() {}
void frm_Main::GetYamaCard() {}
void frm_Main::img_Card0_Click(int) {}
void frm_Main::img_Yama_Click() {}
void frm_Main::lbl_Color_Click(int) {}
void frm_Main::cmd_Hold_Click() {}
void frm_Main::cmd_Leave_Click() {}

}  // namespace vek

#include "game/frm_Main.h"

namespace vek {

// Not built yet.
void frm_Main::SetHiScore() {}
void frm_Main::DisplayScore() {}
void frm_Main::DisplayHiScore() {}
void frm_Main::mnu_Score_Click() {}
void frm_Main::mnu_Hiscore_Click() {}

}  // namespace vek

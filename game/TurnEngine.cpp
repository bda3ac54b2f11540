#include "game/frm_Main.h"

namespace vek {

// Not built yet.
void frm_Main::tim_Game_Timer() {}

}  // namespace vek

#include "game/frm_Main.h"

namespace vek {

// Not built yet.
void frm_Main::DisplayTable() {}
void frm_Main::DisplayDrawSu() {}
void frm_Main::DisplayGamePlayer() {}
void frm_Main::DisplayPlayerName() {}
void frm_Main::DisplayWinner() {}

}  // namespace vek

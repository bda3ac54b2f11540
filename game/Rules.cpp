#include "game/frm_Main.h"

namespace vek {

// Not built yet.
int frm_Main::CheckHoldCard() { return HoldNone; }
int frm_Main::CheckLeave(int) { return LeaveNg; }
void frm_Main::NextGamePlayer() {}
void frm_Main::SkipPlayer() {}

}  // namespace vek

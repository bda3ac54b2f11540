#include "game/frm_Main.h"

namespace vek {

// Not built yet.
int frm_Main::CheckHoldColor() { return NoCard; }
int frm_Main::CheckHoldDraw() { return NoCard; }
int frm_Main::CheckHoldColNum() { return NoCard; }
void frm_Main::CompLeaveDraw() {}
void frm_Main::CompThink() {}
void frm_Main::CompLeave(int) {}

}  // namespace vek

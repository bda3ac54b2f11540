#include "game/frm_Main.h"

namespace vek {

// Not built yet.
void frm_Main::ShuffleCard() {}
int frm_Main::GetCard() { return NoCard; }
void frm_Main::GetDrawCard(int) {}
void frm_Main::SortCard(int) {}
void frm_Main::DisplayGetYama() {}

}  // namespace vek

#include "game/frm_Main.h"

namespace vek {

// Not built yet.
void frm_Main::DisplayMess(int, int) {}

}  // namespace vek

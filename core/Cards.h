#pragma once
#include "core/TableState.h"

namespace vek {

// Decodes card c into CardCol, CardNum and CardImgNo of the table state.
// Any number outside 0..107 decodes as a ColorDraw card.
void SetCardInfo(TableState& t, int c);

}  // namespace vek

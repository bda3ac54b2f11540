#pragma once
// What the table's pictures show: the 55 cards in picture-index order, the
// program icon and the two direction arrows. Backends paint them.
#include <vector>

#include "platform/forms/Picture.h"

namespace vek {

// Body colours of the coloured cards, by colour 0 blue, 1 green, 2 red, 3 yellow.
forms::Color CardColour(int colour);

// Picture index colour x 13 + kind (kinds 0..9, 10 Draw, 11 Reverse, 12 Skip),
// then 52 Color, 53 ColorDraw and 54 the card back.
std::vector<forms::PictureDesign> CardPictureDesigns();

forms::PictureDesign ProgramIconDesign();
forms::PictureDesign ArrowDesign(bool pointsLeft);

}  // namespace vek

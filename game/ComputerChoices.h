#pragma once
// The computer players' fixed personalities and their colour declaration.
#include <array>

namespace vek {

struct Personality {
    int ThinkNear;    // a watched player holding at most ThinkNear + 1 cards is near going out
    int ThinkYama;    // a playable drawn card is played when GetRandom(ThinkYama - 1) = 0
    int ThinkDraw;    // answer a Draw / play a ColorDraw when GetRandom(ThinkDraw - 1) <> 0
    int ThinkColor;   // play a Color card when GetRandom(ThinkColor - 1) <> 0
    int ThinkSelect;  // which card of the colour in force: SelectFirst, SelectLast, SelectRandom
};

// Players 2, 3 and 4; any other number plays like player 4.
Personality PersonalityOf(int player);

// The colour with the most cards (counts by colour 0..3); among equal counts
// the lowest colour number.
int MostFrequentColour(const std::array<int, 4>& counts);

}  // namespace vek

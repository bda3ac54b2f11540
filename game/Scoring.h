#pragma once
// The scoring of a round: the value of a card left in a hand, and the points
// of a finished round. The round flow and its tests use them.
#include <array>

#include "core/GameRecord.h"

namespace vek {

// Points a card of kind `cardNum` (as SetCardInfo decodes it) costs its holder.
int CardPoints(int cardNum);

// Each player's points (index p - 1) for a round that `winPlayer` went out of,
// given the value of every hand (index p - 1): the winner takes the others' sum.
std::array<int, 4> RoundPoints(const std::array<int, 4>& handValues, int winPlayer);

}  // namespace vek

/*
 * Selects a player's hand or its last index by number, as references into the shared state.
 */
#include "core/TableState.h"

namespace vek {

HandList& TableState::PlayerCard(int p) {
    switch (p) {
        case 1: return PlayerCard1;
        case 2: return PlayerCard2;
        case 3: return PlayerCard3;
        default: return PlayerCard4;
    }
}

// One less than the hand's card count, so 0 means one card left.
int& TableState::PlayerLast(int p) {
    switch (p) {
        case 1: return PlayerLast1;
        case 2: return PlayerLast2;
        case 3: return PlayerLast3;
        default: return PlayerLast4;
    }
}

}  // namespace vek

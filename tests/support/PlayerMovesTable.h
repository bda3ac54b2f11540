#pragma once
// A table laid by hand for the move tests: who holds which card, the table
// card and the pile, as a redraw would have left them for the player to play.
#include <array>
#include <vector>

#include "game/frm_Main.h"
#include "tests/support/Harness.h"

namespace vek::testing {

struct LaidTable {
    int tableCard = 0;
    int leaveCol = 0;
    int leaveOn = 0;
    int drawRen = 0;
    int drawSet = 0;
    int direction = DirLeft;
    int gamePlayer = 1;
    std::array<std::vector<int>, 4> hands;  // players 1..4
    std::vector<int> pile;                  // in drawing order
    // Every other card is discarded; with a player number here that player
    // holds them instead, so an empty pile has nothing to be rebuilt from.
    int discardsHeldBy = 0;
};

// The main window loaded over the harness (default settings), not yet activated.
frm_Main& LoadTable(Harness& h);

// Lays `laid` out: the record, the hand lists, the person's work hand and
// hand images, the pile and table card shown, every click closed, the timer off.
void Lay(frm_Main& m, const LaidTable& laid);

// Cards of player p, ascending.
std::vector<int> HandOf(const Context& ctx, int p);

}  // namespace vek::testing

#pragma once
// The one way a card goes face up, shared by the person's moves and the
// computer's: the old table card leaves play and the card's kind takes effect.
namespace vek {

class frm_Main;

// Puts card c face up for the player to play (GamePlayer). `kind` is the
// CardNum of c, decoded just before.
void PutTableCard(frm_Main& m, int c, int kind);

// After a ColorDraw by `player`: the balloon at the player's place, then every
// other player, in ascending order, takes the whole stack `stack`.
void DealColorDrawPenalty(frm_Main& m, int player, int stack);

}  // namespace vek

/*
 * Applies a card's effect to the shared game record as it goes face up, and makes the three other
 * players draw a ColorDraw's stack.
 */
#include "game/TableCard.h"

#include "game/frm_Main.h"

namespace vek {

void PutTableCard(frm_Main& m, int c, int kind) {
    Context& ctx = m.Ctx();
    GameRecord& g = ctx.GameData;
    if (IsCard(ctx.table.LeaveCard)) g.CardOwner[ctx.table.LeaveCard] = OwnerNone;
    if (IsCard(c)) g.CardOwner[c] = OwnerLeave;
    g.LeaveOn = 1;
    // Taken before a Skip below moves GamePlayer on.
    g.LeavePlayer = g.GamePlayer;
    g.DrawRen = (kind == KindDraw || kind == KindColorDraw) ? g.DrawRen + 1 : 0;
    if (kind == KindReverse) g.Direction = g.Direction == DirRight ? DirLeft : DirRight;
    if (kind == KindSkip) m.SkipPlayer();
}

void DealColorDrawPenalty(frm_Main& m, int player, int stack) {
    GameRecord& g = m.Ctx().GameData;
    m.DisplayMess(player, MessColDraw);
    for (int p = 1; p <= 4; ++p) {
        if (p == player) continue;
        // Set again before each draw, whatever the previous one left in it.
        g.DrawRen = stack;
        m.GetDrawCard(p);
    }
    m.Ctx().table.ColorDrawDealt = 1;
}

}  // namespace vek

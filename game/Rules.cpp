#include <algorithm>

#include "game/frm_Main.h"

namespace vek {

int frm_Main::CheckLeave(int c) {
    TableState& t = ctx_.table;
    const GameRecord& game = ctx_.GameData;
    // The played card is decoded last: callers read its picture and kind right after.
    SetCardInfo(t.LeaveCard);
    const int tableKind = t.CardNum;
    SetCardInfo(c);
    const int colour = t.CardCol;
    const int kind = t.CardNum;

    if (game.LeaveOn == 1 && tableKind == KindColorDraw) return LeaveNg;
    if (game.LeaveOn == 1 && tableKind == KindDraw)
        return kind == KindDraw || kind == KindColorDraw ? LeaveOk : LeaveNg;
    if (t.HoldSu == 1 && IsWild(kind)) return LeaveNg;  // a wild card may not go out
    if (IsWild(kind)) return LeaveOk;
    if (colour == game.LeaveCol) return LeaveOk;
    if (kind == tableKind) return LeaveOk;
    if (tableKind == KindColorDraw && kind == KindDraw) return LeaveOk;
    return LeaveNg;
}

int frm_Main::CheckHoldCard() {
    TableState& t = ctx_.table;
    // HoldSu counts the cards CheckLeave sees in the hand; the list bounds the loop all the same.
    const int count = std::min(t.HoldSu, static_cast<int>(t.HoldCard.size()));
    for (int i = 0; i < count; ++i) {
        if (CheckLeave(t.HoldCard[i]) == LeaveOk) return 0;
    }
    return HoldNone;
}

void frm_Main::SkipPlayer() {
    int& player = ctx_.GameData.GamePlayer;
    // Round the table; a number off the table comes back on at the first seat of the direction.
    const bool off = player < 1 || player > 4;
    if (ctx_.GameData.Direction == DirLeft) {
        player = off || player == 4 ? 1 : player + 1;
    } else {
        player = off || player == 1 ? 4 : player - 1;
    }
}

void frm_Main::NextGamePlayer() {
    SkipPlayer();
    tim_Game.SetInterval(200);
}

}  // namespace vek

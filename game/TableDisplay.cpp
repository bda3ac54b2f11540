#include <string>

#include "platform/NumberText.h"
#include "game/frm_Main.h"
#include "records/TrimSpace.h"

namespace vek {

namespace {

bool IsPlayer(int p) { return p >= 1 && p <= 4; }

}  // namespace

void frm_Main::DisplayTable() {
    TableState& t = ctx_.table;
    GameRecord& g = ctx_.GameData;

    // Every cell is emptied, not only the 52 the table can show: a hand that
    // grows past 52 cards keeps all of them in its list.
    for (int p = 1; p <= 4; ++p) {
        t.PlayerCard(p).fill(NoCard);
        t.PlayerLast(p) = -1;
    }

    int count = 0;
    bool tableCardFound = false;
    for (int c = 0; c < CardCount; ++c) {
        const int owner = g.CardOwner[c];
        if (IsPlayer(owner)) {
            int& last = t.PlayerLast(owner);
            ++last;
            t.PlayerCard(owner)[last] = c;
            ++count;
        } else if (owner == OwnerLeave) {
            t.LeaveCard = c;
            tableCardFound = true;
            ++count;
            SetCardInfo(c);
            if (t.CardCol == WildColour) {
                for (int k = 0; k < 4; ++k) lbl_Color(k).SetVisible(k == g.LeaveCol);
            } else {
                g.LeaveCol = t.CardCol;
                for (int k = 0; k < 4; ++k) lbl_Color(k).SetVisible(false);
            }
        }
    }
    // What the table card's decoding left; the hands below decode other cards.
    const int tableKind = tableCardFound ? t.CardNum : -1;

    if (tableCardFound) {
        img_Leave.SetPicture(Pictures().card[t.CardImgNo]);
        img_Leave.SetVisible(true);
    } else {
        // A record without a table card has nothing to show there.
        img_Leave.SetVisible(false);
    }

    if (count < CardCount) {
        img_Yama.SetPicture(Pictures().card[BackPicture]);
        img_Yama.SetVisible(true);
    } else {
        img_Yama.SetVisible(false);
    }

    // Read afresh at each test: a balloon's wait lets other events run.
    auto justPlayed = [&g] { return g.LeaveOn == 1 && IsPlayer(g.LeavePlayer); };
    // A ColorDraw played as the last card goes out too, although its penalty
    // has already cleared LeaveOn by the time the table is redrawn.
    const bool wentOutOnColorDraw = tableKind == KindColorDraw && IsPlayer(g.LeavePlayer);
    // The same for the last card, as after a Color card; in this redraw only,
    // since the ColorDraw stays on the table while the next players draw.
    const bool colorDrawJustDealt = t.ColorDrawDealt == 1 && tableKind == KindColorDraw && IsPlayer(g.LeavePlayer);
    t.ColorDrawDealt = 0;
    if ((justPlayed() || wentOutOnColorDraw) && t.PlayerLast(g.LeavePlayer) == -1) {
        t.WinPlayer = g.LeavePlayer;
        DisplayMess(g.LeavePlayer, MessWin);
        t.WinOn = 1;
    }
    if (t.WinOn != 1 && justPlayed()) {
        switch (tableKind) {
            case KindDraw:
                DisplayMess(g.LeavePlayer, MessDraw);
                break;
            case KindReverse:
                DisplayMess(g.LeavePlayer, MessRev);
                break;
            case KindSkip:
                DisplayMess(g.LeavePlayer, MessSkip);
                break;
            case KindColor:
                DisplayMess(g.LeavePlayer, MessCol);
                break;
            default:
                break;  // numbers, and the ColorDraw whose balloon comes with its colour
        }
    }
    if ((justPlayed() || colorDrawJustDealt) && t.PlayerLast(g.LeavePlayer) == 0)
        DisplayMess(g.LeavePlayer, MessReach);

    // The person's hand goes to the work list; the opponents show their backs.
    t.SortLast = -1;
    for (int k = 0; k < CardCount; ++k) {
        if (t.PlayerCard1[k] != NoCard) {
            ++t.SortLast;
            t.SortList[t.SortLast] = t.PlayerCard1[k];
        }
        if (k >= ShownHandCards) continue;
        for (int place = 1; place <= 3; ++place) {
            forms::Image& back = img_CardAt(place)(k);
            const bool hasCard = t.PlayerCard(place + 1)[k] != NoCard;
            if (hasCard && !back.Visible()) back.SetVisible(true);
            if (!hasCard && back.Visible()) back.SetVisible(false);
        }
    }

    if (t.SortLast == -1) {
        t.HoldSu = 0;
    } else {
        SortCard(0);
        t.HoldSu = t.SortLast + 1;
    }
    for (int k = 0; k <= t.SortLast; ++k) {
        t.HoldCard[k] = t.SortList[k];
        SetCardInfo(t.HoldCard[k]);
        if (k < ShownHandCards) {
            forms::Image& card = img_Card0(k);
            card.SetPicture(Pictures().card[t.CardImgNo]);
            card.SetVisible(true);
        }
    }
    for (int k = t.SortLast + 1; k < HandCells; ++k) {
        t.HoldCard[k] = NoCard;
        if (k < ShownHandCards && img_Card0(k).Visible()) img_Card0(k).SetVisible(false);
    }

    if (g.Direction == DirLeft) {
        img_Right.SetVisible(false);
        img_Left.SetVisible(true);
    } else {
        img_Left.SetVisible(false);
        img_Right.SetVisible(true);
    }

    if (g.YamaEnd == 1) {
        lbl_Mess.SetCaption(u"カードがなくなりました。");
        img_Yama.SetVisible(false);
    } else if (t.WinOn == 1) {
        lbl_Mess.SetCaption(u"あがり！！");
    } else {
        DisplayGamePlayer();
    }

    if (g.DrawRen != 0) {
        lbl_DrawSu.SetCaption(u"連続:" + Decimal(g.DrawRen) + u"枚");
        lbl_DrawSu.SetVisible(true);
    } else {
        lbl_DrawSu.SetVisible(false);
    }

    t.DispPlayer = g.GamePlayer;
}

void frm_Main::DisplayGamePlayer() {
    const GameRecord& g = ctx_.GameData;
    const int p = g.GamePlayer;
    if (IsPlayer(p)) lbl_Mess.SetCaption(TrimSpace(ctx_.GameData.Name(p)) + u"さんの番です.....");
    for (int k = 0; k < 4; ++k) lin_Think(k).SetVisible(false);
    if (IsPlayer(p)) lin_Think(p - 1).SetVisible(true);
}

void frm_Main::DisplayPlayerName() {
    for (int k = 0; k < 4; ++k) lbl_Name(k).SetCaption(ctx_.DisplayData.Name(k + 1));
    for (int k = 0; k < 4; ++k) lbl_Name(k).SetVisible(true);
}

void frm_Main::DisplayWinner() {
    for (int k = 0; k < 4; ++k) lbl_Win(k).SetVisible(false);
    for (int k = 0; k < 4; ++k)
        if (ctx_.DisplayData.Win(k + 1) == 1) lbl_Win(k).SetVisible(true);
}

void frm_Main::DisplayDrawSu() {
    static constexpr const char16_t* Texts[4] = {
        u"Drawｶｰﾄﾞで１枚引く",
        u"Drawｶｰﾄﾞで２枚引く",
        u"Drawｶｰﾄﾞで３枚引く",
        u"Drawｶｰﾄﾞで４枚引く",
    };
    const int drawSet = ctx_.GameData.DrawSet;
    // The Draw dialog gives only 0..3; any other value keeps the caption.
    if (drawSet >= 0 && drawSet <= 3) lbl_Draw.SetCaption(Texts[drawSet]);
    lbl_Draw.SetVisible(true);
}

}  // namespace vek

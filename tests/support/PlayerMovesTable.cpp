/*
 * Puts the game into a chosen position without dealing or playing up to it. LoadTable comes first,
 * since Lay writes to the loaded window as well as to the record and table state. Lay settles the
 * owner of each card in layers, pile, hands and then table card over a default, and afterwards
 * fills the bottom seat's work hand and images from those owners through HandOf.
 */
#include "tests/support/PlayerMovesTable.h"

#include <algorithm>

#include "core/Cards.h"

namespace vek::testing {

// The harness keeps ownership; the reference holds until h.main is reset or replaced.
frm_Main& LoadTable(Harness& h) {
    h.main = std::make_unique<frm_Main>(h.ctx);
    h.main->Load();
    return *h.main;
}

void Lay(frm_Main& m, const LaidTable& laid) {
    Context& ctx = m.Ctx();
    GameRecord& g = ctx.GameData;
    TableState& t = ctx.table;
    g.Phase = PhasePlay;
    g.GamePlayer = laid.gamePlayer;
    g.DrawRen = laid.drawRen;
    g.DrawSet = laid.drawSet;
    g.Direction = laid.direction;
    g.LeaveOn = laid.leaveOn;
    g.LeaveCol = laid.leaveCol;
    g.LeavePlayer = 0;
    g.YamaEnd = 0;
    const int holder = laid.discardsHeldBy;
    g.CardOwner.fill(holder != 0 ? holder : OwnerNone);
    g.Yama.fill(NoCard);
    for (std::size_t i = 0; i < laid.pile.size(); ++i) {
        g.Yama[i] = laid.pile[i];
        // Pile cards carry the same owner as discards; their place in Yama tells them apart.
        g.CardOwner[laid.pile[i]] = OwnerNone;
    }
    for (int p = 1; p <= 4; ++p) {
        std::vector<int> hand = laid.hands[p - 1];
        // Sorted to match the ascending order HandOf gives.
        std::sort(hand.begin(), hand.end());
        HandList& list = t.PlayerCard(p);
        list.fill(NoCard);
        for (std::size_t i = 0; i < hand.size(); ++i) {
            list[i] = hand[i];
            g.CardOwner[hand[i]] = p;
        }
        // Index of the last card, not a count: three cards give 2, an empty hand -1.
        t.PlayerLast(p) = static_cast<int>(hand.size()) - 1;
    }
    if (holder != 0) {
        // The holder's list takes whatever is neither elsewhere nor in the pile.
        HandList& list = t.PlayerCard(holder);
        list.fill(NoCard);
        int n = 0;
        for (int c = 0; c < CardCount; ++c)
            if (g.CardOwner[c] == holder && c != laid.tableCard) list[n++] = c;
        t.PlayerLast(holder) = n - 1;
    }
    // Has to precede the HandOf call below, or a table card held by player 1 would show up in the
    // work hand.
    g.CardOwner[laid.tableCard] = OwnerLeave;
    t.LeaveCard = laid.tableCard;

    t.HoldCard.fill(NoCard);
    t.HoldSu = 0;
    for (int k = 0; k < ShownHandCards; ++k) m.img_Card0(k).SetVisible(false);
    for (int c : HandOf(ctx, 1)) {
        // HoldSu counts the whole hand, even cards past the last image.
        const int k = t.HoldSu++;
        t.HoldCard[k] = c;
        if (k >= ShownHandCards) continue;  // the table shows 52 cards of a hand
        SetCardInfo(t, c);
        m.img_Card0(k).SetPicture(m.Pictures().card[t.CardImgNo]);
        m.img_Card0(k).SetVisible(true);
    }
    SetCardInfo(t, laid.tableCard);
    m.img_Leave.SetPicture(m.Pictures().card[t.CardImgNo]);
    m.img_Leave.SetVisible(true);
    m.img_Yama.SetPicture(m.Pictures().card[BackPicture]);
    m.img_Yama.SetVisible(true);
    for (int i = 0; i < 4; ++i) m.lbl_Color(i).SetVisible(false);
    m.cmd_Hold.SetVisible(false);
    m.cmd_Leave.SetVisible(false);
    t.CardClick = t.YamaClick = t.ColorClick = t.HoldClick = t.LeaveClick = 0;
    t.DispPlayer = laid.gamePlayer;
    m.tim_Game.SetInterval(0);
}

// Reads the owners, not the PlayerCard lists, so the result follows CardOwner alone.
std::vector<int> HandOf(const Context& ctx, int p) {
    std::vector<int> hand;
    for (int c = 0; c < CardCount; ++c)
        if (ctx.GameData.CardOwner[c] == p) hand.push_back(c);
    return hand;
}

}  // namespace vek::testing

#include <array>
#include <string>
#include <vector>

#include "core/Helpers.h"
#include "platform/NumberText.h"
#include "game/ComputerChoices.h"
#include "game/TableCard.h"
#include "game/frm_Main.h"

namespace vek {

namespace {
constexpr int ManyCards = 10;  // above this a declared colour is left to chance

// The cells of the work hand that hold the acting player's cards.
int HandEnd(const TableState& t) { return t.HoldSu < 0 ? 0 : (t.HoldSu < HandCells ? t.HoldSu : HandCells); }

// The first card of the work hand in first..last, by index, or NoCard.
int FirstInRange(const TableState& t, int first, int last) {
    for (int i = 0; i < HandEnd(t); ++i)
        if (t.HoldCard[i] >= first && t.HoldCard[i] <= last) return i;
    return NoCard;
}

// The eagerness tests: the random number is drawn whatever the other parts
// give, so a turn always consumes the same numbers.
bool Eager(frm_Main& m, bool nearOn, int think) {
    const TableState& t = m.Ctx().table;
    const bool chance = GetRandom(m.Ctx().random, think - 1) != 0;
    return nearOn || t.HoldSu < 3 || chance;
}

// The computer takes a card from the pile and plays it when it may and wants to.
void ComputerDraw(frm_Main& m, bool nearOn) {
    Context& ctx = m.Ctx();
    GameRecord& g = ctx.GameData;
    TableState& t = ctx.table;
    // A hidden pile means every card lies in a hand or on the table.
    if (!m.img_Yama.Visible()) {
        g.YamaEnd = 1;
        return;
    }
    const int c = m.GetCard();
    if (!IsCard(c)) {
        g.YamaEnd = 1;
        return;
    }
    g.CardOwner[c] = g.GamePlayer;
    t.HoldSu = t.HoldSu + 1;
    if (m.CheckLeave(c) != LeaveOk) return;
    // With the three seats' ThinkYama of 1 and 2 the number is always 0, so a
    // playable drawn card is always played and the near flag never decides
    // here; the number is drawn all the same.
    const bool chance = GetRandom(ctx.random, t.ThinkYama - 1) == 0;
    if (nearOn || chance) m.CompLeave(c);
}

// Loads the acting player's hand into the work hand, sorted, and counts its colours.
void BuildWorkHand(frm_Main& m, int player) {
    TableState& t = m.Ctx().table;
    t.SortLast = -1;
    for (int card : t.PlayerCard(player)) {
        if (card == NoCard) continue;
        if (t.SortLast + 2 >= HandCells) break;  // the sort needs the cell after the last card
        t.SortList[++t.SortLast] = card;
    }
    if (t.SortLast >= 0) {
        m.SortCard(0);
        t.HoldSu = t.SortLast + 1;
    } else {
        t.HoldSu = 0;
    }
    std::array<int, 4> colSu{};
    for (int i = 0; i <= t.SortLast; ++i) {
        t.HoldCard[i] = t.SortList[i];
        m.SetCardInfo(t.HoldCard[i]);
        if (t.CardCol >= 0 && t.CardCol < WildColour) ++colSu[t.CardCol];
    }
    for (int i = t.SortLast + 1; i < HandCells; ++i) t.HoldCard[i] = NoCard;
    t.ColSu0 = colSu[0];
    t.ColSu1 = colSu[1];
    t.ColSu2 = colSu[2];
    t.ColSu3 = colSu[3];
}

void SetPersonality(TableState& t, int player) {
    const Personality p = PersonalityOf(player);
    t.ThinkNear = p.ThinkNear;
    t.ThinkYama = p.ThinkYama;
    t.ThinkDraw = p.ThinkDraw;
    t.ThinkColor = p.ThinkColor;
    t.ThinkSelect = p.ThinkSelect;
}

// Another player holding at most ThinkNear + 1 cards makes the computer hurry.
bool AnyoneNear(TableState& t, int player) {
    bool nearOn = false;
    for (int p = 1; p <= 4; ++p)
        if (p != player && t.PlayerLast(p) <= t.ThinkNear) nearOn = true;
    return nearOn;
}
}  // namespace

int frm_Main::CheckHoldColor() { return FirstInRange(ctx_.table, FirstColor, FirstColorDraw - 1); }

int frm_Main::CheckHoldDraw() { return FirstInRange(ctx_.table, FirstColorDraw, CardCount - 1); }

int frm_Main::CheckHoldColNum() {
    TableState& t = ctx_.table;
    SetCardInfo(t.LeaveCard);
    const int tableKind = t.CardNum;
    std::vector<int> candidates;
    int lastKindMatch = NoCard;
    for (int i = 0; i < HandEnd(t); ++i) {
        SetCardInfo(t.HoldCard[i]);
        if (t.CardCol == WildColour) continue;
        if (t.CardCol == ctx_.GameData.LeaveCol) candidates.push_back(i);
        if (t.CardNum == tableKind) lastKindMatch = i;
    }
    if (candidates.empty()) return lastKindMatch;
    if (t.ThinkSelect == SelectLast) return candidates.back();
    if (t.ThinkSelect == SelectRandom)
        return candidates[GetRandom(ctx_.random, static_cast<int>(candidates.size()))];
    return candidates.front();
}

void frm_Main::CompLeaveDraw() {
    TableState& t = ctx_.table;
    int lastDraw = NoCard;
    int lastColorDraw = NoCard;
    for (int i = 0; i < HandEnd(t); ++i) {
        SetCardInfo(t.HoldCard[i]);
        if (t.CardNum == KindDraw) lastDraw = i;
        if (t.CardNum == KindColorDraw) lastColorDraw = i;
    }
    if (lastDraw != NoCard)
        CompLeave(t.HoldCard[lastDraw]);
    else if (lastColorDraw != NoCard)
        CompLeave(t.HoldCard[lastColorDraw]);
}

void frm_Main::CompThink() {
    TableState& t = ctx_.table;
    GameRecord& g = ctx_.GameData;
    const int player = g.GamePlayer;
    BuildWorkHand(*this, player);
    SetPersonality(t, player);
    const bool nearOn = AnyoneNear(t, player);

    if (CheckHoldCard() == HoldNone) {
        if (g.DrawRen != 0)
            GetDrawCard(player);
        else
            ComputerDraw(*this, nearOn);
    } else if (g.DrawRen != 0) {
        if (Eager(*this, nearOn, t.ThinkDraw))
            CompLeaveDraw();
        else
            GetDrawCard(player);
    } else {
        bool played = false;
        int k = CheckHoldDraw();
        if (k != NoCard && Eager(*this, nearOn, t.ThinkDraw)) {
            CompLeave(t.HoldCard[k]);
            played = true;
        }
        if (!played) {
            k = CheckHoldColor();
            if (k != NoCard && Eager(*this, nearOn, t.ThinkColor)) {
                CompLeave(t.HoldCard[k]);
                played = true;
            }
        }
        if (!played) {
            k = CheckHoldColNum();
            if (k != NoCard) {
                CompLeave(t.HoldCard[k]);
                played = true;
            }
        }
        if (!played) ComputerDraw(*this, nearOn);
    }
    NextGamePlayer();
}

void frm_Main::CompLeave(int c) {
    TableState& t = ctx_.table;
    GameRecord& g = ctx_.GameData;
    if (CheckLeave(c) != LeaveOk) {
        // A consistency check: the choices above only pick playable cards.
        std::u16string prompt = u"Leave:" + Decimal(t.LeaveCard) + u"," + Decimal(c) + u":Col:" +
                                Decimal(t.CardCol) + u" Num:" + Decimal(t.CardNum) +
                                u" コンピュータのだすロジックが異常です!!";
        Env().MsgBox(std::move(prompt), forms::msgbox::Critical, u"異常!!");
        Unload();
        Env().End(0);
    }
    const int kind = t.CardNum;
    const int player = g.GamePlayer;
    PutTableCard(*this, c, kind);
    if (IsWild(kind)) {
        // The counts still describe the hand before c left it.
        const std::array<int, 4> counts{t.ColSu0, t.ColSu1, t.ColSu2, t.ColSu3};
        int colour = MostFrequentColour(counts);
        if (counts[colour] == 0 || t.HoldSu > ManyCards) colour = GetRandom(ctx_.random, 4);
        g.LeaveCol = colour;
    }
    if (kind == KindColorDraw) {
        img_Leave.SetPicture(Pictures().card[PictureColorDraw]);
        const int stack = g.DrawRen;
        DealColorDrawPenalty(*this, player, stack);
    }
}

}  // namespace vek

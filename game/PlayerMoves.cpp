#include "game/TableCard.h"
#include "game/frm_Main.h"

namespace vek {

namespace {
constexpr int HeldCardPlace = 39;  // first place of the fourth hand row

// The draw from the pile, by click or for the person automatically: the card
// joins the hand at once and is offered only when it may be played.
void DrawForPerson(frm_Main& m) {
    Context& ctx = m.Ctx();
    TableState& t = ctx.table;
    GameRecord& g = ctx.GameData;
    const int c = m.GetCard();
    if (c < 0 || c >= CardCount) {  // NoCard: none left even after a rebuild
        g.YamaEnd = 1;
        m.NextGamePlayer();
        return;
    }
    m.SetCardInfo(c);
    m.img_Yama.SetPicture(m.Pictures().card[t.CardImgNo]);
    g.CardOwner[c] = g.GamePlayer;
    t.HoldSu = t.HoldSu + 1;
    if (m.CheckLeave(c) == LeaveOk) {
        t.HoldClick = 1;
        t.LeaveClick = 1;
        m.cmd_Hold.SetVisible(true);
        m.cmd_Leave.SetVisible(true);
        t.YamaCard = c;
        return;
    }
    t.HoldClick = 0;
    t.LeaveClick = 0;
    m.cmd_Hold.SetVisible(false);
    m.cmd_Leave.SetVisible(false);
    m.NextGamePlayer();
}

// A wild card keeps the move open for the colour; anything else ends it.
void FinishPlay(frm_Main& m, int kind) {
    if (IsWild(kind)) {
        m.DisplayColor();
        m.Ctx().table.ColorClick = 1;
        return;
    }
    m.NextGamePlayer();
}
}  // namespace

void frm_Main::DisplayColor() {
    for (int i = 0; i < 4; ++i) lbl_Color(i).SetVisible(true);
}

void frm_Main::GetYamaCard() {
    ctx_.table.YamaClick = 0;
    DrawForPerson(*this);
}

void frm_Main::img_Card0_Click(int index) {
    TableState& t = ctx_.table;
    if (t.CardClick != 1) return;
    // A place that holds no card is never shown; ignore it all the same.
    if (index < 0 || index >= HandCells) return;
    const int c = t.HoldCard[index];
    if (c < 0 || c >= CardCount) return;
    if (CheckLeave(c) == LeaveNg) {
        DisplayMess(3, MessErr);
        return;
    }
    const int kind = t.CardNum;
    if (img_Card0.Has(index)) img_Card0(index).SetVisible(false);
    img_Leave.SetPicture(Pictures().card[t.CardImgNo]);
    t.YamaClick = 0;
    t.LeaveClick = 0;
    t.HoldClick = 0;
    t.CardClick = 0;
    t.ColorClick = 0;
    PutTableCard(*this, c, kind);
    FinishPlay(*this, kind);
}

void frm_Main::img_Yama_Click() {
    TableState& t = ctx_.table;
    if (t.YamaClick != 1) return;
    t.YamaClick = 0;
    t.CardClick = 0;
    GameRecord& g = ctx_.GameData;
    if (g.DrawRen != 0) {
        GetDrawCard(g.GamePlayer);
        NextGamePlayer();
        return;
    }
    DrawForPerson(*this);
}

void frm_Main::cmd_Leave_Click() {
    TableState& t = ctx_.table;
    if (t.LeaveClick != 1) return;
    t.HoldClick = 0;
    t.LeaveClick = 0;
    // The drawn card's decode is still the last one: nothing ran since the offer.
    const int kind = t.CardNum;
    img_Yama.SetPicture(Pictures().card[BackPicture]);
    img_Leave.SetPicture(Pictures().card[t.CardImgNo]);
    cmd_Hold.SetVisible(false);
    cmd_Leave.SetVisible(false);
    PutTableCard(*this, t.YamaCard, kind);
    FinishPlay(*this, kind);
}

void frm_Main::cmd_Hold_Click() {
    TableState& t = ctx_.table;
    if (t.HoldClick != 1) return;
    t.HoldClick = 0;
    t.LeaveClick = 0;
    img_Yama.SetPicture(Pictures().card[BackPicture]);
    forms::Image& place = img_Card0(HeldCardPlace);
    place.SetPicture(Pictures().card[t.CardImgNo]);
    place.SetVisible(true);
    cmd_Hold.SetVisible(false);
    cmd_Leave.SetVisible(false);
    NextGamePlayer();
}

void frm_Main::lbl_Color_Click(int index) {
    TableState& t = ctx_.table;
    if (t.ColorClick != 1) return;
    if (index < 0 || index > 3) return;
    t.ColorClick = 0;
    for (int i = 0; i < 4; ++i)
        if (i != index) lbl_Color(i).SetVisible(false);
    GameRecord& g = ctx_.GameData;
    g.LeaveCol = index;
    // The card just played is still the last one decoded.
    if (t.CardNum == KindColorDraw) {
        const int stack = g.DrawRen;
        img_Leave.SetPicture(Pictures().card[PictureColorDraw]);
        DealColorDrawPenalty(*this, 1, stack);
    }
    NextGamePlayer();
}

}  // namespace vek

#include "game/Scoring.h"

#include <string>

#include "core/Helpers.h"
#include "platform/NumberText.h"
#include "game/frm_Main.h"
#include "platform/Cp932.h"
#include "platform/Utf8.h"
#include "settings/frm_Draw.h"

namespace vek {

namespace {

constexpr int StartCell = 20;      // Deck cell of the start card
constexpr int LastStartCell = 35;  // a non-wild card always turns up by here
constexpr int CardsPerHand = 5;

}  // namespace

void frm_Main::mnu_Start_Click() {
    // The enabled menu entry is the guard here; both routes close both.
    mnu_Start.SetEnabled(false);
    ctx_.table.StartOk = 0;
    GameStartOn();
}

void frm_Main::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode != forms::keys::F2 || ctx_.table.StartOk != 1) return;
    mnu_Start.SetEnabled(false);
    ctx_.table.StartOk = 0;
    GameStartOn();
}

void frm_Main::GameStartOn() {
    GameRecord& g = ctx_.GameData;
    mnu_Player.SetEnabled(true);
    g.Name2 = FixText(ctx_.ConfData.CompName1.Text(), NameLength);
    g.Name3 = FixText(ctx_.ConfData.CompName2.Text(), NameLength);
    g.Name4 = FixText(ctx_.ConfData.CompName3.Text(), NameLength);
    g.Phase = PhaseDrawSet;
    lbl_Mess.SetCaption(u"Draw枚数を設定して下さい。");
    {
        frm_Draw dialog(ctx_, *this);
        dialog.ShowModal();
    }
    // No chosen cell leaves the setting as it was.
    for (int i = 0; i < 4; ++i) {
        if (ctx_.ConfData.OptDraw[i] == -1) {
            g.DrawSet = i;
            break;
        }
    }
    for (int p = 1; p <= 4; ++p) g.Win(p) = 0;
    const int r = GetRandom(ctx_.random, 4);
    g.Win(r + 1) = 1;
    SetDisplay();
    DisplayWinner();
    DisplayDrawSu();
    g.GameNo = 1;
    for (int p = 1; p <= 4; ++p) g.Point(p).fill(0);
    DisplayPlayerName();
    GameStart();
}

void frm_Main::GameStart() {
    GameRecord& g = ctx_.GameData;
    TableState& t = ctx_.table;
    SetCaption(ctx_.app.title + u" (" + Decimal(g.GameNo) + u"回戦)");
    lbl_Mess.SetCaption(u"親がカードを配っています.....");
    t.CardClick = t.YamaClick = t.ColorClick = t.HoldClick = t.LeaveClick = 0;
    t.WinOn = 0;

    ShuffleCard();
    for (int i = 0; i < CardCount; ++i) {
        g.CardOwner[i] = OwnerNone;
        g.Yama[i] = t.Deck[i];
    }
    for (int p = 1; p <= 4; ++p)
        for (int j = 0; j < CardsPerHand; ++j) g.CardOwner[t.Deck[(p - 1) * CardsPerHand + j]] = p;
    for (int i = 0; i <= StartCell; ++i) g.Yama[i] = NoCard;

    // A wild start card changes places with the first plain card behind it,
    // taking that card's place in the pile.
    SetCardInfo(t.Deck[StartCell]);
    if (t.CardCol == WildColour) {
        for (int i = StartCell + 1; i <= LastStartCell; ++i) {
            SetCardInfo(t.Deck[i]);
            if (t.CardCol == WildColour) continue;
            std::swap(t.Deck[StartCell], t.Deck[i]);
            g.Yama[i] = t.Deck[i];
            break;
        }
    }
    const int startKind = t.CardNum;
    g.CardOwner[t.Deck[StartCell]] = OwnerLeave;

    g.DrawRen = startKind == KindDraw ? 1 : 0;
    g.Direction = startKind == KindReverse ? DirRight : DirLeft;
    for (int p = 1; p <= 4; ++p)
        if (g.Win(p) == 1) g.GamePlayer = p;
    // The start card counts as the dealer's play.
    g.LeaveOn = 1;
    g.LeavePlayer = g.GamePlayer;
    if (startKind == KindSkip) SkipPlayer();
    SkipPlayer();
    g.YamaEnd = 0;
    g.Phase = PhaseDeal;
    g.Phase = PhasePlay;
    tim_Game.SetInterval(200);
}

}  // namespace vek

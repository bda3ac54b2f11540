#include "core/Helpers.h"
#include "game/frm_Main.h"

namespace vek {

namespace {
constexpr int LastIdlePhase = 50;  // below PhasePlay: no round is being played
constexpr float RoundEndPause = 0.3f;
constexpr float ThinkSlow = 0.9f;
constexpr float ThinkNormal = 0.5f;
}  // namespace

void frm_Main::tim_Game_Timer() {
    GameRecord& g = ctx_.GameData;
    TableState& t = ctx_.table;
    // Each call of the tick is one statement under the retry rule: a call
    // that fails with a file error runs again from its start.
    auto step = [this](auto&& statement) { FileRetry(ctx_, u"Game", statement); };

    ctx_.RetrySu = 0;
    // No click of the person may act while a tick runs.
    t.CardClick = t.YamaClick = t.ColorClick = t.HoldClick = t.LeaveClick = 0;
    if (g.Phase <= LastIdlePhase) return;
    // A computer's turn that the table already shows is under way.
    if (g.GamePlayer == t.DispPlayer && g.GamePlayer != 1) return;

    step([&] { DisplayTable(); });

    if (t.WinOn == 1 || g.YamaEnd == 1) {
        tim_Game.SetInterval(0);
        step([&] { WaitTime(Env().Pump(), RoundEndPause); });
        // A Draw that went out is still paid by the next player before scoring.
        SetCardInfo(t.LeaveCard);
        if (t.CardNum == KindDraw) {
            step([&] { GetDrawCard(g.GamePlayer); });
            // GetCard has cleared it already: a Draw on the table at a round's
            // end always leaves a stack to pay. Kept so the redraw never sees
            // the Draw live, whatever the stack drew.
            g.LeaveOn = 0;
            step([&] { DisplayTable(); });
        }
        step([&] { SetScore(); });
        return;
    }

    if (g.GamePlayer == 1) {
        tim_Game.SetInterval(0);
        bool offer = ctx_.ConfData.Manual == -1;
        if (!offer) step([&] { offer = CheckHoldCard() != HoldNone; });
        if (offer) {
            t.CardClick = 1;
            t.YamaClick = 1;
            return;
        }
        if (g.DrawRen != 0) {
            step([&] { GetDrawCard(1); });
            step([&] { NextGamePlayer(); });
            return;
        }
        if (!img_Yama.Visible()) {
            // Nothing left to draw: the next tick ends the round without points.
            g.YamaEnd = 1;
            step([&] { NextGamePlayer(); });
            return;
        }
        step([&] { GetYamaCard(); });
        return;
    }

    tim_Game.SetInterval(0);
    const auto& think = ctx_.ConfData.OptComp;
    if (think[0] == -1) {
        step([&] { WaitTime(Env().Pump(), ThinkSlow); });
    } else if (think[1] == -1) {
        step([&] { WaitTime(Env().Pump(), ThinkNormal); });
    }
    step([&] { CompThink(); });
}

}  // namespace vek

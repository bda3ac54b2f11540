/*
 * Settles a finished round and prepares the next. SetScore values the cards still held, stores the
 * resulting points under the round number and passes on to NewGame, which shows them, picks the
 * dealer, resets the round's state and calls GameStart.
 */
#include "game/Scoring.h"
#include "game/frm_Main.h"

namespace vek {

namespace {
constexpr int LastRound = 5;
}

int CardPoints(int cardNum) {
    if (cardNum >= 0 && cardNum <= 9) return cardNum;
    if (cardNum >= KindDraw && cardNum <= KindSkip) return 10;
    return 30;  // Color and ColorDraw
}

// With winPlayer in 1..4 the points add up to zero: hands worth 0, 12, 30 and 5 with player 1
// winning give 47, -12, -30 and -5.
std::array<int, 4> RoundPoints(const std::array<int, 4>& handValues, int winPlayer) {
    int all = 0;
    for (int v : handValues) all += v;
    std::array<int, 4> points{};
    for (int p = 1; p <= 4; ++p) {
        const int own = handValues[p - 1];
        points[p - 1] = p == winPlayer ? all - own : -own;
    }
    return points;
}

void frm_Main::SetScore() {
    GameRecord& g = ctx_.GameData;
    TableState& t = ctx_.table;
    // These stay zero when YamaEnd is 1, so such a round scores nothing for anybody.
    std::array<int, 4> points{};
    if (g.YamaEnd != 1) {
        std::array<int, 4> handValues{};
        for (int c = 0; c < CardCount; ++c) {
            const int owner = g.CardOwner[c];
            if (owner < 1 || owner > 4) continue;
            SetCardInfo(c);
            handValues[owner - 1] += CardPoints(t.CardNum);
        }
        points = RoundPoints(handValues, t.WinPlayer);
    }
    // GameNo runs 1..5; a cell outside the table is never written.
    if (g.GameNo >= 1 && g.GameNo <= LastRound)
        for (int p = 1; p <= 4; ++p) g.Point(p)[g.GameNo - 1] = points[p - 1];
    // This has to precede NewGame, which zeroes all points after the last round.
    if (g.GameNo == LastRound) SetHiScore();
    g.Phase = PhaseScore;
    NewGame();
}

void frm_Main::NewGame() {
    GameRecord& g = ctx_.GameData;
    TableState& t = ctx_.table;
    if (t.DialogOn == 0) DisplayScore();
    if (g.GameNo == LastRound && t.DialogOn == 0) DisplayHiScore();
    // After a round whose cards ran out the same dealer deals again.
    if (g.YamaEnd != 1 && t.WinPlayer >= 1 && t.WinPlayer <= 4) {
        for (int p = 1; p <= 4; ++p) g.Win(p) = 0;
        g.Win(t.WinPlayer) = 1;
    }
    if (g.GameNo == LastRound)
        for (int p = 1; p <= 4; ++p) g.Point(p).fill(0);
    // The checks above need the finished round's number, so it moves on only here.
    g.GameNo = g.GameNo == LastRound ? 1 : g.GameNo + 1;
    g.YamaEnd = 0;
    g.DrawRen = 0;
    g.Direction = DirLeft;
    ClearTable();
    t.CardClick = t.YamaClick = t.ColorClick = t.HoldClick = t.LeaveClick = 0;
    t.WinOn = 0;
    SetDisplay();
    DisplayPlayerName();
    DisplayWinner();
    DisplayDrawSu();
    GameStart();
}

}  // namespace vek

// One tick of the turn timer at a time, on tables laid out by hand.
#include <gtest/gtest.h>

#include "tests/support/GameScript.h"

namespace vek {
namespace {

using testing::HandSize;
using testing::Harness;
using testing::LayTable;
using testing::QuietTable;
using testing::Seat;

// A dealt round with a quiet table (no balloons, no pile movement) and a
// menu dialog counted as open, so that a round's end opens no score window.
struct Table {
    explicit Table(int dealer = 1) {
        Seat(h);
        QuietTable(h.ctx);
        GameRecord& game = g();
        game.DrawSet = 0;
        game.GameNo = 2;
        game.Win1 = dealer == 1;
        game.Win2 = dealer == 2;
        game.Win3 = dealer == 3;
        game.Win4 = dealer == 4;
        h.main->GameStart();
        t().DialogOn = 1;
        t().DispPlayer = -1;
    }

    frm_Main& m() { return *h.main; }
    GameRecord& g() { return h.ctx.GameData; }
    TableState& t() { return h.ctx.table; }

    // Lays the hands and the table card; `player` is to play.
    void Lay(const std::array<std::vector<int>, 4>& hands, int tableCard, int player, int leaveOn = 0,
             int drawRen = 0, int leavePlayer = 0) {
        LayTable(g(), hands, tableCard);
        g().GamePlayer = player;
        g().LeaveOn = leaveOn;
        g().DrawRen = drawRen;
        g().LeavePlayer = leavePlayer == 0 ? player : leavePlayer;
        g().LeaveCol = testing::ColourOf(tableCard) % 4;
        g().Direction = DirLeft;
        g().YamaEnd = 0;
    }
    void Pile(const std::vector<int>& cards) {
        for (std::size_t i = 0; i < cards.size(); ++i) g().Yama[i] = cards[i];
    }
    void OpenAllClicks() {
        TableState& s = t();
        s.CardClick = s.YamaClick = s.ColorClick = s.HoldClick = s.LeaveClick = 1;
    }
    int OpenClicks() {
        TableState& s = t();
        return s.CardClick + s.YamaClick + s.ColorClick + s.HoldClick + s.LeaveClick;
    }
    // One tick; returns the virtual seconds it took.
    double Tick() {
        const double start = h.pump.Monotonic();
        m().tim_Game_Timer();
        return h.pump.Monotonic() - start;
    }

    Harness h;
};

// Cards by name: card numbers as the deck numbers them.
constexpr int Blue1 = 1, Blue3 = 5, Blue4 = 7, Blue4b = 8, BlueDraw = 19;
constexpr int Green1 = 27, Green2 = 28, Green2b = 29, Green3 = 30, Green3b = 31, Green4 = 33;
constexpr int Color1 = 100, ColorDraw1 = 104;

TEST(TurnEngine, WithNoRoundInPlayATickOnlyClosesTheClicks) {
    for (int phase : {PhaseOpen, PhaseDrawSet, PhaseDeal, 50}) {
        Harness h;
        Seat(h);
        h.ctx.GameData.Phase = phase;
        h.ctx.GameData.GamePlayer = 2;
        TableState& t = h.ctx.table;
        t.CardClick = t.YamaClick = t.ColorClick = t.HoldClick = t.LeaveClick = 1;
        h.main->tim_Game.SetInterval(200);
        const GameRecord before = h.ctx.GameData;

        h.main->tim_Game_Timer();

        EXPECT_EQ(t.CardClick + t.YamaClick + t.ColorClick + t.HoldClick + t.LeaveClick, 0) << phase;
        EXPECT_EQ(t.DispPlayer, -1) << phase;  // no redraw
        EXPECT_TRUE(h.main->tim_Game.Running()) << phase;
        EXPECT_TRUE(h.ctx.GameData == before) << phase;
    }
}

TEST(TurnEngine, AComputerTurnAlreadyShownIsLeftAlone) {
    Table table;
    table.Lay({{{Blue3}, {Blue4}, {Green3}, {Green4}}}, Green1, 3);
    table.t().DispPlayer = 3;
    table.OpenAllClicks();
    const GameRecord before = table.g();

    EXPECT_EQ(table.Tick(), 0.0);

    EXPECT_EQ(table.OpenClicks(), 0);
    EXPECT_TRUE(table.g() == before);
    EXPECT_TRUE(table.m().tim_Game.Running());
}

TEST(TurnEngine, ThePersonsTurnOpensTheHandAndThePile) {
    const struct {
        int manual;
        std::vector<int> hand;
    } cases[] = {
        {-1, {Blue3, Blue4}},  // manual play: even with nothing playable the person clicks
        {-1, {Blue3, Green3}},
        {0, {Blue3, Green3}},  // automatic drawing, but a card may be played
    };
    for (const auto& c : cases) {
        for (int shown : {-1, 1}) {  // the turn not yet shown, or shown already: both redraw
            Table table;
            table.h.ctx.ConfData.Manual = c.manual;
            table.Lay({{c.hand, {60}, {61}, {62}}}, Green1, 1);
            table.Pile({70, 71});
            table.t().DispPlayer = shown;
            table.OpenAllClicks();
            for (int k = 0; k < table.m().img_Card0.Count(); ++k) table.m().img_Card0(k).SetVisible(false);

            table.Tick();

            // The redraw showed the hand.
            EXPECT_TRUE(table.m().img_Card0(0).Visible()) << c.manual << ' ' << shown;
            EXPECT_EQ(table.t().DispPlayer, 1);

            const TableState& t = table.t();
            EXPECT_EQ(t.CardClick, 1) << c.manual;
            EXPECT_EQ(t.YamaClick, 1) << c.manual;
            EXPECT_EQ(t.ColorClick + t.HoldClick + t.LeaveClick, 0) << c.manual;
            EXPECT_FALSE(table.m().tim_Game.Running()) << c.manual;
            EXPECT_EQ(HandSize(table.g(), 1), 2) << c.manual;
            EXPECT_EQ(table.g().GamePlayer, 1) << c.manual;
            EXPECT_EQ(table.g().Yama[0], 70) << c.manual;
        }
    }
}

TEST(TurnEngine, WithoutManualPlayALiveStackIsTakenAtOnce) {
    Table table;
    table.h.ctx.ConfData.Manual = 0;
    table.g().DrawSet = 1;
    table.Lay({{{Blue3, Blue4}, {60}, {61}, {62}}}, BlueDraw, 1, 1, 2, 4);
    table.Pile({40, 41, 42, 43, 44, 45});

    table.Tick();

    const GameRecord& g = table.g();
    EXPECT_EQ(HandSize(g, 1), 6);  // two Draw cards of two cards each
    for (int c : {40, 41, 42, 43}) EXPECT_EQ(g.CardOwner[c], 1) << c;
    EXPECT_EQ(g.Yama[4], 44);
    EXPECT_EQ(g.DrawRen, 0);
    EXPECT_EQ(g.GamePlayer, 2);
    EXPECT_EQ(table.OpenClicks(), 0);
    EXPECT_TRUE(table.m().tim_Game.Running());
}

TEST(TurnEngine, WithoutManualPlayTheTableDrawsForThePerson) {
    const struct {
        int drawn;
        bool offered;
    } cases[] = {{Blue4b, false}, {Green4, true}};
    for (const auto& c : cases) {
        Table table;
        table.h.ctx.ConfData.Manual = 0;
        table.Lay({{{Blue3, Blue4}, {60}, {61}, {62}}}, Green1, 1);
        table.Pile({c.drawn, 70});

        table.Tick();

        const GameRecord& g = table.g();
        const TableState& t = table.t();
        EXPECT_EQ(g.CardOwner[c.drawn], 1) << c.drawn;
        EXPECT_EQ(g.Yama[0], NoCard) << c.drawn;
        EXPECT_EQ(g.Yama[1], 70) << c.drawn;
        EXPECT_EQ(t.CardClick + t.YamaClick + t.ColorClick, 0) << c.drawn;
        EXPECT_EQ(t.HoldClick, c.offered ? 1 : 0) << c.drawn;
        EXPECT_EQ(t.LeaveClick, c.offered ? 1 : 0) << c.drawn;
        EXPECT_EQ(g.GamePlayer, c.offered ? 1 : 2) << c.drawn;
        EXPECT_EQ(table.m().tim_Game.Running(), !c.offered) << c.drawn;
    }
}

TEST(TurnEngine, WithNoCardLeftToDrawTheTurnPassesAndTheNextTickEndsTheRound) {
    Table table(2);
    table.h.ctx.ConfData.Manual = 0;
    // Every card is in a hand or on the table, so the pile is hidden.
    std::array<std::vector<int>, 4> hands{{{Green2, Green2b, Green3, Green3b}, {}, {}, {}}};
    int next = 0;
    for (int c = 0; c < CardCount; ++c) {
        if (c == Blue1 || (c >= Green2 && c <= Green3b)) continue;
        hands[1 + next / 35].push_back(c);
        ++next;
    }
    table.Lay(hands, Blue1, 1);

    table.Tick();

    GameRecord& g = table.g();
    EXPECT_EQ(g.YamaEnd, 1);
    EXPECT_EQ(g.GamePlayer, 2);
    EXPECT_EQ(HandSize(g, 1), 4);
    EXPECT_TRUE(table.m().tim_Game.Running());

    table.Tick();

    for (int p = 1; p <= 4; ++p) EXPECT_EQ(g.Point(p)[1], 0) << p;
    EXPECT_EQ(g.Win2, 1);  // the same dealer deals again
    EXPECT_EQ(g.Win1 + g.Win3 + g.Win4, 0);
    EXPECT_EQ(g.GameNo, 3);
    EXPECT_EQ(g.YamaEnd, 0);
    EXPECT_TRUE(table.m().tim_Game.Running());  // the next round is dealt
}

TEST(TurnEngine, TheComputerThinksAsLongAsTheSettingsSay) {
    const struct {
        std::array<int, 3> optComp;
        double seconds;
    } cases[] = {
        {{-1, 0, 0}, 0.9}, {{0, -1, 0}, 0.5}, {{0, 0, -1}, 0.0}, {{-1, -1, 0}, 0.9}, {{0, 0, 0}, 0.0},
    };
    for (const auto& c : cases) {
        Table table;
        table.h.ctx.ConfData.OptComp = c.optComp;
        table.Lay({{{Blue4, Blue4b}, {Blue3, Green3}, {60, 61}, {62, 63}}}, Green1, 2);
        table.Pile({70, 71});
        bool runningWhileThinking = true;
        table.h.pump.PostAt(0.01, [&] { runningWhileThinking = table.m().tim_Game.Running(); });

        const double took = table.Tick();

        EXPECT_NEAR(took, c.seconds, 0.02) << c.optComp[0] << c.optComp[1] << c.optComp[2];
        if (c.seconds > 0) {
            EXPECT_FALSE(runningWhileThinking);
        }
        // The computer played its green card and handed the turn on.
        EXPECT_EQ(table.g().CardOwner[Green3], OwnerLeave);
        EXPECT_EQ(table.g().GamePlayer, 3);
        EXPECT_TRUE(table.m().tim_Game.Running());
    }
}

TEST(TurnEngine, APlayerOutOnADrawLeavesTheStackToTheNextBeforeScoring) {
    Table table(1);
    table.g().DrawSet = 1;
    // Player 3 went out on a blue Draw; player 4 is next and takes two cards.
    table.Lay({{{3}, {Color1}, {}, {Green2}}}, BlueDraw, 4, 1, 1, 3);
    table.Pile({Blue3, ColorDraw1, 70});

    const double took = table.Tick();

    EXPECT_NEAR(took, 0.3, 0.02);
    const GameRecord& g = table.g();
    // Hands at scoring: 1 a 2 (2), 2 a Color (30), 4 a 2, a 3 and a ColorDraw (35).
    EXPECT_EQ(g.Point3[1], 67);
    EXPECT_EQ(g.Point1[1], -2);
    EXPECT_EQ(g.Point2[1], -30);
    EXPECT_EQ(g.Point4[1], -35);
    EXPECT_EQ(g.Win3, 1);
    EXPECT_EQ(g.Win1 + g.Win2 + g.Win4, 0);
    EXPECT_EQ(g.GameNo, 3);
    EXPECT_TRUE(table.m().tim_Game.Running());
}

TEST(TurnEngine, TheTableShowsTheStackPaidBeforeTheScoreSheetOpens) {
    Table table(1);
    table.g().DrawSet = 1;
    table.Lay({{{3}, {Color1}, {}, {Green2}}}, BlueDraw, 4, 1, 1, 3);
    table.Pile({Blue3, ColorDraw1, 70});
    table.t().DialogOn = 0;
    int shownAtScore = -1, leaveOnAtScore = -1, lastAtScore = -1;
    testing::AnswerScoreWindows(table.h, [&] {
        int shown = 0;
        for (int k = 0; k < table.m().img_Card3.Count(); ++k) shown += table.m().img_Card3(k).Visible();
        shownAtScore = shown;
        leaveOnAtScore = table.g().LeaveOn;
        lastAtScore = table.t().PlayerLast4;
    });

    table.Tick();

    EXPECT_EQ(table.h.ModalCount("frm_Score"), 1);
    // Player 4's place shows its card and the two it took for the stack.
    EXPECT_EQ(shownAtScore, 3);
    EXPECT_EQ(lastAtScore, 2);
    EXPECT_EQ(leaveOnAtScore, 0);
}

TEST(TurnEngine, OutOnADrawWhileNoCardIsLeftScoresNothing) {
    Table table(1);
    // Every card but the four ColorDraws lies in a hand or on the table; the
    // ColorDraws never come back into the pile, so the stack finds no card.
    std::array<std::vector<int>, 4> hands;
    for (int c = 0; c < 104; ++c) {
        if (c == BlueDraw) continue;
        hands[c < 19 ? 0 : c < 60 ? 1 : 3].push_back(c);
    }
    table.Lay(hands, BlueDraw, 4, 1, 1, 3);

    table.Tick();

    GameRecord& g = table.g();
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(g.Point(p)[1], 0) << p;
    EXPECT_EQ(g.Win1, 1);  // the dealer stays
    EXPECT_EQ(g.Win2 + g.Win3 + g.Win4, 0);
    EXPECT_EQ(g.GameNo, 3);
}

TEST(TurnEngine, ARoundWhoseCardsRanOutEndsAtTheNextTick) {
    Table table(4);
    table.Lay({{{Blue3}, {Blue4}, {Green3}, {Green4}}}, Green1, 3);
    table.g().YamaEnd = 1;

    const double took = table.Tick();

    EXPECT_NEAR(took, 0.3, 0.02);
    GameRecord& g = table.g();
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(g.Point(p)[1], 0) << p;
    EXPECT_EQ(g.Win4, 1);
    EXPECT_EQ(g.GameNo, 3);
    EXPECT_EQ(g.YamaEnd, 0);
}

TEST(TurnEngine, EachTickCountsFileFailuresFromZero) {
    Table table;
    table.g().Phase = PhaseOpen;
    table.h.ctx.RetrySu = 7;
    table.Tick();
    EXPECT_EQ(table.h.ctx.RetrySu, 0);
}

TEST(TurnEngine, TheRoundWaitsForThePersonsClick) {
    // The computers play up to the person's turn; then the timer stays off
    // until the person clicks.
    Table table;
    table.t().DialogOn = 1;
    table.h.pump.RunUntil([&] { return table.g().GamePlayer == 1 && table.t().CardClick == 1; });
    EXPECT_FALSE(table.m().tim_Game.Running());
    table.h.pump.Advance(30);
    EXPECT_EQ(table.g().GamePlayer, 1);
    EXPECT_EQ(table.t().CardClick, 1);
    EXPECT_EQ(table.t().YamaClick, 1);
}

}  // namespace
}  // namespace vek

// Whole games of fixed seeds compared move by move with a stored trace: who
// moved, what went on the table, the colour a wild card declared, the cards
// the mover took, and how many random numbers the move consumed. Any change
// of the computers' choices or of their use of the generator shows here,
// also one that stays within the rules.
//
// After a deliberate change of play, write the trace afresh with
//   VEK_WRITE_TRACE=tests/game/fixtures/game-trace.txt build/tests/game_tests --gtest_filter='GameTrace.*'
// and check its first moves again by hand as below.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "tests/support/GameScript.h"

namespace vek {
namespace {

using testing::AnswerDraw;
using testing::AnswerScoreWindows;
using testing::Harness;
using testing::HarnessOptions;
using testing::ScriptedPerson;

// Writes one line per change of the table seen around a tick of the turn timer.
class MoveTrace {
public:
    explicit MoveTrace(Harness& h) : h_(h) {
        auto engine = h_.main->tim_Game.OnTimer;
        h_.main->tim_Game.OnTimer = [this, engine] {
            Note();  // the person's move ends with this tick
            engine();
            Note();  // a computer's move, or the end of a round and the next deal
        };
        last_ = h_.ctx.GameData;
        taken_ = h_.random.Taken();
    }
    // Lines are "deal G dealer D start C first P rN" for a round dealt (and a
    // line with the four hands and the top of the pile), else
    // "P card|draw +K colour rN": mover, the card played ("draw" when the
    // table card stayed), cards the pile gave out in the move (to anyone, the
    // card played straight from it included), the declared colour after a
    // wild card ("-" otherwise), and the numbers taken.
    std::string text;

private:
    void Note() {
        const GameRecord& g = h_.ctx.GameData;
        // The redraw's own change of the colour in force is no move.
        if (g.CardOwner == last_.CardOwner && g.GamePlayer == last_.GamePlayer && g.GameNo == last_.GameNo &&
            g.YamaEnd == last_.YamaEnd) {
            last_.LeaveCol = g.LeaveCol;
            return;
        }
        const std::uint64_t taken = h_.random.Taken() - taken_;
        std::ostringstream line;
        const int table = testing::TableCard(g);
        if (g.GameNo != last_.GameNo) {  // every deal moves the round number on
            int dealer = 0;
            const int flags[4] = {g.Win1, g.Win2, g.Win3, g.Win4};
            for (int p = 1; p <= 4; ++p)
                if (flags[p - 1] == 1) dealer = p;
            line << "deal " << g.GameNo << " dealer " << dealer << " start " << table << " first "
                 << g.GamePlayer << " r" << taken << '\n';
            // What the deal gave, so that the first moves can be followed by hand.
            for (int p = 1; p <= 4; ++p) {
                line << p << ':';
                for (int c : testing::Hand(g, p)) line << ' ' << c;
                line << " | ";
            }
            line << "pile:";
            for (int i = 0, shown = 0; i < CardCount && shown < 8; ++i)
                if (g.Yama[i] != NoCard) {
                    line << ' ' << g.Yama[i];
                    ++shown;
                }
            text += line.str() + '\n';
            last_ = g;
            taken_ = h_.random.Taken();
            return;
        } else {
            const int mover = last_.GamePlayer;
            int fromPile = 0;
            for (int c = 0; c < CardCount; ++c)
                if (last_.CardOwner[c] == OwnerNone && g.CardOwner[c] != OwnerNone) ++fromPile;
            line << mover << ' ';
            if (table != testing::TableCard(last_))
                line << table;
            else
                line << "draw";
            line << " +" << fromPile << ' ';
            if (testing::ColourOf(table) == 4 && table != testing::TableCard(last_))
                line << g.LeaveCol;
            else
                line << '-';
            if (g.YamaEnd == 1 && last_.YamaEnd != 1) line << " end";
        }
        line << " r" << taken;
        text += line.str() + '\n';
        last_ = g;
        taken_ = h_.random.Taken();
    }

    Harness& h_;
    GameRecord last_;
    std::uint64_t taken_ = 0;
};

// One whole game of five rounds from F2 to the deal of the next game.
std::string PlayedTrace(std::uint32_t seed, int drawOption, int manual) {
    HarnessOptions options;
    options.seed = seed;
    Harness h(options);
    h.AnswerName(u"alice");
    AnswerDraw(h, drawOption);
    if (h.Start() != std::nullopt) return "the program ended while starting";
    if ((h.ctx.ConfData.Manual == -1) != (manual == -1)) h.main->mnu_Auto.RaiseClick();
    int scored = 0;
    AnswerScoreWindows(h, [&] { ++scored; });
    MoveTrace trace(h);
    ScriptedPerson person(h);
    person.Start();
    testing::PressF2(h);
    h.pump.RunUntil([&] { return scored >= 5 && h.ctx.GameData.Phase == PhasePlay; });
    person.Stop();
    std::ostringstream head;
    head << "game seed " << seed << " draw " << drawOption << " manual " << manual << '\n';
    return head.str() + trace.text;
}

// The stored trace, followed by hand from the deals it shows (card c: colour
// c div 25, position p = c mod 25 gives 0, k for 2k-1 and 2k, Draw 19-20,
// Reverse 21-22, Skip 23-24; 100.. Color, 104.. ColorDraw).
//
// Seed 12345, one card per Draw. The first number picks the dealer
// (0.9296 x 4 gives 3: player 4), the next 108 shuffle: "r109". Start card 3
// (blue 2), player 1 first.
//  1. Player 1 plays its first playable card, 4 (blue 2).
//  2. Player 2 (green 7, red 8, red Skip, yellow 5, yellow Reverse) has nothing
//     blue and no 2: it draws 89 (yellow 7), which does not fit: no number.
//  3. Player 3 holds ColorDraw 106; player 1's four cards are within its
//     ThinkNear of 3, so it plays it, after drawing the ColorDraw test's
//     number all the same ("r1"). Green is its most frequent colour (25, 48
//     against one blue and one yellow): colour 1, no number for it. Players 1,
//     2, 4 take 104, 99 and 5 from the pile: "+3".
//  4. Player 4 has no ColorDraw (no number) and Color 101: one number for the
//     Color test, near (player 1 holds five): it plays 101 and declares blue,
//     the lowest of the tied blue 2 and yellow 2.
//  5. Player 1 plays 22 (blue Reverse): play turns to player 4.
//  6. Player 4 takes the first blue card (SelectFirst), 5; no wild card left,
//     so no number.
//  7. Player 3: one blue candidate, 2, picked at random among one: one number.
//  8. Player 2 again has nothing blue and no 1; it draws 82 (yellow 4): no number.
// Seed 2, two cards per Draw, manual off. Dealer 2, start 58 (red 4), player 3 first.
//  1. Player 3 has nothing red and no 4 and draws 106: a playable drawn card
//     takes the ThinkYama number (always 0 for n = 1) and is played; blue
//     declared (blue 2 and green 2 tie: the lower). Players 1, 2, 4 take two
//     each: seven cards left the pile in the move.
//  2. Player 4 plays its first blue card, 0, with no number.
//  3. Player 1 plays 1 (blue 1).
//  4. Player 2 draws 52 (red 1): it matches the kind, so one number, and it is played.
struct TraceCase {
    std::uint32_t seed;
    int drawOption;
    int manual;
};
// Every Draw setting once, manual play on and off.
const TraceCase Games[] = {{12345, 0, -1}, {2, 1, 0}, {3, 2, -1}, {4, 3, 0}};

std::string StoredTrace() {
    std::ifstream in(VEK_TEST_FIXTURES "/game-trace.txt", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string AllGames() {
    std::string all;
    for (const TraceCase& c : Games) all += PlayedTrace(c.seed, c.drawOption, c.manual);
    return all;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(GameTrace, FourWholeGamesPlayAsStored) {
    const std::string played = AllGames();
    if (const char* path = std::getenv("VEK_WRITE_TRACE")) {
        std::ofstream(path, std::ios::binary) << played;
        GTEST_SKIP() << "trace written to " << path;
    }
    const std::vector<std::string> want = Lines(StoredTrace());
    const std::vector<std::string> got = Lines(played);
    ASSERT_GT(want.size(), 100u) << "no stored trace";
    for (std::size_t i = 0; i < want.size() && i < got.size(); ++i)
        ASSERT_EQ(got[i], want[i]) << "first difference at line " << i + 1;
    EXPECT_EQ(got.size(), want.size());
}

}  // namespace
}  // namespace vek

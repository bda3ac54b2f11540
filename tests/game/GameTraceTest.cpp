// Whole games of fixed seeds compared move by move with a stored trace: who
// moved, what went on the table, the colour a wild card declared, the cards
// the mover took, and how many random numbers the move consumed. Any change
// of the computers' choices or of their use of the generator shows here,
// also one that stays within the rules.
//
// After a deliberate change of play, write the traces afresh with
//   VEK_WRITE_TRACE=tests/game/fixtures build/tests/game_tests --gtest_filter='GameTrace.*'
// and check their moves again by hand as below.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/GameScript.h"

namespace vek {
namespace {

using testing::AnswerDraw;
using testing::AnswerScoreWindows;
using testing::Harness;
using testing::HarnessOptions;
using testing::ScriptedPerson;

// One move as the trace saw it: the record before and after, and the numbers taken.
struct TracedMove {
    GameRecord before;
    GameRecord after;
    std::uint64_t numbers = 0;
    std::size_t line = 0;  // of the move's line in the game's trace, from 1
    std::array<int, CardCount + 1> deckAfter{};
};

// A round as the score sheet showed it.
struct BookedRound {
    int gameNo = 0;
    int yamaEnd = 0;
    std::array<int, 4> points{};
};

// Cards in the pile in drawing order.
std::vector<int> Pile(const GameRecord& g) {
    std::vector<int> pile;
    for (int c : g.Yama)
        if (c != NoCard) pile.push_back(c);
    return pile;
}

// The pile holds a card after that it did not hold before: it ran dry and
// was laid again from the discards.
bool PileRebuilt(const GameRecord& before, const GameRecord& after) {
    const std::vector<int> was = Pile(before);
    for (int c : Pile(after))
        if (std::find(was.begin(), was.end(), c) == was.end()) return true;
    return false;
}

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
    // wild card ("-" otherwise), "rebuilt" when the pile was laid again from
    // the discards, and the numbers taken.
    std::string text;
    std::vector<TracedMove> moves;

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
            lines_ += 2;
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
            if (PileRebuilt(last_, g)) line << " rebuilt";
        }
        line << " r" << taken;
        text += line.str() + '\n';
        lines_ += 1;
        moves.push_back({last_, g, taken, lines_ + 1, h_.ctx.table.Deck});
        last_ = g;
        taken_ = h_.random.Taken();
    }

    Harness& h_;
    GameRecord last_;
    std::uint64_t taken_ = 0;
    std::size_t lines_ = 0;  // in `text`; the game's trace has its head line before them
};

struct PlayedGame {
    std::string trace;
    std::vector<TracedMove> moves;
    std::vector<BookedRound> rounds;
};

// One whole game of five rounds from F2 to the deal of the next game.
PlayedGame PlayGame(std::uint32_t seed, int drawOption, int manual) {
    PlayedGame played;
    HarnessOptions options;
    options.seed = seed;
    Harness h(options);
    h.AnswerName(u"alice");
    AnswerDraw(h, drawOption);
    if (h.Start() != std::nullopt) {
        played.trace = "the program ended while starting";
        return played;
    }
    if ((h.ctx.ConfData.Manual == -1) != (manual == -1)) h.main->mnu_Auto.RaiseClick();
    AnswerScoreWindows(h, [&] {
        const GameRecord& g = h.ctx.GameData;
        const int cell = g.GameNo - 1;
        played.rounds.push_back({g.GameNo, g.YamaEnd, {g.Point1[cell], g.Point2[cell], g.Point3[cell], g.Point4[cell]}});
    });
    MoveTrace trace(h);
    ScriptedPerson person(h);
    person.Start();
    testing::PressF2(h);
    h.pump.RunUntil([&] { return played.rounds.size() >= 5 && h.ctx.GameData.Phase == PhasePlay; });
    person.Stop();
    std::ostringstream head;
    head << "game seed " << seed << " draw " << drawOption << " manual " << manual << '\n';
    played.trace = head.str() + trace.text;
    played.moves = std::move(trace.moves);
    return played;
}

std::string PlayedTrace(std::uint32_t seed, int drawOption, int manual) {
    return PlayGame(seed, drawOption, manual).trace;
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

std::string StoredTrace(const std::string& file) {
    std::ifstream in(std::string(VEK_TEST_FIXTURES "/") + file, std::ios::binary);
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

// Compares `played` line by line with the fixture `file`, or writes it there
// when VEK_WRITE_TRACE names the fixtures folder. False when written.
bool PlaysAsStored(const std::string& played, const std::string& file) {
    if (const char* folder = std::getenv("VEK_WRITE_TRACE")) {
        std::ofstream(std::string(folder) + "/" + file, std::ios::binary) << played;
        return false;
    }
    const std::vector<std::string> want = Lines(StoredTrace(file));
    const std::vector<std::string> got = Lines(played);
    EXPECT_GT(want.size(), 100u) << "no stored trace in " << file;
    for (std::size_t i = 0; i < want.size() && i < got.size(); ++i)
        if (got[i] != want[i]) {
            ADD_FAILURE() << file << ": first difference at line " << i + 1 << "\n  played: " << got[i]
                          << "\n  stored: " << want[i];
            return true;
        }
    EXPECT_EQ(got.size(), want.size()) << file;
    return true;
}

TEST(GameTrace, FourWholeGamesPlayAsStored) {
    if (!PlaysAsStored(AllGames(), "game-trace.txt")) GTEST_SKIP() << "trace written";
}

// The first move that `test` picks, or none.
template <typename Test>
const TracedMove* FirstMove(const PlayedGame& game, Test test) {
    for (const TracedMove& m : game.moves)
        if (test(m)) return &m;
    return nullptr;
}

using Cards = std::vector<int>;

// Every card from 0 to 103 (no ColorDraw) that is not in `except`.
Cards AllPlainCardsBut(const Cards& except) {
    Cards cards;
    for (int c = 0; c < FirstColorDraw; ++c)
        if (std::find(except.begin(), except.end(), c) == except.end()) cards.push_back(c);
    return cards;
}

// Seed 4546, two cards per Draw, manual off. Round 1, trace line 147:
// player 2 has just played 69 (red Draw), so player 3 must answer a live
// stack of one. It holds only 15 (blue 8), no Draw and no ColorDraw, and pays
// 1 x 2 cards; no number for that. The pile holds one card, 30, in its last
// cell: the first card of the penalty is 30, the second finds the pile empty
// and lays it again. The shuffle takes its 108 numbers; back come all the
// discards but the ColorDraws, which are all four discarded: 108 less the
// eight cards in hands and on the table (83 91 | 34 | 15 30 | 25 77 | 69)
// less 104..107 gives 96. The first of them, 29, goes to player 3 at once,
// 95 stay. The table card 69 stays where it is, its stack paid.
TEST(GameTrace, PileRunsDryInTheMiddleOfAPenalty) {
    const PlayedGame game = PlayGame(4546, 1, 0);
    if (!PlaysAsStored(game.trace, "game-trace-pile-rebuilt.txt")) GTEST_SKIP() << "trace written";
    const TracedMove* move = FirstMove(game, [](const TracedMove& m) { return PileRebuilt(m.before, m.after); });
    ASSERT_NE(move, nullptr) << "the pile never ran dry";
    EXPECT_EQ(move->line, 147u);

    const GameRecord& before = move->before;
    EXPECT_EQ(before.GameNo, 1);
    EXPECT_EQ(before.GamePlayer, 3);
    EXPECT_EQ(testing::TableCard(before), 69);
    EXPECT_EQ(before.LeaveOn, 1);
    EXPECT_EQ(before.DrawRen, 1);
    EXPECT_EQ(before.DrawSet, 1);
    EXPECT_EQ(Pile(before), Cards{30});
    EXPECT_EQ(before.Yama[107], 30);
    EXPECT_EQ(testing::Hand(before, 1), (Cards{83, 91}));
    EXPECT_EQ(testing::Hand(before, 2), Cards{34});
    EXPECT_EQ(testing::Hand(before, 3), Cards{15});
    EXPECT_EQ(testing::Hand(before, 4), (Cards{25, 77}));

    const GameRecord& after = move->after;
    EXPECT_EQ(move->numbers, 108u) << "one shuffle and nothing else";
    EXPECT_EQ(testing::Hand(after, 1), (Cards{83, 91}));
    EXPECT_EQ(testing::Hand(after, 2), Cards{34});
    EXPECT_EQ(testing::Hand(after, 3), (Cards{15, 29, 30}));
    EXPECT_EQ(testing::Hand(after, 4), (Cards{25, 77}));
    EXPECT_EQ(after.CardOwner[69], OwnerLeave);
    EXPECT_EQ(after.DrawRen, 0);
    EXPECT_EQ(after.LeaveOn, 0);
    EXPECT_EQ(after.YamaEnd, 0);
    EXPECT_EQ(after.GamePlayer, 4);

    Cards pile = Pile(after);
    EXPECT_EQ(pile.size(), 95u);
    std::sort(pile.begin(), pile.end());
    EXPECT_EQ(pile, AllPlainCardsBut({15, 25, 29, 30, 34, 69, 77, 83, 91}));
    for (int c = FirstColorDraw; c < CardCount; ++c) EXPECT_EQ(after.CardOwner[c], OwnerNone) << c;

    // The pile was laid from a fresh order of the deck: the cards left out
    // leave gaps, and the card drawn came from the lowest cell.
    const auto& deck = move->deckAfter;
    int gaps = 0, drawnCell = -1, firstPileCell = -1;
    for (int j = 0; j < CardCount; ++j) {
        if (deck[j] == NoCard) ++gaps;
        if (deck[j] == 29) drawnCell = j;
        if (after.Yama[j] != NoCard && firstPileCell == -1) firstPileCell = j;
        if (deck[j] != 29) {
            EXPECT_EQ(after.Yama[j], deck[j]) << "cell " << j;
        }
    }
    EXPECT_EQ(gaps, 12);  // the eight cards in play and the four ColorDraws
    ASSERT_NE(drawnCell, -1) << "29 is not in the deck";
    EXPECT_LT(drawnCell, firstPileCell);
    EXPECT_EQ(after.Yama[drawnCell], NoCard);
}

// Seed 17350, two cards per Draw, manual off. Round 2 deals player 3 three
// ColorDraws (104 105 107); it plays 104 and later 105, so it holds 107 alone
// when player 1 plays 19 (blue Draw) and player 2 stacks 70 (red Draw):
// DrawRen 2, live. A last wild card may go on a live Draw, so at trace line
// 82 player 3 plays 107. The ThinkDraw test takes its number (0.3886:
// GetRandom(2) is 0, but one card is fewer than 3); with no coloured card
// left the colour is left to chance: the next number, 0.1404, gives
// GetRandom(4) = 0, blue. The stack is now 3, so players 1, 2 and 4, in this
// order, take 3 x 2 = 6 cards each from the top of the pile: 69 71 24 97 59
// 45, then 99 40 23 37 21 72, then 55 46 41 83 36 96. Nobody is passed over.
// Player 3 has gone out. The hands as scored:
//   1: 0 6 24 28 44 45 59 63 69 71 97  = 0+3+10+2+10+10+5+7+10+10+10 = 77
//   2: 5 12 15 20 21 23 37 40 47 72 99 = 3+6+8+10+10+10+6+8+10+10+10 = 91
//   4: 4 10 14 16 17 34 36 41 46 55 66 83 96 = 2+5+7+8+9+5+6+8+10+3+8+4+10 = 85
// so player 3 books 77 + 91 + 85 = 253, and deals round 3.
TEST(GameTrace, ComputerGoesOutOnAColorDraw) {
    const PlayedGame game = PlayGame(17350, 1, 0);
    if (!PlaysAsStored(game.trace, "game-trace-colordraw-out.txt")) GTEST_SKIP() << "trace written";
    const TracedMove* move = FirstMove(game, [](const TracedMove& m) {
        const int mover = m.before.GamePlayer;
        return mover != 1 && testing::TableCard(m.after) >= FirstColorDraw && testing::HandSize(m.after, mover) == 0;
    });
    ASSERT_NE(move, nullptr) << "no computer went out on a ColorDraw";
    EXPECT_EQ(move->line, 82u);

    const GameRecord& before = move->before;
    EXPECT_EQ(before.GameNo, 2);
    EXPECT_EQ(before.GamePlayer, 3);
    EXPECT_EQ(testing::Hand(before, 3), Cards{107});
    EXPECT_EQ(testing::TableCard(before), 70);
    EXPECT_EQ(before.LeaveOn, 1);
    EXPECT_EQ(before.DrawRen, 2);
    EXPECT_EQ(before.DrawSet, 1);
    EXPECT_EQ(testing::Hand(before, 1), (Cards{0, 6, 28, 44, 63}));
    EXPECT_EQ(testing::Hand(before, 2), (Cards{5, 12, 15, 20, 47}));
    EXPECT_EQ(testing::Hand(before, 4), (Cards{4, 10, 14, 16, 17, 34, 66}));
    const Cards pile = Pile(before);
    ASSERT_EQ(pile.size(), 74u);
    EXPECT_EQ(Cards(pile.begin(), pile.begin() + 18),
              (Cards{69, 71, 24, 97, 59, 45, 99, 40, 23, 37, 21, 72, 55, 46, 41, 83, 36, 96}));

    const GameRecord& after = move->after;
    EXPECT_EQ(move->numbers, 2u) << "the ThinkDraw test and the colour";
    EXPECT_TRUE(testing::Hand(after, 3).empty());
    EXPECT_EQ(after.CardOwner[107], OwnerLeave);
    EXPECT_EQ(after.CardOwner[70], OwnerNone);
    EXPECT_EQ(after.LeavePlayer, 3);
    EXPECT_EQ(after.LeaveCol, 0);
    EXPECT_EQ(after.DrawRen, 0);
    EXPECT_EQ(testing::Hand(after, 1), (Cards{0, 6, 24, 28, 44, 45, 59, 63, 69, 71, 97}));
    EXPECT_EQ(testing::Hand(after, 2), (Cards{5, 12, 15, 20, 21, 23, 37, 40, 47, 72, 99}));
    EXPECT_EQ(testing::Hand(after, 4), (Cards{4, 10, 14, 16, 17, 34, 36, 41, 46, 55, 66, 83, 96}));
    EXPECT_EQ(Pile(after).size(), 56u);
    EXPECT_EQ(after.GamePlayer, 4);

    ASSERT_GE(game.rounds.size(), 2u);
    EXPECT_EQ(game.rounds[1].gameNo, 2);
    EXPECT_EQ(game.rounds[1].yamaEnd, 0);
    EXPECT_EQ(game.rounds[1].points, (std::array<int, 4>{-77, -91, 253, -85}));
    const std::vector<std::string> lines = Lines(game.trace);
    ASSERT_GT(lines.size(), move->line);
    EXPECT_EQ(lines[move->line].rfind("deal 3 dealer 3 ", 0), 0u) << lines[move->line];
}

}  // namespace
}  // namespace vek

// Which random numbers a computer turn consumes, in which order, and what it
// then plays: the generator is replaced by a script of values, so each case
// states the numbers the turn gets and how many it must take.
//
// GetRandom(n) is the integer part of n x r. The values are chosen next to a
// boundary so that a bound n moved by one gives another number: for n = 3,
// r = 0.30 gives 0 and r = 0.34 gives 1 (n = 2 would give 0 for both, n = 4
// 1 for both); for n = 2, 0.49 gives 0 and 0.51 gives 1; for n = 1, 0.99
// gives 0 (n = 2 would give 1).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/GameScript.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerMovesTable.h"

namespace vek {
namespace {

using testing::HandOf;
using testing::Harness;
using testing::LaidTable;
using V = std::vector<int>;
using F = std::vector<float>;

constexpr int Blue1 = 1, Blue3 = 5, Blue5 = 9, Blue6 = 11, BlueDraw = 19, BlueDraw2 = 20;
constexpr int Green3 = 30, Green8 = 40, Red7 = 63, Red8 = 65, Yellow5 = 84, Yellow6 = 86;
constexpr int Color = 100, ColorDraw = 104;
constexpr int None = -1;

// A script of values for the generator; running past its end fails the test.
struct Script {
    explicit Script(Random& random, F values) : random_(random), values_(std::move(values)) {
        random_.SetSource([this] {
            if (next_ >= values_.size()) {
                ADD_FAILURE() << "the turn takes more than the " << values_.size() << " scripted values";
                return 0.0f;
            }
            return values_[next_++];
        });
    }
    ~Script() { random_.SetSource({}); }
    std::size_t Used() const { return next_; }

private:
    Random& random_;
    F values_;
    std::size_t next_ = 0;
};

struct TurnCase {
    const char* name;
    int player;
    V hand;
    int tableCard;
    int leaveCol;
    int drawRen;        // a live Draw stack of this size (the table card is then a live Draw)
    int watchedLast;    // PlayerLast of every other player: <= ThinkNear makes the turn hurry
    V pile;             // drawing order
    F values;           // what the generator gives, in order
    std::size_t taken;  // how many values the turn must take
    int played;         // the table card after the turn (None: the table card stays)
    int colour;         // LeaveCol after the turn
    int handAfter;      // cards the computer holds afterwards
};

class ComputerTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(ComputerTurn, TakesItsNumbersInOrderAndPlaysTheCardTheyGive) {
    const TurnCase& c = GetParam();
    Harness h;
    frm_Main& m = testing::LoadTable(h);
    LaidTable laid;
    laid.tableCard = c.tableCard;
    laid.leaveCol = c.leaveCol;
    laid.gamePlayer = c.player;
    laid.leaveOn = 1;
    laid.drawRen = c.drawRen;
    laid.hands = {V{Yellow5}, V{85}, V{87}, V{88}};
    laid.hands[c.player - 1] = c.hand;
    laid.pile = c.pile;
    testing::Lay(m, laid);
    for (int p = 1; p <= 4; ++p)
        if (p != c.player) h.ctx.table.PlayerLast(p) = c.watchedLast;
    const GameRecord& g = h.ctx.GameData;

    const std::uint64_t before = h.random.Taken();
    {
        Script script(h.random, c.values);
        m.CompThink();
        EXPECT_EQ(script.Used(), c.taken);
    }
    EXPECT_EQ(h.random.Taken() - before, c.taken);
    EXPECT_EQ(testing::TableCard(g), c.played == None ? c.tableCard : c.played);
    EXPECT_EQ(g.LeaveCol, c.colour);
    EXPECT_EQ(static_cast<int>(HandOf(h.ctx, c.player).size()), c.handAfter);
    EXPECT_EQ(g.GamePlayer, c.player == 4 ? 1 : c.player + 1);
}

const V Pile = {2, 3, 4, 6, 7, 8};
const V Five = {BlueDraw2, Red7, Red8, Green3, Green8};  // one Draw, no blue otherwise
constexpr int Far = 20;                                  // nobody near going out

// clang-format off: one case a line reads better than the formatter's columns
INSTANTIATE_TEST_SUITE_P(
    Cases, ComputerTurn,
    ::testing::Values(
        // --- a live Draw stack and a Draw in hand: one number, n = ThinkDraw - 1 ---
        TurnCase{"P2StackNumber0Pays", 2, Five, BlueDraw, 0, 1, Far, Pile, {0.30f}, 1, None, 0, 6},
        TurnCase{"P2StackNumber1Answers", 2, Five, BlueDraw, 0, 1, Far, Pile, {0.34f}, 1, BlueDraw2, 0, 4},
        TurnCase{"P3StackNumber0Pays", 3, Five, BlueDraw, 0, 1, Far, Pile, {0.49f}, 1, None, 0, 6},
        TurnCase{"P3StackNumber1Answers", 3, Five, BlueDraw, 0, 1, Far, Pile, {0.51f}, 1, BlueDraw2, 0, 4},
        TurnCase{"P4StackNeverAnswersByChance", 4, Five, BlueDraw, 0, 1, Far, Pile, {0.99f}, 1, None, 0, 6},
        // the number is drawn even when the hurry or a short hand decides
        TurnCase{"P4StackNearStillDrawsItsNumber", 4, Five, BlueDraw, 0, 1, 10, Pile, {0.99f}, 1, BlueDraw2, 0, 4},
        TurnCase{"P4StackTwoCardsStillDrawsItsNumber", 4, {BlueDraw2, Red7}, BlueDraw, 0, 1, Far, Pile, {0.99f}, 1,
                 BlueDraw2, 0, 1},
        TurnCase{"P4StackThreeCardsPays", 4, {BlueDraw2, Red7, Red8}, BlueDraw, 0, 1, Far, Pile, {0.99f}, 1, None, 0,
                 4},
        // a stack of two costs two cards, and paying it is the whole turn
        TurnCase{"P2StackOfTwoPaysTwo", 2, Five, BlueDraw, 0, 2, Far, Pile, {0.30f}, 1, None, 0, 7},
        // nothing to answer with: the stack is paid without a number
        TurnCase{"NothingPlayablePaysWithoutANumber", 3, {Red7, Red8, Green3}, BlueDraw, 0, 1, Far, Pile, {}, 0,
                 None, 0, 4},

        // --- the near flag: PlayerLast <= ThinkNear of a watched player ---
        TurnCase{"P2NearAtTwo", 2, Five, BlueDraw, 0, 1, 2, Pile, {0.30f}, 1, BlueDraw2, 0, 4},
        TurnCase{"P2NotNearAtThree", 2, Five, BlueDraw, 0, 1, 3, Pile, {0.30f}, 1, None, 0, 6},
        TurnCase{"P3NearAtThree", 3, Five, BlueDraw, 0, 1, 3, Pile, {0.49f}, 1, BlueDraw2, 0, 4},
        TurnCase{"P3NotNearAtFour", 3, Five, BlueDraw, 0, 1, 4, Pile, {0.49f}, 1, None, 0, 6},
        TurnCase{"P4NotNearAtEleven", 4, Five, BlueDraw, 0, 1, 11, Pile, {0.99f}, 1, None, 0, 6},

        // --- no stack: ColorDraw test first, then the Color test, then colour or kind ---
        // the first number goes to the ColorDraw (n = 2 for player 3): 1 plays it;
        // the colour declared is blue (two blue cards), no number for it
        TurnCase{"P3ColorDrawFirst", 3, {Blue1, Blue3, Red7, Color, ColorDraw}, Blue5, 0, 0, Far, Pile, {0.60f}, 1,
                 ColorDraw, 0, 4},
            // 0 for the ColorDraw, then the Color test's number (n = 4): 0.30 gives 1 and plays the
        // Color card (n = 3 would give 0)
        TurnCase{"P3ThenColor", 3, {Blue1, Blue3, Red7, Color, ColorDraw}, Blue5, 0, 0, Far, Pile, {0.49f, 0.30f}, 2,
                 Color, 0, 4},
        // 0 and 0 (0.24 of n = 4; n = 5 would give 1): a random one of the two blue cards (n = 2): 0.45 the first, 0.55 the second
        TurnCase{"P3ThenRandomBlueFirst", 3, {Blue1, Blue3, Red7, Color, ColorDraw}, Blue5, 0, 0, Far, Pile,
                 {0.49f, 0.24f, 0.45f}, 3, Blue1, 0, 4},
        TurnCase{"P3ThenRandomBlueSecond", 3, {Blue1, Blue3, Red7, Color, ColorDraw}, Blue5, 0, 0, Far, Pile,
                 {0.49f, 0.24f, 0.55f}, 3, Blue3, 0, 4},
        // three candidates: 0.5 of n = 3 is the middle one
        TurnCase{"P3RandomAmongThree", 3, {Blue1, Blue3, Blue6, Red7}, Blue5, 0, 0, Far, Pile, {0.50f}, 1, Blue3, 0,
                 3},
        // player 2 (n = 1 for the Color test) keeps its Color card and plays its last blue card
        TurnCase{"P2KeepsColorTakesLastBlue", 2, {Blue1, Blue3, Red7, Color}, Blue5, 0, 0, Far, Pile, {0.99f}, 1,
                 Blue3, 0, 3},
        // player 4 (n = 1 for the ColorDraw test) keeps its ColorDraw and plays its first blue card
        TurnCase{"P4KeepsColorDrawTakesFirstBlue", 4, {Blue1, Blue3, Red7, ColorDraw}, Blue5, 0, 0, Far, Pile,
                 {0.99f}, 1, Blue1, 0, 3},
        // no ColorDraw and no Color held: no number at all before the colour search
        TurnCase{"NoWildCardsNoNumber", 4, {Blue1, Red7, Green3}, Blue5, 0, 0, Far, Pile, {}, 0, Blue1, 0, 2},
        // a kind match of another colour: the last one (the colour in force follows at the next redraw)
        TurnCase{"LastKindMatch", 4, {Green8, 34, Red7, 84}, Blue5, 0, 0, Far, Pile, {}, 0, 84, 0, 3},
        // a Color card with fewer than three cards is played whatever the number; with three it waits
        TurnCase{"P2ColorWithTwoCards", 2, {Color, Green3}, Blue5, 0, 0, Far, Pile, {0.99f}, 1, Color, 1, 1},
        TurnCase{"P2ColorWithThreeCardsKept", 2, {Color, Green3, Red7}, Blue5, 0, 0, Far, {Blue6, 2}, {0.99f, 0.99f},
                 2, Blue6, 0, 3},

        // --- the computer's draw: a number only for a playable drawn card (n = ThinkYama - 1) ---
        TurnCase{"P2DrawsAndPlays", 2, {Red7, Green8, Yellow6}, Blue5, 0, 0, Far, {Blue6, 2}, {0.99f}, 1, Blue6, 0,
                 3},
        TurnCase{"P3DrawsAndPlays", 3, {Red7, Green8, Yellow6}, Blue5, 0, 0, Far, {Blue6, 2}, {0.99f}, 1, Blue6, 0,
                 3},
        TurnCase{"P4DrawsAndPlays", 4, {Red7, Green8, Yellow6}, Blue5, 0, 0, Far, {Blue6, 2}, {0.99f}, 1, Blue6, 0,
                 3},
        TurnCase{"DrawnCardUnplayableNoNumber", 3, {Red7, Green8, Yellow6}, Blue5, 0, 0, Far, {Red8, 2}, {}, 0, None,
                 0, 4},

        // --- the colour a wild card declares: a number only above ten cards held or without colours ---
        // eleven cards (n = 4): 0.6 gives red, 2
        TurnCase{"ElevenCardsColourByChance", 2,
                 {Color, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}, Blue5, 0, 0, 0, Pile, {0.10f, 0.60f}, 2, Color, 2,
                 10},
        // ten cards: the most frequent colour, green; the Color test's number only
        TurnCase{"TenCardsMostFrequentColour", 2, {Color, 26, 27, 28, 29, 30, 31, 32, 33, 34}, Blue5, 0, 0, 0, Pile,
                 {0.99f}, 1, Color, 1, 9},
        // a drawn card counts: ten held and one drawn is eleven (player 4, ColorDraw kept, the drawn
        // Color played: ThinkYama number, then the colour: 0.99 of n = 4 is yellow)
        TurnCase{"DrawnCardCountsTowardsEleven", 4, {26, 27, 28, 29, 30, 31, 32, 33, 36, Red7}, Blue5, 0, 0, Far,
                 {Color, 2}, {0.50f, 0.99f}, 2, Color, 3, 10}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The ColorDraw's colour is chosen before the penalty, and the penalty takes
// no number while the pile holds enough.
TEST(ComputerTurnOrder, AColorDrawWithOnlyWildCardsLeftTakesItsColourNumberBeforeThePenalty) {
    Harness h;
    frm_Main& m = testing::LoadTable(h);
    LaidTable laid;
    laid.tableCard = Blue5;
    laid.gamePlayer = 3;
    laid.leaveOn = 1;
    laid.hands = {V{Yellow5}, V{85}, V{ColorDraw, Color}, V{88}};
    laid.pile = Pile;
    testing::Lay(m, laid);
    for (int p : {1, 2, 4}) h.ctx.table.PlayerLast(p) = Far;
    Script script(h.random, {0.60f, 0.30f});  // ColorDraw test 1: played; colour 0.30 of 4: green
    m.CompThink();
    EXPECT_EQ(script.Used(), 2u);
    const GameRecord& g = h.ctx.GameData;
    EXPECT_EQ(testing::TableCard(g), ColorDraw);
    EXPECT_EQ(g.LeaveCol, 1);
    EXPECT_EQ(HandOf(h.ctx, 1), (V{2, Yellow5}));
    EXPECT_EQ(HandOf(h.ctx, 2), (V{3, 85}));
    EXPECT_EQ(HandOf(h.ctx, 4), (V{4, 88}));
}

// A pile rebuilt inside a turn shuffles: 108 numbers, after the turn's own.
TEST(ComputerTurnOrder, ARebuiltPileTakesAShuffleAfterTheTurnsOwnNumbers) {
    Harness h;
    frm_Main& m = testing::LoadTable(h);
    LaidTable laid;
    laid.tableCard = Blue5;
    laid.gamePlayer = 2;
    laid.leaveOn = 1;
    laid.hands = {V{Yellow5}, V{85}, V{Red7, Green8, Yellow6}, V{88}};
    laid.hands[1] = {Red7, Green8, Yellow6};
    laid.hands[2] = {87};
    laid.pile = {};  // empty: the discards come back shuffled
    testing::Lay(m, laid);
    for (int p : {1, 3, 4}) h.ctx.table.PlayerLast(p) = Far;
    const std::uint64_t before = h.random.Taken();
    m.CompThink();
    const std::uint64_t used = h.random.Taken() - before;
    // The shuffle's 108, and one for the drawn card if it may be played.
    const GameRecord& g = h.ctx.GameData;
    const bool played = testing::TableCard(g) != Blue5;
    EXPECT_EQ(used, played ? 109u : 108u);
    EXPECT_EQ(static_cast<int>(HandOf(h.ctx, 2).size()), played ? 3 : 4);
}

}  // namespace
}  // namespace vek

/*
 * Checks how the computer seats choose a card, from their fixed personalities and the searches of
 * the work hand up to a whole turn. A turn test describes a position with ComputerTurn, lays it on
 * a new Table, adjusts how close the other seats are to going out, runs CompThink and reads the
 * result from the game record: card owners, declared colour, stack and next player. NobodyNear has
 * to follow Lay because it reads GamePlayer. The searches return an index into the work hand or
 * NoCard, while the owner checks go by card number.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/ComputerChoices.h"
#include "tests/support/BalloonLog.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerMovesTable.h"

namespace vek {
namespace {

using testing::BalloonLog;
using testing::HandOf;
using testing::Harness;
using testing::HarnessOptions;
using testing::LaidTable;
using testing::SeenBalloon;
using V = std::vector<int>;

// Card numbers: blue k = 2k-1, 2k; green + 25; red + 50; yellow + 75; Draw 19/20,
// Reverse 21/22, Skip 23/24 in each colour; Color 100.., ColorDraw 104..
constexpr int Blue1 = 1, Blue3 = 5, Blue5 = 9, BlueDraw = 19, BlueDraw2 = 20, BlueRev = 21, BlueSkip = 23;
// The card formula at work: blue 3 is 5 and 6, so green 3 is 30 and 31. A trailing b marks the
// second copy of the same card, which lets a hand hold both without repeating a number.
constexpr int Green3 = 30, Green3b = 31, Green4 = 32, Green5 = 34, Green8 = 40;
constexpr int Red5 = 60, Red7 = 63, Red7b = 64, Red8 = 65, RedDraw = 69;
constexpr int Yellow5 = 84, Yellow6 = 86, YellowDraw = 94;
constexpr int Color = 100, Color2 = 101, ColorDraw = 104;

// The harness has to stay the first member. Members are initialised in declaration order, and the
// three references below it are all taken from the harness or from the form loaded on it.
struct Table {
    Harness h;
    frm_Main& m;
    TableState& t;
    GameRecord& g;
    explicit Table(HarnessOptions options = {})
        : h(options), m(testing::LoadTable(h)), t(h.ctx.table), g(h.ctx.GameData) {}
    void Lay(const LaidTable& laid) { testing::Lay(m, laid); }
    // Nobody else is near going out, whatever they hold.
    void NobodyNear() {
        // The seat on turn is skipped, so its own PlayerLast keeps the value it already had. The
        // tests that need one seat near overwrite that seat's value after this call.
        for (int p = 1; p <= 4; ++p)
            if (p != g.GamePlayer) t.PlayerLast(p) = 20;
    }
    forms::Picture Face(int picture) const { return m.Pictures().card[picture]; }
};

// Blue 5 on the table for computer `player`, nothing live.
LaidTable ComputerTurn(int player, std::vector<int> hand, std::vector<int> pile = {2, 3, 4, 6, 7, 8}) {
    // Every seat starts with one yellow card as filler, and the computer's filler is then replaced
    // by the hand under test. Those fillers are 85, 87, 88 and 89, so tests use 84 and 86 as their
    // own yellow 5 and 6. The default pile likewise leaves out 1, 5 and 9, which are Blue1, Blue3
    // and the table card.
    LaidTable laid;
    laid.tableCard = Blue5;
    laid.leaveCol = 0;
    laid.gamePlayer = player;
    laid.hands = {V{85}, V{87}, V{88}, V{89}};
    // Seats count from 1 but the hands array from 0, so player 3's cards go to index 2.
    laid.hands[player - 1] = std::move(hand);
    laid.pile = std::move(pile);
    return laid;
}

// --- personalities and the colour order -------------------------------------

struct PersonalityCase {
    int player;
    Personality expected;
};

class Personalities : public ::testing::TestWithParam<PersonalityCase> {};

TEST_P(Personalities, AreFixedPerSeat) {
    // The fields are compared one by one so that a failure names the trait that differs.
    const PersonalityCase& c = GetParam();
    const Personality p = PersonalityOf(c.player);
    EXPECT_EQ(p.ThinkNear, c.expected.ThinkNear);
    EXPECT_EQ(p.ThinkYama, c.expected.ThinkYama);
    EXPECT_EQ(p.ThinkDraw, c.expected.ThinkDraw);
    EXPECT_EQ(p.ThinkColor, c.expected.ThinkColor);
    EXPECT_EQ(p.ThinkSelect, c.expected.ThinkSelect);
}

// Seat 1 and the nonexistent seat 7 expect the same values as seat 4, which pins the result for a
// number that has no personality of its own.
INSTANTIATE_TEST_SUITE_P(Seats, Personalities,
                         ::testing::Values(PersonalityCase{2, {2, 2, 4, 2, 1}},
                                           PersonalityCase{3, {3, 2, 3, 5, -1}},
                                           PersonalityCase{4, {10, 1, 2, 3, 0}},
                                           PersonalityCase{1, {10, 1, 2, 3, 0}},
                                           PersonalityCase{7, {10, 1, 2, 3, 0}}));

TEST(MostFrequentColour, TakesTheLargestCountAndTheLowestColourAmongEquals) {
    struct Case {
        std::array<int, 4> counts;
        int colour;
    };
    // Equal counts go to the lower colour: 2, 3, 3, 0 gives 1 and not 2, and 5, 1, 1, 5 gives 0.
    // Four zeros count as a tie as well and give 0.
    const Case cases[] = {{{2, 3, 3, 0}, 1}, {{0, 0, 0, 0}, 0}, {{1, 2, 3, 3}, 2},
                          {{5, 1, 1, 5}, 0}, {{0, 0, 0, 1}, 3}, {{3, 1, 4, 1}, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(MostFrequentColour(c.counts), c.colour)
            << c.counts[0] << c.counts[1] << c.counts[2] << c.counts[3];
}

// --- the searches of the work hand ---------------------------------------------

TEST(HandSearch, FindsTheFirstWildCardsAmongTheHeldCellsOnly) {
    Table x;
    x.t.HoldCard.fill(NoCard);
    // Color sits at index 2 and ColorDraw at index 4, each followed by another card of its sort,
    // so a search that ran on to the last match would return 3 or 5.
    const int cards[] = {Blue3, Red7, Color, Color2, ColorDraw, 106};
    for (int i = 0; i < 6; ++i) x.t.HoldCard[i] = cards[i];
    struct Case {
        int holdSu, color, colorDraw;
    };
    // HoldSu limits the search, not the contents of the array. With 4 cards held, the ColorDraw at
    // index 4 is still in memory but must not be found; with 2 held, neither wild card counts.
    const Case cases[] = {{6, 2, 4}, {4, 2, NoCard}, {2, NoCard, NoCard}, {0, NoCard, NoCard}};
    for (const Case& c : cases) {
        x.t.HoldSu = c.holdSu;
        EXPECT_EQ(x.m.CheckHoldColor(), c.color) << c.holdSu;
        EXPECT_EQ(x.m.CheckHoldDraw(), c.colorDraw) << c.holdSu;
    }
}

struct ColNumCase {
    const char* name;
    int tableCard, leaveCol, select;
    // The order matters because first and last of the colour are decided by position in this list.
    std::vector<int> hand;  // ascending, as the work hand holds it
    // An index into the hand, or NoCard when nothing fits.
    int expected;
};

class ColourOrKind : public ::testing::TestWithParam<ColNumCase> {};

TEST_P(ColourOrKind, PicksByColourInForceElseTheLastKindMatch) {
    const ColNumCase& c = GetParam();
    Table x;
    x.t.LeaveCard = c.tableCard;
    x.g.LeaveCol = c.leaveCol;
    x.t.ThinkSelect = c.select;
    x.t.HoldCard.fill(NoCard);
    for (std::size_t i = 0; i < c.hand.size(); ++i) x.t.HoldCard[i] = c.hand[i];
    x.t.HoldSu = static_cast<int>(c.hand.size());
    // CheckHoldColNum needs only the table card, the colour in force, the selection rule and the
    // filled work hand, so the test sets these directly without laying out a table.
    EXPECT_EQ(x.m.CheckHoldColNum(), c.expected);
}

// On a blue 5 the colour candidates are indexes 0, 1 and 2. Green 5 and red 5 match by kind only,
// so they must lose to any blue card whatever the selection rule is.
const std::vector<int> MixedHand = {Blue1, Blue3, BlueRev, Green5, Red5, Color};

// LastKindMatch has no blue card, so the two fives at 0 and 1 compete and 1 wins. On a wild table
// card only the declared colour counts: with red declared, the red cards are at 1 and 2 and
// SelectFirst takes 1, while another Color card is no match.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourOrKind,
    ::testing::Values(
        ColNumCase{"LastOfTheColour", Blue5, 0, SelectLast, MixedHand, 2},
        ColNumCase{"FirstOfTheColour", Blue5, 0, SelectFirst, MixedHand, 0},
        ColNumCase{"AnyOtherValueTakesTheFirst", Blue5, 0, 7, MixedHand, 0},
        ColNumCase{"LastKindMatch", Blue5, 0, SelectLast, {Green5, Red5, Red7, Color}, 1},
        ColNumCase{"NothingFits", Blue5, 0, SelectFirst, {Green8, Red7, Color}, NoCard},
        ColNumCase{"DeclaredColourOnAWildCard", Color, 2, SelectFirst, {Blue3, Red7, Red7b, Color2}, 1},
        ColNumCase{"WildCardsNeverMatchTheirKind", Color, 2, SelectFirst, {Blue3, Color2}, NoCard},
        ColNumCase{"NoCardsHeld", Blue5, 0, SelectFirst, {}, NoCard}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColourOrKind, ARandomPickComesFromTheCandidatesOfTheColourOnly) {
    Table x;
    x.t.LeaveCard = Blue5;
    x.g.LeaveCol = 0;
    x.t.ThinkSelect = SelectRandom;
    x.t.HoldCard.fill(NoCard);
    for (std::size_t i = 0; i < MixedHand.size(); ++i) x.t.HoldCard[i] = MixedHand[i];
    x.t.HoldSu = static_cast<int>(MixedHand.size());
    std::set<int> picked;
    // A hundred picks make it practically certain that each of the three blue cards turns up, and
    // the exact comparison with the set also rules out the matching fives and the wild card.
    for (int n = 0; n < 100; ++n) picked.insert(x.m.CheckHoldColNum());
    EXPECT_EQ(picked, (std::set<int>{0, 1, 2}));
}

// --- CompThink ---------------------------------------------------------------

TEST(CompThink, BuildsTheSortedWorkHandAndCountsItsColours) {
    Table x;
    x.Lay(ComputerTurn(3, {Red7, Blue3, Green3, Yellow5}));
    x.NobodyNear();
    // Gaps and disorder in the list, and a card past the 52 places a table shows.
    x.t.PlayerCard3.fill(NoCard);
    // The slots are written after Lay so that the hand has holes at 1 and from 4 to 59. CompThink
    // has to scan the whole list, since stopping at the first NoCard would find Red7 alone.
    x.t.PlayerCard3[0] = Red7;
    x.t.PlayerCard3[2] = Blue3;
    x.t.PlayerCard3[3] = Green3;
    x.t.PlayerCard3[60] = Yellow5;
    // A stale value in every cell shows that CompThink clears the work hand past the last card
    // instead of only writing the first four.
    x.t.HoldCard.fill(7);
    x.m.CompThink();
    EXPECT_EQ(x.t.HoldCard[0], Blue3);
    EXPECT_EQ(x.t.HoldCard[1], Green3);
    EXPECT_EQ(x.t.HoldCard[2], Red7);
    EXPECT_EQ(x.t.HoldCard[3], Yellow5);
    for (std::size_t i = 4; i < x.t.HoldCard.size(); ++i) EXPECT_EQ(x.t.HoldCard[i], NoCard) << i;
    // HoldSu still reads 4 after Blue3 has been laid: the work hand is a snapshot from the start
    // of the turn and does not shrink with the play.
    EXPECT_EQ(x.t.HoldSu, 4);
    EXPECT_EQ(x.t.ColSu0, 1);
    EXPECT_EQ(x.t.ColSu1, 1);
    EXPECT_EQ(x.t.ColSu2, 1);
    EXPECT_EQ(x.t.ColSu3, 1);
    EXPECT_EQ(x.t.ThinkNear, 3);
    EXPECT_EQ(x.t.ThinkSelect, SelectRandom);
    // Blue 3 is the only card of the colour in force.
    EXPECT_EQ(x.g.CardOwner[Blue3], OwnerLeave);
    EXPECT_EQ(x.g.LeavePlayer, 3);
    EXPECT_EQ(x.g.GamePlayer, 4);
    EXPECT_EQ(x.m.tim_Game.Interval(), 200);
}

struct SeatCase {
    int player;
    // The seat on turn afterwards when play runs upward; seat 4 wraps round to 1.
    int next;
};

class EverySeat : public ::testing::TestWithParam<SeatCase> {};

// The drawn Red7 fits neither the colour nor the kind of Blue5, so the turn ends with two cards in
// hand. Card 2 still standing at index 1 of Yama shows that the pile was not moved up.
TEST_P(EverySeat, ALastWildCardCannotBePlayedSoTheComputerDraws) {
    for (int wild : {Color, ColorDraw}) {
        Table x;
        x.Lay(ComputerTurn(GetParam().player, {wild}, {Red7, 2}));
        x.m.CompThink();
        EXPECT_EQ(x.g.CardOwner[Red7], GetParam().player) << wild;
        EXPECT_EQ(x.g.CardOwner[wild], GetParam().player) << wild;
        EXPECT_EQ(x.g.CardOwner[Blue5], OwnerLeave) << wild;
        EXPECT_EQ(x.g.Yama[1], 2) << wild;
        EXPECT_EQ(x.g.GamePlayer, GetParam().next) << wild;
        EXPECT_EQ(x.m.tim_Game.Interval(), 200) << wild;
    }
}

TEST_P(EverySeat, APlayableDrawnCardIsAlwaysPlayed) {
    // Several seeds show that playing the drawn card is not left to chance.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        HarnessOptions options;
        options.seed = seed;
        Table x(options);
        x.Lay(ComputerTurn(GetParam().player, {Red7, Green8}, {Blue3, 2}));
        x.NobodyNear();
        x.m.CompThink();
        EXPECT_EQ(x.g.CardOwner[Blue3], OwnerLeave) << seed;
        EXPECT_EQ(x.g.CardOwner[Blue5], OwnerNone) << seed;
        EXPECT_EQ(x.g.LeavePlayer, GetParam().player) << seed;
        EXPECT_EQ(x.g.LeaveOn, 1) << seed;
        // Two cards were dealt and one drawn, so the work hand counts 3: the drawn card joins it
        // before it is laid.
        EXPECT_EQ(x.t.HoldSu, 3) << seed;
        EXPECT_EQ(x.g.GamePlayer, GetParam().next) << seed;
    }
}

TEST_P(EverySeat, WithThePileHiddenOrEmptyItDrawsNothingAndTheRoundEnds) {
    for (bool hidden : {true, false}) {
        Table x;
        LaidTable laid = ComputerTurn(GetParam().player, {Red7, Green8}, hidden ? V{Blue3} : V{});
        // The discards go to a seat other than the one on turn, seat 1 for player 4 and seat 4 for
        // the rest, so the comparison of the computer's hand is not disturbed.
        if (!hidden) laid.discardsHeldBy = GetParam().player == 4 ? 1 : 4;
        x.Lay(laid);
        // Hiding the pile picture is enough to stop the draw, even though Blue3 is still in the
        // pile and would fit.
        if (hidden) x.m.img_Yama.SetVisible(false);
        const std::vector<int> before = HandOf(x.h.ctx, GetParam().player);
        x.m.CompThink();
        EXPECT_EQ(x.g.YamaEnd, 1) << hidden;
        EXPECT_EQ(HandOf(x.h.ctx, GetParam().player), before) << hidden;
        if (hidden) {
            EXPECT_EQ(x.g.Yama[0], Blue3);
        }
        EXPECT_EQ(x.g.CardOwner[Blue5], OwnerLeave) << hidden;
        // The turn still moves on although the round is marked as ended.
        EXPECT_EQ(x.g.GamePlayer, GetParam().next) << hidden;
    }
}

INSTANTIATE_TEST_SUITE_P(Computers, EverySeat,
                         ::testing::Values(SeatCase{2, 3}, SeatCase{3, 4}, SeatCase{4, 1}));

// Player 4 holds a Draw against a live stack of one, one card per Draw.
struct StackCase {
    const char* name;
    std::vector<int> hand;
    int otherLast;  // PlayerLast of players 1..3
    bool answers;
};

class Player4OnALiveDraw : public ::testing::TestWithParam<StackCase> {};

// The limit for seat 4 lies between 10 and 11. PlayerLast is one less than the number of cards, so
// 10 stands for eleven cards and counts as near, while 11 does not. With only two cards of its own
// the computer answers even at 11.
TEST_P(Player4OnALiveDraw, AnswersOnlyWhenNearOrShortOfCards) {
    const StackCase& c = GetParam();
    Table x;
    LaidTable laid = ComputerTurn(4, c.hand, {2, 3});
    laid.tableCard = BlueDraw;
    laid.leaveOn = 1;
    laid.drawRen = 1;
    x.Lay(laid);
    for (int p = 1; p <= 3; ++p) x.t.PlayerLast(p) = c.otherLast;
    x.m.CompThink();
    if (c.answers) {
        EXPECT_EQ(x.g.CardOwner[BlueDraw2], OwnerLeave);
        EXPECT_EQ(x.g.DrawRen, 2);
        EXPECT_EQ(x.g.LeavePlayer, 4);
        // When the Draw is answered, the penalty passes on and the top card of the pile stays
        // unowned.
        EXPECT_EQ(x.g.CardOwner[2], OwnerNone);
    } else {
        EXPECT_EQ(x.g.CardOwner[BlueDraw2], 4);
        EXPECT_EQ(x.g.CardOwner[2], 4);
        // Taking the cards settles the stack: DrawRen returns to 0 while the Draw remains on the
        // table, and the computer keeps its own Draw.
        EXPECT_EQ(x.g.DrawRen, 0);
        EXPECT_EQ(x.g.CardOwner[BlueDraw], OwnerLeave);
    }
    EXPECT_EQ(x.g.Yama[1], 3);  // taking the stack is the whole turn
    EXPECT_EQ(x.g.GamePlayer, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Player4OnALiveDraw,
    ::testing::Values(StackCase{"NotNear", {BlueDraw2, Red7, Green8, Yellow5, Green3}, 11, false},
                      StackCase{"SomeoneHolds11Cards", {BlueDraw2, Red7, Green8, Yellow5, Green3}, 10, true},
                      StackCase{"TwoCardsLeft", {BlueDraw2, Red7}, 11, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompThink, Player2KeepsItsColorCardUnlessNearOrShortOfCards) {
    {  // nothing else fits: it draws
        Table x;
        // Five cards and no blue or 5 among them leave only the Color card to play, yet it is held
        // back. The drawn Red7b does not fit either, so the turn ends with it in hand.
        x.Lay(ComputerTurn(2, {Color, Red7, Green8, Yellow6, Green3}, {Red7b, 2}));
        x.NobodyNear();
        x.m.CompThink();
        EXPECT_EQ(x.g.CardOwner[Color], 2);
        EXPECT_EQ(x.g.CardOwner[Red7b], 2);
        EXPECT_EQ(x.g.CardOwner[Blue5], OwnerLeave);
    }
    {  // blue cards fit: it plays the last of them
        Table x;
        x.Lay(ComputerTurn(2, {Color, Blue1, Blue3, Red7, Green8}));
        x.NobodyNear();
        x.m.CompThink();
        EXPECT_EQ(x.g.CardOwner[Color], 2);
        EXPECT_EQ(x.g.CardOwner[Blue3], OwnerLeave);
        EXPECT_EQ(x.g.CardOwner[Blue1], 2);
    }
    {  // two cards: it plays the Color card and declares its other card's colour
        Table x;
        x.Lay(ComputerTurn(2, {Color, Green3}));
        x.NobodyNear();
        x.m.CompThink();
        EXPECT_EQ(x.g.CardOwner[Color], OwnerLeave);
        // Green3 is the one coloured card left, so green, colour 1, is declared.
        EXPECT_EQ(x.g.LeaveCol, 1);
        EXPECT_EQ(x.g.DrawRen, 0);
        EXPECT_EQ(x.g.GamePlayer, 3);
    }
}

TEST(CompThink, FindsTheDeclaredColourAfterAWildCard) {
    Table x;
    LaidTable laid = ComputerTurn(4, {Blue3, Red7, Yellow5});
    laid.tableCard = Color;
    // Red is the declared colour, so Red7 fits although it shares nothing with the Color card
    // itself.
    laid.leaveCol = 2;
    x.Lay(laid);
    x.NobodyNear();
    x.m.CompThink();
    EXPECT_EQ(x.g.CardOwner[Red7], OwnerLeave);
    EXPECT_EQ(x.g.CardOwner[Color], OwnerNone);
}

TEST(CompThink, AnswersAStackWithTheHighestDrawBeforeAnyColorDraw) {
    Table x;
    // All four cards could answer. YellowDraw is 94 and the highest coloured Draw; ColorDraw is
    // 104 but is kept as long as a coloured one can be laid.
    LaidTable laid = ComputerTurn(2, {BlueDraw2, RedDraw, YellowDraw, ColorDraw});
    laid.tableCard = BlueDraw;
    laid.leaveOn = 1;
    laid.drawRen = 1;
    x.Lay(laid);
    x.t.PlayerLast1 = 0;  // near: it answers for sure
    x.m.CompThink();
    EXPECT_EQ(x.g.CardOwner[YellowDraw], OwnerLeave);
    EXPECT_EQ(x.g.CardOwner[RedDraw], 2);
    EXPECT_EQ(x.g.CardOwner[ColorDraw], 2);
    EXPECT_EQ(x.g.DrawRen, 2);
    EXPECT_EQ(x.g.GamePlayer, 3);
}

TEST(CompThink, SkipAndReversePassTheTurnOn) {
    {
        Table x;
        x.Lay(ComputerTurn(2, {BlueSkip, Red7, Green8}));
        x.NobodyNear();
        x.m.CompThink();
        EXPECT_EQ(x.g.CardOwner[BlueSkip], OwnerLeave);
        // Seat 3 is passed over, so play goes from 2 to 4.
        EXPECT_EQ(x.g.GamePlayer, 4);
    }
    {
        Table x;
        x.Lay(ComputerTurn(3, {BlueRev, Red7, Green8}));
        x.NobodyNear();
        x.m.CompThink();
        EXPECT_EQ(x.g.CardOwner[BlueRev], OwnerLeave);
        EXPECT_EQ(x.g.Direction, DirRight);
        // The new direction applies at once: from seat 3 the turn goes back to 2 instead of on to
        // 4.
        EXPECT_EQ(x.g.GamePlayer, 2);
    }
}

// Blue1 would fit too, but with player 1 near the ColorDraw is laid instead. Each opponent gets
// two cards in seat order, so the pile 2, 3, 4, 6, 7, 8 splits into 2 and 3 for player 1, 4 and 6
// for player 2, and 7 and 8 for player 4.
TEST(CompThink, AColorDrawOfPlayer3DealsThePenaltyTo1Then2Then4AfterItsBalloon) {
    Table x;
    LaidTable laid = ComputerTurn(3, {ColorDraw, Blue1, Green3, Green3b, Red7}, {2, 3, 4, 6, 7, 8});
    laid.drawSet = 1;
    laid.hands[0] = {Yellow5};
    laid.hands[1] = {85};
    laid.hands[3] = {Yellow6};
    x.Lay(laid);
    x.NobodyNear();
    x.t.PlayerLast1 = 3;  // player 1 holds four cards or fewer: near
    BalloonLog log(x.h.pump, x.m);
    // No hand here can reach 99, so that value left over means the balloon was never shown.
    std::size_t player1AtBalloon = 99;
    log.WhileShown([&] { player1AtBalloon = HandOf(x.h.ctx, 1).size(); });
    x.m.CompThink();
    EXPECT_EQ(log.Seen(), (std::vector<SeenBalloon>{{2, u"おみま～い!!"}})) << Describe(log.Seen());
    // Still one card while the balloon is up, which proves that the dealing starts only
    // afterwards.
    EXPECT_EQ(player1AtBalloon, 1u);
    EXPECT_EQ(HandOf(x.h.ctx, 1), (V{2, 3, Yellow5}));
    EXPECT_EQ(HandOf(x.h.ctx, 2), (V{4, 6, 85}));
    EXPECT_EQ(HandOf(x.h.ctx, 4), (V{7, 8, Yellow6}));
    EXPECT_EQ(HandOf(x.h.ctx, 3), (V{Blue1, Green3, Green3b, Red7}));
    EXPECT_EQ(x.g.CardOwner[ColorDraw], OwnerLeave);
    EXPECT_EQ(x.g.LeaveCol, 1);  // green: two cards
    EXPECT_EQ(x.g.DrawRen, 0);
    EXPECT_EQ(x.g.LeaveOn, 0);
    EXPECT_EQ(x.m.img_Leave.Picture(), x.Face(53));
    EXPECT_EQ(x.g.GamePlayer, 4);
}

// A wild card may not normally be laid as the last card, but as the answer to a live stack it may.
// Player 1 then holds its own 85 and the first two pile cards.
TEST(CompThink, ALastColorDrawAnswersALiveDrawAndTheComputerGoesOut) {
    Table x;
    LaidTable laid = ComputerTurn(2, {ColorDraw}, {2, 3, 4, 6, 7, 8});
    laid.tableCard = BlueDraw;
    laid.leaveOn = 1;
    laid.drawRen = 1;
    x.Lay(laid);
    x.NobodyNear();
    x.m.CompThink();
    EXPECT_EQ(x.g.CardOwner[ColorDraw], OwnerLeave);
    EXPECT_TRUE(HandOf(x.h.ctx, 2).empty());
    EXPECT_EQ(HandOf(x.h.ctx, 1), (V{2, 3, 85}));
    EXPECT_EQ(x.g.LeavePlayer, 2);
    x.m.tim_Game.SetInterval(0);
    // The win is read after DisplayTable has run on the empty hand.
    x.m.DisplayTable();
    EXPECT_EQ(x.t.WinOn, 1);
    EXPECT_EQ(x.t.WinPlayer, 2);
}

// --- the colour a computer declares ------------------------------------------

TEST(DeclaredColour, IsTheMostFrequentColourOfTheHand) {
    Table x;
    // blue 2, green 3, red 3, yellow 0, and the Color card: nine cards.
    x.Lay(ComputerTurn(2, {Color, Blue1, Blue3, Green3, Green3b, Green4, Red7, Red7b, Red8}));
    // Player 1 near makes the computer lay its Color card although blue cards fit. Green and red
    // then tie at three, and the lower colour, green, is declared.
    x.t.PlayerLast1 = 0;
    x.m.CompThink();
    EXPECT_EQ(x.g.CardOwner[Color], OwnerLeave);
    EXPECT_EQ(x.g.LeaveCol, 1);
}

// The first card of the hand must be the wild card, because its owner is checked after every run.
// Each seed gets a new table, so the returned set holds every colour that chance produced over 30
// turns.
std::set<int> ColoursDeclared(const std::vector<int>& hand) {
    std::set<int> colours;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        HarnessOptions options;
        options.seed = seed;
        Table x(options);
        x.Lay(ComputerTurn(2, hand));
        x.t.PlayerLast1 = 0;
        x.m.CompThink();
        EXPECT_EQ(x.g.CardOwner[hand.front()], OwnerLeave);
        colours.insert(x.g.LeaveCol);
    }
    return colours;
}

TEST(DeclaredColour, IsLeftToChanceAboveTenCardsOrWithOnlyWildCards) {
    // One Color card and nine greens make ten cards, the largest hand whose colours are still
    // counted. Adding 35, another green, makes eleven, and the choice is then random although
    // green is the only colour held.
    const std::vector<int> ten = {Color, 26, 27, 28, 29, 30, 31, 32, 33, 34};
    std::vector<int> eleven = ten;
    eleven.push_back(35);
    EXPECT_EQ(ColoursDeclared(ten), (std::set<int>{1}));
    const std::set<int> chance = ColoursDeclared(eleven);
    // At least three of the four colours are asked for, not all four, so an uneven run of 30 seeds
    // does not fail the test.
    EXPECT_GE(chance.size(), 3u);
    EXPECT_LE(*chance.rbegin(), 3);
    // With no coloured card all counts are zero, which by counting alone would give colour 0 every
    // time.
    const std::set<int> wildOnly = ColoursDeclared({Color, Color2});
    EXPECT_GE(wildOnly.size(), 3u);
    EXPECT_LE(*wildOnly.rbegin(), 3);
}

// --- the consistency check ---------------------------------------------------

struct IllegalCase {
    int card, holdSu;
    const char16_t* prompt;
};

class IllegalChoice : public ::testing::TestWithParam<IllegalCase> {};

TEST_P(IllegalChoice, ShowsTheLogicBoxAndEndsTheProgram) {
    const IllegalCase& c = GetParam();
    Table x;
    x.h.AcceptMessageBoxes();
    x.Lay(ComputerTurn(2, {c.card, Green8}));
    // CompLeave is called without CompThink, so the test supplies the count itself. In the Color
    // case it is 1 although two cards were laid out: the check goes by HoldSu and takes the wild
    // card for the last one.
    x.t.HoldSu = c.holdSu;
    const std::optional<int> ended = x.h.Run([&] { x.m.CompLeave(c.card); });
    ASSERT_TRUE(ended.has_value());
    ASSERT_EQ(x.h.backend.messageBoxes.size(), 1u);
    const forms::MessageBoxRequest& box = x.h.backend.messageBoxes[0];
    EXPECT_EQ(box.prompt, c.prompt);
    EXPECT_EQ(box.title, u"異常!!");
    EXPECT_EQ(box.style, 16);
    // The check comes before any change to the table, so both cards still have their old owners.
    EXPECT_EQ(x.g.CardOwner[c.card], 2);
    EXPECT_EQ(x.g.CardOwner[Blue5], OwnerLeave);
}

// The prompt gives the table card, the chosen card, its colour and its number: Red7 on Blue5 reads
// 9,63 with colour 2 and number 7. A Color card shows colour 4, one past the four real colours.
INSTANTIATE_TEST_SUITE_P(
    Cases, IllegalChoice,
    ::testing::Values(IllegalCase{Red7, 2, u"Leave:9,63:Col:2 Num:7 コンピュータのだすロジックが異常です!!"},
                      IllegalCase{Color, 1,
                                  u"Leave:9,100:Col:4 Num:52 コンピュータのだすロジックが異常です!!"}));

}  // namespace
}  // namespace vek

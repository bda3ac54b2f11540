/*
 * Plays the person's side of a turn by calling the form's click handlers on a table laid out by
 * hand. A turn starts with a hand card or the pile; a wild card then waits for a colour click, and
 * a playable drawn card for one of two buttons. Five click flags in TableState say which of these
 * steps is open, and a handler whose flag is 0 does nothing. A finished move closes the flags,
 * names the next player in GamePlayer and sets the turn timer to 200; an interval of 0 means that
 * the person still has to act.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/support/BalloonLog.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerMovesTable.h"

namespace vek {
namespace {

using testing::BalloonLog;
using testing::HandOf;
using testing::Harness;
using testing::LaidTable;
using testing::SeenBalloon;
using V = std::vector<int>;

// Card numbers used below: blue k = 2k-1, 2k; green + 25; red + 50; yellow + 75;
// Draw 19/20, Reverse 21/22, Skip 23/24 in each colour; Color 100.., ColorDraw 104..
constexpr int Blue1 = 1, Blue3 = 5, Blue5 = 9, BlueDraw = 19, BlueRev = 21, BlueSkip = 23;
// The odd number is the first of a pair: green 8 is 25 + 2 x 8 - 1 = 40, with 41 as its twin.
constexpr int Green3 = 30, Green8 = 40, Red5 = 59, Red7 = 63, RedDraw = 69, Yellow5 = 84;
constexpr int Color = 100, ColorDraw = 104;

// The references point into h, so h must stay the first member: it has to exist before LoadTable
// builds the form and before ctx is used.
struct Table {
    Harness h;
    frm_Main& m;
    TableState& t;
    GameRecord& g;
    Table() : m(testing::LoadTable(h)), t(h.ctx.table), g(h.ctx.GameData) {}
    void Lay(const LaidTable& laid) { testing::Lay(m, laid); }
    // Opens only what a turn begins with. The colour flag and the two button flags are left to the
    // handlers, so the tests can see when a move opens them.
    void OpenTurn() { t.CardClick = t.YamaClick = 1; }
    // A coloured face has the number 13 x colour + position: red 5 is 26 + 5 = 31, blue Skip 12,
    // red Draw 26 + 10 = 36. Color is 52, ColorDraw 53, and 54 is what the pile shows while no
    // drawn card lies on it.
    forms::Picture Face(int picture) const { return m.Pictures().card[picture]; }
    bool FlagsClosed() const {
        return t.CardClick == 0 && t.YamaClick == 0 && t.ColorClick == 0 && t.HoldClick == 0 &&
               t.LeaveClick == 0;
    }
    int VisibleColourLabels() const {
        int n = 0;
        // Visible() counts as 0 or 1, so the sum is the number of labels shown.
        for (int i = 0; i < 4; ++i) n += m.lbl_Color(i).Visible();
        return n;
    }
};

// Blue 5 on the table, nothing live; the person holds green 8, red 7 and yellow 5.
LaidTable PlainTable() {
    // Green 8 and red 7 fit neither the colour nor the number of blue 5 and serve as refused
    // cards; yellow 5 would fit by its number. The hand is shown in order of card number, so they
    // stand at places 0, 1 and 2.
    LaidTable laid;
    laid.tableCard = Blue5;
    laid.leaveCol = 0;
    laid.hands = {V{Green8, Red7, Yellow5}, V{85}, V{86}, V{87}};
    laid.pile = {2, 3, 4, 6, 7, 8};
    return laid;
}

// --- the guards ----------------------------------------------------------

struct GuardCase {
    const char* name;
    // A pointer to the member lets one test body close a different flag for each handler.
    int TableState::*flag;
    std::function<void(frm_Main&)> click;
};

class ClosedClick : public ::testing::TestWithParam<GuardCase> {};

TEST_P(ClosedClick, DoesNothingWhileItsOwnFlagIsClosed) {
    const GuardCase& c = GetParam();
    Table x;
    LaidTable laid = PlainTable();
    laid.hands[0] = {Blue3, Color, Red7};  // a playable card at every place
    x.Lay(laid);
    // The two buttons act on the card drawn last, so it has to be a real card of the person's;
    // otherwise they might do nothing for want of a card and not because of the flag.
    x.t.YamaCard = Blue1;
    x.g.CardOwner[Blue1] = 1;
    // Everything is opened first and then one flag closed, so a handler that looked at the wrong
    // flag would act and be noticed. The sum of 4 afterwards shows that the other flags kept their
    // values.
    x.t.CardClick = x.t.YamaClick = x.t.ColorClick = x.t.HoldClick = x.t.LeaveClick = 1;
    x.t.*c.flag = 0;
    const GameRecord before = x.g;
    c.click(x.m);
    EXPECT_EQ(x.g, before);
    EXPECT_EQ(x.t.CardClick + x.t.YamaClick + x.t.ColorClick + x.t.HoldClick + x.t.LeaveClick, 4);
    EXPECT_EQ(x.m.tim_Game.Interval(), 0);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(x.m.img_Card0(k).Visible()) << k;
    EXPECT_FALSE(x.m.img_Card0(39).Visible());
    EXPECT_EQ(x.VisibleColourLabels(), 0);
    EXPECT_EQ(x.m.img_Yama.Picture(), x.Face(54));
    EXPECT_EQ(x.m.img_Leave.Picture(), x.Face(5));
}

INSTANTIATE_TEST_SUITE_P(
    EveryClick, ClosedClick,
    ::testing::Values(GuardCase{"HandCard", &TableState::CardClick,
                                [](frm_Main& m) { m.img_Card0_Click(0); }},
                      GuardCase{"Pile", &TableState::YamaClick, [](frm_Main& m) { m.img_Yama_Click(); }},
                      GuardCase{"Colour", &TableState::ColorClick, [](frm_Main& m) { m.lbl_Color_Click(1); }},
                      GuardCase{"Keep", &TableState::HoldClick, [](frm_Main& m) { m.cmd_Hold_Click(); }},
                      GuardCase{"Play", &TableState::LeaveClick, [](frm_Main& m) { m.cmd_Leave_Click(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- a hand card ---------------------------------------------------------

struct PlayCase {
    const char* name;
    int tableCard, leaveOn, drawRen;
    // index is the place after sorting, not the place in the laid hand: red 5 (59) falls between
    // green 8 (40) and red 7 (63), so it is at place 1.
    int card, index, picture;
    // From player 1 the turn goes to 2; a Reverse turns it round to 4, and a Skip passes over 2 to
    // reach 3.
    int drawRenAfter, directionAfter, nextPlayer;
};

class AcceptedHandCard : public ::testing::TestWithParam<PlayCase> {};

TEST_P(AcceptedHandCard, GoesFaceUpWithTheEffectOfItsKind) {
    const PlayCase& c = GetParam();
    Table x;
    LaidTable laid = PlainTable();
    laid.tableCard = c.tableCard;
    laid.leaveOn = c.leaveOn;
    laid.drawRen = c.drawRen;
    laid.hands[0] = {Green8, Red7, Yellow5, c.card};
    x.Lay(laid);
    x.OpenTurn();
    // Guards the table of cases: a wrong index would click another card and make the later
    // failures hard to read.
    ASSERT_EQ(x.t.HoldCard[c.index], c.card);

    x.m.img_Card0_Click(c.index);

    // Only the played card's image disappears. The others keep their places, since the hand is not
    // laid out afresh within the click.
    EXPECT_FALSE(x.m.img_Card0(c.index).Visible());
    for (int k = 0; k < 4; ++k) {
        if (k != c.index) {
            EXPECT_TRUE(x.m.img_Card0(k).Visible()) << k;
        }
    }
    EXPECT_EQ(x.m.img_Leave.Picture(), x.Face(c.picture));
    EXPECT_TRUE(x.FlagsClosed());
    // The covered card loses its owner and so becomes a discard that a later rebuild of the pile
    // may use.
    EXPECT_EQ(x.g.CardOwner[c.tableCard], OwnerNone);
    EXPECT_EQ(x.g.CardOwner[c.card], OwnerLeave);
    EXPECT_EQ(x.g.LeaveOn, 1);
    EXPECT_EQ(x.g.LeavePlayer, 1);
    EXPECT_EQ(x.g.LeaveCol, 0);  // the redraw sets it for a coloured card
    // DrawRen counts stacked Draw cards, not cards to take: a Draw on a live Draw raises it from 1
    // to 2.
    EXPECT_EQ(x.g.DrawRen, c.drawRenAfter);
    EXPECT_EQ(x.g.Direction, c.directionAfter);
    EXPECT_EQ(x.g.GamePlayer, c.nextPlayer);
    EXPECT_EQ(x.m.tim_Game.Interval(), 200);
    EXPECT_EQ(x.VisibleColourLabels(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, AcceptedHandCard,
                         ::testing::Values(PlayCase{"Number", Blue5, 1, 0, Blue3, 0, 3, 0, DirLeft, 2},
                                           PlayCase{"SameKind", Blue5, 1, 0, Red5, 1, 31, 0, DirLeft, 2},
                                           PlayCase{"Draw", Blue5, 1, 0, BlueDraw, 0, 10, 1, DirLeft, 2},
                                           PlayCase{"DrawOnLiveDraw", BlueDraw, 1, 1, RedDraw, 2, 36, 2,
                                                    DirLeft, 2},
                                           PlayCase{"Reverse", Blue5, 1, 0, BlueRev, 0, 11, 0, DirRight, 4},
                                           PlayCase{"Skip", Blue5, 1, 0, BlueSkip, 0, 12, 0, DirLeft, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RefusedHandCard, ShowsTheWrongCardBalloonAtTheTopAndLeavesTheTurnOpen) {
    Table x;
    x.Lay(PlainTable());
    x.OpenTurn();
    BalloonLog log(x.h.pump, x.m);
    const GameRecord before = x.g;
    x.m.img_Card0_Click(0);  // green 8 on blue 5
    // The balloon appears at 2, not at 0, where the person's own calls are shown.
    EXPECT_EQ(log.Seen(), (std::vector<SeenBalloon>{{2, u"ちがいまっせ!!"}})) << Describe(log.Seen());
    EXPECT_EQ(x.g, before);
    EXPECT_EQ(x.t.CardClick, 1);
    EXPECT_EQ(x.t.YamaClick, 1);
    EXPECT_TRUE(x.m.img_Card0(0).Visible());
    EXPECT_EQ(x.m.tim_Game.Interval(), 0);
}

TEST(RefusedHandCard, WithItsBalloonOffNothingHappensAndNoTimePasses) {
    Table x;
    // A balloon holds the program up while it is shown, so an unchanged clock proves that none
    // appeared.
    x.h.ctx.ConfData.HukiErr = 0;
    x.Lay(PlainTable());
    x.OpenTurn();
    const GameRecord before = x.g;
    const double start = x.h.pump.Monotonic();
    x.m.img_Card0_Click(1);  // red 7
    EXPECT_EQ(x.h.pump.Monotonic(), start);
    EXPECT_EQ(x.g, before);
    EXPECT_EQ(x.t.CardClick, 1);
    EXPECT_EQ(x.t.YamaClick, 1);
    // The person may go on: blue 3 is accepted next.
    x.t.HoldCard[1] = Blue3;
    // The click finds the card by its place in HoldCard, while CardOwner says whose it is, so the
    // swapped-in card has to be entered in both.
    x.g.CardOwner[Blue3] = 1;
    x.m.img_Card0_Click(1);
    EXPECT_EQ(x.g.CardOwner[Blue3], OwnerLeave);
}

TEST(HandCardClick, APlaceWithoutACardIsIgnored) {
    Table x;
    x.Lay(PlainTable());
    x.OpenTurn();
    const GameRecord before = x.g;
    // The click is dropped without closing a flag, so the turn goes on as if nothing had been
    // touched.
    x.m.img_Card0_Click(5);  // the hand holds three cards: no card at place 5
    EXPECT_EQ(x.g, before);
    EXPECT_EQ(x.t.CardClick, 1);
    EXPECT_EQ(x.t.YamaClick, 1);
    EXPECT_EQ(x.m.img_Leave.Picture(), x.Face(5));
}

TEST(ColorCard, WaitsForTheColourThenOnlyTheChosenLabelStays) {
    Table x;
    LaidTable laid = PlainTable();
    laid.hands[0] = {Red7, Color};
    x.Lay(laid);
    x.OpenTurn();
    // A Color makes nobody draw, unlike a ColorDraw; player 2's hand is compared after the colour
    // click to show it.
    const std::vector<int> before2 = HandOf(x.h.ctx, 2);

    // The first half of the move: the card is already on the table, but the turn stays with player
    // 1 and the timer stays off until a colour is chosen.
    x.m.img_Card0_Click(1);
    EXPECT_EQ(x.VisibleColourLabels(), 4);
    EXPECT_EQ(x.t.ColorClick, 1);
    EXPECT_EQ(x.t.CardClick + x.t.YamaClick + x.t.HoldClick + x.t.LeaveClick, 0);
    EXPECT_EQ(x.g.GamePlayer, 1);
    EXPECT_EQ(x.m.tim_Game.Interval(), 0);
    EXPECT_EQ(x.m.img_Leave.Picture(), x.Face(52));
    EXPECT_EQ(x.g.CardOwner[Color], OwnerLeave);

    x.m.lbl_Color_Click(2);
    EXPECT_EQ(x.t.ColorClick, 0);
    // The label clicked stays visible to show the colour in force; its index is the value stored
    // in LeaveCol.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(x.m.lbl_Color(i).Visible(), i == 2) << i;
    EXPECT_EQ(x.g.LeaveCol, 2);
    EXPECT_EQ(x.g.DrawRen, 0);
    EXPECT_EQ(x.g.GamePlayer, 2);
    EXPECT_EQ(x.m.tim_Game.Interval(), 200);
    EXPECT_EQ(HandOf(x.h.ctx, 2), before2);
    EXPECT_EQ(x.m.img_Leave.Picture(), x.Face(52));
}

// A live Draw of one card, two cards per Draw: the ColorDraw makes the stack 2.
LaidTable ColorDrawOnLiveDraw(std::vector<int> hand) {
    LaidTable laid;
    laid.tableCard = BlueDraw;
    laid.leaveCol = 0;
    laid.leaveOn = 1;
    laid.drawRen = 1;
    laid.drawSet = 1;
    laid.hands = {std::move(hand), V{84}, V{85}, V{86}};
    // A stack of 2 at 1 + 1 cards each is 4 cards per player. Three players take 12, exactly what
    // lies here, so no rebuild mixes random cards into the hands.
    laid.pile = {30, 31, 34, 35, 40, 41, 59, 60, 2, 3, 4, 5};
    return laid;
}

TEST(ColorDrawCard, TheColourClickDealsTheWholeStackToEachOtherPlayerInTurn) {
    Table x;
    x.Lay(ColorDrawOnLiveDraw({Red7, ColorDraw}));
    x.OpenTurn();
    x.m.img_Card0_Click(1);
    EXPECT_EQ(x.g.DrawRen, 2);
    EXPECT_EQ(x.t.ColorClick, 1);

    BalloonLog log(x.h.pump, x.m);
    // 99 is no possible hand size here, so the check below also fails if the balloon is never
    // shown.
    std::size_t player2AtBalloon = 99;
    log.WhileShown([&] { player2AtBalloon = HandOf(x.h.ctx, 2).size(); });
    x.m.lbl_Color_Click(3);

    EXPECT_EQ(log.Seen(), (std::vector<SeenBalloon>{{0, u"おみま～い!!"}})) << Describe(log.Seen());
    EXPECT_EQ(player2AtBalloon, 1u);  // the balloon comes before any card is dealt
    // Player 2 takes the first four cells in one go, then player 3 the next four, then player 4:
    // the cards are not dealt round one by one.
    EXPECT_EQ(HandOf(x.h.ctx, 2), (V{30, 31, 34, 35, 84}));
    EXPECT_EQ(HandOf(x.h.ctx, 3), (V{40, 41, 59, 60, 85}));
    EXPECT_EQ(HandOf(x.h.ctx, 4), (V{2, 3, 4, 5, 86}));
    EXPECT_EQ(HandOf(x.h.ctx, 1), (V{Red7}));
    EXPECT_EQ(x.g.DrawRen, 0);
    EXPECT_EQ(x.g.LeaveCol, 3);
    // The penalty's draws clear the flag that laying the card had set, so the ColorDraw has no
    // further effect on player 2.
    EXPECT_EQ(x.g.LeaveOn, 0);
    EXPECT_EQ(x.m.img_Leave.Picture(), x.Face(53));
    EXPECT_EQ(x.g.GamePlayer, 2);  // nobody is passed over
    EXPECT_EQ(x.m.tim_Game.Interval(), 200);
}

TEST(ColorDrawCard, GoingOutWithItIsSeenByTheNextRedraw) {
    Table x;
    x.Lay(ColorDrawOnLiveDraw({ColorDraw}));
    x.OpenTurn();
    x.m.img_Card0_Click(0);  // a last wild card is allowed on a live Draw
    x.m.lbl_Color_Click(0);
    EXPECT_TRUE(HandOf(x.h.ctx, 1).empty());
    EXPECT_EQ(HandOf(x.h.ctx, 2).size(), 5u);
    EXPECT_EQ(x.g.LeavePlayer, 1);
    EXPECT_EQ(x.g.DrawRen, 0);
    // Stops the timer that the colour click started, so that the redraw is the one called here.
    // WinOn and WinPlayer are read after it.
    x.m.tim_Game.SetInterval(0);
    x.m.DisplayTable();
    EXPECT_EQ(x.t.WinOn, 1);
    EXPECT_EQ(x.t.WinPlayer, 1);
}

// --- the pile ------------------------------------------------------------

TEST(PileClick, OnALiveStackTakesTheWholePenaltyAndEndsTheTurn) {
    Table x;
    LaidTable laid = PlainTable();
    laid.tableCard = BlueDraw;
    laid.leaveOn = 1;
    // At one card per Draw the penalty is 2 cards, 30 and 31; 34 must stay in cell 2. Penalty
    // cards are kept without an offer, so the two buttons remain hidden.
    laid.drawRen = 2;
    laid.pile = {30, 31, 34};
    x.Lay(laid);
    x.OpenTurn();
    x.m.img_Yama_Click();
    EXPECT_EQ(HandOf(x.h.ctx, 1), (V{30, 31, Green8, Red7, Yellow5}));
    EXPECT_EQ(x.g.Yama[2], 34);
    EXPECT_EQ(x.g.DrawRen, 0);
    EXPECT_TRUE(x.FlagsClosed());
    EXPECT_FALSE(x.m.cmd_Hold.Visible());
    EXPECT_FALSE(x.m.cmd_Leave.Visible());
    EXPECT_EQ(x.g.GamePlayer, 2);
    EXPECT_EQ(x.m.tim_Game.Interval(), 200);
}

TEST(PileClick, APlayableCardIsOfferedAndTheHandIsClosed) {
    Table x;
    LaidTable laid = PlainTable();
    laid.pile = {Blue3, 30};
    x.Lay(laid);
    x.OpenTurn();
    x.m.img_Yama_Click();
    EXPECT_EQ(x.g.CardOwner[Blue3], 1);
    // The drawn card belongs to the hand at once, before the person decides; YamaCard remembers
    // which one the buttons are about.
    EXPECT_EQ(x.t.HoldSu, 4);
    EXPECT_EQ(x.t.YamaCard, Blue3);
    EXPECT_EQ(x.t.HoldClick, 1);
    EXPECT_EQ(x.t.LeaveClick, 1);
    EXPECT_EQ(x.t.CardClick, 0);
    EXPECT_EQ(x.t.YamaClick, 0);
    EXPECT_TRUE(x.m.cmd_Hold.Visible());
    EXPECT_TRUE(x.m.cmd_Leave.Visible());
    EXPECT_EQ(x.m.img_Yama.Picture(), x.Face(3));
    // Taking a card clears LeaveOn even though the turn is not over yet.
    EXPECT_EQ(x.g.LeaveOn, 0);
    EXPECT_EQ(x.g.GamePlayer, 1);
    EXPECT_EQ(x.m.tim_Game.Interval(), 0);

    // Only the two buttons are left: neither a hand card nor the pile acts.
    const GameRecord before = x.g;
    x.m.img_Card0_Click(0);
    x.m.img_Yama_Click();
    EXPECT_EQ(x.g, before);
}

TEST(PileClick, AnUnplayableCardStaysInTheHandAndTheTurnPasses) {
    Table x;
    LaidTable laid = PlainTable();
    // Green 3 shares neither colour nor number with blue 5, so no button is offered and the click
    // itself ends the turn. The card stays face up on the pile, as face 13 + 3 = 16.
    laid.pile = {Green3, 2};
    x.Lay(laid);
    x.OpenTurn();
    x.m.img_Yama_Click();
    EXPECT_EQ(x.g.CardOwner[Green3], 1);
    EXPECT_EQ(x.t.HoldSu, 4);
    EXPECT_TRUE(x.FlagsClosed());
    EXPECT_FALSE(x.m.cmd_Hold.Visible());
    EXPECT_FALSE(x.m.cmd_Leave.Visible());
    EXPECT_EQ(x.m.img_Yama.Picture(), x.Face(16));
    EXPECT_EQ(x.g.CardOwner[Blue5], OwnerLeave);
    EXPECT_EQ(x.g.GamePlayer, 2);
    EXPECT_EQ(x.m.tim_Game.Interval(), 200);
}

TEST(PileClick, ALastCardPlusADrawnWildCardMayPlayTheWildCard) {
    Table x;
    LaidTable laid = PlainTable();
    // The drawn card is counted before the check whether it may be played. The hand is then red 7
    // and the wild card, and playing the wild card still leaves one card.
    laid.hands[0] = {Red7};
    laid.pile = {Color};
    x.Lay(laid);
    x.OpenTurn();
    x.m.img_Yama_Click();
    EXPECT_EQ(x.t.HoldSu, 2);
    EXPECT_EQ(x.t.LeaveClick, 1);
    EXPECT_TRUE(x.m.cmd_Leave.Visible());
}

struct NoCardCase {
    const char* name;
    std::function<void(frm_Main&)> draw;
};

class NothingLeftToDraw : public ::testing::TestWithParam<NoCardCase> {};

TEST_P(NothingLeftToDraw, EndsTheRoundAtTheNextTick) {
    Table x;
    LaidTable laid = PlainTable();
    // An empty pile alone would be rebuilt from the discards; with those in player 4's hand
    // GetCard has nothing to give.
    laid.pile = {};
    laid.discardsHeldBy = 4;
    x.Lay(laid);
    x.t.YamaClick = 1;
    GetParam().draw(x.m);
    // The draw only records the end in YamaEnd. The turn is handed on as usual, with the timer
    // running, and the hand is unchanged.
    EXPECT_EQ(x.g.YamaEnd, 1);
    EXPECT_EQ(HandOf(x.h.ctx, 1), (V{Green8, Red7, Yellow5}));
    EXPECT_TRUE(x.FlagsClosed());
    EXPECT_FALSE(x.m.cmd_Leave.Visible());
    EXPECT_EQ(x.g.GamePlayer, 2);
    EXPECT_EQ(x.m.tim_Game.Interval(), 200);
}

INSTANTIATE_TEST_SUITE_P(BothDraws, NothingLeftToDraw,
                         ::testing::Values(NoCardCase{"PileClick", [](frm_Main& m) { m.img_Yama_Click(); }},
                                           NoCardCase{"Automatic", [](frm_Main& m) { m.GetYamaCard(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GetYamaCard, ClosesThePileAndOffersAPlayableCard) {
    Table x;
    LaidTable laid = PlainTable();
    laid.pile = {Blue1};
    x.Lay(laid);
    x.t.YamaClick = 1;
    // The draw without a click leads to the same offer as a click on the pile, and it has to close
    // the pile flag itself.
    x.m.GetYamaCard();
    EXPECT_EQ(x.t.YamaClick, 0);
    EXPECT_EQ(x.t.YamaCard, Blue1);
    EXPECT_EQ(x.g.CardOwner[Blue1], 1);
    EXPECT_EQ(x.t.LeaveClick, 1);
    EXPECT_EQ(x.t.HoldClick, 1);
    EXPECT_EQ(x.m.img_Yama.Picture(), x.Face(1));
    EXPECT_EQ(x.g.GamePlayer, 1);
}

// --- "出す" and "出さない" -------------------------------------------------

struct OfferCase {
    const char* name;
    int drawn, picture;
    int nextPlayer;  // 1: the move waits for a colour
};

class PlayTheDrawnCard : public ::testing::TestWithParam<OfferCase> {};

TEST_P(PlayTheDrawnCard, PutsItFaceUp) {
    const OfferCase& c = GetParam();
    Table x;
    LaidTable laid = PlainTable();
    laid.pile = {c.drawn};
    x.Lay(laid);
    x.OpenTurn();
    x.m.img_Yama_Click();
    // The rest makes sense only if the card was offered: with LeaveClick at 0 the next call would
    // do nothing.
    ASSERT_EQ(x.t.LeaveClick, 1);

    x.m.cmd_Leave_Click();
    EXPECT_EQ(x.t.HoldClick, 0);
    EXPECT_EQ(x.t.LeaveClick, 0);
    // The pile goes back to face 54, because the drawn card has moved from there to the table.
    EXPECT_EQ(x.m.img_Yama.Picture(), x.Face(54));
    EXPECT_EQ(x.m.img_Leave.Picture(), x.Face(c.picture));
    EXPECT_FALSE(x.m.cmd_Hold.Visible());
    EXPECT_FALSE(x.m.cmd_Leave.Visible());
    EXPECT_EQ(x.g.CardOwner[c.drawn], OwnerLeave);
    EXPECT_EQ(x.g.CardOwner[Blue5], OwnerNone);
    EXPECT_EQ(x.g.LeaveOn, 1);
    EXPECT_EQ(x.g.LeavePlayer, 1);
    EXPECT_EQ(x.g.GamePlayer, c.nextPlayer);
    // After a finished move the next player here is 2 or 3, so 1 can stand for a move still
    // waiting. In that case the labels are up and the timer is off.
    const bool waitsForColour = c.nextPlayer == 1;
    EXPECT_EQ(x.t.ColorClick, waitsForColour ? 1 : 0);
    EXPECT_EQ(x.VisibleColourLabels(), waitsForColour ? 4 : 0);
    EXPECT_EQ(x.m.tim_Game.Interval(), waitsForColour ? 0 : 200);
}

INSTANTIATE_TEST_SUITE_P(DrawnKinds, PlayTheDrawnCard,
                         ::testing::Values(OfferCase{"Number", Blue3, 3, 2},
                                           OfferCase{"Skip", BlueSkip, 12, 3},
                                           OfferCase{"Color", Color, 52, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeepTheDrawnCard, ShowsItAtPlace39UntilTheNextRedrawAndPassesTheTurn) {
    Table x;
    LaidTable laid = PlainTable();
    laid.pile = {Blue3};
    x.Lay(laid);
    x.OpenTurn();
    x.m.img_Yama_Click();
    // The card has been the person's since it was drawn, so keeping it changes no owner: blue 5
    // stays on the table and the turn passes.
    x.m.cmd_Hold_Click();
    EXPECT_EQ(x.t.HoldClick, 0);
    EXPECT_EQ(x.t.LeaveClick, 0);
    EXPECT_EQ(x.m.img_Yama.Picture(), x.Face(54));
    // Place 39 lies well apart from the four cards held, so the kept card can be shown without
    // laying out the hand again.
    EXPECT_TRUE(x.m.img_Card0(39).Visible());
    EXPECT_EQ(x.m.img_Card0(39).Picture(), x.Face(3));
    EXPECT_FALSE(x.m.cmd_Hold.Visible());
    EXPECT_FALSE(x.m.cmd_Leave.Visible());
    EXPECT_EQ(x.g.CardOwner[Blue3], 1);
    EXPECT_EQ(x.g.CardOwner[Blue5], OwnerLeave);
    EXPECT_EQ(x.g.GamePlayer, 2);
    EXPECT_EQ(x.m.tim_Game.Interval(), 200);
}

}  // namespace
}  // namespace vek

/*
 * Checks how a redraw turns the card owners in the game record into hand lists, card images,
 * labels and balloons. Table loads the form and puts the whole deck in the pile; a test then hands
 * out cards, sets record fields and calls DisplayTable, which fills TableState and the controls.
 * The name labels and winner marks have their own calls and read DisplayData instead of the live
 * record. Balloons come and go within one redraw in virtual time, so tests that look at them
 * attach a BalloonLog before the call.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "tests/support/BalloonLog.h"
#include "tests/support/Harness.h"

namespace vek {
namespace {

using testing::BalloonLog;
using testing::Harness;
using testing::SeenBalloon;

// Pads with blanks to NameLength, and would cut a longer name to that length.
std::u16string Name14(std::u16string name) {
    name.resize(NameLength, u' ');
    return name;
}

// The table after start-up with a record in which every card is in the pile
// until a test hands some out.
struct Table {
    // Has to stay the first member: members are initialised in declaration order, and the three
    // references below point into the harness or the form it owns.
    Harness h;
    frm_Main& m;
    GameRecord& g;
    TableState& t;
    Table() : m(Load(h)), g(h.ctx.GameData), t(h.ctx.table) {
        // Load has already run by now, so these values replace whatever it left in the record.
        g.CardOwner.fill(OwnerNone);
        g.Phase = PhasePlay;
        g.GamePlayer = 1;
        g.Direction = DirLeft;
        g.Name1 = Name14(u"たろう");
        g.Name2 = Name14(u"ひだり");
        g.Name3 = Name14(u"うえ");
        g.Name4 = Name14(u"みぎ");
    }
    // Static because it runs inside the initialiser list, before the other members exist. The
    // harness keeps ownership of the form.
    static frm_Main& Load(Harness& h) {
        h.main = std::make_unique<frm_Main>(h.ctx);
        h.main->Load();
        return *h.main;
    }
    // Overwrites the owner, so the same call also takes cards back when given OwnerNone. The order
    // of the list does not matter.
    void Give(int owner, std::initializer_list<int> cards) {
        for (int c : cards) g.CardOwner[c] = owner;
    }
    // Both ends are included; a range such as 0 to -1 hands out nothing, which the balloon cases
    // use for an empty hand.
    void GiveRange(int owner, int from, int to) {
        for (int c = from; c <= to; ++c) g.CardOwner[c] = owner;
    }
    forms::Picture Card(int pictureIndex) const { return m.Pictures().card[pictureIndex]; }
    // Places count from 0, so place 0 is player 1 and place 3 is player 4.
    int ShownImages(int place) const {
        int n = 0;
        for (int i = 0; i < ShownHandCards; ++i) n += m.img_CardAt(place)(i).Visible();
        return n;
    }
};

TEST(TableDisplay, BuildsTheHandListsInCardOrder) {
    Table s;
    // Given out of order on purpose of the check: the list below has to come out ascending, as 0,
    // 3, 51, 100, 104.
    s.Give(1, {104, 3, 51, 100, 0});
    s.Give(2, {7, 80});
    s.Give(4, {30});
    s.Give(OwnerLeave, {10});
    s.m.DisplayTable();

    // PlayerLast is the index of the last card, not a count: five cards give 4 and an empty hand
    // gives -1.
    EXPECT_EQ(s.t.PlayerLast1, 4);
    EXPECT_EQ(s.t.PlayerLast2, 1);
    EXPECT_EQ(s.t.PlayerLast3, -1);
    EXPECT_EQ(s.t.PlayerLast4, 0);
    // NoCard closes the list, so a reader can stop there without knowing the length.
    const int hand1[] = {0, 3, 51, 100, 104, NoCard};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(s.t.PlayerCard1[k], hand1[k]) << k;
    EXPECT_EQ(s.t.PlayerCard2[0], 7);
    EXPECT_EQ(s.t.PlayerCard2[1], 80);
    EXPECT_EQ(s.t.PlayerCard2[2], NoCard);
    EXPECT_EQ(s.t.PlayerCard3[0], NoCard);
    EXPECT_EQ(s.t.PlayerCard4[0], 30);
    EXPECT_EQ(s.t.PlayerCard4[1], NoCard);
    EXPECT_EQ(s.t.LeaveCard, 10);

    // HoldSu is the number of cards, while SortLast is the last index, one less.
    EXPECT_EQ(s.t.HoldSu, 5);
    EXPECT_EQ(s.t.SortLast, 4);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(s.t.HoldCard[k], hand1[k]) << k;
    EXPECT_EQ(s.t.HoldCard[51], NoCard);
    // The unused cells are cleared to the end of the array, not just the one after the hand.
    EXPECT_EQ(s.t.HoldCard[HandCells - 1], NoCard);
    // The person's hand face up: cards 0, 3, 51, 100, 104 are pictures 0, 2, 27, 52, 53.
    const int pictures[] = {0, 2, 27, 52, 53};
    // The expected pictures fit 25 cards and 13 pictures per colour, where the card at offset n
    // shows value (n + 1) / 2. Card 51 is offset 1 in the third block: 2 * 13 + 1 = 27.
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(s.m.img_Card0(k).Visible()) << k;
        EXPECT_EQ(s.m.img_Card0(k).Picture(), s.Card(pictures[k])) << k;
    }
    EXPECT_EQ(s.ShownImages(0), 5);
    // The last card decoded is the person's last card, the ColorDraw.
    EXPECT_EQ(s.t.CardCol, 4);
    EXPECT_EQ(s.t.CardNum, 53);
    // Opponents show their backs, as many as they hold.
    EXPECT_EQ(s.ShownImages(1), 2);
    EXPECT_EQ(s.ShownImages(2), 0);
    EXPECT_EQ(s.ShownImages(3), 1);
    EXPECT_TRUE(s.m.img_Card1(1).Visible());
    EXPECT_EQ(s.m.img_Card1(1).Picture(), s.Card(BackPicture));
    EXPECT_TRUE(s.m.img_Card3(0).Visible());
    // The table card: card 10 is picture 5.
    EXPECT_TRUE(s.m.img_Leave.Visible());
    EXPECT_EQ(s.m.img_Leave.Picture(), s.Card(5));
}

TEST(TableDisplay, AnOpponentWithElevenCardsShowsElevenBacks) {
    Table s;
    s.GiveRange(3, 0, 10);
    s.Give(OwnerLeave, {50});
    s.m.DisplayTable();
    // Checks the images past the hand too: 0 to 10 are visible, and from 11 on they are hidden.
    for (int i = 0; i < ShownHandCards; ++i) EXPECT_EQ(s.m.img_Card2(i).Visible(), i <= 10) << i;
}

TEST(TableDisplay, AShrinkingHandHidesTheImagesItNoLongerFills) {
    Table s;
    s.GiveRange(1, 0, 6);
    s.GiveRange(2, 20, 26);
    s.Give(OwnerLeave, {50});
    s.m.DisplayTable();
    ASSERT_EQ(s.ShownImages(0), 7);
    ASSERT_EQ(s.ShownImages(1), 7);
    // Leaves player 1 with 0, 4, 5, 6 and player 2 with 20, 23, 24, 25, 26. The lists close up, so
    // card 4 moves to image 1 and card 24 to index 2, and the images behind the shorter hands must
    // be hidden again.
    s.Give(OwnerNone, {1, 2, 3, 21, 22});
    s.m.DisplayTable();
    EXPECT_EQ(s.ShownImages(0), 4);
    EXPECT_EQ(s.ShownImages(1), 5);
    // Cards 0, 4, 5, 6 are pictures 0, 2, 3, 3.
    EXPECT_EQ(s.m.img_Card0(1).Picture(), s.Card(2));
    EXPECT_EQ(s.m.img_Card0(3).Picture(), s.Card(3));
    EXPECT_FALSE(s.m.img_Card0(4).Visible());
    // The cell held card 4 before the redraw; a stale value here would make the hand look longer
    // than HoldSu says.
    EXPECT_EQ(s.t.HoldCard[4], NoCard);
    EXPECT_EQ(s.t.HoldSu, 4);
    EXPECT_EQ(s.t.PlayerCard2[2], 24);
    EXPECT_EQ(s.t.PlayerCard2[5], NoCard);
}

TEST(TableDisplay, AnEmptyHandLeavesHoldSuZeroAndNoImage) {
    Table s;
    s.GiveRange(2, 0, 4);
    s.Give(OwnerLeave, {60});
    // CardCol and CardNum are shared scratch fields that keep the last decoded card. The hand is
    // decoded after the table card, so with no hand the table card's values remain.
    s.m.DisplayTable();
    EXPECT_EQ(s.t.HoldSu, 0);
    EXPECT_EQ(s.t.SortLast, -1);
    EXPECT_EQ(s.t.HoldCard[0], NoCard);
    EXPECT_EQ(s.ShownImages(0), 0);
    // The table card was the last card decoded: card 60 is red 5.
    EXPECT_EQ(s.t.CardCol, 2);
    // Card 60 is offset 10 in the red block that starts at 50, and (10 + 1) / 2 = 5.
    EXPECT_EQ(s.t.CardNum, 5);
}

// The lists and the images have different limits: all 60 cards stay in PlayerCard1 and HoldCard,
// while the place has images for 52. Indexing images by the hand's length would run past image 51.
TEST(TableDisplay, AHandOfMoreThanFiftyTwoCardsKeepsEveryCardAndShowsFiftyTwo) {
    Table s;
    s.GiveRange(1, 0, 59);    // 60 cards
    s.GiveRange(2, 60, 106);  // 47 cards
    s.Give(OwnerLeave, {107});
    s.m.DisplayTable();
    EXPECT_EQ(s.t.PlayerLast1, 59);
    EXPECT_EQ(s.t.PlayerCard1[59], 59);
    EXPECT_EQ(s.t.PlayerCard1[60], NoCard);
    EXPECT_EQ(s.t.HoldSu, 60);
    EXPECT_EQ(s.t.HoldCard[59], 59);
    EXPECT_EQ(s.t.HoldCard[60], NoCard);
    EXPECT_EQ(s.ShownImages(0), 52);
    // Image 51 shows card 51, red 1: picture 27.
    EXPECT_EQ(s.m.img_Card0(51).Picture(), s.Card(27));
    EXPECT_EQ(s.ShownImages(1), 47);
}

TEST(TableDisplay, AnOpponentWithMoreThanFiftyTwoCardsShowsFiftyTwoBacks) {
    Table s;
    s.GiveRange(4, 0, 99);
    s.Give(OwnerLeave, {100});
    s.m.DisplayTable();
    // The list index still runs to 99 for 100 cards; the cap of 52 applies to the images alone.
    EXPECT_EQ(s.t.PlayerLast4, 99);
    EXPECT_EQ(s.ShownImages(3), 52);
}

// One table card with the colour in force before and after the redraw. Colours and labels share
// the numbers 0 blue, 1 green, 2 red, 3 yellow.
struct ColourCase {
    int tableCard;
    int leaveColBefore;
    int leaveColAfter;
    int labelShown;  // -1: none
};

class TableColour : public ::testing::TestWithParam<ColourCase> {};

// A coloured card overwrites LeaveCol with its own block: card 30 gives 30 / 25 = 1, whatever was
// in force. Cards from 100 up have no colour, so LeaveCol stays and its label is shown instead.
TEST_P(TableColour, AWildCardShowsTheColourInForceAndAColouredOneSetsIt) {
    const ColourCase c = GetParam();
    Table s;
    // This card is blue and is decoded after the table card, so a LeaveCol taken from CardCol at
    // the end of the redraw would come out as 0.
    s.Give(1, {5});
    s.Give(OwnerLeave, {c.tableCard});
    s.g.LeaveCol = c.leaveColBefore;
    // Labels left showing by an earlier redraw must go.
    for (int k = 0; k < 4; ++k) s.m.lbl_Color(k).SetVisible(true);
    s.m.DisplayTable();
    EXPECT_EQ(s.g.LeaveCol, c.leaveColAfter);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.m.lbl_Color(k).Visible(), k == c.labelShown) << k;
}

INSTANTIATE_TEST_SUITE_P(Cases, TableColour,
                         ::testing::Values(ColourCase{101, 2, 2, 2},   // Color, red in force
                                           ColourCase{106, 0, 0, 0},   // ColorDraw, blue
                                           ColourCase{104, 3, 3, 3},   // ColorDraw, yellow
                                           ColourCase{30, 3, 1, -1},   // green 3
                                           ColourCase{99, 0, 3, -1},   // yellow Skip
                                           ColourCase{0, 2, 0, -1}));  // blue 0

TEST(TableDisplay, ThePileShowsWhileACardIsOutsideTheHandsAndTheTable) {
    Table s;
    s.GiveRange(1, 0, 26);
    s.GiveRange(2, 27, 53);
    s.GiveRange(3, 54, 80);
    // The four hands now hold 27 + 27 + 27 + 26 = 107 cards, which leaves card 107 as the whole
    // pile.
    s.GiveRange(4, 81, 106);
    s.m.DisplayTable();  // card 107 is in the pile; there is no table card yet
    EXPECT_TRUE(s.m.img_Yama.Visible());
    EXPECT_EQ(s.m.img_Yama.Picture(), s.Card(BackPicture));
    // With the last card on the table no card is without a place, so the pile image has to go.
    s.Give(OwnerLeave, {107});
    s.m.DisplayTable();
    EXPECT_FALSE(s.m.img_Yama.Visible());
}

TEST(TableDisplay, ArrowFollowsTheDirection) {
    Table s;
    s.Give(OwnerLeave, {1});
    s.g.Direction = DirLeft;
    s.m.DisplayTable();
    EXPECT_TRUE(s.m.img_Left.Visible());
    EXPECT_FALSE(s.m.img_Right.Visible());
    // Same form as before, so the redraw must also hide the arrow it showed last time.
    s.g.Direction = DirRight;
    s.m.DisplayTable();
    EXPECT_FALSE(s.m.img_Left.Visible());
    EXPECT_TRUE(s.m.img_Right.Visible());
}

TEST(TableDisplay, StatusLineNamesThePlayerToPlayTrimmedAndUnderlinesTheirName) {
    Table s;
    s.Give(OwnerLeave, {1});
    // The name is followed by blanks, a NUL and a wide space. The status line has to drop this
    // whole tail before it appends its own text.
    s.g.Name3 = u"うえ  " + std::u16string(1, u'\0') + u"\u3000" + std::u16string(10, u' ');
    s.g.GamePlayer = 3;
    s.m.DisplayTable();
    EXPECT_EQ(s.m.lbl_Mess.Caption(), u"うえさんの番です.....");
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.m.lin_Think(k).Visible(), k == 2) << k;
    EXPECT_EQ(s.t.DispPlayer, 3);

    s.g.GamePlayer = 1;
    s.m.DisplayTable();
    EXPECT_EQ(s.m.lbl_Mess.Caption(), u"たろうさんの番です.....");
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.m.lin_Think(k).Visible(), k == 0) << k;
    EXPECT_EQ(s.t.DispPlayer, 1);
}

TEST(TableDisplay, PileRunOutWinsOverGoingOutOnTheStatusLine) {
    Table s;
    s.Give(2, {3});
    s.Give(OwnerLeave, {40});
    s.g.LeaveOn = 1;
    s.g.LeavePlayer = 1;  // player 1 holds nothing: out
    // Two cards have an owner here, so by the owners alone the pile would still show; YamaEnd
    // hides it. It also takes the status line, although WinOn and WinPlayer are still set for
    // player 1.
    s.g.YamaEnd = 1;
    s.g.GamePlayer = 2;
    s.m.lin_Think(0).SetVisible(true);  // the think line of the last turn stays
    s.m.DisplayTable();
    EXPECT_EQ(s.m.lbl_Mess.Caption(), u"カードがなくなりました。");
    EXPECT_FALSE(s.m.img_Yama.Visible());
    EXPECT_EQ(s.t.WinOn, 1);
    EXPECT_EQ(s.t.WinPlayer, 1);
    EXPECT_TRUE(s.m.lin_Think(0).Visible());
    EXPECT_FALSE(s.m.lin_Think(1).Visible());
}

TEST(TableDisplay, RunLabel) {
    Table s;
    s.Give(OwnerLeave, {19});
    // The number appears without padding at one or two digits, and a run of 1 still shows the
    // label; 0 hides it.
    const std::pair<int, const char16_t*> cases[] = {{3, u"連続:3枚"}, {12, u"連続:12枚"}, {1, u"連続:1枚"}};
    for (auto [ren, text] : cases) {
        s.g.DrawRen = ren;
        s.m.DisplayTable();
        EXPECT_TRUE(s.m.lbl_DrawSu.Visible()) << ren;
        EXPECT_EQ(s.m.lbl_DrawSu.Caption(), text);
    }
    s.g.DrawRen = 0;
    s.m.DisplayTable();
    EXPECT_FALSE(s.m.lbl_DrawSu.Visible());
}

// One redraw after a card reached the table. leaveOn is 1 when leavePlayer has just played it.
// Each expected balloon is a place, which is the player number less one, and its text, in the
// order shown.
struct BalloonCase {
    const char* what;
    int tableCard;
    int leaveOn;
    int leavePlayer;
    int cardsLeft;  // of the player who played
    std::vector<SeenBalloon> balloons;
    int winOn;
    const char16_t* status;
};

class TableBalloons : public ::testing::TestWithParam<BalloonCase> {};

TEST_P(TableBalloons, FollowTheCardJustPlayed) {
    const BalloonCase& c = GetParam();
    Table s;
    // With cardsLeft 0 the range is 0 to -1 and the player holds nothing. The largest case takes
    // cards 0 to 4, so it does not collide with 60, 61 or a table card.
    s.GiveRange(c.leavePlayer, 0, c.cardsLeft - 1);
    // Goes to someone other than the player who played, so that an empty or single-card hand
    // belongs to leavePlayer's side of the check.
    s.Give(c.leavePlayer == 1 ? 2 : 1, {60, 61});
    s.Give(OwnerLeave, {c.tableCard});
    s.g.LeaveOn = c.leaveOn;
    s.g.LeavePlayer = c.leavePlayer;
    s.g.LeaveCol = 1;
    s.g.GamePlayer = 2;
    // Attached before the redraw, because the balloons are hidden again by the time DisplayTable
    // returns.
    BalloonLog log(s.h.pump, s.m);
    s.m.DisplayTable();
    EXPECT_EQ(log.Seen(), c.balloons) << testing::Describe(log.Seen());
    EXPECT_FALSE(log.Faulty());
    EXPECT_EQ(s.t.WinOn, c.winOn);
    // WinPlayer is compared just for a win; without one the test makes no demand on it.
    if (c.winOn == 1) {
        EXPECT_EQ(s.t.WinPlayer, c.leavePlayer);
    }
    EXPECT_EQ(s.m.lbl_Mess.Caption(), c.status);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(s.m.shp_Mess(k).Visible());
}

const char16_t* const Turn2 = u"ひだりさんの番です.....";

// Going out replaces the card's own balloon, so OutOnDraw expects one balloon and not two. With
// one card left the card's balloon comes first and the last-card one second, as in
// SkipThenLastCard. A ColorDraw gets no balloon of its own, and with leaveOn 0 none appears, even
// for an empty hand.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableBalloons,
    ::testing::Values(
        BalloonCase{"Draw", 44, 1, 2, 5, {{1, u"ひけ!!"}}, 0, Turn2},
        BalloonCase{"Reverse", 71, 1, 3, 4, {{2, u"逆まわり!!"}}, 0, Turn2},
        BalloonCase{"SkipThenLastCard", 99, 1, 4, 1, {{3, u"じゃ～んぷ!!"}, {3, u"あと１枚!!"}}, 0, Turn2},
        BalloonCase{"Color", 102, 1, 1, 3, {{0, u"ちぇ～んじ!!"}}, 0, Turn2},
        BalloonCase{"ColorDraw", 105, 1, 2, 3, {}, 0, Turn2},
        BalloonCase{"NumberLastCard", 57, 1, 3, 1, {{2, u"あと１枚!!"}}, 0, Turn2},
        BalloonCase{"NumberNoBalloon", 57, 1, 3, 2, {}, 0, Turn2},
        BalloonCase{"OutOnDraw", 45, 1, 4, 0, {{3, u"あがり!!"}}, 1, u"あがり！！"},
        BalloonCase{"OutOnColor", 100, 1, 1, 0, {{0, u"あがり!!"}}, 1, u"あがり！！"},
        BalloonCase{"OutOnSkip", 98, 1, 2, 0, {{1, u"あがり!!"}}, 1, u"あがり！！"},
        BalloonCase{"DrawnNotPlayed", 98, 0, 4, 1, {}, 0, Turn2},
        BalloonCase{"DrawnNoCardLeft", 45, 0, 3, 0, {}, 0, Turn2}),
    [](const ::testing::TestParamInfo<BalloonCase>& info) { return std::string(info.param.what); });

// Fixes the order inside one redraw: table card and pile first, then the balloons, then hands,
// arrow, run label and status line. DispPlayer changes after the balloons as well.
TEST(TableDisplay, BalloonsShowAfterTheTableCardAndBeforeTheHandsAndStatusChange) {
    Table s;
    // A single card left, so the Skip is followed by the last-card balloon and the log sees two in
    // a row.
    s.Give(3, {5});
    s.Give(OwnerLeave, {23});  // blue Skip, picture 12
    s.g.LeaveOn = 1;
    s.g.LeavePlayer = 3;
    s.g.GamePlayer = 1;
    s.g.DrawRen = 2;
    s.m.lbl_Mess.SetCaption(u"old");
    BalloonLog log(s.h.pump, s.m);
    int looks = 0;
    // Runs while a balloon is up, in the middle of DisplayTable. These checks would pass unnoticed
    // if it were not called, which is why looks is counted and tested afterwards.
    log.WhileShown([&] {
        ++looks;
        EXPECT_TRUE(s.m.img_Leave.Visible());
        EXPECT_EQ(s.m.img_Leave.Picture(), s.Card(12));
        EXPECT_TRUE(s.m.img_Yama.Visible());
        EXPECT_FALSE(s.m.img_Card2(0).Visible());
        EXPECT_FALSE(s.m.img_Left.Visible());
        EXPECT_FALSE(s.m.lbl_DrawSu.Visible());
        EXPECT_EQ(s.m.lbl_Mess.Caption(), u"old");
        EXPECT_EQ(s.t.DispPlayer, -1);
    });
    s.m.DisplayTable();
    EXPECT_GT(looks, 0);
    EXPECT_EQ(log.Seen(), (std::vector<SeenBalloon>{{2, u"じゃ～んぷ!!"}, {2, u"あと１枚!!"}}));
    EXPECT_TRUE(s.m.img_Card2(0).Visible());
    EXPECT_TRUE(s.m.lbl_DrawSu.Visible());
    EXPECT_EQ(s.m.lbl_Mess.Caption(), u"たろうさんの番です.....");
}

TEST(TableDisplay, SwitchedOffBalloonsLeaveTheRedrawWithoutPause) {
    Table s;
    // 0 switches the balloons off, and with them the time they take.
    s.h.ctx.ConfData.HukiWin = 0;
    s.Give(2, {1});
    s.Give(OwnerLeave, {19});
    s.g.LeaveOn = 1;
    s.g.LeavePlayer = 1;
    const double start = s.h.pump.Monotonic();
    s.m.DisplayTable();
    // Exact comparison is right here: the clock is virtual, so a redraw that does not wait leaves
    // it at the same value.
    EXPECT_EQ(s.h.pump.Monotonic(), start);
    // Going out still counts without its balloon, and the Draw gets none.
    EXPECT_EQ(s.t.WinOn, 1);
    EXPECT_EQ(s.t.WinPlayer, 1);
}

TEST(TableDisplay, PlayerNamesShowAsStoredInTheDisplayCopy) {
    Table s;
    // The copy is taken first and then changed on its own, so a label that read the live record
    // would show a different name for players 1 and 2.
    s.h.ctx.DisplayData = s.g;
    s.h.ctx.DisplayData.Name2 = Name14(u"  ひだり");
    s.g.Name1 = Name14(u"ちがう");  // the live record is not what the labels show
    s.m.DisplayPlayerName();
    EXPECT_EQ(s.m.lbl_Name0.Caption(), u"たろう" + std::u16string(11, u' '));
    // Two leading blanks, three characters and nine blanks make 14. Unlike the status line, these
    // labels trim neither end.
    EXPECT_EQ(s.m.lbl_Name1.Caption(), u"  ひだり" + std::u16string(9, u' '));
    EXPECT_EQ(s.m.lbl_Name2.Caption(), u"うえ" + std::u16string(12, u' '));
    EXPECT_EQ(s.m.lbl_Name3.Caption(), u"みぎ" + std::u16string(12, u' '));
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(s.m.lbl_Name(k).Visible()) << k;
}

TEST(TableDisplay, WinnerMarkFollowsTheDisplayCopy) {
    Table s;
    s.h.ctx.DisplayData.Win1 = 1;
    s.m.DisplayWinner();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.m.lbl_Win(k).Visible(), k == 0) << k;
    // Moves the mark from player 1 to player 3 on the same form, so the second call must hide the
    // old mark as well as show the new one.
    s.h.ctx.DisplayData.Win1 = 0;
    s.h.ctx.DisplayData.Win3 = 1;
    s.g.Win4 = 1;  // the live record is not read
    s.m.DisplayWinner();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.m.lbl_Win(k).Visible(), k == 2) << k;
    EXPECT_EQ(s.m.lbl_Win2.Caption(), u"Ｗｉｎｎｅｒ");
    s.h.ctx.DisplayData.Win3 = 2;  // only 1 marks the winner
    s.m.DisplayWinner();
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(s.m.lbl_Win(k).Visible()) << k;
}

TEST(TableDisplay, DrawSettingLabel) {
    Table s;
    // DrawSet is one less than the number of cards drawn: 0 means one card and 3 means four.
    const std::pair<int, const char16_t*> cases[] = {{0, u"Drawｶｰﾄﾞで１枚引く"},
                                                     {1, u"Drawｶｰﾄﾞで２枚引く"},
                                                     {2, u"Drawｶｰﾄﾞで３枚引く"},
                                                     {3, u"Drawｶｰﾄﾞで４枚引く"}};
    for (auto [set, text] : cases) {
        // Hidden before each call, so the label is visible afterwards only if DisplayDrawSu showed
        // it.
        s.m.lbl_Draw.SetVisible(false);
        s.g.DrawSet = set;
        s.m.DisplayDrawSu();
        EXPECT_TRUE(s.m.lbl_Draw.Visible()) << set;
        EXPECT_EQ(s.m.lbl_Draw.Caption(), text);
    }
}

}  // namespace
}  // namespace vek

namespace vek {
namespace {

// The penalty of a ColorDraw has cleared LeaveOn before the redraw; the
// player who laid it as their last card has gone out all the same.
TEST(TableDisplay, GoingOutOnAColorDrawAfterItsPenalty) {
    // Players 1, 3 and 4 get cards and player 2 none, so player 2 is the one who is out. LeaveOn 0
    // with an empty hand is no win for an ordinary card, as DrawnNoCardLeft shows with a Draw; the
    // ColorDraw on the table makes the difference.
    Table s;
    s.h.AcceptMessageBoxes();
    s.Give(1, {3, 4});
    s.Give(3, {60});
    s.Give(4, {61});
    s.Give(OwnerLeave, {105});
    s.g.LeaveOn = 0;
    s.g.LeavePlayer = 2;
    s.g.LeaveCol = 1;
    s.g.GamePlayer = 3;
    s.m.DisplayTable();
    EXPECT_EQ(s.t.WinOn, 1);
    EXPECT_EQ(s.t.WinPlayer, 2);
    EXPECT_EQ(s.m.lbl_Mess.Caption(), u"あがり！！");
}

TEST(TableDisplay, AColorDrawOnTheTableIsNoWinWhileItsPlayerHoldsCards) {
    // Same table card, LeaveOn and LeavePlayer as in the test above, but player 2 still holds card
    // 8. The exception for a ColorDraw therefore has to look at the hand as well.
    Table s;
    s.Give(1, {3});
    s.Give(2, {8});
    s.Give(OwnerLeave, {105});
    s.g.LeaveOn = 0;
    s.g.LeavePlayer = 2;
    s.g.LeaveCol = 1;
    s.m.DisplayTable();
    EXPECT_EQ(s.t.WinOn, 0);
}

}  // namespace
}  // namespace vek

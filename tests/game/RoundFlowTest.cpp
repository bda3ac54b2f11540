// Starting a game, dealing a round, scoring it and passing to the next.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "game/Scoring.h"
#include "settings/frm_Draw.h"
#include "tests/support/GameScript.h"

namespace vek {
namespace {

using testing::AnswerDraw;
using testing::AnswerScoreWindows;
using testing::ColourOf;
using testing::Harness;
using testing::HarnessOptions;
using testing::KindOf;
using testing::LayTable;
using testing::Seat;

using Deck = std::array<int, CardCount + 1>;

std::u16string Padded(std::u16string s) {
    // Fills a short name with spaces up to NameLength, and would cut a longer one to that length.
    s.resize(NameLength, u' ');
    return s;
}

// The order the next shuffle will give, without using it up.
Deck PreviewShuffle(Harness& h) {
    // A copy of the generator is put back after the trial shuffle, so the next ShuffleCard draws
    // the same numbers again. The preview is true only as long as the order depends on the
    // generator alone, since table.Deck is left holding the trial order.
    const Random saved = h.random;
    h.main->ShuffleCard();
    const Deck deck = h.ctx.table.Deck;
    h.random = saved;
    return deck;
}

// Moves the generator on, a shuffle at a time, until the next shuffle
// satisfies `wanted`; returns that shuffle.
Deck NextShuffleWhere(Harness& h, const std::function<bool(const Deck&)>& wanted) {
    // The limit turns a condition that no shuffle meets into a test failure instead of an endless
    // loop.
    for (int attempt = 0; attempt < 20000; ++attempt) {
        const Deck deck = PreviewShuffle(h);
        // The generator still stands before the matching shuffle, so the shuffle inside a
        // following GameStart deals exactly this deck.
        if (wanted(deck)) return deck;
        // The preview rewound the generator, so a real shuffle is needed to move on; without it
        // each attempt would see the same deck.
        h.main->ShuffleCard();
    }
    // ADD_FAILURE records the failure and carries on, which suits a function that has to return a
    // deck; the ASSERT macros work only where nothing is returned.
    ADD_FAILURE() << "no such shuffle found";
    return PreviewShuffle(h);
}

// Sets one flag and clears the other three, so an earlier dealer cannot linger. Expects a dealer
// from 1 to 4; another number would leave the table without one.
void MakeDealer(GameRecord& g, int dealer) {
    g.Win1 = dealer == 1;
    g.Win2 = dealer == 2;
    g.Win3 = dealer == 3;
    g.Win4 = dealer == 4;
}

// --- starting a game --------------------------------------------------------

TEST(StartCommands, F2StartsOnceAndClosesBothRoutes) {
    Harness h;
    Seat(h);
    AnswerDraw(h);
    testing::PressF2(h);
    EXPECT_EQ(h.ModalCount("frm_Draw"), 1);
    EXPECT_EQ(h.ctx.table.StartOk, 0);
    EXPECT_FALSE(h.main->mnu_Start.Enabled());
    EXPECT_EQ(h.ctx.GameData.GameNo, 1);
    // A second F2, and the menu entry, find both routes closed; a second Draw
    // dialog would be unscripted and fail here.
    EXPECT_NO_THROW(testing::PressF2(h));
    // Raised directly on the disabled entry, so the click has to be turned away as well as the
    // key.
    EXPECT_NO_THROW(h.main->mnu_Start.RaiseClick());
    EXPECT_EQ(h.ModalCount("frm_Draw"), 1);
}

TEST(StartCommands, TheMenuEntryStartsAGame) {
    Harness h;
    Seat(h);
    AnswerDraw(h);
    h.main->mnu_Start.RaiseClick();
    EXPECT_EQ(h.ModalCount("frm_Draw"), 1);
    EXPECT_EQ(h.ctx.table.StartOk, 0);
    EXPECT_FALSE(h.main->mnu_Start.Enabled());
    EXPECT_EQ(h.ctx.GameData.Phase, PhasePlay);
}

TEST(StartCommands, TheWindowStartsOnlyOnF2WhileAllowed) {
    // A shift state keeps the menu shortcut out, so the window's own key handler decides.
    const struct {
        int key, shift, startOk;
        bool starts;
    } cases[] = {
        {113, 1, 1, true},  {113, 2, 1, true}, {114, 1, 1, false},
        {112, 1, 1, false}, {65, 1, 1, false}, {113, 1, 0, false},
    };
    for (const auto& c : cases) {
        Harness h;
        Seat(h);
        AnswerDraw(h);
        // Set after Seat, so that the row's value is the one the key handler meets.
        h.ctx.table.StartOk = c.startOk;
        h.main->RaiseKeyDown(c.key, c.shift);
        const std::string which = "key " + std::to_string(c.key) + " shift " + std::to_string(c.shift) +
                                  " StartOk " + std::to_string(c.startOk);
        EXPECT_EQ(h.ModalCount("frm_Draw"), c.starts ? 1 : 0) << which;
        // A refused key has to leave StartOk as it was. In the last row it is 0 from the outset,
        // and the menu entry stays enabled because only the flag was changed by hand.
        EXPECT_EQ(h.ctx.table.StartOk, c.starts ? 0 : c.startOk) << which;
        EXPECT_EQ(h.main->mnu_Start.Enabled(), !c.starts) << which;
    }
}

TEST(StartCommands, F2BeforeTheFirstActivationDoesNothing) {
    Harness h;
    h.main = std::make_unique<frm_Main>(h.ctx);
    h.main->Load();
    // Confirms the precondition: Load alone leaves starting forbidden, so the F2 below is turned
    // away by StartOk.
    ASSERT_EQ(h.ctx.table.StartOk, 0);
    h.main->RaiseKeyDown(113, 1);
    EXPECT_EQ(h.ModalCount("frm_Draw"), 0);
    EXPECT_NE(h.ctx.GameData.Phase, PhaseDrawSet);
}

TEST(GameStartOn, SetsUpTheGameAroundTheDrawDialog) {
    Harness h;
    Seat(h);
    ConfRecord& conf = h.ctx.ConfData;
    conf.CompName1 = Padded(u"みどり");
    conf.CompName2 = Padded(u"ぼぶ  ");
    conf.CompName3 = Padded(u"carol");
    GameRecord& g = h.ctx.GameData;
    // Nonzero points in each round, together with round number 4 and a disabled mnu_Player, make
    // the resets checked below visible. With values already at their starting state those checks
    // would prove nothing.
    for (int p = 1; p <= 4; ++p) g.Point(p) = {5, -5, 7, 8, 9};
    g.GameNo = 4;
    h.main->mnu_Player.SetEnabled(false);

    // Recorded from inside the dialog, because by the time RaiseClick returns the game has moved
    // on to PhasePlay and the status text may have changed.
    int phaseInDialog = 0;
    std::u16string statusInDialog;
    // Must be registered before the click, which opens the dialog. The captured locals outlive the
    // call, since the dialog is answered while RaiseClick is still running.
    h.OnModal("frm_Draw", [&](forms::Form& form) {
        phaseInDialog = g.Phase;
        statusInDialog = h.main->lbl_Mess.Caption();
        auto& dialog = static_cast<frm_Draw&>(form);
        dialog.opt_Draw(3).RaiseClick();
        dialog.cmd_Ok.RaiseClick();
    });
    h.main->mnu_Start.RaiseClick();

    EXPECT_EQ(phaseInDialog, PhaseDrawSet);
    EXPECT_EQ(statusInDialog, u"Draw枚数を設定して下さい。");
    EXPECT_TRUE(h.main->mnu_Player.Enabled());
    // The three configured computer names become players 2 to 4, and player 1 is the seated
    // person. Each is compared at its full 14 characters, so the padding counts too.
    EXPECT_EQ(g.Name2, u"みどり" + std::u16string(11, u' '));
    EXPECT_EQ(g.Name3, u"ぼぶ" + std::u16string(12, u' '));
    EXPECT_EQ(g.Name4, u"carol" + std::u16string(9, u' '));
    EXPECT_EQ(g.Name1, u"alice" + std::u16string(9, u' '));
    EXPECT_EQ(g.DrawSet, 3);
    EXPECT_EQ(g.GameNo, 1);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(g.Point(p), (std::array<int, 5>{0, 0, 0, 0, 0})) << p;
    // The first dealer is drawn at random, so only the number of flags set can be expected here.
    EXPECT_EQ(g.Win1 + g.Win2 + g.Win3 + g.Win4, 1);
    EXPECT_EQ(g.Phase, PhasePlay);
    EXPECT_EQ(h.main->Caption(), u"Vek (1回戦)");
    EXPECT_TRUE(h.main->tim_Game.Running());
    EXPECT_EQ(h.main->tim_Game.Interval(), 200);
    // The display copy was taken after the dealer was chosen.
    EXPECT_EQ(h.ctx.DisplayData.Name2, g.Name2);
    EXPECT_EQ(h.ctx.DisplayData.Win1, g.Win1);
    EXPECT_EQ(h.ctx.DisplayData.Win4, g.Win4);
}

TEST(GameStartOn, TakesTheDrawSettingFromTheFirstChosenCell) {
    const struct {
        int option;  // clicked in the dialog; -1 = none
        // The stored choice, one cell per setting, with -1 marking the chosen one. In the row that
        // clicks option 3 while cell 0 is stored, the click must also clear cell 0: otherwise the
        // first chosen cell would give 0, not 3.
        std::array<int, 4> stored;
        int before, after;
    } cases[] = {
        {0, {0, 0, -1, 0}, 3, 0}, {1, {0, 0, -1, 0}, 0, 1}, {2, {0, 0, 0, 0}, 0, 2},
        {3, {-1, 0, 0, 0}, 0, 3}, {-1, {0, 0, 0, 0}, 2, 2},  // no chosen cell keeps the setting
        {-1, {0, 0, 0, 0}, 0, 0},                            // the first start of a run: one card per Draw
    };
    for (const auto& c : cases) {
        Harness h;
        Seat(h);
        h.ctx.ConfData.OptDraw = c.stored;
        h.ctx.GameData.DrawSet = c.before;
        AnswerDraw(h, c.option);
        testing::PressF2(h);
        EXPECT_EQ(h.ctx.GameData.DrawSet, c.after) << "option " << c.option << " before " << c.before;
    }
}

TEST(GameStartOn, TheFirstDealerIsAnyOfTheFourPlayers) {
    std::set<int> dealers;
    // The seeds are fixed, so the outcome is the same on each run; there are forty of them so that
    // each player gets a turn as dealer.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        HarnessOptions options;
        options.seed = seed;
        Harness h(options);
        Seat(h);
        AnswerDraw(h);
        testing::PressF2(h);
        const GameRecord& g = h.ctx.GameData;
        const int flags[4] = {g.Win1, g.Win2, g.Win3, g.Win4};
        int dealer = 0;
        for (int p = 1; p <= 4; ++p) {
            EXPECT_TRUE(flags[p - 1] == 0 || flags[p - 1] == 1);
            // The first flag found gives the dealer and a further one turns it into -1. Flags 0,
            // 1, 0, 1 give 2 and then -1, so the assertion after the loop rejects both no dealer
            // and several.
            if (flags[p - 1] == 1) dealer = dealer == 0 ? p : -1;
        }
        ASSERT_GT(dealer, 0) << "seed " << seed;
        dealers.insert(dealer);
    }
    EXPECT_EQ(dealers, (std::set<int>{1, 2, 3, 4}));
}

// --- the deal ------------------------------------------------------------

TEST(GameStart, DealsFiveBlocksOfFiveAndLaysThePile) {
    Harness h;
    Seat(h);
    GameRecord& g = h.ctx.GameData;
    TableState& t = h.ctx.table;
    MakeDealer(g, 2);
    g.GameNo = 3;
    // Leftovers of a finished round: cards all owned by player 3, an exhausted pile and raised
    // click flags. GameStart has to overwrite them, which the checks below can only show if they
    // start out wrong.
    g.YamaEnd = 1;
    g.CardOwner.fill(3);
    t.CardClick = t.YamaClick = t.ColorClick = t.HoldClick = t.LeaveClick = t.WinOn = 1;
    // A start card of kind 0 to 9 has no effect of its own, so the plain opening is tested: no
    // penalty, play to the left, and the player after the dealer first.
    const Deck deck = NextShuffleWhere(h, [](const Deck& d) { return KindOf(d[20]) <= 9; });

    h.main->GameStart();

    // Player p receives deck positions (p - 1) * 5 to (p - 1) * 5 + 4, so player 3 gets 10 to 14.
    // The blocks begin with player 1 although player 2 deals.
    for (int p = 1; p <= 4; ++p)
        for (int j = 0; j < 5; ++j) EXPECT_EQ(g.CardOwner[deck[(p - 1) * 5 + j]], p) << p << ' ' << j;
    EXPECT_EQ(g.CardOwner[deck[20]], OwnerLeave);
    // The pile keeps the deck's own positions: slots 0 to 20, for the twenty dealt cards and the
    // start card, are emptied rather than closed up, and drawing cards begin at slot 21.
    for (int i = 0; i <= 20; ++i) EXPECT_EQ(g.Yama[i], NoCard) << i;
    for (int i = 21; i < CardCount; ++i) {
        EXPECT_EQ(g.Yama[i], deck[i]) << i;
        EXPECT_EQ(g.CardOwner[deck[i]], OwnerNone) << i;
    }
    EXPECT_EQ(g.DrawRen, 0);
    EXPECT_EQ(g.Direction, DirLeft);
    EXPECT_EQ(g.LeaveOn, 1);
    // The dealer counts as the one who laid the start card, so the turn passes on from player 2 to
    // player 3.
    EXPECT_EQ(g.LeavePlayer, 2);
    EXPECT_EQ(g.GamePlayer, 3);
    EXPECT_EQ(g.YamaEnd, 0);
    EXPECT_EQ(g.Phase, PhasePlay);
    EXPECT_EQ(t.CardClick + t.YamaClick + t.ColorClick + t.HoldClick + t.LeaveClick + t.WinOn, 0);
    EXPECT_EQ(h.main->Caption(), u"Vek (3回戦)");
    EXPECT_EQ(h.main->lbl_Mess.Caption(), u"親がカードを配っています.....");
    EXPECT_TRUE(h.main->tim_Game.Running());
    EXPECT_EQ(h.main->tim_Game.Interval(), 200);
}

TEST(GameStart, AWildStartCardChangesPlacesWithTheFirstPlainCardBehindIt) {
    // behind = how many wild cards follow the wild start card.
    for (int behind : {0, 1}) {
        Harness h;
        Seat(h);
        GameRecord& g = h.ctx.GameData;
        MakeDealer(g, 1);
        g.GameNo = 1;
        // Colour 4 marks a wild card. With behind = 1, positions 20 and 21 must be wild and 22
        // plain, so the exchange has to pass over one wild card.
        const Deck deck = NextShuffleWhere(h, [behind](const Deck& d) {
            for (int i = 20; i <= 20 + behind; ++i)
                if (ColourOf(d[i]) != 4) return false;
            return ColourOf(d[21 + behind]) != 4;
        });
        const int plain = 21 + behind;

        h.main->GameStart();

        // The local copy still has the order from before the exchange, while table.Deck has it
        // afterwards; comparing the two shows which cards moved.
        const Deck& after = h.ctx.table.Deck;
        EXPECT_EQ(after[20], deck[plain]) << behind;
        EXPECT_EQ(after[plain], deck[20]) << behind;
        EXPECT_EQ(g.CardOwner[deck[plain]], OwnerLeave) << behind;
        EXPECT_EQ(g.CardOwner[deck[20]], OwnerNone) << behind;
        EXPECT_EQ(g.Yama[20], NoCard) << behind;
        EXPECT_EQ(g.Yama[plain], deck[20]) << behind;  // the wild card takes the plain card's place
        // The wild card that was passed over stays in its place; only the two ends of the search
        // change places.
        if (behind == 1) {
            EXPECT_EQ(g.Yama[21], deck[21]);
        }
        EXPECT_EQ(g.Yama[plain + 1], deck[plain + 1]) << behind;
        // The start card that stays decides the start.
        const int kind = KindOf(deck[plain]);
        // The search fixed only the colour of this card, not its kind, so the expected start is
        // worked out from whichever card came up.
        EXPECT_EQ(g.DrawRen, kind == 10 ? 1 : 0) << behind;
        EXPECT_EQ(g.Direction, kind == 11 ? DirRight : DirLeft) << behind;
    }
}

TEST(GameStart, TheStartCardDecidesWhoPlaysFirst) {
    const struct {
        // The kind decides how the turn leaves the dealer. Kind 12 with dealer 3 passes over
        // player 4 and gives 1; kind 11 with dealer 1 turns play to the right and gives 4; kind 10
        // with dealer 4 wraps round to 1 and leaves one Draw pending.
        int kind, dealer;
        int first, direction, drawRen;
    } cases[] = {
        {3, 1, 2, DirLeft, 0},  {7, 4, 1, DirLeft, 0},   {10, 2, 3, DirLeft, 1},
        {10, 4, 1, DirLeft, 1}, {11, 1, 4, DirRight, 0}, {11, 3, 2, DirRight, 0},
        {12, 1, 3, DirLeft, 0}, {12, 3, 1, DirLeft, 0},  {12, 4, 2, DirLeft, 0},
    };
    for (const auto& c : cases) {
        Harness h;
        Seat(h);
        GameRecord& g = h.ctx.GameData;
        MakeDealer(g, c.dealer);
        g.GameNo = 1;
        g.Direction = DirLeft;
        // The returned deck is not needed; the call is made to bring the generator to a fitting
        // shuffle.
        NextShuffleWhere(h, [&c](const Deck& d) { return KindOf(d[20]) == c.kind; });
        h.main->GameStart();
        const std::string which = "kind " + std::to_string(c.kind) + " dealer " + std::to_string(c.dealer);
        EXPECT_EQ(g.GamePlayer, c.first) << which;
        EXPECT_EQ(g.Direction, c.direction) << which;
        EXPECT_EQ(g.DrawRen, c.drawRen) << which;
        EXPECT_EQ(g.LeavePlayer, c.dealer) << which;
        EXPECT_EQ(g.LeaveOn, 1) << which;
    }
}

// --- scoring ---------------------------------------------------------------

TEST(RoundPoints, CardValues) {
    const struct {
        int kind, points;
    } cases[] = {{0, 0}, {1, 1}, {5, 5}, {9, 9}, {10, 10}, {11, 10}, {12, 10}, {52, 30}, {53, 30}};
    for (const auto& c : cases) EXPECT_EQ(CardPoints(c.kind), c.points) << c.kind;
    int deck = 0;
    // Adds up the whole deck, so a card given a kind of different worth shows here even though the
    // table above tests kinds only.
    for (int card = 0; card < CardCount; ++card) deck += CardPoints(KindOf(card));
    EXPECT_EQ(deck, 840);
}

TEST(RoundPoints, TheWinnerTakesWhatTheOthersHold) {
    // The second argument is the winner's number, counted from 1. Player 1 gains 15 + 30 + 9 = 54
    // and the others lose what they hold, so a round's points add up to zero.
    EXPECT_EQ(RoundPoints({0, 15, 30, 9}, 1), (std::array<int, 4>{54, -15, -30, -9}));
    EXPECT_EQ(RoundPoints({2, 0, 0, 7}, 2), (std::array<int, 4>{-2, 9, 0, -7}));
    EXPECT_EQ(RoundPoints({0, 0, 0, 0}, 4), (std::array<int, 4>{0, 0, 0, 0}));
}

// A seated person with a round of `gameNo` on the table and `dealer` dealing.
void PrepareScoring(Harness& h, int gameNo, int dealer) {
    // The round number and dealer must be set before GameStart, which reads them. Tests lay their
    // own hands afterwards, because the deal would overwrite them.
    Seat(h);
    GameRecord& g = h.ctx.GameData;
    g.DrawSet = 0;
    g.GameNo = gameNo;
    MakeDealer(g, dealer);
    h.main->GameStart();
    g.Phase = PhasePlay;
}

TEST(SetScore, TheWinnerScoresTheOtherHands) {
    Harness h;
    PrepareScoring(h, 2, 4);
    GameRecord& g = h.ctx.GameData;
    // Player 1 is out; 2 holds a 5 and a Draw, 3 a Color, 4 a 0 and a 9.
    LayTable(g, {{{}, {9, 19}, {100}, {25, 17}}}, 50);
    h.ctx.table.WinOn = 1;
    h.ctx.table.WinPlayer = 1;
    h.ctx.table.DialogOn = 1;  // a menu dialog is open: no score windows
    g.YamaEnd = 0;

    h.main->SetScore();

    // Round n is stored at index n - 1, so round 2 is index 1. Player 2 loses 5 + 10 = 15, and the
    // winner gains 15 + 30 + 9 = 54.
    EXPECT_EQ(g.Point1[1], 54);
    EXPECT_EQ(g.Point2[1], -15);
    EXPECT_EQ(g.Point3[1], -30);
    EXPECT_EQ(g.Point4[1], -9);
    EXPECT_EQ(g.Point1[0], 0);
    // The winner deals the next round.
    EXPECT_EQ(g.Win1, 1);
    EXPECT_EQ(g.Win2 + g.Win3 + g.Win4, 0);
    EXPECT_EQ(g.GameNo, 3);
    // SetScore does not stop at the points: it goes straight on to deal the next round, so the
    // state seen here is already that of round 3.
    EXPECT_EQ(g.Phase, PhasePlay);
    EXPECT_EQ(h.main->Caption(), u"Vek (3回戦)");
    EXPECT_EQ(h.ModalCount("frm_Score"), 0);
}

TEST(SetScore, ARoundWhoseCardsRanOutScoresNothingAndKeepsTheDealer) {
    Harness h;
    PrepareScoring(h, 1, 3);
    GameRecord& g = h.ctx.GameData;
    LayTable(g, {{{1, 2, 100}, {104}, {60, 61}, {}}}, 50);
    h.ctx.table.WinPlayer = 4;  // left from an earlier round
    h.ctx.table.DialogOn = 1;
    // This flag must outweigh WinPlayer: the hands are worth points and a winner's number is
    // present, yet nothing may be booked. The next deal then clears the flag.
    g.YamaEnd = 1;

    h.main->SetScore();

    for (int p = 1; p <= 4; ++p) EXPECT_EQ(g.Point(p)[0], 0) << p;
    EXPECT_EQ(g.Win3, 1);
    EXPECT_EQ(g.Win1 + g.Win2 + g.Win4, 0);
    EXPECT_EQ(g.GameNo, 2);
    EXPECT_EQ(g.YamaEnd, 0);
}

TEST(SetScore, TheFifthRoundBehindAMenuDialogMergesAndStartsTheNextGame) {
    Harness h;
    PrepareScoring(h, 5, 1);
    GameRecord& g = h.ctx.GameData;
    // Index 4 is left at 0 for the round about to be scored. Player 1 has 140 so far and loses 10,
    // giving 130; player 2 has -30 and gains 10 + 60 + 0 = 70, giving 40.
    g.Point1 = {100, 20, -10, 30, 0};
    g.Point2 = {-50, -10, 40, -10, 0};
    g.Point3 = {-30, -5, -20, -10, 0};
    g.Point4 = {-20, -5, -10, -10, 0};
    // Player 2 goes out; 1 holds a Skip (10), 3 two Colors (60), 4 nothing of worth.
    LayTable(g, {{{23}, {}, {100, 101}, {0}}}, 50);
    h.ctx.table.WinOn = 1;
    h.ctx.table.WinPlayer = 2;
    h.ctx.table.DialogOn = 1;
    g.YamaEnd = 0;

    h.main->SetScore();

    // Totals: 1 130, 2 40, 3 -125, 4 -45, merged on 26.12.21 into an empty file.
    ASSERT_TRUE(h.folder.Exists("成績表.dat"));
    const auto bytes = h.folder.Read("成績表.dat");
    // Must hold before the slices below are taken, since they reach up to byte 356.
    ASSERT_EQ(bytes.size(), 360u);
    const auto at = [&bytes](std::size_t offset, std::size_t n) {
        return std::vector<std::uint8_t>(bytes.begin() + offset, bytes.begin() + offset + n);
    };
    EXPECT_EQ(at(0, 14), testing::Hex("61 6C 69 63 65 20 20 20 20 20 20 20 20 20"));  // "alice"
    EXPECT_EQ(at(140, 8), testing::Hex("32 36 2E 31 32 2E 32 31"));                   // "26.12.21"
    // Scores are 16-bit with the low byte first: 82 00 is 130, and 83 FF in the next check is
    // FF83, which is -125 in two's complement.
    EXPECT_EQ(at(220, 4), testing::Hex("82 00 64 00"));        // best: 130, then the default 100
    EXPECT_EQ(at(350, 6), testing::Hex("83 FF D3 FF 00 00"));  // worst: -125, -45, then 0
    // The open menu dialog holds back both windows but not the merge into the file.
    EXPECT_EQ(h.ModalCount("frm_Score"), 0);
    EXPECT_EQ(h.ModalCount("frm_HScore"), 0);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(g.Point(p), (std::array<int, 5>{0, 0, 0, 0, 0})) << p;
    EXPECT_EQ(g.GameNo, 1);
    // The winner's flag survives the change of game: whoever wins round five deals the first round
    // of the next.
    EXPECT_EQ(g.Win2, 1);
    EXPECT_EQ(g.Phase, PhasePlay);
    EXPECT_EQ(h.main->Caption(), u"Vek (1回戦)");
}

TEST(NewGame, ShowsTheScoreSheetThenAfterRoundFiveTheHighScores) {
    Harness h;
    PrepareScoring(h, 5, 1);
    GameRecord& g = h.ctx.GameData;
    g.Point1 = {10, 0, 0, 0, 0};
    LayTable(g, {{{}, {5}, {6}, {7}}}, 50);
    h.ctx.table.WinOn = 1;
    h.ctx.table.WinPlayer = 1;
    // With no menu dialog open, SetScore shows its windows, which the answers below close.
    h.ctx.table.DialogOn = 0;
    g.YamaEnd = 0;
    std::vector<std::string> shown;
    // Copied while each window is open, because SetScore has cleared the points and dealt again by
    // the time it returns.
    int phaseAtSheet = 0, roundFiveAtSheet = 0, roundOneAtHiScore = 0;
    AnswerScoreWindows(
        h,
        [&] {
            shown.push_back("score");
            phaseAtSheet = g.Phase;
            roundFiveAtSheet = g.Point1[4];
        },
        [&] {
            shown.push_back("hiscore");
            roundOneAtHiScore = g.Point1[0];
        });

    h.main->SetScore();

    EXPECT_EQ(shown, (std::vector<std::string>{"score", "hiscore"}));
    EXPECT_EQ(phaseAtSheet, PhaseScore);
    EXPECT_EQ(roundFiveAtSheet, 10);   // the round just scored: 3 + 3 + 4
    EXPECT_EQ(roundOneAtHiScore, 10);  // cleared only after the windows
    EXPECT_EQ(g.Point1[0], 0);
    // The flag has to be back at 0 once the windows are closed, or the next round's score windows
    // would be held back.
    EXPECT_EQ(h.ctx.table.DialogOn, 0);
    EXPECT_EQ(g.GameNo, 1);
}

TEST(NewGame, AnEarlierRoundShowsOnlyTheScoreSheet) {
    Harness h;
    PrepareScoring(h, 3, 2);
    GameRecord& g = h.ctx.GameData;
    // The third hand is empty, matching WinPlayer 3 below.
    LayTable(g, {{{1}, {2}, {}, {3}}}, 50);
    h.ctx.table.WinOn = 1;
    h.ctx.table.WinPlayer = 3;
    AnswerScoreWindows(h);
    h.main->SetScore();
    EXPECT_EQ(h.ModalCount("frm_Score"), 1);
    EXPECT_EQ(h.ModalCount("frm_HScore"), 0);
    EXPECT_EQ(g.GameNo, 4);
    EXPECT_EQ(g.Win3, 1);
    EXPECT_EQ(h.ctx.table.DispPlayer, -1);  // the table was cleared before the deal
}

}  // namespace
}  // namespace vek

/*
 * Runs the form's deck routines one at a time on a table written by hand: shuffle, single draw,
 * penalty draw, pile movement and hand sort. A card's place is split over two arrays: Yama holds
 * the pile cell by cell, CardOwner says who has the card, and one with OwnerNone that lies in no
 * cell counts as discarded. GetDrawCard works through GetCard, which shuffles the discards into
 * Deck and Yama when no cell is filled. Several expectations name exact cards, so they depend on
 * how many random numbers came before. Time is read from the virtual pump and shows whether the
 * pile moved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "tests/support/Harness.h"

namespace vek {
namespace {

// A bare table over the virtual pump; the generator still holds its fresh seed 12345.
class DeckTable : public ::testing::Test {
protected:
    // The exact card orders below hold only while building the form takes no number from the
    // generator.
    DeckTable() { h.main = std::make_unique<frm_Main>(h.ctx); }

    frm_Main& Main() { return *h.main; }
    GameRecord& Game() { return h.ctx.GameData; }
    TableState& Table() { return h.ctx.table; }

    // A player number here makes every card held, so a rebuild finds nothing until a test hands
    // single cards back to OwnerNone.
    void OwnAll(int owner) { Game().CardOwner.fill(owner); }
    // Clears the cells but no owner: a card that was in the pile turns into a discard.
    void EmptyPile() { Game().Yama.fill(NoCard); }
    double Clock() const { return h.pump.Monotonic(); }

    testing::Harness h;
};

TEST_F(DeckTable, GoldenDealOfSeed12345) {
    // Worked out apart from this program: MT19937 seeded 12345, (draw >> 8) * 2^-24,
    // the product with the free-cell count in single precision, the a-th free cell.
    Main().ShuffleCard();
    const std::vector<int> first(Table().Deck.begin(), Table().Deck.begin() + 10);
    EXPECT_EQ(first, (std::vector<int>{24, 101, 23, 60, 5, 66, 39, 74, 98, 79}));
    EXPECT_EQ(Table().Deck[107], 52);
    // No reseeding in between: the second order follows from where the first shuffle left the
    // generator, so it also pins how many numbers one shuffle takes.
    Main().ShuffleCard();
    const std::vector<int> second(Table().Deck.begin(), Table().Deck.begin() + 10);
    EXPECT_EQ(second, (std::vector<int>{1, 90, 11, 98, 61, 69, 63, 41, 65, 83}));
}

TEST_F(DeckTable, ShuffleIsAPermutationAndLeavesTheSpareCell) {
    // 555 is no card number. A cell the shuffle missed would upset the sorted comparison, and cell
    // 108, one past the last card, must still hold it afterwards.
    Table().Deck.fill(555);
    for (int round = 0; round < 20; ++round) {
        Main().ShuffleCard();
        std::vector<int> cards(Table().Deck.begin(), Table().Deck.begin() + CardCount);
        std::sort(cards.begin(), cards.end());
        // Once sorted, cell c must hold c, which rules out a duplicate and a missing card at once.
        for (int c = 0; c < CardCount; ++c) ASSERT_EQ(cards[c], c);
        EXPECT_EQ(Table().Deck[CardCount], 555);
    }
}

TEST_F(DeckTable, FirstAndLastCardReachEveryCell) {
    // Cards 0 and 107 are the two ends of the range, where a slip in scaling the random number
    // would leave some cell out of reach. With even odds a given cell is missed in 3000 rounds
    // with a chance of (107/108)^3000, below one in a billion, and the fixed seed makes the
    // outcome repeatable.
    std::array<bool, CardCount> firstSeen{}, lastSeen{};
    for (int round = 0; round < 3000; ++round) {
        Main().ShuffleCard();
        for (int j = 0; j < CardCount; ++j) {
            if (Table().Deck[j] == 0) firstSeen[j] = true;
            if (Table().Deck[j] == 107) lastSeen[j] = true;
        }
    }
    for (int j = 0; j < CardCount; ++j) {
        EXPECT_TRUE(firstSeen[j]) << "card 0 never in cell " << j;
        EXPECT_TRUE(lastSeen[j]) << "card 107 never in cell " << j;
    }
}

TEST_F(DeckTable, GetCardTakesTheLowestFilledCellWithoutShuffling) {
    OwnAll(1);
    EmptyPile();
    // The order of the cells decides, not the card number: 55 in cell 3 goes before 12 in cell 9.
    Game().Yama[3] = 55;
    Game().Yama[9] = 12;
    Game().CardOwner[55] = OwnerNone;
    Game().CardOwner[12] = OwnerNone;
    Game().LeaveOn = 1;
    // A marker: a rebuild would overwrite Deck, so the 7 still in cell 0 afterwards shows that
    // none took place.
    Table().Deck.fill(7);
    EXPECT_EQ(Main().GetCard(), 55);
    EXPECT_EQ(Game().Yama[3], NoCard);
    EXPECT_EQ(Game().Yama[9], 12);
    EXPECT_EQ(Game().CardOwner[55], OwnerNone);  // the caller gives it an owner
    EXPECT_EQ(Game().LeaveOn, 0);
    EXPECT_EQ(Table().Deck[0], 7);
    EXPECT_EQ(Main().GetCard(), 12);
}

TEST_F(DeckTable, RebuildBringsBackTheDiscardsButNoColorDraw) {
    // With the pile empty and no owners, all 108 cards start as discards; the next lines take
    // three of them out again, two into hands and one onto the table.
    OwnAll(OwnerNone);
    EmptyPile();
    Game().CardOwner[24] = 2;
    Game().CardOwner[23] = 1;
    Game().CardOwner[101] = OwnerLeave;
    Game().LeaveOn = 1;
    // The shuffle of seed 12345 starts 24, 101, 23, 60: the first three are held.
    EXPECT_EQ(Main().GetCard(), 60);
    EXPECT_EQ(Game().LeaveOn, 0);
    const std::vector<int> head(Game().Yama.begin(), Game().Yama.begin() + 12);
    // Cells 0 to 2 are blank for the held cards and cell 3 because 60 was just taken from it.
    // Cards keep their shuffled cell and are not moved up to close gaps.
    EXPECT_EQ(head, (std::vector<int>{-1, -1, -1, -1, 5, 66, 39, 74, 98, 79, 86, 26}));
    // The ColorDraw cards stood in cells 14, 22, 38 and 89.
    std::vector<int> gaps;
    for (int j = 0; j < CardCount; ++j)
        if (Game().Yama[j] == NoCard) gaps.push_back(j);
    // Three held cards, the one drawn and four ColorDraw cards make 8 gaps, so 100 cards remain in
    // the pile.
    EXPECT_EQ(gaps, (std::vector<int>{0, 1, 2, 3, 14, 22, 38, 89}));
    // A card that may not return is blanked in Deck as well as in Yama, while drawing clears the
    // Yama cell alone.
    EXPECT_EQ(Table().Deck[0], NoCard);
    EXPECT_EQ(Table().Deck[3], 60);  // the deck keeps what went into the pile
    EXPECT_EQ(Game().CardOwner[24], 2);
    EXPECT_EQ(Game().CardOwner[101], OwnerLeave);
    EXPECT_EQ(Game().CardOwner[60], OwnerNone);
}

TEST_F(DeckTable, NothingToRebuildFromGivesNoCard) {
    const struct {
        const char* what;
        int discardsFrom;  // cards from here on are discarded, the others held
    } cases[] = {{"only ColorDraw discarded", 104}, {"every card held", CardCount}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OwnAll(3);
        // From 104 on this frees the four ColorDraw cards, which a rebuild leaves out; from
        // CardCount on the loop does not run and nobody discards anything.
        for (int k = c.discardsFrom; k < CardCount; ++k) Game().CardOwner[k] = OwnerNone;
        Game().CardOwner[0] = OwnerLeave;
        EmptyPile();
        Game().LeaveOn = 1;
        EXPECT_EQ(Main().GetCard(), NoCard);
        // LeaveOn is cleared by the attempt to draw, even when no card comes of it.
        EXPECT_EQ(Game().LeaveOn, 0);
        for (int j = 0; j < CardCount; ++j) {
            ASSERT_EQ(Game().Yama[j], NoCard);
            ASSERT_EQ(Table().Deck[j], NoCard);
        }
    }
}

TEST_F(DeckTable, EmptyRebuildStillMovesThePileOnce) {
    h.ctx.ConfData.DispYama = 1;
    OwnAll(4);
    for (int k = 104; k < CardCount; ++k) Game().CardOwner[k] = OwnerNone;
    EmptyPile();
    const int left = Main().img_Yama.Left(), top = Main().img_Yama.Top();
    const double start = Clock();
    EXPECT_EQ(Main().GetCard(), NoCard);
    // One movement lasts 0.1 seconds. A second one for the rebuild would give 0.2, far outside the
    // tolerance.
    EXPECT_NEAR(Clock() - start, 0.1, 0.01);
    EXPECT_EQ(Main().img_Yama.Left(), left);
    EXPECT_EQ(Main().img_Yama.Top(), top);
}

TEST_F(DeckTable, PenaltyIsDrawRenTimesDrawSetPlusOne) {
    const struct { int drawRen, drawSet, cards; } cases[] = {{1, 0, 1}, {1, 3, 4}, {2, 2, 6}, {3, 3, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.drawRen << " x (" << c.drawSet << " + 1)");
        OwnAll(1);
        EmptyPile();
        for (int k = 0; k < 20; ++k) {
            // Cards 40 to 59 go into the odd cells 1 to 39, so the draw has to step over gaps.
            // Twenty cards exceed the largest penalty of 12, which keeps a rebuild out of this
            // test.
            Game().Yama[2 * k + 1] = 40 + k;
            Game().CardOwner[40 + k] = OwnerNone;
        }
        Game().DrawRen = c.drawRen;
        Game().DrawSet = c.drawSet;
        Game().LeaveOn = 1;
        Game().YamaEnd = 0;
        Main().GetDrawCard(3);
        for (int k = 0; k < 20; ++k)
            EXPECT_EQ(Game().CardOwner[40 + k], k < c.cards ? 3 : OwnerNone) << "card " << 40 + k;
        // The first card beyond the penalty must still lie in its cell. For 2 x (2 + 1) = 6 cards
        // that is card 46 in cell 13.
        EXPECT_EQ(Game().Yama[2 * c.cards + 1], 40 + c.cards);
        EXPECT_EQ(Game().DrawRen, 0);
        EXPECT_EQ(Game().LeaveOn, 0);
        EXPECT_EQ(Game().YamaEnd, 0);
    }
}

TEST_F(DeckTable, NoStackDrawsNothingAndKeepsLeaveOn) {
    h.ctx.ConfData.DispYama = 1;
    OwnAll(OwnerNone);
    EmptyPile();
    Game().Yama[0] = 8;
    // 0 x (3 + 1) is no card at all, so GetCard is not reached: LeaveOn keeps its 1 and the clock
    // stands still although the movement is switched on.
    Game().DrawRen = 0;
    Game().DrawSet = 3;
    Game().LeaveOn = 1;
    const double start = Clock();
    Main().GetDrawCard(2);
    EXPECT_EQ(Game().Yama[0], 8);
    EXPECT_EQ(Game().CardOwner[8], OwnerNone);
    EXPECT_EQ(Game().LeaveOn, 1);
    EXPECT_EQ(Clock(), start);
}

TEST_F(DeckTable, PenaltyCarriesOnFromTheRebuiltPile) {
    OwnAll(1);
    EmptyPile();
    Game().Yama[0] = 5;
    Game().Yama[1] = 6;
    for (int c : {5, 6, 30, 31, 40, 104}) Game().CardOwner[c] = OwnerNone;
    Game().CardOwner[50] = OwnerLeave;
    // 1 x (3 + 1) = 4 cards: 5 and 6 empty the pile, the other two come from the rebuild. Each
    // card needs its new owner before the next GetCard, or the rebuild would take it for a
    // discard; card 5 would return in cell 4 and be dealt again ahead of 40.
    Game().DrawRen = 1;
    Game().DrawSet = 3;
    Main().GetDrawCard(2);
    // Seed 12345 shuffles 40 into cell 60, 31 into 64 and 30 into 69.
    for (int c : {5, 6, 40, 31}) EXPECT_EQ(Game().CardOwner[c], 2) << "card " << c;
    EXPECT_EQ(Game().CardOwner[30], OwnerNone);
    EXPECT_EQ(Game().CardOwner[104], OwnerNone);
    std::vector<int> pile;
    for (int cell : Game().Yama)
        if (cell != NoCard) pile.push_back(cell);
    EXPECT_EQ(pile, std::vector<int>{30});
    EXPECT_EQ(Game().Yama[69], 30);
    EXPECT_EQ(Game().YamaEnd, 0);
    EXPECT_EQ(Game().DrawRen, 0);
}

TEST_F(DeckTable, PenaltyEndsTheRoundWhenTheCardsRunOut) {
    h.ctx.ConfData.DispYama = 1;
    OwnAll(1);
    EmptyPile();
    Game().Yama[50] = 77;
    for (int c : {77, 104, 105}) Game().CardOwner[c] = OwnerNone;
    Game().CardOwner[10] = OwnerLeave;
    // 2 x (1 + 1) = 4 cards are due but only 77 can be had, since 104 and 105 do not come back.
    // DrawRen is cleared all the same, and the asking stops at the first NoCard; four asks would
    // take 0.4 seconds.
    Game().DrawRen = 2;
    Game().DrawSet = 1;
    Game().LeaveOn = 1;
    const double start = Clock();
    Main().GetDrawCard(4);
    EXPECT_EQ(Game().CardOwner[77], 4);
    EXPECT_EQ(Game().CardOwner[104], OwnerNone);
    EXPECT_EQ(Game().CardOwner[105], OwnerNone);
    EXPECT_EQ(Game().YamaEnd, 1);
    EXPECT_EQ(Game().DrawRen, 0);
    EXPECT_EQ(Game().LeaveOn, 0);
    // One movement for the card taken, one for the ask that found nothing; then it stops.
    EXPECT_NEAR(Clock() - start, 0.2, 0.02);
}

TEST_F(DeckTable, PileMovesUpAndLeftWhileEventsFlow) {
    h.ctx.ConfData.DispYama = 1;
    forms::Image& pile = Main().img_Yama;
    const int left = pile.Left(), top = pile.Top();
    int seenLeft = 0, seenTop = 0;
    // Halfway through the 0.1 seconds. The callback runs only if DisplayGetYama lets the pump
    // deliver events while it waits; otherwise both values stay 0.
    h.pump.PostAt(0.05, [&] {
        seenLeft = pile.Left();
        seenTop = pile.Top();
    });
    const double start = Clock();
    Main().DisplayGetYama();
    EXPECT_EQ(seenLeft, left - 200);
    EXPECT_EQ(seenTop, top - 200);
    EXPECT_EQ(pile.Left(), left);
    EXPECT_EQ(pile.Top(), top);
    EXPECT_NEAR(Clock() - start, 0.1, 0.01);
}

TEST_F(DeckTable, PileStaysStillUnlessDispYamaIsOne) {
    for (int setting : {0, 2, -1}) {
        h.ctx.ConfData.DispYama = setting;
        const int left = Main().img_Yama.Left(), top = Main().img_Yama.Top();
        bool ran = false;
        h.pump.Post([&] { ran = true; });
        const double start = Clock();
        Main().DisplayGetYama();
        EXPECT_EQ(Clock(), start) << setting;
        EXPECT_FALSE(ran) << setting;
        EXPECT_EQ(Main().img_Yama.Left(), left);
        EXPECT_EQ(Main().img_Yama.Top(), top);
        // Runs the waiting callback now, while the variable it refers to still exists.
        h.pump.DoEvents();
    }
}

TEST_F(DeckTable, SortCardBothWaysThroughTheExchangeCell) {
    // Only 0 sorts upwards; 1, -1 and 7 all sort downwards.
    const struct {
        int s;
        std::vector<int> sorted;
        int exchange;  // the last value moved stays in cell SortLast + 1
    } cases[] = {
        {0, {0, 3, 50, 100, 104}, 104},
        {1, {104, 100, 50, 3, 0}, 3},
        {-1, {104, 100, 50, 3, 0}, 3},
        {7, {104, 100, 50, 3, 0}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s);
        // -7 marks untouched cells: the sort may use cell 5 for its exchanges, but cell 6 must
        // keep the mark.
        Table().SortList.fill(-7);
        const std::vector<int> start{104, 3, 100, 50, 0};
        std::copy(start.begin(), start.end(), Table().SortList.begin());
        Table().SortLast = 4;
        Main().SortCard(c.s);
        EXPECT_EQ(std::vector<int>(Table().SortList.begin(), Table().SortList.begin() + 5), c.sorted);
        EXPECT_EQ(Table().SortList[5], c.exchange);
        EXPECT_EQ(Table().SortList[6], -7);
        EXPECT_EQ(Table().SortLast, 4);
    }
}

TEST_F(DeckTable, SortCardOfOneOrNoCardChangesNothing) {
    // SortLast is the index of the last card, not a count: 0 means one card, -1 an empty hand.
    // Neither needs an exchange, so cell 1 keeps its mark too.
    const struct { int last; } cases[] = {{0}, {-1}};
    for (const auto& c : cases) {
        Table().SortList.fill(-7);
        Table().SortList[0] = 42;
        Table().SortLast = c.last;
        Main().SortCard(0);
        EXPECT_EQ(Table().SortList[0], 42);
        EXPECT_EQ(Table().SortList[1], -7);
    }
}

TEST_F(DeckTable, SortCardHandlesAHandOfTheWholeDeck) {
    // Fully reversed, with all 108 cells in use, so the exchange cell is number 108 and the list
    // needs at least 109 cells.
    for (int k = 0; k < CardCount; ++k) Table().SortList[k] = 107 - k;
    Table().SortLast = 107;
    Main().SortCard(0);
    for (int k = 0; k < CardCount; ++k) ASSERT_EQ(Table().SortList[k], k);
    EXPECT_EQ(Table().SortList[108], 107);  // the last exchange put 107 at the end
}

TEST_F(DeckTable, SortCardNeverWritesPastTheList) {
    // A count beyond the list is taken as the first 108 cards, the exchange cell last.
    for (int k = 0; k < CardCount; ++k) Table().SortList[k] = 107 - k;
    // If this cell were sorted as a card, -3 would come to the front; finding 0 there shows it was
    // left out.
    Table().SortList[108] = -3;
    Table().SortLast = 500;
    Main().SortCard(0);
    EXPECT_EQ(Table().SortList[0], 0);
    EXPECT_EQ(Table().SortList[107], 107);
}

}  // namespace
}  // namespace vek

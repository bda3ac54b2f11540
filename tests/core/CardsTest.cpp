/*
 * Checks how a card number is turned into colour, kind and picture, and how the records that hold
 * a game start out and are copied. SetCardInfo returns nothing: it leaves its answer in three
 * fields of the TableState passed in, so the tests call it and then read those fields. The
 * decoding is checked three ways, by sample rows, by counting the kinds in each colour, and place
 * by place. The last two tests cover the sizes and starting values that the records promise.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/Cards.h"
#include "core/Context.h"
#include "core/GameRecord.h"

namespace vek {
namespace {

// One row: the card number, then the expected CardCol, CardNum and CardImgNo.
struct Decoded {
    int c, col, num, img;
};

TEST(SetCardInfo, DecodesEveryKindOfCard) {
    // The rows sit on the edges of the ranges, such as 24 and 25, where blue ends and green
    // begins. Numbers outside 0 to 107 are decoded too: -1, 108 and -32768 give the same answer as
    // card 107.
    const Decoded cases[] = {
        {0, 0, 0, 0},     {1, 0, 1, 1},     {2, 0, 1, 1},     {17, 0, 9, 9},    {18, 0, 9, 9},
        {19, 0, 10, 10},  {20, 0, 10, 10},  {21, 0, 11, 11},  {22, 0, 11, 11},  {23, 0, 12, 12},
        {24, 0, 12, 12},  {25, 1, 0, 13},   {26, 1, 1, 14},   {49, 1, 12, 25},  {50, 2, 0, 26},
        {51, 2, 1, 27},   {74, 2, 12, 38},  {75, 3, 0, 39},   {98, 3, 12, 51},  {99, 3, 12, 51},
        {100, 4, 52, 52}, {103, 4, 52, 52}, {104, 4, 53, 53}, {107, 4, 53, 53}, {-1, 4, 53, 53},
        {108, 4, 53, 53}, {-32768, 4, 53, 53},
    };
    TableState t;
    for (const auto& d : cases) {
        SetCardInfo(t, d.c);
        EXPECT_EQ(t.CardCol, d.col) << "card " << d.c;
        EXPECT_EQ(t.CardNum, d.num) << "card " << d.c;
        EXPECT_EQ(t.CardImgNo, d.img) << "card " << d.c;
    }
}

TEST(SetCardInfo, EachColourBlockHoldsTheDeckOfOneColour) {
    TableState t;
    for (int colour = 0; colour < 4; ++colour) {
        // Counts the cards of each kind. The size is checked before kinds is indexed below,
        // because indexing a map adds a missing key and would hide a gap.
        std::map<int, int> kinds;
        for (int c = colour * 25; c < colour * 25 + 25; ++c) {
            SetCardInfo(t, c);
            EXPECT_EQ(t.CardCol, colour);
            EXPECT_EQ(t.CardImgNo, colour * 13 + t.CardNum);
            ++kinds[t.CardNum];
        }
        // Thirteen kinds, with one 0 and two of each other kind, make 1 + 12 x 2 = 25 cards.
        EXPECT_EQ(kinds.size(), 13u);
        EXPECT_EQ(kinds[0], 1);
        for (int kind = 1; kind <= 12; ++kind) EXPECT_EQ(kinds[kind], 2) << "kind " << kind;
    }
}

TEST(SetCardInfo, EachPlaceOfAColourBlockHoldsItsKind) {
    // Place 0 the 0, places 2k-1 and 2k the number k, 19-20 Draw, 21-22 Reverse, 23-24 Skip.
    const int kindAt[25] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12};
    TableState t;
    for (int colour = 0; colour < 4; ++colour) {
        for (int place = 0; place < 25; ++place) {
            const int card = 25 * colour + place;
            SetCardInfo(t, card);
            EXPECT_EQ(t.CardCol, colour) << "card " << card;
            EXPECT_EQ(t.CardNum, kindAt[place]) << "card " << card;
            EXPECT_EQ(t.CardImgNo, 13 * colour + kindAt[place]) << "card " << card;
        }
    }
    // Here the picture number equals CardNum; adding 13 x colour would give 104, past the last
    // picture.
    for (int card = 100; card <= 107; ++card) {
        SetCardInfo(t, card);
        EXPECT_EQ(t.CardCol, 4) << "card " << card;
        EXPECT_EQ(t.CardNum, card < 104 ? 52 : 53) << "card " << card;
        EXPECT_EQ(t.CardImgNo, card < 104 ? 52 : 53) << "card " << card;
    }
}

TEST(GameRecord, StartsWithNulNamesAndNoWinner) {
    GameRecord g;
    // Fourteen NUL characters, neither blanks nor an empty string; the length is part of the
    // check.
    EXPECT_EQ(g.Name2, std::u16string(14, u'\0'));
    EXPECT_EQ(g.Win1 + g.Win2 + g.Win3 + g.Win4, 0);
    // A copy stands on its own: changing its name and points must leave g as it was, or the two
    // would still compare equal.
    GameRecord copy = g;
    copy.Name3 = u"abc           ";
    copy.Point4[2] = -7;
    EXPECT_NE(copy, g);
    g = copy;
    EXPECT_EQ(g.Name3, u"abc           ");
    // Point(4) is the by-number way to Point4, so the value set on the copy's field comes back
    // through it.
    EXPECT_EQ(g.Point(4)[2], -7);
}

TEST(TableState, HandListsHoldTheWholeDeck) {
    TableState t;
    // 108 is the whole deck, 4 x 25 coloured cards and 8 wild ones, so one hand could hold them
    // all.
    EXPECT_GE(t.HoldCard.size(), 108u);
    EXPECT_GE(t.PlayerCard1.size(), 108u);
    EXPECT_GT(t.SortList.size(), 108u);  // the exchange cell after the last card
    EXPECT_EQ(t.UserName.size(), 21u);
    EXPECT_EQ(t.InputName.size(), 20u);
}

}  // namespace
}  // namespace vek

// The card vocabulary's tables in full: the kind at each place of a colour
// block, and the sign, corner word and colour of every one of the 55
// pictures, so that one entry changed fails on its own.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/CardPictures.h"
#include "core/Cards.h"
#include "core/TableState.h"

namespace vek {
namespace {

using forms::CardFace;
using forms::Color;
using Kind = CardFace::Kind;

// Listed in the order of the colour numbers 0 to 3; black goes with the wild cards and the back,
// which belong to none of the four.
const Color Blue{0, 0, 255};
const Color Green{0, 255, 0};
const Color Red{255, 0, 0};
const Color Yellow{255, 255, 0};
const Color Black{0, 0, 0};

TEST(CardTables, EachPlaceOfAColourBlockHoldsItsKind) {
    // Place 0 the 0, places 2k-1 and 2k the number k, 19-20 Draw, 21-22 Reverse, 23-24 Skip.
    const int kindAt[25] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12};
    // One state serves all cards: SetCardInfo writes its answer into CardCol, CardNum and
    // CardImgNo, so these must be read before the next call. Going through the cards in turn also
    // shows that nothing is left over from the card before.
    TableState t;
    for (int colour = 0; colour < 4; ++colour) {
        for (int place = 0; place < 25; ++place) {
            // Worked through for colour 2, place 21: card 71, kind 11 (Reverse), picture 13 x 2 +
            // 11 = 37. Two cards of one kind share a picture, which is why 100 coloured cards need
            // only 52.
            const int card = 25 * colour + place;
            SetCardInfo(t, card);
            EXPECT_EQ(t.CardCol, colour) << "card " << card;
            EXPECT_EQ(t.CardNum, kindAt[place]) << "card " << card;
            EXPECT_EQ(t.CardImgNo, 13 * colour + kindAt[place]) << "card " << card;
        }
    }
    // The eight wild cards stand outside the formula: their colour is 4, and kind and picture are
    // the same number. Cards 100 to 103 give 52, cards 104 to 107 give 53.
    for (int card = 100; card <= 107; ++card) {
        SetCardInfo(t, card);
        EXPECT_EQ(t.CardCol, 4) << "card " << card;
        EXPECT_EQ(t.CardNum, card < 104 ? 52 : 53) << "card " << card;
        EXPECT_EQ(t.CardImgNo, card < 104 ? 52 : 53) << "card " << card;
    }
}

TEST(CardTables, EveryPictureShowsItsCard) {
    // Picture colour x 13 + kind.
    const Color colours[4] = {Blue, Green, Red, Yellow};
    // The place in this array is the kind that SetCardInfo puts in CardNum, so picture 37 shows
    // "R" with the corner word "Reverse".
    const char16_t* const big[13] = {u"0", u"1", u"2", u"3", u"4", u"5", u"6",
                                     u"7", u"8", u"9", u"D", u"R", u"S"};
    const char16_t* const corner[13] = {u"0", u"1", u"2", u"3", u"4",    u"5",       u"6",
                                        u"7", u"8", u"9", u"Draw", u"Reverse", u"Skip"};
    const auto pictures = CardPictureSpecs();
    ASSERT_EQ(pictures.size(), 55u);
    for (int colour = 0; colour < 4; ++colour) {
        for (int kind = 0; kind < 13; ++kind) {
            // The same sum as for CardImgNo above; if the two ever differed, a card would be drawn
            // with another card's picture.
            const int index = 13 * colour + kind;
            SCOPED_TRACE(::testing::Message() << "picture " << index);
            // Null for an entry that is not a card face; the assertion then ends the test before
            // face is used.
            const auto* face = std::get_if<CardFace>(&pictures[static_cast<std::size_t>(index)]);
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->kind, Kind::Coloured);
            EXPECT_TRUE(face->colour == colours[colour]);
            EXPECT_EQ(face->big, big[kind]);
            EXPECT_EQ(face->corner, corner[kind]);
        }
    }
    // The back, 54, is no card: the numbers 0 to 107 above reach pictures 0 to 53 only.
    const struct {
        int index;
        Kind kind;
        const char16_t* big;
        const char16_t* corner;
    } black[] = {{52, Kind::Wild, u"C", u"Color"}, {53, Kind::Wild, u"D", u"Draw"}, {54, Kind::Back, u"", u""}};
    for (const auto& b : black) {
        SCOPED_TRACE(::testing::Message() << "picture " << b.index);
        const auto* face = std::get_if<CardFace>(&pictures[static_cast<std::size_t>(b.index)]);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->kind, b.kind);
        EXPECT_TRUE(face->colour == Black);
        EXPECT_EQ(face->big, b.big);
        EXPECT_EQ(face->corner, b.corner);
    }
}

TEST(CardTables, TheIconFansTheBackABlueThreeAndARedSeven) {
    const forms::PictureSpec spec = ProgramIconSpec();
    // Points into spec, which therefore has to outlive it.
    const auto* icon = std::get_if<forms::ProgramIcon>(&spec);
    ASSERT_NE(icon, nullptr);
    // Checked first, since the lines below index the fan up to 2.
    ASSERT_EQ(icon->fan.size(), 3u);
    EXPECT_EQ(icon->fan[0].kind, Kind::Back);
    EXPECT_EQ(icon->fan[1].kind, Kind::Coloured);
    EXPECT_TRUE(icon->fan[1].colour == Blue);
    EXPECT_EQ(icon->fan[1].big, u"3");
    EXPECT_EQ(icon->fan[2].kind, Kind::Coloured);
    EXPECT_TRUE(icon->fan[2].colour == Red);
    EXPECT_EQ(icon->fan[2].big, u"7");
}

}  // namespace
}  // namespace vek

/*
 * Checks the list of 55 card pictures, the two arrows and the program icon as plain design values,
 * without any picture store or window. CardPictureDesigns returns a list of variants, so each test
 * first takes the expected alternative out and then compares its fields. A picture's place in the
 * list is its meaning: 13 x colour + kind for the coloured cards, then 52 and 53 for the wild
 * cards and 54 for the back. One test reads a hand-written sample, another works through the whole
 * list by that formula, and the rest cover the disc, the arrows and the icon.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/CardPictures.h"

namespace vek {
namespace {

using forms::CardFace;
using forms::Color;
using Kind = CardFace::Kind;

// Blue, green, red, yellow is also the order of the colour numbers 0 to 3, which the formula and
// the disc below depend on.
const Color Blue{0, 0, 255};
const Color Green{0, 255, 0};
const Color Red{255, 0, 0};
const Color Yellow{255, 255, 0};
const Color Black{0, 0, 0};

struct Expected {
    int index;
    Kind kind;
    Color colour;
    // The single sign, and below it the corner word; the two are equal for the numbers but differ
    // from Draw on, as in "D" and "Draw".
    std::u16string big;
    std::u16string corner;
};

TEST(CardPictureDesigns, EachIndexShowsItsCard) {
    // The rows are written out by hand instead of being computed, so they also check the formula
    // used in the next test. Index 37 is 13 x 2 + 11, red Reverse, and 25 is 13 x 1 + 12, the last
    // green picture.
    const Expected table[] = {
        {0, Kind::Coloured, Blue, u"0", u"0"},       {9, Kind::Coloured, Blue, u"9", u"9"},
        {10, Kind::Coloured, Blue, u"D", u"Draw"},   {11, Kind::Coloured, Blue, u"R", u"Reverse"},
        {12, Kind::Coloured, Blue, u"S", u"Skip"},   {13, Kind::Coloured, Green, u"0", u"0"},
        {18, Kind::Coloured, Green, u"5", u"5"},     {25, Kind::Coloured, Green, u"S", u"Skip"},
        {27, Kind::Coloured, Red, u"1", u"1"},       {33, Kind::Coloured, Red, u"7", u"7"},
        {37, Kind::Coloured, Red, u"R", u"Reverse"}, {39, Kind::Coloured, Yellow, u"0", u"0"},
        {49, Kind::Coloured, Yellow, u"D", u"Draw"}, {51, Kind::Coloured, Yellow, u"S", u"Skip"},
        {52, Kind::Wild, Black, u"C", u"Color"},     {53, Kind::Wild, Black, u"D", u"Draw"},
        {54, Kind::Back, Black, u"", u""},
    };
    const auto pictures = CardPictureDesigns();
    ASSERT_EQ(pictures.size(), 55u);
    for (const auto& e : table) {
        SCOPED_TRACE(e.index);
        // get_if gives null when the entry holds another kind of picture, so the assertion below
        // must come before the first use of face.
        const auto* face = std::get_if<CardFace>(&pictures[static_cast<std::size_t>(e.index)]);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->kind, e.kind);
        EXPECT_EQ(face->colour, e.colour);
        EXPECT_EQ(face->big, e.big);
        EXPECT_EQ(face->corner, e.corner);
    }
}

TEST(CardPictureDesigns, EveryPictureShowsItsCard) {
    // Every one of the 55 pictures, so that one entry changed fails on its
    // own. Picture colour x 13 + kind.
    const Color colours[4] = {Blue, Green, Red, Yellow};
    // Indexed by kind: 0 to 9 are the numbers, 10 Draw, 11 Reverse, 12 Skip. The order must match
    // that of the corner words below.
    const char16_t* const big[13] = {u"0", u"1", u"2", u"3", u"4", u"5", u"6",
                                     u"7", u"8", u"9", u"D", u"R", u"S"};
    const char16_t* const corner[13] = {u"0", u"1", u"2", u"3", u"4",    u"5",       u"6",
                                        u"7", u"8", u"9", u"Draw", u"Reverse", u"Skip"};
    const auto pictures = CardPictureDesigns();
    ASSERT_EQ(pictures.size(), 55u);
    for (int colour = 0; colour < 4; ++colour) {
        for (int kind = 0; kind < 13; ++kind) {
            // Colour 3 and kind 12 give 51, the last coloured picture, so the loops cover 0 to 51
            // and leave 52 to 54 to the table below.
            const int index = 13 * colour + kind;
            SCOPED_TRACE(::testing::Message() << "picture " << index);
            const auto* face = std::get_if<CardFace>(&pictures[static_cast<std::size_t>(index)]);
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->kind, Kind::Coloured);
            EXPECT_TRUE(face->colour == colours[colour]);
            EXPECT_EQ(face->big, big[kind]);
            EXPECT_EQ(face->corner, corner[kind]);
        }
    }
    // Picture 53 has the same sign and corner word as the coloured Draw cards; only its kind and
    // the black colour tell it apart. The back has empty texts.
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

TEST(CardPictureDesigns, WildCardsAndBackCarryTheFourColourDisc) {
    const auto pictures = CardPictureDesigns();
    ASSERT_EQ(pictures.size(), 55u);
    for (int index : {52, 53, 54}) {
        SCOPED_TRACE(index);
        // std::get throws if the entry is no CardFace, which fails the test without a null check.
        const auto& face = std::get<CardFace>(pictures[static_cast<std::size_t>(index)]);
        // The disc's four cells follow the colour numbers, so a changed order fails even when all
        // four colours are there.
        EXPECT_EQ(face.disc[0], Blue);
        EXPECT_EQ(face.disc[1], Green);
        EXPECT_EQ(face.disc[2], Red);
        EXPECT_EQ(face.disc[3], Yellow);
    }
}

TEST(CardPictureDesigns, ArrowsPointTheWayAsked) {
    EXPECT_EQ(std::get<forms::ArrowIcon>(ArrowDesign(true)).pointsLeft, true);
    EXPECT_EQ(std::get<forms::ArrowIcon>(ArrowDesign(false)).pointsLeft, false);
    EXPECT_TRUE(std::holds_alternative<forms::ProgramIcon>(ProgramIconDesign()));
}

TEST(CardPictureDesigns, TheIconFansTheBackABlueThreeAndARedSeven) {
    const forms::PictureDesign picture = ProgramIconDesign();
    // icon points into picture, so the design is kept in a local variable for as long as icon is
    // read.
    const auto* icon = std::get_if<forms::ProgramIcon>(&picture);
    ASSERT_NE(icon, nullptr);
    // Must hold before the fan is indexed. The order of the three cards counts: back first, red
    // seven last.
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

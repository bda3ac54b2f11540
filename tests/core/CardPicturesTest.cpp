/*
 * Checks the card pictures by image number: CardPictureSpecs gives 55 entries, and the tests
 * compare a sample of them field by field. The colour disc on the last three entries has a test of
 * its own, as do the arrow and program icons, which come from separate functions. The entries are
 * variants, so a test has to establish that one holds a CardFace before it can read the fields.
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

const Color Blue{0, 0, 255};
const Color Green{0, 255, 0};
const Color Red{255, 0, 0};
const Color Yellow{255, 255, 0};
const Color Black{0, 0, 0};

struct Expected {
    int index;
    Kind kind;
    Color colour;
    std::u16string big;
    std::u16string corner;
};

// Each colour takes 13 entries in the order blue, green, red, yellow, so an index is colour x 13 +
// kind: 37 = 2 x 13 + 11 is the red Reverse. The cards without a colour start at 52.
TEST(CardPictureSpecs, EachIndexShowsItsCard) {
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
    const auto pictures = CardPictureSpecs();
    ASSERT_EQ(pictures.size(), 55u);
    for (const auto& e : table) {
        SCOPED_TRACE(e.index);
        // get_if gives null for another alternative; the assertion below then ends the test before
        // the pointer is read.
        const auto* face = std::get_if<CardFace>(&pictures[static_cast<std::size_t>(e.index)]);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->kind, e.kind);
        EXPECT_EQ(face->colour, e.colour);
        EXPECT_EQ(face->big, e.big);
        EXPECT_EQ(face->corner, e.corner);
    }
}

// The disc keeps the order of the colour blocks, so disc[k] shows colour number k.
TEST(CardPictureSpecs, WildCardsAndBackCarryTheFourColourDisc) {
    const auto pictures = CardPictureSpecs();
    ASSERT_EQ(pictures.size(), 55u);
    for (int index : {52, 53, 54}) {
        SCOPED_TRACE(index);
        const auto& face = std::get<CardFace>(pictures[static_cast<std::size_t>(index)]);
        EXPECT_EQ(face.disc[0], Blue);
        EXPECT_EQ(face.disc[1], Green);
        EXPECT_EQ(face.disc[2], Red);
        EXPECT_EQ(face.disc[3], Yellow);
    }
}

TEST(CardPictureSpecs, ArrowsPointTheWayAsked) {
    EXPECT_EQ(std::get<forms::ArrowIcon>(ArrowSpec(true)).pointsLeft, true);
    EXPECT_EQ(std::get<forms::ArrowIcon>(ArrowSpec(false)).pointsLeft, false);
    EXPECT_TRUE(std::holds_alternative<forms::ProgramIcon>(ProgramIconSpec()));
}

}  // namespace
}  // namespace vek

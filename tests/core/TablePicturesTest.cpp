// The table's pictures in the program's picture store, and the program icon.
#include <gtest/gtest.h>

#include <variant>

#include "core/CardPictures.h"
#include "core/TablePictures.h"

namespace vek {
namespace {

using forms::CardFace;

const forms::Color Blue{0, 0, 255};
const forms::Color Red{255, 0, 0};

// The numbers are fixed by the order of registration in an empty store: the 55 cards first, then
// the icon, the left arrow and the right arrow, 58 in all.
TEST(TablePictures, TheFirstRegistrationFillsTheStoreInIndexOrder) {
    forms::PictureStore store;
    const TablePictures pictures = RegisterTablePictures(store);
    ASSERT_EQ(store.Count(), 58);
    // Handles count from 1: card index i is handle i + 1, then the icon and the two arrows.
    EXPECT_EQ(pictures.card[0], 1);
    // The back, card index 54, is the last of the cards.
    EXPECT_EQ(pictures.card[54], 55);
    EXPECT_EQ(pictures.icon, 56);
    EXPECT_EQ(pictures.arrowLeft, 57);
    EXPECT_EQ(pictures.arrowRight, 58);

    // From here on the handles are followed into the store, since right numbers alone would not
    // show that the right pictures lie behind them.
    const auto& blueZero = std::get<CardFace>(store.Get(pictures.card[0]));
    EXPECT_EQ(blueZero.colour, Blue);
    EXPECT_EQ(blueZero.big, u"0");
    EXPECT_EQ(std::get<CardFace>(store.Get(pictures.card[54])).kind, CardFace::Kind::Back);
    EXPECT_TRUE(std::holds_alternative<forms::ProgramIcon>(store.Get(pictures.icon)));
    EXPECT_TRUE(std::get<forms::ArrowIcon>(store.Get(pictures.arrowLeft)).pointsLeft);
    EXPECT_FALSE(std::get<forms::ArrowIcon>(store.Get(pictures.arrowRight)).pointsLeft);
}

TEST(TablePictures, LaterRegistrationsFindThePicturesAgain) {
    forms::PictureStore store;
    const TablePictures first = RegisterTablePictures(store);
    // The same store is used a second time: the pictures already in it must be found, not added
    // again, so the count stays at 58 instead of growing to 116.
    const TablePictures again = RegisterTablePictures(store);
    EXPECT_EQ(store.Count(), 58);
    EXPECT_EQ(again.card, first.card);
    EXPECT_EQ(again.icon, first.icon);
    EXPECT_EQ(again.arrowRight, first.arrowRight);
}

TEST(ProgramIcon, FansTheBackABlueThreeAndARedSevenOnTop) {
    // Taken by value, so the icon does not depend on the temporary design that ProgramIconDesign
    // returns.
    const auto icon = std::get<forms::ProgramIcon>(ProgramIconDesign());
    ASSERT_EQ(icon.fan.size(), 3u);
    EXPECT_EQ(icon.fan[0].kind, CardFace::Kind::Back);
    EXPECT_EQ(icon.fan[1].colour, Blue);
    EXPECT_EQ(icon.fan[1].big, u"3");
    EXPECT_EQ(icon.fan[2].colour, Red);
    EXPECT_EQ(icon.fan[2].big, u"7");
    EXPECT_EQ(icon.fan[2].corner, u"7");
}

}  // namespace
}  // namespace vek

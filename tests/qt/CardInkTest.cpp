// The corner signs of the painted cards: their ink against the body, both
// corners, and the bar that tells a 6 from a 9.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "core/CardPictures.h"
#include "platform/qt/PicturePainter.h"
#include "tests/support/TestApplication.h"

namespace vek::qt {
namespace {

constexpr QRgb White = 0xffffffffu;
constexpr QRgb Black = 0xff000000u;

// Picture indices: colour x 13 + kind.
constexpr int BlueSix = 6, BlueSeven = 7, BlueEight = 8, BlueNine = 9, YellowSeven = 3 * 13 + 7;

QImage Card(int index) {
    EnsureApplication();
    return PaintPicture(CardPictureDesigns()[static_cast<std::size_t>(index)]);
}

// Pixels of `colour` in the rectangle; the top-left corner sign lies within
// 5..22 x 5..24, clear of the rim and the oval, the bottom-right one within 50..66 x 76..94.
int Count(const QImage& image, const QRect& area, QRgb colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) == colour;
    return n;
}
const QRect TopLeft(5, 5, 18, 20);
const QRect BottomRight(50, 76, 17, 19);

TEST(CardInk, DarkBodiesTakeWhiteSignsAndLightBodiesBlackOnes) {
    const QImage blue = Card(BlueSeven);
    EXPECT_GT(Count(blue, TopLeft, White), 10);
    EXPECT_EQ(Count(blue, TopLeft, Black), 0);
    const QImage yellow = Card(YellowSeven);
    EXPECT_GT(Count(yellow, TopLeft, Black), 10);
    EXPECT_EQ(Count(yellow, TopLeft, White), 0);
}

TEST(CardInk, TheCornerSignStandsAgainUpsideDownBottomRight) {
    const QImage blue = Card(BlueSeven);
    const int top = Count(blue, TopLeft, White);
    EXPECT_GT(Count(blue, BottomRight, White), 10);
    // The same sign turned: as much ink in either corner.
    EXPECT_LE(std::abs(Count(blue, BottomRight, White) - top), 3);
}

// The lowest row of white ink in the top-left corner, and whether the row just above it is bare.
struct LowestInk {
    int row = -1;
    int ink = 0;
    bool gapAbove = false;
};
LowestInk LowestInkOf(const QImage& image) {
    LowestInk lowest;
    auto inkIn = [&](int y) { return Count(image, QRect(TopLeft.left(), y, TopLeft.width(), 1), White); };
    for (int y = TopLeft.bottom(); y >= TopLeft.top(); --y) {
        if (inkIn(y) == 0) continue;
        lowest.row = y;
        lowest.ink = inkIn(y);
        lowest.gapAbove = inkIn(y - 1) == 0;
        break;
    }
    return lowest;
}

TEST(CardInk, OnlyTheSixAndTheNineHaveABarUnderneath) {
    for (const int index : {BlueSix, BlueNine}) {
        SCOPED_TRACE(index);
        const LowestInk bar = LowestInkOf(Card(index));
        EXPECT_TRUE(bar.gapAbove);
        EXPECT_GE(bar.ink, 6);
    }
    for (const int index : {BlueSeven, BlueEight}) {
        SCOPED_TRACE(index);
        const LowestInk foot = LowestInkOf(Card(index));
        ASSERT_GE(foot.row, 0);
        EXPECT_FALSE(foot.gapAbove);
    }
}

}  // namespace
}  // namespace vek::qt

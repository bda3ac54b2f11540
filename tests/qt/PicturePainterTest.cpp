/*
 * Paints picture descriptions into images and checks size, transparency and colours at chosen
 * pixels. The card designs are swept in full for the limits they share, while a red seven, the two
 * arrows and the program icon are probed at points that tell their shapes.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/TestApplication.h"
#include <QColor>
#include <QSet>
#include <memory>

#include "core/CardPictures.h"
#include "platform/qt/PicturePainter.h"

namespace vek::qt {
namespace {


// True only for a fully transparent pixel; a half-transparent one counts as painted.
bool IsTransparent(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) == 0; }
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y); }

forms::CardFace RedSeven() {
    forms::CardFace face;
    face.kind = forms::CardFace::Kind::Coloured;
    face.colour = {255, 0, 0};
    face.big = u"7";
    face.corner = u"7";
    return face;
}

// A pixel is either fully clear or fully opaque, so no blended edges are allowed. Clear pixels are
// left out of the 16 colours.
TEST(PaintPicture, CardsAre72By100InAtMost16OpaqueColours) {
    EnsureApplication();
    for (const auto& picture : CardPictureDesigns()) {
        const QImage image = PaintPicture(picture);
        ASSERT_EQ(image.size(), QSize(72, 100));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                ASSERT_TRUE(qAlpha(pixel) == 0 || qAlpha(pixel) == 255) << x << "," << y;
                if (qAlpha(pixel) == 255) colours.insert(pixel);
            }
        }
        EXPECT_LE(colours.size(), 16);
    }
}

TEST(PaintPicture, RedSevenHasRedBodyWhiteOvalAndRim) {
    EnsureApplication();
    const QImage image = PaintPicture(RedSeven());
    ASSERT_EQ(image.size(), QSize(72, 100));
    EXPECT_TRUE(IsTransparent(image, 0, 0));   // rounded corner
    EXPECT_EQ(At(image, 36, 0), 0xff000000u);  // outline
    EXPECT_EQ(At(image, 2, 50), 0xffffffffu);  // white rim
    EXPECT_EQ(At(image, 7, 50), 0xffff0000u);  // red body beside the oval
    int white = 0;
    int red = 0;
    // A 20 x 20 square in the middle of the 72 x 100 card, 400 pixels in all. Both colours must
    // show in it, and only exact white and exact red are counted.
    for (int y = 40; y < 60; ++y) {
        for (int x = 26; x < 46; ++x) {
            white += At(image, x, y) == 0xffffffffu;
            red += At(image, x, y) == 0xffff0000u;
        }
    }
    EXPECT_GT(white, 20);  // the oval
    EXPECT_GT(red, 20);    // the 7 in the card's colour
}

// The flag true gives the left arrow. The head is probed at x 9 and at 22, its mirror in a 32
// pixel width (31 - 9), so an arrow drawn the wrong way round fails on both.
TEST(PaintPicture, ArrowsAre32By32AndPointTheirWay) {
    EnsureApplication();
    const QImage left = PaintPicture(forms::ArrowIcon{true});
    const QImage right = PaintPicture(forms::ArrowIcon{false});
    ASSERT_EQ(left.size(), QSize(32, 32));
    ASSERT_EQ(right.size(), QSize(32, 32));
    EXPECT_EQ(At(left, 16, 16), 0xff808080u);  // grey shaft
    EXPECT_EQ(At(right, 16, 16), 0xff808080u);
    // The head sits in the upper corner the arrow points to.
    EXPECT_FALSE(IsTransparent(left, 9, 9));
    EXPECT_TRUE(IsTransparent(left, 22, 9));
    EXPECT_FALSE(IsTransparent(right, 22, 9));
    EXPECT_TRUE(IsTransparent(right, 9, 9));
    EXPECT_TRUE(IsTransparent(left, 31, 0));
    EXPECT_TRUE(IsTransparent(right, 0, 0));
}

// Two upper corners must be clear and the middle painted, which rules out both an empty image and
// a filled square.
TEST(PaintPicture, ProgramIconIs32By32WithTransparentCorners) {
    EnsureApplication();
    const QImage icon = PaintPicture(ProgramIconDesign());
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_TRUE(IsTransparent(icon, 0, 0));
    EXPECT_TRUE(IsTransparent(icon, 31, 0));
    EXPECT_FALSE(IsTransparent(icon, 16, 16));
}

}  // namespace
}  // namespace vek::qt

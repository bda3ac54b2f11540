// The table's texts drawn whole inside their room, with the real fonts: the
// eight balloon texts at the four places and the four Draw labels. Each case
// measures the text in the font it is drawn in against its room, and looks at
// the pixels the text really puts on the table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "core/Context.h"
#include "game/frm_Main.h"
#include "platform/qt/GraphicalControls.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtPump.h"
#include "tests/support/TestApplication.h"
#include "tests/support/TempFolder.h"

namespace vek::qt {
namespace {

// The card table on Qt after start-up, before any game.
class TableOnQt : public ::testing::Test {
protected:
    TableOnQt() : env(pump, backend), ctx(env, random, Info(folder)) {
        ctx.userNameCall = [] { return std::optional<std::u16string>(u"tester"); };
        table = std::make_unique<frm_Main>(ctx);
        table->Load();
        ctx.table.ActiveDone = 1;  // no name dialog
        table->Show();
        QApplication::processEvents();
    }
    ~TableOnQt() override {
        table.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static AppInfo Info(const testing::TempFolder& folder) {
        AppInfo app;
        app.folder = folder.Path();
        return app;
    }

    QImage Shot() {
        QApplication::processEvents();
        return static_cast<QtFormPeer*>(table->Peer())->Client()->grab().toImage();
    }
    // The pixels a label puts on the table: those that change when it shows.
    QRect Ink(forms::Label& label) {
        label.SetVisible(false);
        const QImage without = Shot();
        label.SetVisible(true);
        const QImage with = Shot();
        QRect ink;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y)) ink |= QRect(x, y, 1, 1);
        inkImage = with;
        inkBase = without;
        return ink;
    }
    void ExpectWholeInside(const QRect& ink, int width, const QRect& oval) const;

    bool app = (EnsureApplication(), true);
    testing::TempFolder folder;
    QtPump pump;
    QtBackend backend;
    forms::Environment env;
    Random random{3};
    Context ctx;
    std::unique_ptr<frm_Main> table;
    QImage inkImage, inkBase;
};

// ---- Balloons ----

// Each place in pixels: the oval's rectangle, where the label stands, and the
// room a line of text has inside the oval. The text's line lies 24 to 40
// pixels below the oval's top, 8 pixels at most from its middle; inside the
// one-pixel outline the half axes are 55 x 31 (51 x 31 at the left), so the
// chord there is 2 x 55 x sqrt(1 - (8/31)^2) = 106 (98 at the left), less a
// margin of 2 on either side.
struct Place {
    const char* name;
    QRect oval;
    int labelLeft, labelTop;  // twips
    int room;
};
constexpr int kPlaces = 4;
const Place Places[kPlaces] = {
    {"bottom", QRect(216, 240, 112, 64), 3720, 3960, 102},
    {"left", QRect(40, 136, 104, 64), 960, 2400, 94},
    {"top", QRect(216, 64, 112, 64), 3720, 1320, 102},
    {"right", QRect(344, 136, 112, 64), 5640, 2400, 102},
};

const char16_t* const BalloonTexts[8] = {
    u"ひけ!!",       u"逆まわり!!",   u"じゃ～んぷ!!", u"ちぇ～んじ!!",
    u"おみま～い!!", u"あと１枚!!",   u"あがり!!",     u"ちがいまっせ!!",
};

// All of the text shows (`width` is its ink in the font it is drawn in),
// every pixel of it inside the oval's outline, centred on the oval.
void TableOnQt::ExpectWholeInside(const QRect& ink, int width, const QRect& oval) const {
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.width(), width - 1);
    const double cx = oval.left() + oval.width() / 2.0;
    const double cy = oval.top() + oval.height() / 2.0;
    const double a = oval.width() / 2.0 - 1, b = oval.height() / 2.0 - 1;
    int outside = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x) {
            if (inkImage.pixel(x, y) == inkBase.pixel(x, y)) continue;
            const double dx = (x + 0.5 - cx) / a, dy = (y + 0.5 - cy) / b;
            outside += dx * dx + dy * dy > 1;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_NEAR(ink.left() + ink.width() / 2.0, cx, 2.0) << "ink " << ink.left() << ".." << ink.right();
}

class BalloonOnQt : public TableOnQt, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(BalloonOnQt, TextIsWholeInsideItsOvalAndCentredOnIt) {
    const auto [mno, k] = GetParam();
    const Place& place = Places[k];
    const QString text = ToQString(BalloonTexts[mno - 1]);
    // As the balloon shows it: every label takes the text, one oval and its label show.
    for (int i = 0; i < 4; ++i) table->lbl_MessAt(i).SetCaption(BalloonTexts[mno - 1]);
    table->shp_Mess(k).SetVisible(true);
    forms::Label& label = table->lbl_MessAt(k);

    const QRect ink = Ink(label);
    EXPECT_EQ(label.Left(), place.labelLeft);
    EXPECT_EQ(label.Top(), place.labelTop);

    // Every one of the texts fits at the window's size: it keeps the whole face.
    const QFont font = CaptionOf(label).font;
    EXPECT_EQ(font.pixelSize(), 15);
    EXPECT_TRUE(font.stretch() == 0 || font.stretch() == 100) << font.stretch();
    const QFontMetrics metrics(font);
    EXPECT_LE(std::ceil(QFontMetricsF(font).horizontalAdvance(text)), place.room) << text.toStdString();
    // Sized to the text as it is drawn.
    EXPECT_LE(forms::ToPixels(label.Width()), place.room);
    EXPECT_GE(forms::ToPixels(label.Width()), metrics.tightBoundingRect(text).width());

    // The pixels: all of the text shows, inside the outline, centred on the oval.
    ExpectWholeInside(ink, metrics.tightBoundingRect(text).width(), place.oval);
}

TEST_F(TableOnQt, ATextWiderThanItsOvalIsDrawnNarrowerAndStaysInside) {
    const Place& place = Places[1];  // the narrowest oval
    const std::u16string caption = u"ちがいまっせ!!ちがいまっせ!!";
    table->shp_Mess1.SetVisible(true);
    table->lbl_Mess1.SetCaption(caption);
    const QRect ink = Ink(table->lbl_Mess1);
    EXPECT_EQ(table->lbl_Mess1.Left(), place.labelLeft);

    const QString text = ToQString(caption);
    const QFont font = CaptionOf(table->lbl_Mess1).font;
    EXPECT_LT(font.pixelSize(), 15);
    EXPECT_LE(std::ceil(QFontMetricsF(font).horizontalAdvance(text)), place.room);
    ExpectWholeInside(ink, QFontMetrics(font).tightBoundingRect(text).width(), place.oval);
}

INSTANTIATE_TEST_SUITE_P(EveryTextAtEveryPlace, BalloonOnQt,
                         ::testing::Combine(::testing::Range(1, 9), ::testing::Range(0, kPlaces)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return "Message" + std::to_string(std::get<0>(info.param)) + "_" +
                                    Places[std::get<1>(info.param)].name;
                         });

// ---- The Draw label ----

struct DrawCase {
    int drawSet;
    const char16_t* text;
};

class DrawLabelOnQt : public TableOnQt, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawLabelOnQt, TextIsWholeBeforeTheWindowsRightEdge) {
    const DrawCase c = GetParam();
    ctx.GameData.DrawSet = c.drawSet;
    table->DisplayDrawSu();
    forms::Label& label = table->lbl_Draw;
    ASSERT_EQ(label.Caption(), c.text);
    const QRect ink = Ink(label);
    EXPECT_EQ(label.Left(), 6000);
    EXPECT_EQ(label.Top(), 5160);

    // The label stands 400 pixels in, so the text has 110 of the 510: too few
    // for 9.75 points (13 pixels) at full width, enough condensed.
    const QString text = ToQString(c.text);
    const QFont font = CaptionOf(label).font;
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_GE(font.stretch(), 90);
    EXPECT_LT(font.stretch(), 100);
    const QFontMetrics metrics(font);
    EXPECT_LE(metrics.horizontalAdvance(text), 110);
    EXPECT_LE(std::ceil(QFontMetricsF(font).horizontalAdvance(text)), 110);
    EXPECT_LE(label.Left() + label.Width(), 7650);

    // It ends before the window's last column: a text cut off there would fill it.
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.right(), 508);
    EXPECT_GE(ink.left(), 400);
    // Nothing of it is cut off at the edge.
    EXPECT_GE(ink.width(), metrics.tightBoundingRect(text).width() - 1);
}

INSTANTIATE_TEST_SUITE_P(EveryDrawSetting, DrawLabelOnQt,
                         ::testing::Values(DrawCase{0, u"Drawｶｰﾄﾞで１枚引く"}, DrawCase{1, u"Drawｶｰﾄﾞで２枚引く"},
                                           DrawCase{2, u"Drawｶｰﾄﾞで３枚引く"}, DrawCase{3, u"Drawｶｰﾄﾞで４枚引く"}),
                         [](const ::testing::TestParamInfo<DrawCase>& info) {
                             return "Draw" + std::to_string(info.param.drawSet + 1);
                         });

// ---- Fitting a face to a room ----

struct FitCase {
    const char* name;
    const char16_t* text;
    int room;  // per cent of the width of "あいうえお" at 15 pixels; negative: pixels
    int minSize, maxSize, minStretch, maxStretch;
};

class FittedFontTest : public ::testing::TestWithParam<FitCase> {
protected:
    bool app = (EnsureApplication(), SetUpFonts(), true);
};

TEST_P(FittedFontTest, KeepsTheFaceAndNarrowsOnlyAsFarAsTheRoomNeeds) {
    const FitCase c = GetParam();
    QFont base(QStringLiteral("IPAPGothic"));
    base.setPixelSize(15);
    const QString text = ToQString(c.text);
    const int full = QFontMetrics(base).horizontalAdvance(QStringLiteral("あいうえお"));
    const int room = c.room < 0 ? -c.room : full * c.room / 100;

    const QFont fitted = FittedFont(base, text, room);
    EXPECT_EQ(fitted.family(), base.family());
    EXPECT_GE(fitted.pixelSize(), c.minSize);
    EXPECT_LE(fitted.pixelSize(), c.maxSize);
    const int stretch = fitted.stretch() == 0 ? 100 : fitted.stretch();
    EXPECT_GE(stretch, c.minStretch);
    EXPECT_LE(stretch, c.maxStretch);
    if (c.room > 0) {
        const QFontMetricsF metrics(fitted);
        for (const QString& line : text.split(u'\n'))
            EXPECT_LE(std::ceil(metrics.horizontalAdvance(line.trimmed())), room) << line.toStdString();
    }
}

// Five full-width kana are 75 pixels at 15 pixels. Condensing alone reaches
// three quarters of that; at 60 % the face must get smaller too, by about 3
// pixels; the smallest is two thirds of the size, 10 pixels.
INSTANTIATE_TEST_SUITE_P(
    Cases, FittedFontTest,
    ::testing::Values(FitCase{"Fits", u"あいうえお", 100, 15, 15, 100, 100},
                      FitCase{"TrailingBlanksTakeNoRoom", u"あいうえお    ", 100, 15, 15, 100, 100},
                      FitCase{"AlmostFitsCondensed", u"あいうえお", 90, 15, 15, 85, 90},
                      FitCase{"CondensedToThreeQuarters", u"あいうえお", 76, 15, 15, 75, 77},
                      FitCase{"TooNarrowForCondensingAlone", u"あいうえお", 60, 11, 12, 75, 100},
                      FitCase{"TwoLinesByTheWiderOne", u"あい\nあいうえお", 90, 15, 15, 85, 90},
                      FitCase{"HopelessTakesTheSmallest", u"あいうえお", -5, 10, 10, 75, 75}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vek::qt

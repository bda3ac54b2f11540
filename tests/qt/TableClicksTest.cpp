// Clicks on the graphical controls of the table: which control a press and
// release at a point make a click of.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/forms/Form.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtPump.h"
#include "tests/support/TestApplication.h"
#include "tests/qt/TestForms.h"
#include "tests/qt/TestMouse.h"

namespace vek::qt {
namespace {

class ClickForm : public forms::Form {
public:
    explicit ClickForm(forms::Environment& env, forms::Picture card)
        : Form(env, "frm_Click"),
          lbl_A(*this, "lbl_A"),
          lbl_B(*this, "lbl_B"),
          img_Card(*this, "img_Card"),
          lbl_Over(*this, "lbl_Over") {
        SetCaption(u"Click");
        SetClientSize(7500, 4500);
        lbl_A.Move(150, 150, 1500, 450);   // 10, 10; 100 x 30 pixels
        lbl_B.Move(150, 1500, 1500, 450);  // 10, 100
        // 150, 10 with room for 200 x 200 pixels; its picture is 72 x 100.
        img_Card.Move(2250, 150, 3000, 3000);
        img_Card.SetPicture(card);
        // Made last, so it lies on top of the card's lower half; transparent.
        lbl_Over.Move(2250, 900, 1080, 750);
        lbl_Over.SetTransparent(true);
        lbl_A.Click = [this] { ++aClicks; };
        lbl_B.Click = [this] { ++bClicks; };
        img_Card.Click = [this] { ++cardClicks; };
        lbl_Over.Click = [this] { ++overClicks; };
    }
    forms::Label lbl_A, lbl_B;
    forms::Image img_Card;
    forms::Label lbl_Over;
    int aClicks = 0, bClicks = 0, cardClicks = 0, overClicks = 0;
};

class TableClicksTest : public QtFormsTest {
protected:

    void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button) {
        mouse.Send(target, type, at, button);
    }
    void Click(QWidget* target, QPoint down, QPoint up, Qt::MouseButton button = Qt::LeftButton) {
        mouse.Click(target, down, up, button);
    }
    forms::Picture Card() {
        return env.Pictures().Add(forms::CardFace{forms::CardFace::Kind::Back, {}, u"", u""});
    }

    TestMouse mouse{QStringLiteral("clicks mouse"), 3};
};

TEST_F(TableClicksTest, APressAndReleaseOnTheSameControlClickIt) {
    ClickForm form(env, Card());
    form.Show();
    QWidget* client = PeerOf(form).Client();
    Click(client, {50, 20}, {60, 25});
    EXPECT_EQ(form.aClicks, 1);
    // Released over another control: no click for either.
    Click(client, {50, 20}, {50, 110});
    EXPECT_EQ(form.aClicks, 1);
    EXPECT_EQ(form.bClicks, 0);
    form.Unload();
}

TEST_F(TableClicksTest, OnlyTheLeftButtonClicks) {
    ClickForm form(env, Card());
    form.Show();
    QWidget* client = PeerOf(form).Client();
    Click(client, {50, 20}, {50, 20}, Qt::RightButton);
    Click(client, {50, 20}, {50, 20}, Qt::MiddleButton);
    EXPECT_EQ(form.aClicks, 0);
    // A left press on the bare table, the right button down over the label
    // meanwhile, the left released there: the left press began elsewhere.
    Mouse(client, QEvent::MouseButtonPress, {50, 200}, Qt::LeftButton);
    Mouse(client, QEvent::MouseButtonPress, {50, 20}, Qt::RightButton);
    Mouse(client, QEvent::MouseButtonRelease, {50, 20}, Qt::LeftButton);
    Mouse(client, QEvent::MouseButtonRelease, {50, 20}, Qt::RightButton);
    EXPECT_EQ(form.aClicks, 0);
    form.Unload();
}

TEST_F(TableClicksTest, ADisabledControlTakesNoClick) {
    ClickForm form(env, Card());
    form.Show();
    QWidget* client = PeerOf(form).Client();
    form.lbl_A.SetEnabled(false);
    Click(client, {50, 20}, {50, 20});
    EXPECT_EQ(form.aClicks, 0);
    form.lbl_A.SetEnabled(true);
    Click(client, {50, 20}, {50, 20});
    EXPECT_EQ(form.aClicks, 1);
    // A disabled control on top lets the click through to the one beneath.
    Click(client, {180, 80}, {180, 80});
    EXPECT_EQ(form.overClicks, 1);
    EXPECT_EQ(form.cardClicks, 0);
    form.lbl_Over.SetEnabled(false);
    Click(client, {180, 80}, {180, 80});
    EXPECT_EQ(form.overClicks, 1);
    EXPECT_EQ(form.cardClicks, 1);
    form.Unload();
}

// An image that does not stretch its picture is as large as the picture.
TEST_F(TableClicksTest, AnImageIsClickedOnlyWhereItsPictureIs) {
    ClickForm form(env, Card());
    form.Show();
    QWidget* client = PeerOf(form).Client();
    Click(client, {180, 50}, {180, 50});  // on the card
    EXPECT_EQ(form.cardClicks, 1);
    Click(client, {300, 150}, {300, 150});  // beyond it, within the control
    EXPECT_EQ(form.cardClicks, 1);
    form.img_Card.SetStretch(true);
    Click(client, {300, 150}, {300, 150});
    EXPECT_EQ(form.cardClicks, 2);
    form.Unload();
}

}  // namespace
}  // namespace vek::qt

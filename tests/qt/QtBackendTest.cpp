/*
 * Drives forms on the Qt backend from both ends: the model is changed and the widgets are read,
 * then widgets get clicks, keys and close requests and the model's handlers are counted. A
 * table-like form and a small dialog are the subjects, and a form's peer leads from a control to
 * its widget, its window and its client area. The fixture owns the pump, the backend and the
 * environment that joins them. Calls that block, such as a modal form or a message box, need their
 * answer queued beforehand.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "tests/support/TestApplication.h"
#include "tests/qt/TestMouse.h"
#include <QImage>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtPump.h"

namespace vek::qt {
namespace {



const forms::Color kGreen{0, 128, 0};
const forms::Color kBlue{0, 0, 255};

// A table-like window: client area 7650 x 6105 twips under a menu with F2.
class TableForm : public forms::Form {
public:
    // Lays out the controls in twips, 15 to the pixel, and hooks up handlers that count or record.
    // The pixel positions in the tests follow from these numbers: the label at 5040, 1800 starts
    // at pixel 336, 120.
    explicit TableForm(forms::Environment& env, forms::Picture card)
        : Form(env, "frm_Table"),
          lbl_Color(*this, "lbl_Color"),
          img_Yama(*this, "img_Yama"),
          shp_Mess(*this, "shp_Mess"),
          cmd_Leave(*this, "cmd_Leave"),
          txt_Name(*this, "txt_Name"),
          opt_Draw(*this, "opt_Draw"),
          mnu_Game(*this, "mnu_Game", u"ゲーム(&G)"),
          mnu_Start(*this, "mnu_Start", u"ゲーム開始(&S)", &mnu_Game) {
        SetCaption(u"Vek");
        SetClientSize(7650, 6105);
        SetBackColor(kGreen);
        // Lets the form see a key before the focused control does; the records in keyDowns depend
        // on it.
        SetKeyPreview(true);
        lbl_Color.Move(5040, 1800, 612, 372);
        lbl_Color.SetBackColor(kBlue);
        lbl_Color.SetBorder(true);
        img_Yama.Move(2640, 1800, 1080, 1500);
        img_Yama.SetPicture(card);
        // A balloon lying over the pile takes no clicks.
        shp_Mess.Move(2400, 2400, 1692, 972);
        shp_Mess.SetShape(forms::ShapeKind::Oval);
        shp_Mess.SetFillSolid(true);
        shp_Mess.SetFillColor(forms::colors::White);
        cmd_Leave.Move(3840, 3360, 852, 372);
        cmd_Leave.SetCaption(u"出す");
        txt_Name.Move(480, 240, 2535, 360);
        txt_Name.SetMaxLength(14);
        txt_Name.SetTabIndex(0);
        cmd_Leave.SetTabIndex(1);
        // Element 0 has to be defined before it can be addressed as opt_Draw(0), and it is the
        // pattern that later elements are copied from.
        opt_Draw.Define(0).Move(120, 4800, 2535, 375);
        opt_Draw(0).SetCaption(u"Drawｶｰﾄﾞで１枚引く");
        opt_Draw(0).SetValue(-1);
        mnu_Start.SetShortcut(forms::keys::F2);

        lbl_Color.Click = [this] { ++colorClicks; };
        img_Yama.Click = [this] { ++yamaClicks; };
        cmd_Leave.Click = [this] { ++leaveClicks; };
        mnu_Start.Click = [this] { ++startClicks; };
        // The key comes by reference, and setting it to 0 discards it. It is recorded first, so a
        // discarded Return still shows up in `typed` as 13.
        txt_Name.KeyPress = [this](int& key) {
            typed.push_back(key);
            if (key == forms::keys::Return) {
                key = 0;
                cmd_Leave.SetFocus();
            }
        };
    }

    // Records the code and leaves it as it is, so the key goes on to the control.
    void Form_KeyDown(int& keyCode, int) override { keyDowns.push_back(keyCode); }

    forms::Label lbl_Color;
    forms::Image img_Yama;
    forms::Shape shp_Mess;
    forms::CommandButton cmd_Leave;
    forms::TextBox txt_Name;
    forms::ControlArray<forms::OptionButton> opt_Draw;
    forms::Menu mnu_Game, mnu_Start;

    int colorClicks = 0, yamaClicks = 0, leaveClicks = 0, startClicks = 0;
    // For a typed "a", `typed` gets the character 97 and keyDowns the key code 65.
    std::vector<int> typed, keyDowns;
};

// A small dialog given by its outer size, like the name dialog.
class DialogForm : public forms::Form {
public:
    // Whether the window can be closed by its user hangs on controlBox, the one thing the tests
    // vary.
    DialogForm(forms::Environment& env, bool controlBox)
        : Form(env, "frm_Dialog"), txt_Name(*this, "txt_Name"), cmd_Ok(*this, "cmd_Ok") {
        SetCaption(u"What's your name ?");
        SetBorderStyle(forms::BorderStyle::FixedSingle);
        SetControlBox(controlBox);
        SetMinButton(false);
        SetMaxButton(false);
        SetSize(3285, 1260);
        txt_Name.Move(480, 240, 2535, 360);
        cmd_Ok.Move(1200, 720, 855, 375);
        cmd_Ok.SetCaption(u"OK");
        cmd_Ok.Click = [this] { Unload(); };
    }
    // Counts the unloads and does not touch the argument, so the unload goes ahead.
    void Form_Unload(int&) override { ++unloads; }

    forms::TextBox txt_Name;
    forms::CommandButton cmd_Ok;
    int unloads = 0;
};

// The order of the members matters: app_ comes first so that the application exists before the
// input devices and the backend, and env comes last because it is built on the pump and the
// backend.
class QtBackendTest : public ::testing::Test {
protected:
    QtBackendTest() : pump(), backend(), env(pump, backend) {}

    void TearDown() override {
        // Windows of unloaded forms go at the next turn of the loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    forms::Picture Card() {
        return env.Pictures().Add(forms::CardFace{forms::CardFace::Kind::Back, {}, u"", u""});
    }

    // Meant for a form that is already shown, or is being shown modally, since the tests reach the
    // widgets through its peer.
    static QtFormPeer& PeerOf(const forms::Form& form) {
        auto* peer = dynamic_cast<QtFormPeer*>(form.Peer());
        EXPECT_NE(peer, nullptr);
        return *peer;
    }

    // Offscreen windows become active through queued window-system events.
    static void Activate(QWidget* window) {
        window->activateWindow();
        // Gives up after 100 turns of the loop, so a window that never becomes active fails the
        // check below instead of hanging the run.
        for (int i = 0; i < 100 && QApplication::activeWindow() != window; ++i) QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), window);
    }

    // Sends a press and its release straight to `target`, whatever has the focus. The text is what
    // the key types, such as "\r" for Return; F2 is sent without any.
    void Key(QWidget* target, int key, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, 0, 0, 0, text, false, 1, &keyboard);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, 0, 0, 0, text, false, 1, &keyboard);
        QCoreApplication::sendEvent(target, &release);
    }

    void Click(QWidget* target, QPoint at) { mouse.Click(target, at); }

    // Returns a value only so that it can initialise a member, ahead of the members declared after
    // it.
    static int EnsureApp() {
        EnsureApplication();
        return 0;
    }

    int app_ = EnsureApp();
    // A keyboard of our own: Qt's made-up default one would outlive the
    // application's statics at exit.
    QInputDevice keyboard{QStringLiteral("test keyboard"), 1, QInputDevice::DeviceType::Keyboard};
    TestMouse mouse{QStringLiteral("test mouse"), 2};
    QtPump pump;
    QtBackend backend;
    forms::Environment env;
};

// Follows one form through changes made after Show, since each has to reach a widget that already
// exists. Only the choice between the two option buttons goes the other way, from the widget to
// the model.
TEST_F(QtBackendTest, WidgetsMirrorTheModel) {
    TableForm form(env, Card());
    form.Show();
    QtFormPeer& peer = PeerOf(form);
    FormWindow* window = peer.Window();
    auto* leave = dynamic_cast<QPushButton*>(peer.WidgetOf(&form.cmd_Leave));
    auto* name = dynamic_cast<QLineEdit*>(peer.WidgetOf(&form.txt_Name));
    ASSERT_NE(leave, nullptr);
    ASSERT_NE(name, nullptr);

    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QString("Vek"));
    form.SetCaption(u"Vek - 1回戦");
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Vek - 1回戦"));

    // 3840, 3360; 852 x 372 twips.
    EXPECT_EQ(leave->geometry(), QRect(256, 224, 56, 24));
    EXPECT_EQ(leave->text(), QString::fromUtf8("出す"));
    EXPECT_EQ(leave->parentWidget(), peer.Client());
    // 1500 and 300 twips are 100 and 20 pixels.
    form.cmd_Leave.Move(1500, 300);
    EXPECT_EQ(leave->pos(), QPoint(100, 20));
    form.cmd_Leave.SetVisible(false);
    EXPECT_FALSE(leave->isVisible());
    form.cmd_Leave.SetEnabled(false);
    EXPECT_FALSE(leave->isEnabled());

    form.txt_Name.SetText(u"ぎゃんぶら～");
    EXPECT_EQ(name->text(), QString::fromUtf8("ぎゃんぶら～"));
    EXPECT_EQ(name->maxLength(), 14);

    ASSERT_NE(window->MenuBar(), nullptr);
    const QList<QAction*> top = window->MenuBar()->actions();
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(top[0]->text(), QString::fromUtf8("ゲーム(&G)"));
    ASSERT_NE(top[0]->menu(), nullptr);
    QAction* start = top[0]->menu()->actions().value(0);
    ASSERT_NE(start, nullptr);
    // F2 stands in the entry only as text behind the tab. The action itself has no shortcut, so Qt
    // does not claim the key.
    EXPECT_EQ(start->text(), QString::fromUtf8("ゲーム開始(&S)\tF2"));
    EXPECT_TRUE(start->shortcut().isEmpty());
    form.mnu_Start.SetEnabled(false);
    EXPECT_FALSE(start->isEnabled());

    // A run-time element of an array copies element 0 and starts hidden.
    forms::OptionButton& second = form.opt_Draw.Load(1);
    // 5160 twips is pixel 344, checked below.
    second.SetTop(5160);
    auto* first = dynamic_cast<QRadioButton*>(peer.WidgetOf(&form.opt_Draw(0)));
    auto* secondWidget = dynamic_cast<QRadioButton*>(peer.WidgetOf(&second));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(secondWidget, nullptr);
    EXPECT_FALSE(secondWidget->isVisible());
    second.SetVisible(true);
    EXPECT_TRUE(secondWidget->isVisible());
    EXPECT_EQ(secondWidget->text(), QString::fromUtf8("Drawｶｰﾄﾞで１枚引く"));
    EXPECT_EQ(secondWidget->y(), 344);
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(secondWidget->isChecked());
    // Choosing one clears the other, in the model and on the screen.
    secondWidget->click();
    EXPECT_EQ(second.Value(), -1);
    EXPECT_EQ(form.opt_Draw(0).Value(), 0);
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(secondWidget->isChecked());
    // Clicking the chosen one again keeps it chosen.
    secondWidget->click();
    EXPECT_TRUE(secondWidget->isChecked());
    form.Unload();
}

// The button is a widget of its own and is clicked directly. The label and the pile are hit by
// position in the client area, so the form has to find out which control lies there.
TEST_F(QtBackendTest, ClicksReachTheHandlers) {
    TableForm form(env, Card());
    form.Show();
    QtFormPeer& peer = PeerOf(form);
    auto* leave = dynamic_cast<QPushButton*>(peer.WidgetOf(&form.cmd_Leave));
    ASSERT_NE(leave, nullptr);
    leave->click();
    EXPECT_EQ(form.leaveClicks, 1);

    QWidget* client = peer.Client();
    Click(client, QPoint(356, 132));  // the colour label
    EXPECT_EQ(form.colorClicks, 1);
    // The pile covers x 176 to 248 and y 120 to 220, and the oval starts at y 160, so this point
    // lies in both.
    Click(client, QPoint(200, 170));  // the pile where the balloon oval covers it
    EXPECT_EQ(form.yamaClicks, 1);
    Click(client, QPoint(20, 300));  // bare table
    // With the pile hidden, the same point must reach nothing, and the count stays at 1.
    form.img_Yama.SetVisible(false);
    Click(client, QPoint(200, 170));
    EXPECT_EQ(form.yamaClicks, 1);
    EXPECT_EQ(form.colorClicks, 1);
    EXPECT_EQ(form.leaveClicks, 1);
    form.Unload();
}

TEST_F(QtBackendTest, KeysGoThroughPreviewAndMenuShortcuts) {
    TableForm form(env, Card());
    form.Show();
    QtFormPeer& peer = PeerOf(form);
    // Qt reports no focus widget while none of its windows is active.
    Activate(peer.Window());
    auto* name = dynamic_cast<QLineEdit*>(peer.WidgetOf(&form.txt_Name));
    auto* leave = peer.WidgetOf(&form.cmd_Leave);
    // The text box has tab index 0, so it starts with the focus.
    ASSERT_EQ(QApplication::focusWidget(), name);

    Key(name, Qt::Key_F2);
    EXPECT_EQ(form.startClicks, 1);
    EXPECT_TRUE(form.keyDowns.empty());  // the shortcut took it

    Key(name, Qt::Key_A, "a");
    Key(name, Qt::Key_B, "b");
    Key(name, Qt::Key_Return, "\r");
    // The same three keys seen twice: KeyPress gets characters, KeyDown gets key codes. F2 is in
    // neither list.
    EXPECT_EQ(form.typed, (std::vector<int>{97, 98, 13}));
    EXPECT_EQ(form.keyDowns, (std::vector<int>{65, 66, 13}));
    EXPECT_EQ(form.txt_Name.Text(), u"ab");  // Enter discarded
    EXPECT_EQ(name->text(), QString("ab"));
    // The handler moved the focus while Return was being handled, and model and screen must agree
    // on it.
    EXPECT_EQ(form.ActiveControl(), &form.cmd_Leave);
    EXPECT_EQ(QApplication::focusWidget(), leave);

    // Enter on the focused button presses it.
    Key(leave, Qt::Key_Return, "\r");
    EXPECT_EQ(form.leaveClicks, 1);

    // A greyed entry leaves F2 to the form's own KeyDown.
    form.mnu_Start.SetEnabled(false);
    Key(leave, Qt::Key_F2);
    EXPECT_EQ(form.startClicks, 1);
    // 113 is the code of F2.
    EXPECT_EQ(form.keyDowns.back(), 113);
    form.Unload();
}

TEST_F(QtBackendTest, TableClientAreaIsExactAndPainted) {
    TableForm form(env, Card());
    form.Show();
    QtFormPeer& peer = PeerOf(form);
    FormWindow* window = peer.Window();
    ASSERT_NE(window->MenuBar(), nullptr);
    const int bar = window->MenuBar()->height();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(peer.Client()->size(), QSize(510, 407));
    // The menu bar comes on top of the client area's 407 pixels and takes nothing from them.
    EXPECT_EQ(window->size(), QSize(510, 407 + bar));
    // The model keeps the outer size, frame included.
    EXPECT_EQ(form.Width(), 15 * window->frameGeometry().width());
    EXPECT_EQ(form.Height(), 15 * window->frameGeometry().height());

    const QImage image = peer.Client()->grab().toImage();
    ASSERT_EQ(image.size(), QSize(510, 407));
    EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(0, 128, 0));
    EXPECT_EQ(QColor(image.pixel(356, 132)), QColor(0, 0, 255));      // label body
    // The label's top left pixel, 5040 / 15 and 1800 / 15.
    EXPECT_EQ(QColor(image.pixel(336, 120)), QColor(0, 0, 0));        // its border
    // Above the oval, which starts at y 160, so this is the card itself.
    EXPECT_NE(QColor(image.pixel(190, 150)), QColor(0, 128, 0));      // the card
    EXPECT_EQ(QColor(image.pixel(250, 192)), QColor(255, 255, 255));  // the oval over it
    form.Unload();
}

TEST_F(QtBackendTest, DialogShowsEveryControlAndRefusesCloseWithoutControlBox) {
    DialogForm form(env, false);
    form.Show();
    QtFormPeer& peer = PeerOf(form);
    FormWindow* window = peer.Window();
    const QRect client = peer.Client()->rect();
    // The button's rectangle is 80, 48; 57 x 25 pixels.
    EXPECT_TRUE(client.contains(QRect(80, 48, 57, 25)));
    EXPECT_TRUE(client.contains(peer.WidgetOf(&form.txt_Name)->geometry()));
    // Equal limits are what keeps a fixed-size window from being resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    // A request to close is turned down without a control box: the handler does not even run.
    // Unload from code still works, as the end of the test shows.
    window->close();
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(form.unloads, 0);
    form.Unload();
    // The window can still be asked here because it is deleted later, in TearDown at the latest.
    EXPECT_FALSE(window->isVisible());
}

TEST_F(QtBackendTest, CloseBoxUnloadsTheForm) {
    DialogForm form(env, true);
    form.Show();
    FormWindow* window = PeerOf(form).Window();
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    // Here the close request goes through the form's own unload, once, before the window
    // disappears.
    window->close();
    EXPECT_EQ(form.unloads, 1);
    EXPECT_FALSE(form.Loaded());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(QtBackendTest, ModalFormRunsUntilItsButtonUnloadsIt) {
    DialogForm form(env, false);
    bool wasModal = false, wasVisible = false;
    // Queued before ShowModal, which returns only when the form is gone; the task runs inside its
    // loop and presses the button.
    pump.Post([&] {
        QtFormPeer& peer = PeerOf(form);
        wasModal = peer.Window()->windowModality() == Qt::ApplicationModal;
        wasVisible = peer.Window()->isVisible();
        auto* ok = dynamic_cast<QPushButton*>(peer.WidgetOf(&form.cmd_Ok));
        if (ok) ok->click();
        if (form.Loaded()) form.Unload();  // never hang the test
    });
    form.ShowModal();
    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(wasVisible);
    EXPECT_EQ(form.unloads, 1);
    EXPECT_FALSE(form.Loaded());
}

TEST_F(QtBackendTest, MessageBoxShowsPromptTitleAndIconWithOneOk) {
    TableForm form(env, Card());
    form.Show();
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    QWidget* parent = nullptr;
    // MsgBox blocks, so the box is read and closed from a timer set beforehand. If no box turns
    // up, the values keep their defaults and the checks fail.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box) {
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            buttons = box->buttons().size();
            parent = box->parentWidget();
        }
        // Closes whatever modal window is up, even one of another kind, so that MsgBox can return.
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    const int answer = env.MsgBox(u"エラー\r番号 5\r\n終わり", forms::msgbox::Critical, u"異常!!");
    // The box was closed without a press of its button, and the answer is Ok all the same.
    EXPECT_EQ(answer, forms::msgbox::Ok);
    // A lone \r and the pair \r\n each become one \n.
    EXPECT_EQ(text, QString::fromUtf8("エラー\n番号 5\n終わり"));
    EXPECT_EQ(title, QString::fromUtf8("異常!!"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(parent, PeerOf(form).Window());
    form.Unload();
}

TEST_F(QtBackendTest, AutoSizedLabelsFollowTheirTextAndStayInsideTheDialog) {
    DialogForm form(env, false);
    forms::Label lbl_Ver(form, "lbl_Ver");
    // The size given here is only a start; autosizing replaces it.
    lbl_Ver.Move(2400, 240, 100, 100);
    lbl_Ver.SetAutoSize(true);
    lbl_Ver.SetTransparent(true);
    form.Show();
    QtFormPeer& peer = PeerOf(form);

    lbl_Ver.SetCaption(u"カード");
    const int oneLineHeight = lbl_Ver.Height();
    const int shortWidth = lbl_Ver.Width();
    EXPECT_GT(shortWidth, 0);
    lbl_Ver.SetCaption(u"カードカード");
    // Twice the text need not be exactly twice as wide, so more than one and a half times is asked
    // for.
    EXPECT_GT(lbl_Ver.Width(), shortWidth + shortWidth / 2);
    EXPECT_EQ(lbl_Ver.Height(), oneLineHeight);
    lbl_Ver.SetCaption(u"カード\r\nカード");
    EXPECT_EQ(lbl_Ver.Width(), shortWidth);
    // Two lines may fall short of twice the single height by two pixels, 30 twips.
    EXPECT_GE(lbl_Ver.Height(), 2 * oneLineHeight - 2 * forms::TwipsPerPixel);

    // Running past the dialog's outer width, it widens the dialog.
    lbl_Ver.SetCaption(u"カードゲーム Ｖｅｋ Ver2.0.0 カードゲーム Ｖｅｋ");
    const int right = (lbl_Ver.Left() + lbl_Ver.Width()) / forms::TwipsPerPixel;
    // 219 is the dialog's outer width, 3285 / 15, so the label really does run past it.
    EXPECT_GT(right, 219);
    EXPECT_GE(peer.Client()->width(), right);
    // The model's width has to follow the widened window, frame included.
    EXPECT_EQ(form.Width(), forms::TwipsPerPixel * peer.Window()->frameGeometry().width());
    form.Unload();
}

}  // namespace
}  // namespace vek::qt

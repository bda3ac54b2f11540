// Keys on the Qt widgets: Enter on a button, a key a handler changes in a
// text box, arrows past a disabled option, and a character the form's
// preview throws away.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtPump.h"
#include "tests/support/TestApplication.h"
#include "tests/qt/TestForms.h"

namespace vek::qt {
namespace {

// Drives Qt widgets with synthetic key events and checks what reaches the form's controls behind
// them. Each test shows a fresh form, takes a widget from its peer, and sends press and release
// pairs through the fixture's own keyboard device. Characters meet the form's preview first and
// the control's own KeyPress second, and either may rewrite the key. Results are then read from
// the click counter, the option values or the text.
class KeysForm : public forms::Form {
public:
    explicit KeysForm(forms::Environment& env)
        : Form(env, "frm_Keys"), txt(*this, "txt"), cmd(*this, "cmd"), fra(*this, "fra"), opt(*this, "opt") {
        SetCaption(u"Keys");
        SetSize(4500, 3600);
        // Form_KeyPress only gets characters ahead of the controls because of this; the blank test
        // rests on it.
        SetKeyPreview(true);
        txt.Move(120, 120, 2500, 360);
        txt.SetTabIndex(0);
        cmd.Move(120, 600, 900, 375);
        cmd.SetCaption(u"OK");
        cmd.SetTabIndex(1);
        fra.Move(120, 1100, 4000, 1500);
        // Tab indexes 2 to 4 follow the button's 1, and the tops 240, 600 and 960 fit inside the
        // frame's height of 1500.
        for (int i = 0; i < 3; ++i) {
            forms::OptionButton& o = opt.Define(i);
            o.SetContainer(&fra);
            o.Move(120, 240 + 360 * i, 2200, 300);
            o.SetCaption(u"choice");
            o.SetTabIndex(2 + i);
        }
        // An option holds -1 when chosen and 0 when not; the arrow test starts from this choice.
        opt(0).SetValue(-1);
        cmd.Click = [this] { ++clicks; };
        // The box takes an x as a backspace.
        txt.KeyPress = [](int& key) {
            // The key is passed by reference, so the new code replaces the typed one: a, b, x
            // leaves "a".
            if (key == 'x') key = 8;
        };
    }
    // The form throws every blank away before any control sees it.
    void Form_KeyPress(int& key) override {
        // Zero means no character is left to deliver.
        if (key == ' ') key = 0;
    }
    forms::TextBox txt;
    forms::CommandButton cmd;
    forms::Frame fra;
    forms::ControlArray<forms::OptionButton> opt;
    int clicks = 0;
};

class WidgetKeysTest : public QtFormsTest {
protected:

    // Delivers both events straight to the target before returning, so the widget needs no focus
    // and no event loop has to run.
    void Key(QWidget* target, int key, const QString& text = QString(),
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, 0, 0, 0, text, false, 1, &keyboard);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, 0, 0, 0, text, false, 1, &keyboard);
        QCoreApplication::sendEvent(target, &release);
    }

    // The events point to this device, so it must outlive them. The base class is constructed
    // first, so the application already exists here.
    QInputDevice keyboard{QStringLiteral("keys keyboard"), 4, QInputDevice::DeviceType::Keyboard};
};

TEST_F(WidgetKeysTest, ReturnAndEnterPressTheFocusedButton) {
    KeysForm form(env);
    form.Show();
    QWidget* button = PeerOf(form).WidgetOf(&form.cmd);
    Key(button, Qt::Key_Return, "\r");
    Key(button, Qt::Key_Enter, "\r");
    // The keypad's Enter, as a real keyboard sends it.
    Key(button, Qt::Key_Enter, "\r", Qt::KeypadModifier);
    EXPECT_EQ(form.clicks, 3);
    // With Shift or Ctrl it is no press of the button.
    Key(button, Qt::Key_Return, "\r", Qt::ControlModifier);
    EXPECT_EQ(form.clicks, 3);
    form.Unload();
}

TEST_F(WidgetKeysTest, AKeyItsHandlerTurnsIntoABackspaceDeletesInTheBox) {
    KeysForm form(env);
    form.Show();
    auto* box = dynamic_cast<QLineEdit*>(PeerOf(form).WidgetOf(&form.txt));
    ASSERT_NE(box, nullptr);
    Key(box, Qt::Key_A, "a");
    Key(box, Qt::Key_B, "b");
    Key(box, Qt::Key_X, "x");
    EXPECT_EQ(box->text(), QString("a"));
    // The form's control must agree with the widget, not just the widget with itself.
    EXPECT_EQ(form.txt.Text(), u"a");
    form.Unload();
}

TEST_F(WidgetKeysTest, ArrowsPassOverADisabledOption) {
    KeysForm form(env);
    form.Show();
    form.opt(1).SetEnabled(false);
    Key(PeerOf(form).WidgetOf(&form.opt(0)), Qt::Key_Down);
    // The disabled option must not be chosen even in passing on to the third.
    EXPECT_EQ(form.opt(1).Value(), 0);
    EXPECT_EQ(form.opt(2).Value(), -1);
    form.Unload();
}

TEST_F(WidgetKeysTest, ACharacterThePreviewDiscardsNeverReachesTheButton) {
    KeysForm form(env);
    form.Show();
    QtFormPeer& peer = PeerOf(form);
    // Qt reports a focus widget only for an active window, so the focus check below would fail
    // without this wait.
    ASSERT_TRUE(BecomesActive(peer.Window()));
    QWidget* button = peer.WidgetOf(&form.cmd);
    form.cmd.SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), button);
    // A blank's press and release would normally click a focused button, so a count of 0 shows the
    // preview stopped it.
    Key(button, Qt::Key_Space, " ");
    EXPECT_EQ(form.clicks, 0);
    form.Unload();
}

}  // namespace
}  // namespace vek::qt

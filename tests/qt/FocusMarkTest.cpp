#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOption>

#include "platform/forms/Form.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtPump.h"
#include "tests/support/TestApplication.h"
#include "tests/qt/TestForms.h"

// Enter in the name box moves the focus to OK; OK must then show the focus
// mark it shows after Tab, so that the player sees a second Enter is due.
namespace vek::qt {
namespace {

class NameDialog : public forms::Form {
public:
    explicit NameDialog(forms::Environment& env)
        : Form(env, "frm_Name"), txt_Name(*this, "txt_Name"), cmd_Ok(*this, "cmd_Ok") {
        SetCaption(u"What's your name ?");
        SetBorderStyle(forms::BorderStyle::FixedSingle);
        SetControlBox(false);
        SetSize(3285, 1260);
        txt_Name.Move(480, 240, 2535, 360);
        txt_Name.SetTabIndex(0);
        txt_Name.KeyPress = [this](int& keyAscii) {
            if (keyAscii == 13) {
                keyAscii = 0;
                cmd_Ok.SetFocus();
            }
        };
        cmd_Ok.Move(1200, 720, 855, 375);
        cmd_Ok.SetCaption(u"OK");
        cmd_Ok.SetTabIndex(1);
    }
    forms::TextBox txt_Name;
    forms::CommandButton cmd_Ok;
};

// The opponents' dialog: Enter in a box goes on to the next box.
class PlayerDialog : public forms::Form {
public:
    explicit PlayerDialog(forms::Environment& env)
        : Form(env, "frm_Player"), txt_PlayerName1(*this, "txt_PlayerName1"), txt_PlayerName2(*this, "txt_PlayerName2") {
        SetBorderStyle(forms::BorderStyle::FixedSingle);
        SetControlBox(false);
        SetSize(4110, 2640);
        txt_PlayerName1.Move(720, 240, 2655, 375);
        txt_PlayerName1.SetTabIndex(0);
        txt_PlayerName1.KeyPress = [this](int& keyAscii) {
            if (keyAscii == 13) {
                keyAscii = 0;
                txt_PlayerName2.SetFocus();
            }
        };
        txt_PlayerName2.Move(720, 840, 2655, 375);
        txt_PlayerName2.SetTabIndex(1);
        txt_PlayerName2.SetText(u"そらの旅人");
    }
    forms::TextBox txt_PlayerName1, txt_PlayerName2;
};

// What the style is told when it paints the button.
QStyle::State PaintState(QWidget* button) {
    QStyleOption option;
    option.initFrom(button);
    return option.state;
}

TEST(FocusMarkOnQt, EnterInTheTextBoxGivesOkTheFocusMarkOfTab) {
    EnsureApplication();
    QtPump pump;
    QtBackend backend;
    forms::Environment env(pump, backend);
    NameDialog dialog(env);
    dialog.Show();
    QtFormPeer& peer = PeerOf(dialog);
    ASSERT_TRUE(BecomesActive(peer.Window()));
    auto* box = dynamic_cast<QLineEdit*>(peer.WidgetOf(&dialog.txt_Name));
    auto* ok = dynamic_cast<QPushButton*>(peer.WidgetOf(&dialog.cmd_Ok));
    ASSERT_TRUE(box && ok);
    // The person clicked OK, then back into the box: no keyboard mark so far.
    ok->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(dialog.ActiveControl(), &dialog.cmd_Ok);
    box->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(dialog.ActiveControl(), &dialog.txt_Name);
    EXPECT_FALSE(PaintState(box) & QStyle::State_KeyboardFocusChange);

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(box, &enter);

    EXPECT_EQ(dialog.ActiveControl(), &dialog.cmd_Ok);
    EXPECT_TRUE(ok->hasFocus());
    const QStyle::State state = PaintState(ok);
    EXPECT_TRUE(state & QStyle::State_HasFocus);
    EXPECT_TRUE(state & QStyle::State_KeyboardFocusChange);
    EXPECT_TRUE(box->text().isEmpty());  // the Enter itself went nowhere
    dialog.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(FocusMarkOnQt, EnterInABoxMarksTheNextBoxAndKeepsItsText) {
    EnsureApplication();
    QtPump pump;
    QtBackend backend;
    forms::Environment env(pump, backend);
    PlayerDialog dialog(env);
    dialog.Show();
    QtFormPeer& peer = PeerOf(dialog);
    ASSERT_TRUE(BecomesActive(peer.Window()));
    auto* first = dynamic_cast<QLineEdit*>(peer.WidgetOf(&dialog.txt_PlayerName1));
    auto* second = dynamic_cast<QLineEdit*>(peer.WidgetOf(&dialog.txt_PlayerName2));
    ASSERT_TRUE(first && second);
    first->setFocus(Qt::MouseFocusReason);

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(first, &enter);

    EXPECT_TRUE(second->hasFocus());
    EXPECT_TRUE(PaintState(second) & QStyle::State_KeyboardFocusChange);
    // The name stays as it was, not selected for the next key to replace.
    EXPECT_EQ(second->text(), QString::fromUtf8("そらの旅人"));
    EXPECT_FALSE(second->hasSelectedText());
    dialog.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace vek::qt

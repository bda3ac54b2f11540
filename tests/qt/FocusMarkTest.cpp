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
#include "tests/qt/TestApplication.h"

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

bool BecomesActive(QWidget* window) {
    for (int i = 0; i < 100 && QApplication::activeWindow() != window; ++i) QApplication::processEvents();
    return QApplication::activeWindow() == window;
}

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
    auto& peer = *dynamic_cast<QtFormPeer*>(dialog.Peer());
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

}  // namespace
}  // namespace vek::qt

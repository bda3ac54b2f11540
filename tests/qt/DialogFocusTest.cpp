#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "platform/forms/Form.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtPump.h"
#include "tests/qt/TestApplication.h"

namespace vek::qt {
namespace {

class OwnerForm : public forms::Form {
public:
    explicit OwnerForm(forms::Environment& env) : Form(env, "frm_Owner") {
        SetCaption(u"Vek");
        SetClientSize(7650, 6105);
    }
};

class OkDialog : public forms::Form {
public:
    explicit OkDialog(forms::Environment& env) : Form(env, "frm_Ok"), cmd_Ok(*this, "cmd_Ok") {
        SetCaption(u"What's your name ?");
        SetBorderStyle(forms::BorderStyle::FixedSingle);
        SetControlBox(false);
        SetSize(3285, 1260);
        cmd_Ok.Move(1200, 720, 855, 375);
        cmd_Ok.SetCaption(u"OK");
        cmd_Ok.Click = [this] { Unload(); };
    }
    forms::CommandButton cmd_Ok;
};

QtFormPeer& PeerOf(const forms::Form& form) { return *dynamic_cast<QtFormPeer*>(form.Peer()); }

// Offscreen activation arrives through queued window-system events.
bool BecomesActive(QWidget* window) {
    for (int i = 0; i < 100 && QApplication::activeWindow() != window; ++i) QApplication::processEvents();
    return QApplication::activeWindow() == window;
}

TEST(DialogFocusOnQt, ClosingAModalDialogGivesTheKeyboardBackToItsOwner) {
    EnsureApplication();
    QtPump pump;
    QtBackend backend;
    forms::Environment env(pump, backend);
    OwnerForm owner(env);
    owner.Show();
    QWidget* ownerWindow = PeerOf(owner).Window();
    ownerWindow->activateWindow();
    ASSERT_TRUE(BecomesActive(ownerWindow));

    OkDialog dialog(env);
    bool dialogWasActive = false;
    pump.Post([&] {
        QWidget* dialogWindow = PeerOf(dialog).Window();
        dialogWasActive = BecomesActive(dialogWindow);
        if (auto* ok = dynamic_cast<QPushButton*>(PeerOf(dialog).WidgetOf(&dialog.cmd_Ok))) ok->click();
        if (dialog.Loaded()) dialog.Unload();  // never hang the test
    });
    dialog.ShowModal();

    EXPECT_TRUE(dialogWasActive);
    EXPECT_TRUE(BecomesActive(ownerWindow));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(DialogFocusOnQt, ClosingAMessageBoxGivesTheKeyboardBackToItsOwner) {
    EnsureApplication();
    QtPump pump;
    QtBackend backend;
    forms::Environment env(pump, backend);
    OwnerForm owner(env);
    owner.Show();
    QWidget* ownerWindow = PeerOf(owner).Window();
    ownerWindow->activateWindow();
    ASSERT_TRUE(BecomesActive(ownerWindow));

    bool boxWasActive = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        boxWasActive = BecomesActive(box);
        // The window system has already moved the keyboard elsewhere.
        QApplication::setActiveWindow(nullptr);
        box->close();
    });
    env.MsgBox(u"ヘルプファイル(Vek32.hlp)が見つかりません。", 48, u"Vek");

    EXPECT_TRUE(boxWasActive);
    EXPECT_TRUE(BecomesActive(ownerWindow));
    owner.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace vek::qt

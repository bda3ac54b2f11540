/*
 * Checks that the keyboard returns to the owner window once a modal window over it closes, for a
 * form and for a message box. Each test first makes the owner active, then queues a callback and
 * opens the modal window, whose call blocks. The callback runs inside that call, records whether
 * the modal window became active, and closes it; the owner is checked after the call returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "platform/forms/Form.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtPump.h"
#include "tests/support/TestApplication.h"
#include "tests/qt/TestForms.h"

namespace vek::qt {
namespace {


TEST(DialogFocusOnQt, ClosingAModalDialogGivesTheKeyboardBackToItsOwner) {
    EnsureApplication();
    QtPump pump;
    QtBackend backend;
    forms::Environment env(pump, backend);
    OwnerForm owner(env);
    owner.Show();
    QWidget* ownerWindow = PeerOf(owner).Window();
    ownerWindow->activateWindow();
    // Stops here if the owner never gets the keyboard, since the final check would then prove
    // nothing.
    ASSERT_TRUE(BecomesActive(ownerWindow));

    OkDialog dialog(env);
    bool dialogWasActive = false;
    // Queued before ShowModal, which returns only after the dialog closes.
    pump.Post([&] {
        QWidget* dialogWindow = PeerOf(dialog).Window();
        dialogWasActive = BecomesActive(dialogWindow);
        if (auto* ok = dynamic_cast<QPushButton*>(PeerOf(dialog).WidgetOf(&dialog.cmd_Ok))) ok->click();
        // Covers a missing button or a click that leaves the dialog loaded.
        if (dialog.Loaded()) dialog.Unload();  // never hang the test
    });
    dialog.ShowModal();

    EXPECT_TRUE(dialogWasActive);
    EXPECT_TRUE(BecomesActive(ownerWindow));
    // Deletes objects waiting on deleteLater now, as no event loop runs after this.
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

    // Stays false if the timer found no modal widget.
    EXPECT_TRUE(boxWasActive);
    EXPECT_TRUE(BecomesActive(ownerWindow));
    owner.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace vek::qt

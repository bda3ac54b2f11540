#pragma once
// Small forms and helpers that several Qt tests share: a fixture with the
// real pump and backend, a table-sized owner window, a name-dialog-sized
// dialog with one OK button, and waiting for offscreen activation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "platform/forms/Environment.h"
#include "platform/forms/Form.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtPump.h"
#include "tests/support/TestApplication.h"

namespace vek::qt {

// The forms' environment on the real Qt pump and backend. The windows of
// forms unloaded during a test are deleted after it.
class QtFormsTest : public ::testing::Test {
protected:
    QtFormsTest() : env(pump, backend) {}
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    int app_ = (EnsureApplication(), 0);  // before the backend, which needs the application
    QtPump pump;
    QtBackend backend;
    forms::Environment env;
};

class OwnerForm : public forms::Form {
public:
    explicit OwnerForm(forms::Environment& env) : Form(env, "frm_Owner") {
        SetCaption(u"Vek");
        SetClientSize(7650, 6105);
    }
};

// OK unloads the dialog.
class OkDialog : public forms::Form {
public:
    explicit OkDialog(forms::Environment& env, const char* name = "frm_Ok")
        : Form(env, name), cmd_Ok(*this, "cmd_Ok") {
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

inline QtFormPeer& PeerOf(const forms::Form& form) { return *dynamic_cast<QtFormPeer*>(form.Peer()); }

// Offscreen activation arrives through queued window-system events.
inline bool BecomesActive(QWidget* window) {
    for (int i = 0; i < 100 && QApplication::activeWindow() != window; ++i) QApplication::processEvents();
    return QApplication::activeWindow() == window;
}

}  // namespace vek::qt

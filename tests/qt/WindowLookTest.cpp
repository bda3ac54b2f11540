// What the Qt windows take from their forms: title-bar buttons, a dialog's
// room around its controls, tab order, check marks, message-box icons and
// font sizes, and a window that a modal dialog covers.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtPump.h"
#include "tests/support/TestApplication.h"
#include "tests/qt/TestForms.h"

namespace vek::qt {
namespace {

// Shows small forms on the real Qt pump and backend and compares the resulting widgets with the
// properties the forms were given. Tests reach the widgets through the form's peer, and unload the
// form when done. Message boxes and modal dialogs hold the caller until they close, so those tests
// queue their inspection beforehand and close the box or dialog from inside it.
class WindowLookTest : public ::testing::Test {
protected:
    WindowLookTest() : env(pump, backend) {}
    // Deferred deletions wait for an event loop, and none runs at the end of a test. Flushing them
    // here destroys the windows while the pump and backend members still exist.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Members are initialised in declaration order, so this must stay above the pump and backend.
    int app_ = (EnsureApplication(), 0);
    QtPump pump;
    QtBackend backend;
    forms::Environment env;
};

TEST_F(WindowLookTest, TheMinimizeButtonFollowsTheForm) {
    for (const bool minButton : {false, true}) {
        SCOPED_TRACE(minButton);
        OwnerForm form(env);
        // With this border the minimise button depends on SetMinButton alone, while the close
        // button stays in both rounds.
        form.SetBorderStyle(forms::BorderStyle::FixedSingle);
        form.SetMinButton(minButton);
        form.Show();
        const Qt::WindowFlags flags = PeerOf(form).Window()->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), minButton);
        form.Unload();
    }
}

// A dialog smaller than its controls grows to hold them, with 6 pixels to spare.
TEST_F(WindowLookTest, ADialogKeepsSixPixelsBeyondItsLastControl) {
    OkDialog form(env);
    // At 15 units to the pixel this asks for only 20 x 20 pixels, far too small for the button.
    form.SetSize(300, 300);
    form.cmd_Ok.Move(1500, 1500, 900, 300);  // 100, 100; 60 x 20 pixels
    form.Show();
    // Width is 100 + 60 + 6 = 166 and height 100 + 20 + 6 = 126, measured on the client area
    // without the title bar.
    EXPECT_EQ(PeerOf(form).Client()->size(), QSize(166, 126));
    form.Unload();
}

class ThreeButtons : public forms::Form {
public:
    explicit ThreeButtons(forms::Environment& env) : Form(env, "frm_Three"), a(*this, "a"), b(*this, "b"), c(*this, "c") {
        SetCaption(u"Three");
        SetSize(4000, 2000);
        a.Move(120, 120, 900, 375);
        b.Move(1200, 120, 900, 375);
        c.Move(2400, 120, 900, 375);
        // Tab order a, c, b: a cycle that creation order does not make.
        a.SetTabIndex(0);
        b.SetTabIndex(2);
        c.SetTabIndex(1);
    }
    forms::CommandButton a, b, c;
};

TEST_F(WindowLookTest, TabGoesByTabIndexNotByCreation) {
    ThreeButtons form(env);
    form.Show();
    QtFormPeer& peer = PeerOf(form);
    QWidget* a = peer.WidgetOf(&form.a);
    QWidget* b = peer.WidgetOf(&form.b);
    QWidget* c = peer.WidgetOf(&form.c);
    // The next of the three buttons in the focus chain after `w`.
    auto nextButton = [&](QWidget* w) {
        // The focus chain is a ring that also holds widgets other than the buttons, so those are
        // skipped. Coming back to `w` ends the walk and returns `w` itself, which fails the checks
        // below.
        for (QWidget* n = w->nextInFocusChain(); n != w; n = n->nextInFocusChain())
            if (n == a || n == b || n == c) return n;
        return w;
    };
    // Together the three checks close the ring a, c, b, a; creation order would give a, b, c.
    EXPECT_EQ(nextButton(a), c);
    EXPECT_EQ(nextButton(c), b);
    EXPECT_EQ(nextButton(b), a);
    form.Unload();
}

class ChecksForm : public forms::Form {
public:
    // mnu_Opt is declared before its two entries and so is built before they take it as their
    // parent. Keep that order.
    explicit ChecksForm(forms::Environment& env)
        : Form(env, "frm_Checks"),
          chk(*this, "chk"),
          mnu_Opt(*this, "mnu_Opt", u"オプション(&O)"),
          mnu_On(*this, "mnu_On", u"あり", &mnu_Opt),
          mnu_Off(*this, "mnu_Off", u"なし", &mnu_Opt) {
        SetCaption(u"Checks");
        SetSize(4000, 2000);
        chk.Move(120, 120, 2000, 300);
        chk.SetCaption(u"check");
        mnu_On.SetChecked(true);
    }
    forms::CheckBox chk;
    forms::Menu mnu_Opt, mnu_On, mnu_Off;
};

TEST_F(WindowLookTest, OnlyAValueOfOneTicksACheckBox) {
    ChecksForm form(env);
    form.Show();
    auto* box = dynamic_cast<QCheckBox*>(PeerOf(form).WidgetOf(&form.chk));
    ASSERT_NE(box, nullptr);
    // The 2 comes straight after the 1, so it has to clear a tick that is already there.
    const struct {
        int value;
        bool ticked;
    } cases[] = {{1, true}, {2, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        form.chk.SetValue(c.value);
        EXPECT_EQ(box->isChecked(), c.ticked);
    }
    form.Unload();
}

TEST_F(WindowLookTest, OnlyATickedMenuEntryShowsTheCheckColumn) {
    ChecksForm form(env);
    form.Show();
    QMenuBar* bar = PeerOf(form).Window()->MenuBar();
    ASSERT_NE(bar, nullptr);
    // The bar's first action carries mnu_Opt's menu, with mnu_On and mnu_Off in the order they
    // were created.
    const QList<QAction*> entries = bar->actions().value(0)->menu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0]->isCheckable());
    EXPECT_TRUE(entries[0]->isChecked());
    EXPECT_FALSE(entries[1]->isCheckable());
    form.mnu_On.SetChecked(false);
    // The same QAction is asked again, so the change must update the entry in place; a rebuilt
    // menu would leave this pointer dangling.
    EXPECT_FALSE(entries[0]->isCheckable());
    form.Unload();
}

TEST_F(WindowLookTest, EachMessageBoxStyleHasItsIcon) {
    const struct {
        int style;
        QMessageBox::Icon icon;
    } cases[] = {{forms::msgbox::Critical, QMessageBox::Critical},
                 {forms::msgbox::Question, QMessageBox::Question},
                 {forms::msgbox::Exclamation, QMessageBox::Warning},
                 {64, QMessageBox::Information},
                 {0, QMessageBox::NoIcon}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        QMessageBox::Icon shown = QMessageBox::NoIcon;
        bool seen = false;
        // Queued before MsgBox, which does not return while the box is up; the timer fires in the
        // box's own event loop.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->icon();
                // Style 0 expects NoIcon, which is also the starting value, so only this flag
                // tells a box without an icon from no box at all.
                seen = true;
            }
            // Closes whatever is modal, even if it is not a QMessageBox, since MsgBox would
            // otherwise never return.
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        env.MsgBox(u"本文", c.style, u"題");
        EXPECT_TRUE(seen);
        EXPECT_EQ(shown, c.icon);
    }
}

// Sizes in points become pixels at 96 dots per inch.
TEST_F(WindowLookTest, FontPointsBecomePixelsAt96Dpi) {
    // Pixels are points x 96 / 72, so 10.5 gives 14. The last row comes to 0.4 and would round to
    // 0, which Qt refuses as a pixel size, so it is held at 1.
    const struct {
        double points;
        int pixels;
    } cases[] = {{9, 12}, {10.5, 14}, {12, 16}, {0.3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(ToQFont(forms::Font{u"ＭＳ Ｐゴシック", c.points}).pixelSize(), c.pixels);
    }
}

class ClosableOwner : public OwnerForm {
public:
    using OwnerForm::OwnerForm;
    // Counts the unloads and leaves the argument alone, so the unload goes ahead.
    void Form_Unload(int&) override { ++unloads; }
    int unloads = 0;
};

TEST_F(WindowLookTest, AWindowBehindAModalDialogCannotBeClosed) {
    ClosableOwner owner(env);
    owner.Show();
    OkDialog dialog(env);
    bool ownerStillLoaded = false;
    // Posted before ShowModal so that it runs while the dialog is up. It must unload the dialog,
    // or ShowModal would not return.
    pump.Post([&] {
        PeerOf(owner).Window()->close();
        // Noted now, because the expectations run only after the dialog has gone.
        ownerStillLoaded = owner.Loaded();
        if (dialog.Loaded()) dialog.Unload();
    });
    dialog.ShowModal();
    EXPECT_TRUE(ownerStillLoaded);
    EXPECT_EQ(owner.unloads, 0);
    // With the dialog gone, its close box works again.
    PeerOf(owner).Window()->close();
    // The close itself unloads the owner, so this test ends without an Unload call of its own.
    EXPECT_EQ(owner.unloads, 1);
}

}  // namespace
}  // namespace vek::qt

#include <gtest/gtest.h>

#include <QApplication>
#include <QWindow>
#include <functional>

#include "platform/forms/Form.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtPump.h"
#include "tests/support/TestApplication.h"
#include "tests/qt/TestForms.h"

// A modal window must stay above the window it was opened from under any
// window manager: it is a dialog window whose transient parent is its owner.
namespace vek::qt {
namespace {

class Dialog : public OkDialog {
public:
    Dialog(forms::Environment& env, const char* name) : OkDialog(env, name) {}
    void Form_Load() override { Move(1500, 900); }
};

QWindow* HandleOf(const forms::Form& form) { return PeerOf(form).Window()->windowHandle(); }

class DialogOwnerTest : public QtFormsTest {
protected:

    // Shows `dialog` modally, runs `look` while it is up, then closes it.
    void WhileShown(Dialog& dialog, std::function<void()> look) {
        pump.Post([&dialog, look] {
            look();
            if (dialog.Loaded()) dialog.Unload();
        });
        dialog.ShowModal();
    }

};

TEST_F(DialogOwnerTest, ModalDialogIsADialogWindowTransientForItsOwner) {
    OwnerForm owner(env);
    owner.Show();
    Dialog dialog(env, "frm_Name");
    Qt::WindowType type = Qt::Window;
    QWindow* parent = nullptr;
    bool modal = false;
    WhileShown(dialog, [&] {
        type = PeerOf(dialog).Window()->windowType();
        if (QWindow* handle = HandleOf(dialog)) {
            parent = handle->transientParent();
            modal = handle->modality() == Qt::ApplicationModal;
        }
    });
    EXPECT_EQ(type, Qt::Dialog);
    ASSERT_NE(HandleOf(owner), nullptr);
    EXPECT_EQ(parent, HandleOf(owner));
    EXPECT_TRUE(modal);
    // The owner itself stays an ordinary top-level window.
    EXPECT_EQ(PeerOf(owner).Window()->windowType(), Qt::Window);
    EXPECT_EQ(HandleOf(owner)->transientParent(), nullptr);
    owner.Unload();
}

TEST_F(DialogOwnerTest, DialogOpenedFromADialogIsTransientForThatDialog) {
    OwnerForm owner(env);
    owner.Show();
    Dialog outer(env, "frm_Draw");
    Dialog inner(env, "frm_Inner");
    QWindow* innerParent = nullptr;
    QWindow* outerHandle = nullptr;
    Qt::WindowType innerType = Qt::Window;
    WhileShown(outer, [&] {
        outerHandle = HandleOf(outer);
        WhileShown(inner, [&] {
            innerType = PeerOf(inner).Window()->windowType();
            if (QWindow* handle = HandleOf(inner)) innerParent = handle->transientParent();
        });
    });
    ASSERT_NE(outerHandle, nullptr);
    EXPECT_EQ(innerType, Qt::Dialog);
    EXPECT_EQ(innerParent, outerHandle);
    owner.Unload();
}

TEST_F(DialogOwnerTest, DialogKeepsItsPlaceAndSizeAndItsOwnerWhenItsFrameChanges) {
    OwnerForm owner(env);
    owner.Show();
    Dialog dialog(env, "frm_Name");
    QRect geometry;
    QWindow* parent = nullptr;
    Qt::WindowType type = Qt::Window;
    WhileShown(dialog, [&] {
        geometry = PeerOf(dialog).Window()->frameGeometry();
        // A new frame makes Qt build a new native window; the owner must follow.
        dialog.SetControlBox(true);
        type = PeerOf(dialog).Window()->windowType();
        if (QWindow* handle = HandleOf(dialog)) parent = handle->transientParent();
    });
    // Left 1500, top 900, 3285 x 1260 twips, at 15 twips a pixel.
    EXPECT_EQ(geometry, QRect(100, 60, 219, 84));
    EXPECT_EQ(type, Qt::Dialog);
    EXPECT_EQ(parent, HandleOf(owner));
    owner.Unload();
}

TEST_F(DialogOwnerTest, ModalWindowWithoutAnOwnerStaysAnOrdinaryWindow) {
    // Recmig32's only window is shown modal with nothing beneath it.
    Dialog alone(env, "recmigf");
    Qt::WindowType type = Qt::Dialog;
    bool modal = false;
    WhileShown(alone, [&] {
        type = PeerOf(alone).Window()->windowType();
        if (QWindow* handle = HandleOf(alone)) modal = handle->modality() == Qt::ApplicationModal;
    });
    EXPECT_EQ(type, Qt::Window);
    EXPECT_TRUE(modal);
}

}  // namespace
}  // namespace vek::qt

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "converter/RecmigContext.h"
#include "converter/recmigf.h"
#include "game/frm_Main.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtPump.h"
#include "platform/qt/WindowFrame.h"
#include "scores/frm_HScore.h"
#include "scores/frm_Score.h"
#include "settings/frm_Draw.h"
#include "settings/frm_Huki.h"
#include "settings/frm_Name.h"
#include "settings/frm_Player.h"
#include "settings/frm_Speed.h"
#include "settings/frm_Ver.h"
#include "tests/support/TestApplication.h"
#include "tests/qt/TestForms.h"
#include "tests/support/Harness.h"

// Each window's title bar offers what its form's properties give, and the
// window manager is told so in full: the Qt flags and the Motif hints.
namespace vek::qt {
namespace {

// Motif functions: 0x2 resize, 0x4 move, 0x8 minimise, 0x10 maximise, 0x20 close.
// Decorations: 0x2 border, 0x4 resize handles, 0x8 title, 0x10 system menu,
// 0x20 minimise, 0x40 maximise. Flags 0x3: both are given.
constexpr MotifHints kTitleOnly{0x3, 0x4, 0xa, 0, 0};
constexpr MotifHints kCloseBox{0x3, 0x24, 0x1a, 0, 0};
constexpr MotifHints kEveryButton{0x3, 0x3e, 0x7e, 0, 0};

constexpr Qt::WindowFlags kTitle = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
constexpr Qt::WindowFlags kWithClose = kTitle | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags kMain = kWithClose | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

struct FormRow {
    const char* name;
    std::function<std::unique_ptr<forms::Form>(testing::Harness&, forms::Form& owner)> make;
    FrameParts parts;
    Qt::WindowFlags flags;  // as a dialog over the table, or alone for the two main windows
    MotifHints hints;
};

void PrintTo(const FormRow& row, std::ostream* os) { *os << row.name; }

template <class F>
auto Dialog() {
    return [](testing::Harness& h, forms::Form& owner) -> std::unique_ptr<forms::Form> {
        return std::make_unique<F>(h.ctx, owner);
    };
}
template <class F>
auto IconDialog() {
    return [](testing::Harness& h, forms::Form& owner) -> std::unique_ptr<forms::Form> {
        return std::make_unique<F>(h.ctx, owner, forms::NoPicture);
    };
}

// title, system menu, close, minimise, maximise, resize
constexpr FrameParts kNoControlBox{true, false, false, false, false, false};
constexpr FrameParts kCloseOnly{true, true, true, false, false, false};

class FormFrames : public ::testing::TestWithParam<FormRow> {};

TEST_P(FormFrames, FlagsAndHintsFollowTheFormsProperties) {
    const FormRow& row = GetParam();
    testing::Harness h;
    forms::Form owner(h.env, "frm_Owner");
    const std::unique_ptr<forms::Form> form = row.make(h, owner);
    const FrameParts parts = FramePartsOf(*form);
    EXPECT_EQ(parts, row.parts);
    const bool dialog = row.flags.testFlag(Qt::Dialog);
    EXPECT_EQ(WindowFlagsFor(parts, dialog), row.flags);
    EXPECT_EQ(MotifHintsFor(parts), row.hints);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, FormFrames,
    ::testing::Values(
        FormRow{"frm_Name", Dialog<frm_Name>(), kNoControlBox, Qt::Dialog | kTitle, kTitleOnly},
        FormRow{"frm_Draw", Dialog<frm_Draw>(), kNoControlBox, Qt::Dialog | kTitle, kTitleOnly},
        FormRow{"frm_Huki", Dialog<frm_Huki>(), kNoControlBox, Qt::Dialog | kTitle, kTitleOnly},
        FormRow{"frm_Speed", Dialog<frm_Speed>(), kNoControlBox, Qt::Dialog | kTitle, kTitleOnly},
        FormRow{"frm_Player", Dialog<frm_Player>(), kNoControlBox, Qt::Dialog | kTitle, kTitleOnly},
        FormRow{"frm_Ver", Dialog<frm_Ver>(), kNoControlBox, Qt::Dialog | kTitle, kTitleOnly},
        FormRow{"frm_Score", IconDialog<frm_Score>(), kCloseOnly, Qt::Dialog | kWithClose, kCloseBox},
        FormRow{"frm_HScore", IconDialog<frm_HScore>(), kCloseOnly, Qt::Dialog | kWithClose, kCloseBox},
        FormRow{"frm_Main",
                [](testing::Harness& h, forms::Form&) -> std::unique_ptr<forms::Form> {
                    return std::make_unique<frm_Main>(h.ctx);
                },
                FrameParts{}, Qt::Window | kMain, kEveryButton},
        FormRow{"recmigf",
                [](testing::Harness& h, forms::Form&) -> std::unique_ptr<forms::Form> {
                    // The context outlives the form: both end with the test's harness.
                    static RecmigContext ctx("/nonexistent");
                    return std::make_unique<recmigf>(h.env, ctx);
                },
                kNoControlBox, Qt::Window | kTitle, kTitleOnly}),
    [](const ::testing::TestParamInfo<FormRow>& info) { return std::string(info.param.name); });

// The rules themselves, where no form of the programs reaches.
TEST(FrameParts, ControlBoxAndBorderDecideTheButtons) {
    using forms::BorderStyle;
    struct Case {
        BorderStyle border;
        bool controlBox, minButton, maxButton;
        FrameParts parts;
    };
    const Case cases[] = {
        // Without a control box the buttons go too, whatever they say.
        {BorderStyle::Sizable, false, true, true, {true, false, false, false, false, true}},
        // A fixed border cannot be maximised; a fixed single one can be minimised.
        {BorderStyle::FixedSingle, true, true, true, {true, true, true, true, false, false}},
        // A fixed dialog border has no minimise button either.
        {BorderStyle::FixedDialog, true, true, true, {true, true, true, false, false, false}},
        {BorderStyle::Sizable, true, false, true, {true, true, true, false, true, true}},
        // No border: no title bar and nothing on it.
        {BorderStyle::None, true, true, true, {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.border));
        EXPECT_EQ(FramePartsOf(c.border, c.controlBox, c.minButton, c.maxButton), c.parts);
    }
    EXPECT_EQ(MotifHintsFor({false, false, false, false, false, false}), (MotifHints{0x3, 0x4, 0x0, 0, 0}));
    EXPECT_EQ(WindowFlagsFor({false, false, false, false, false, false}, false),
              Qt::Window | Qt::FramelessWindowHint);
    EXPECT_EQ(MessageBoxParts(), kCloseOnly);
}

class WindowFrameOnQt : public QtFormsTest {
protected:

    struct SeenBox {
        bool shown = false;
        Qt::WindowType type = Qt::Widget;
        Qt::WindowFlags flags;
        QWidget* parent = nullptr;
        QWindow* transientParent = nullptr;
    };
    // Shows a message box, notes what it is while it is up, and answers it.
    SeenBox MessageBox() {
        SeenBox seen;
        QTimer::singleShot(0, [&seen] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen.shown = true;
                seen.type = box->windowType();
                seen.flags = box->windowFlags();
                seen.parent = box->parentWidget();
                if (QWindow* handle = box->windowHandle()) seen.transientParent = handle->transientParent();
            }
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        env.MsgBox(u"ファイル(vek.dat)を開けませんでした。", forms::msgbox::Critical, u"Recmig32");
        return seen;
    }

};

TEST_F(WindowFrameOnQt, ErrorBoxBeforeAnyWindowIsAnOrdinaryWindowOfItsOwn) {
    const SeenBox seen = MessageBox();
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.type, Qt::Window);
    EXPECT_EQ(seen.parent, nullptr);
    EXPECT_EQ(seen.transientParent, nullptr);
    EXPECT_EQ(seen.flags, Qt::Window | kWithClose);
}

TEST_F(WindowFrameOnQt, ErrorBoxOfAWindowNotYetShownHasNoOwner) {
    // Loaded and active, never shown: a program failing in its window's Load.
    OwnerForm owner(env);
    owner.Load();
    env.Activate(&owner);
    const SeenBox seen = MessageBox();
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.type, Qt::Window);
    EXPECT_EQ(seen.parent, nullptr);
    EXPECT_EQ(seen.transientParent, nullptr);
    env.Activate(nullptr);
    owner.Unload();
}

TEST_F(WindowFrameOnQt, BoxAfterAShownWindowStaysADialogOfIt) {
    OwnerForm owner(env);
    owner.Show();
    const SeenBox seen = MessageBox();
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.type, Qt::Dialog);
    EXPECT_EQ(seen.parent, PeerOf(owner).Window());
    ASSERT_NE(PeerOf(owner).Window()->windowHandle(), nullptr);
    EXPECT_EQ(seen.transientParent, PeerOf(owner).Window()->windowHandle());
    EXPECT_EQ(seen.flags, Qt::Dialog | kWithClose);
    owner.Unload();
}

TEST_F(WindowFrameOnQt, ModalDialogOverAWindowNotYetShownIsAWindowOfItsOwn) {
    OwnerForm owner(env);
    owner.Load();
    env.Activate(&owner);
    OkDialog dialog(env, "frm_Name");
    Qt::WindowType type = Qt::Dialog;
    QWindow* parent = nullptr;
    pump.Post([&] {
        type = PeerOf(dialog).Window()->windowType();
        if (QWindow* handle = PeerOf(dialog).Window()->windowHandle()) parent = handle->transientParent();
        if (dialog.Loaded()) dialog.Unload();
    });
    dialog.ShowModal();
    EXPECT_EQ(type, Qt::Window);
    EXPECT_EQ(parent, nullptr);
    env.Activate(nullptr);
    owner.Unload();
}

TEST_F(WindowFrameOnQt, ShownWindowsCarryTheFlagsOfTheirForms) {
    OwnerForm owner(env);  // sizable, every button
    owner.Show();
    EXPECT_EQ(PeerOf(owner).Window()->windowFlags(), Qt::Window | kMain);
    OkDialog dialog(env, "frm_Name");  // fixed, no control box
    Qt::WindowFlags shown, boxed;
    pump.Post([&] {
        shown = PeerOf(dialog).Window()->windowFlags();
        dialog.SetControlBox(true);
        boxed = PeerOf(dialog).Window()->windowFlags();
        if (dialog.Loaded()) dialog.Unload();
    });
    dialog.ShowModal();
    EXPECT_EQ(shown, Qt::Dialog | kTitle);
    // A fixed single border keeps its minimise button once it has a control box.
    EXPECT_EQ(boxed, Qt::Dialog | kWithClose | Qt::WindowMinimizeButtonHint);
    owner.Unload();
}

}  // namespace
}  // namespace vek::qt

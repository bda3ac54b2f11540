/*
 * Compares six settings dialogs, as built and before they load, with a table of expected geometry,
 * texts, fonts and tab order. Each DialogRow carries a factory, so one parameterised test can
 * construct any of the six classes under a bare owner form and then look its controls up by name
 * and index. LookOf hides the differences between the control classes, which lets one loop check a
 * button and a text box alike. The dialogs are not shown here, so text set while loading must not
 * appear in the table. A separate test covers properties of the version dialog for which the table
 * has no column.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "settings/frm_Draw.h"
#include "settings/frm_Huki.h"
#include "settings/frm_Name.h"
#include "settings/frm_Player.h"
#include "settings/frm_Speed.h"
#include "settings/frm_Ver.h"
#include "tests/settings/SettingsWorld.h"

namespace vek::testing {
namespace {

// One control as the dialog is built, before it loads.
struct ControlRow {
    const char* name;
    int index;  // -1 outside a control array
    // Positions count from the container, not from the dialog: the buttons in fra_Comp and
    // fra_Huki share the same tops although the frames stand at 720 and 2280.
    int left, top, width, height;
    const char16_t* caption;  // the text of a text box
    double points;
    bool bold;
    // Just the order matters, not the value. The -1 also keeps the row out of the count of
    // focusable controls that is compared at the end of the test.
    int tab;                // the place in the tab order; -1 for controls without focus
    const char* container;  // "" for the dialog itself
};

struct DialogRow {
    const char* form;
    // Hides the concrete class behind the common base, so that dialogs of different types fit into
    // one table.
    std::function<std::unique_ptr<forms::Form>(Context&, forms::Form&)> make;
    const char16_t* caption;
    int width, height;
    double points;
    // A value equal to a default Color switches the background check off, as the rows with {} do.
    forms::Color back;
    std::vector<ControlRow> controls;
};

// The parts of a control whose getters sit on the concrete classes, gathered so that the test can
// compare them in one way.
struct Look {
    std::u16string caption;
    forms::Font font;
};

// Picks the concrete class by Kind() and casts to it; the casts are unchecked, so each case has to
// name the class that reports that kind. For a text box the text takes the place of the caption.
Look LookOf(const forms::Control& c) {
    switch (c.Kind()) {
        case forms::ControlKind::CommandButton: {
            const auto& b = static_cast<const forms::CommandButton&>(c);
            return {b.Caption(), b.GetFont()};
        }
        case forms::ControlKind::TextBox: {
            const auto& b = static_cast<const forms::TextBox&>(c);
            return {b.Text(), b.GetFont()};
        }
        case forms::ControlKind::OptionButton: {
            const auto& b = static_cast<const forms::OptionButton&>(c);
            return {b.Caption(), b.GetFont()};
        }
        case forms::ControlKind::CheckBox: {
            const auto& b = static_cast<const forms::CheckBox&>(c);
            return {b.Caption(), b.GetFont()};
        }
        case forms::ControlKind::Frame: {
            const auto& b = static_cast<const forms::Frame&>(c);
            return {b.Caption(), b.GetFont()};
        }
        case forms::ControlKind::Label: {
            const auto& b = static_cast<const forms::Label&>(c);
            return {b.Caption(), b.GetFont()};
        }
        // A kind without a case yields an empty caption and a default Font, and its row in the
        // table has to expect exactly those values. A new kind of control that shows text needs
        // its own case above.
        default:
            return {};
    }
}

// Turns a dialog class into a factory for DialogRow. The lambda returns a pointer to the concrete
// class, which std::function converts to one to forms::Form, so Dialog must derive from Form and
// take a context and an owner.
template <class Dialog>
std::function<std::unique_ptr<forms::Form>(Context&, forms::Form&)> Make() {
    return [](Context& ctx, forms::Form& owner) { return std::make_unique<Dialog>(ctx, owner); };
}

constexpr forms::Color Grey{192, 192, 192};
constexpr forms::Color White{255, 255, 255};

class DialogLayout : public ::testing::TestWithParam<DialogRow> {};

// Builds the dialog but does not show it, which is why the text boxes are expected to hold their
// built-in "12345678901234" and the version labels nothing at all.
TEST_P(DialogLayout, EveryControlHasItsPlaceSizeCaptionFontAndTabOrder) {
    const DialogRow& d = GetParam();
    // The world comes first because the owner and the dialog are built on its env and ctx; being
    // declared first, it is also destroyed last.
    SettingsWorld w(u"taro", 1);
    forms::Form owner(w.env, "frm_Main");
    const auto dialog = d.make(w.ctx, owner);
    EXPECT_EQ(dialog->Caption(), d.caption);
    EXPECT_EQ(dialog->Width(), d.width);
    EXPECT_EQ(dialog->Height(), d.height);
    EXPECT_EQ(dialog->GetFont(), (forms::Font{u"ＭＳ Ｐゴシック", d.points}));
    if (!(d.back == forms::Color{})) {
        EXPECT_EQ(dialog->BackColor(), d.back);
    }
    EXPECT_EQ(dialog->GetBorderStyle(), forms::BorderStyle::FixedSingle);
    EXPECT_FALSE(dialog->ControlBox());
    EXPECT_FALSE(dialog->MinButton());
    EXPECT_FALSE(dialog->MaxButton());

    // Counts the controls that the dialog itself reports as taking the focus. The loop below
    // counts the rows with a tab place, and comparing the two at the end exposes a control that
    // was added to the dialog but not to the table. For frm_Draw both come to 5.
    std::size_t windowed = 0;
    for (const forms::Control* c : dialog->Controls())
        if (c->CanFocus()) ++windowed;
    std::size_t focusable = 0;
    for (const ControlRow& r : d.controls) {
        // The checks below run once per row, so a failure needs the control's name to be
        // traceable, for example "opt_Draw(2)".
        SCOPED_TRACE(std::string(r.name) + "(" + std::to_string(r.index) + ")");
        const forms::Control* c = dialog->FindControl(r.name, r.index);
        // Stops the test here, since the lines below dereference the pointer.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Left(), r.left);
        EXPECT_EQ(c->Top(), r.top);
        EXPECT_EQ(c->Width(), r.width);
        EXPECT_EQ(c->Height(), r.height);
        const Look look = LookOf(*c);
        EXPECT_EQ(look.caption, r.caption);
        EXPECT_EQ(look.font, (forms::Font{u"ＭＳ Ｐゴシック", r.points, r.bold}));
        if (r.tab >= 0) {
            ++focusable;
            EXPECT_TRUE(c->CanFocus());
            // The tab order is the order of the indexes; they need not be consecutive.
            for (const ControlRow& other : d.controls) {
                // Rows without focus have no place in the order to compare with.
                if (other.tab < 0) continue;
                const forms::Control* o = dialog->FindControl(other.name, other.index);
                ASSERT_NE(o, nullptr);
                // Each pair of focusable controls is compared, and a row meets itself with equal
                // places, so neither branch runs. In frm_Draw, opt_Draw(0) has place 1: cmd_Ok
                // with place 0 must have a lower TabIndex, and the three other buttons higher
                // ones.
                if (other.tab < r.tab) {
                    EXPECT_LT(o->TabIndex(), c->TabIndex()) << other.name;
                }
                if (other.tab > r.tab) {
                    EXPECT_GT(o->TabIndex(), c->TabIndex()) << other.name;
                }
            }
        }
        // No container means that the control sits directly on the dialog, which the table writes
        // as "".
        const forms::Control* holder = c->Container();
        EXPECT_EQ(holder ? holder->Name() : std::string(), r.container);
    }
    EXPECT_EQ(focusable, windowed);  // the table lists every control that takes the focus
}

// The lambda at the end names each case after its form. GoogleTest needs these names to be unique
// and made of letters, digits and underscores, so a second row for the same form would need
// another name.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogLayout,
    ::testing::Values(
        DialogRow{"frm_Name",
                  Make<frm_Name>(),
                  u"What's your name ?",
                  3285,
                  1260,
                  12,
                  {},
                  {
                      {"txt_Name", -1, 480, 240, 2535, 360, u"12345678901234", 12, false, 0, ""},
                      {"cmd_Ok", -1, 1200, 720, 855, 375, u"OK", 9, false, 1, ""},
                  }},
        DialogRow{"frm_Draw",
                  Make<frm_Draw>(),
                  u"Ｄｒａｗの設定",
                  2490,
                  2160,
                  12,
                  Grey,
                  {
                      {"cmd_Ok", -1, 840, 1680, 735, 375, u"OK", 9, false, 0, ""},
                      {"opt_Draw", 0, 120, 120, 2535, 255, u"Drawｶｰﾄﾞで１枚引く", 11.25, false, 1, ""},
                      {"opt_Draw", 1, 120, 480, 2535, 255, u"Drawｶｰﾄﾞで２枚引く", 11.25, false, 2, ""},
                      {"opt_Draw", 2, 120, 840, 2535, 255, u"Drawｶｰﾄﾞで３枚引く", 11.25, false, 3, ""},
                      {"opt_Draw", 3, 120, 1200, 2535, 255, u"Drawｶｰﾄﾞで４枚引く", 11.25, false, 4, ""},
                  }},
        DialogRow{"frm_Huki",
                  Make<frm_Huki>(),
                  u"吹き出しカスタマイズ",
                  5190,
                  2595,
                  9,
                  {},
                  {
                      {"chk_Draw", -1, 360, 240, 2055, 255, u"Drawカード", 10.5, false, 0, ""},
                      {"chk_Rev", -1, 360, 720, 2055, 255, u"Reverseカード", 9.75, false, 1, ""},
                      {"chk_Skip", -1, 360, 1200, 2055, 255, u"Skipカード", 9.75, false, 2, ""},
                      {"chk_Col", -1, 360, 1680, 2055, 255, u"Colorカード", 9.75, false, 3, ""},
                      {"chk_ColDraw", -1, 360, 2160, 2055, 195, u"ColorDrawカード", 9.75, false, 4, ""},
                      {"chk_Reach", -1, 2880, 240, 2055, 255, u"あと１枚宣言", 9.75, false, 5, ""},
                      {"chk_Win", -1, 2880, 720, 2055, 255, u"あがり", 9.75, false, 6, ""},
                      {"chk_Err", -1, 2880, 1200, 2055, 255, u"カード間違い", 9.75, false, 7, ""},
                      {"cmd_Ok", -1, 3600, 2040, 975, 375, u"OK", 9, false, 8, ""},
                  }},
        DialogRow{
            "frm_Speed",
            Make<frm_Speed>(),
            u"スピード",
            4470,
            4335,
            9,
            {},
            {
                {"chk_Yama", -1, 720, 240, 3372, 204, u"山からカードを引いた時表示する", 10.5, false, 0, ""},
                {"fra_Comp", -1, 720, 720, 3132, 1212, u"ｺﾝﾋﾟｭｰﾀの考える時間", 10.5, false, -1, ""},
                {"opt_Comp", 0, 120, 480, 732, 300, u"遅い", 10.5, false, 1, "fra_Comp"},
                {"opt_Comp", 1, 1200, 480, 732, 300, u"標準", 10.5, false, 2, "fra_Comp"},
                {"opt_Comp", 2, 2280, 480, 732, 300, u"速い", 10.5, false, 3, "fra_Comp"},
                {"fra_Huki", -1, 720, 2280, 3132, 1212, u"吹き出しの表示時間", 10.5, false, -1, ""},
                {"opt_Huki", 0, 120, 480, 732, 300, u"遅い", 10.5, false, 4, "fra_Huki"},
                {"opt_Huki", 1, 1200, 480, 732, 300, u"標準", 10.5, false, 5, "fra_Huki"},
                {"opt_Huki", 2, 2280, 480, 732, 300, u"速い", 10.5, false, 6, "fra_Huki"},
                {"cmd_Ok", -1, 1920, 3720, 972, 372, u"OK", 9, false, 7, ""},
            }},
        DialogRow{"frm_Player",
                  Make<frm_Player>(),
                  u"対戦者",
                  4110,
                  2640,
                  9,
                  {},
                  {
                      {"txt_PlayerName1", -1, 720, 240, 2655, 375, u"12345678901234", 12, false, 0, ""},
                      {"txt_PlayerName2", -1, 720, 840, 2655, 375, u"12345678901234", 12, false, 1, ""},
                      {"txt_PlayerName3", -1, 720, 1440, 2655, 375, u"12345678901234", 12, false, 2, ""},
                      {"cmd_Ok", -1, 1560, 2040, 975, 375, u"OK", 9, false, 3, ""},
                  }},
        DialogRow{"frm_Ver",
                  Make<frm_Ver>(),
                  u"バージョン情報",
                  5160,
                  2850,
                  12,
                  White,
                  {
                      // The labels size themselves to their texts, which Load sets.
                      {"Image1", -1, 120, 120, 384, 384, u"", 12, false, -1, ""},
                      {"lbl_Ver", -1, 2400, 240, 0, 0, u"", 12, true, -1, ""},
                      {"lbl_Copyright", -1, 2520, 600, 0, 0, u"", 9, true, -1, ""},
                      {"cmd_Ok", -1, 2280, 2280, 735, 375, u"OK", 12, false, 0, ""},
                  }}),
    [](const ::testing::TestParamInfo<DialogRow>& info) { return std::string(info.param.form); });

// Uses the concrete class in place of the factory, because the labels, the image and the line are
// reached as members.
TEST(VersionDialogLook, LabelsAreCentredTransparentAndSizedAndTheLineSpansTheDialog) {
    SettingsWorld w(u"taro", 1);
    forms::Form owner(w.env, "frm_Main");
    frm_Ver d(w.ctx, owner);
    // AutoSize explains the 0 by 0 size of both labels in the table: before loading they have no
    // text to size themselves to.
    for (const forms::Label* label : {&d.lbl_Ver, &d.lbl_Copyright}) {
        EXPECT_EQ(label->GetAlignment(), forms::Alignment::Center);
        EXPECT_TRUE(label->Transparent());
        EXPECT_TRUE(label->AutoSize());
    }
    EXPECT_TRUE(d.Image1.Stretch());
    EXPECT_EQ(d.Line1.X1(), 0);
    EXPECT_EQ(d.Line1.Y1(), 1200);
    // Equal to the width of frm_Ver in the table above, so the line runs from edge to edge; a
    // change of that width has to be made here too.
    EXPECT_EQ(d.Line1.X2(), 5160);
    EXPECT_EQ(d.Line1.Y2(), 1200);
    EXPECT_EQ(d.Line1.BorderWidth(), 3);
    EXPECT_EQ(d.Line1.BorderColor(), (forms::Color{0, 0, 0}));
}

}  // namespace
}  // namespace vek::testing

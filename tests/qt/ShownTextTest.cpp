/*
 * Checks which text and icon reach the real Qt widgets when captions carry NUL characters or the
 * desktop theme decorates dialog buttons. The first test compares label widths, then reads the
 * button text and window title back from Qt. The second opens a modal box and inspects it from a
 * timer callback that runs while the box is waiting.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>
#include <string>

#include "platform/forms/Form.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtPump.h"
#include "tests/support/TestApplication.h"
#include "tests/qt/TestForms.h"

namespace vek::qt {
namespace {

using namespace std::string_literals;

// A score-sheet-like window: a name label sized to its text and a button.
class SheetForm : public forms::Form {
public:
    explicit SheetForm(forms::Environment& env)
        : Form(env, "frm_Sheet"), lbl_Name0(*this, "lbl_Name0"), cmd_Ok(*this, "cmd_Ok") {
        SetBorderStyle(forms::BorderStyle::FixedSingle);
        SetSize(7350, 3720);
        lbl_Name0.Move(120, 360, 1680, 240);
        // With auto-size on, Width() follows the caption, so the test can use it to measure what
        // is shown.
        lbl_Name0.SetAutoSize(true);
        lbl_Name0.SetTransparent(true);
        cmd_Ok.Move(3120, 3240, 852, 372);
    }
    forms::Label lbl_Name0;
    forms::CommandButton cmd_Ok;
};

class ShownTextTest : public QtFormsTest {
protected:

};

TEST_F(ShownTextTest, TextsEndAtTheirFirstNul) {
    SheetForm form(env);
    form.Show();
    auto* peer = static_cast<QtFormPeer*>(form.Peer());

    form.lbl_Name0.SetCaption(u"たろう");
    const int nameWidth = form.lbl_Name0.Width();
    form.lbl_Name0.SetCaption(u"");
    const int emptyWidth = form.lbl_Name0.Width();
    // Without this difference the width checks below could not tell a shown name from an empty
    // one.
    ASSERT_GT(nameWidth, emptyWidth);

    // A 14-character name field never assigned: nothing to show, no boxes.
    form.lbl_Name0.SetCaption(std::u16string(14, u'\0'));
    EXPECT_EQ(form.lbl_Name0.Width(), emptyWidth);
    // The s suffix keeps all seven units, three kana, the NUL and three blanks; a bare literal
    // would already end at the NUL.
    form.lbl_Name0.SetCaption(u"たろう\0   "s);
    EXPECT_EQ(form.lbl_Name0.Width(), nameWidth);

    form.cmd_Ok.SetCaption(u"OK\0\0"s);
    form.SetCaption(u"スコア\0\0"s);
    QApplication::processEvents();
    auto* button = qobject_cast<QPushButton*>(peer->WidgetOf(&form.cmd_Ok));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("OK"));
    EXPECT_EQ(peer->Window()->windowTitle(), QString::fromUtf8("スコア"));
    form.Unload();
}

// A desktop theme that puts icons on dialog buttons.
class IconButtonsStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

TEST_F(ShownTextTest, MessageBoxOkCarriesNoIconUnderAnIconTheme) {
    QStyle* before = QApplication::style();
    // Taken before setStyle, which may delete the style that `before` points to.
    const QString beforeName = before->name();
    QApplication::setStyle(new IconButtonsStyle);
    bool seen = false;
    // Starts true, so the test cannot pass unless the callback finds an OK button without an icon.
    bool hasIcon = true;
    QString okText;
    // Queued first because MsgBox blocks; the box's own event loop runs it.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = true;
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            hasIcon = ok == nullptr || !ok->icon().isNull();
            if (ok) okText = ok->text();
        }
        // Closes any modal widget, even an unexpected one, so that MsgBox can return.
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    env.MsgBox(u"RewriteConf でエラーが発生しました。", forms::msgbox::Critical, u"致命的エラー!!");
    // Restored before the assertions, since a failing ASSERT_TRUE returns at once and would leave
    // the icon style to later tests.
    QApplication::setStyle(beforeName);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(hasIcon);
    EXPECT_FALSE(okText.isEmpty());
}

}  // namespace
}  // namespace vek::qt

#include "platform/qt/ControlWidgets.h"

#include <QKeyEvent>
#include <algorithm>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFormPeer.h"

namespace vek::qt {

namespace {
// Runs the control's click; afterwards the widget shows the model's value
// again, since Qt has already toggled it on its own.
void ClickThrough(Bound& bound) {
    forms::Control* control = bound.BoundControl();
    if (!control) return;
    control->RaiseClick();
    // The handler may have closed the form: then the widget is unbound.
    if (QtFormPeer* peer = bound.Peer(); peer && bound.BoundControl() == control)
        peer->ControlChanged(*control);
}
}  // namespace

ButtonWidget::ButtonWidget(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { ClickThrough(*this); });
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
    // The keypad's Enter comes with the keypad modifier; it is Enter all the same.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

TextBoxWidget::TextBoxWidget(QWidget* parent) : QLineEdit(parent) {
    // Edits that bypass the keys (input methods, paste, cut) reach the model as a whole.
    connect(this, &QLineEdit::textEdited, this, [this](const QString&) { ReportText(); });
}

forms::TextBox* TextBoxWidget::Box() const { return static_cast<forms::TextBox*>(BoundControl()); }

void TextBoxWidget::ReportText() {
    if (forms::TextBox* box = Box()) box->TextEditedByUser(ToU16(text()));
}

void TextBoxWidget::keyPressEvent(QKeyEvent* event) {
    forms::TextBox* box = Box();
    const QString typed = event->text();
    const bool oneCharacter = typed.size() == 1 && typed[0].unicode() != 0x7f;
    if (!box || !oneCharacter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int character = typed[0].unicode();
    int key = box->Owner().PreviewKeyPress(character);
    if (key != 0 && box->KeyPress) box->KeyPress(key);
    event->accept();
    // Discarded, or the handler closed the form.
    if (key == 0 || Box() != box) return;
    if (key == character) {
        // A single-line box takes no Enter.
        if (character != 13) QLineEdit::keyPressEvent(event);
        return;
    }
    if (key == 8) {
        backspace();
    } else if (key >= 32) {
        insert(QString(QChar(static_cast<char16_t>(key))));
    }
    ReportText();
}

OptionWidget::OptionWidget(QWidget* parent) : QRadioButton(parent) {
    setAutoExclusive(false);
    connect(this, &QAbstractButton::clicked, this, [this] { ClickThrough(*this); });
}

void OptionWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    const bool backward = key == Qt::Key_Up || key == Qt::Key_Left;
    if ((!forward && !backward) || !BoundControl() || !parentWidget()) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    // The group is the buttons of one container, in tab order.
    std::vector<OptionWidget*> group;
    for (auto* other : parentWidget()->findChildren<OptionWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other->BoundControl() && other->isVisible() && other->isEnabled()) group.push_back(other);
    }
    std::stable_sort(group.begin(), group.end(), [](OptionWidget* a, OptionWidget* b) {
        return a->BoundControl()->TabIndex() < b->BoundControl()->TabIndex();
    });
    const auto at = std::find(group.begin(), group.end(), this);
    if (at == group.end() || group.size() < 2) return;
    const auto n = static_cast<std::ptrdiff_t>(group.size());
    const auto next = ((at - group.begin()) + (forward ? 1 : n - 1)) % n;
    OptionWidget* target = group[static_cast<std::size_t>(next)];
    target->setFocus(Qt::TabFocusReason);
    ClickThrough(*target);
}

CheckWidget::CheckWidget(QWidget* parent) : QCheckBox(parent) {
    connect(this, &QAbstractButton::clicked, this, [this] { ClickThrough(*this); });
}

}  // namespace vek::qt

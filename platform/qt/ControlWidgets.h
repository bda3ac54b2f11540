#pragma once
// The windowed controls: push buttons, text boxes, option buttons and check
// boxes. They hand what the person does to the model and show what it says.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/Bound.h"

namespace vek::forms {
class TextBox;
}

namespace vek::qt {

class ButtonWidget : public QPushButton, public Bound {
public:
    explicit ButtonWidget(QWidget* parent);

protected:
    // Enter on the focused button presses it, as on the platform the forms come from.
    void keyPressEvent(QKeyEvent* event) override;
};

// Each typed character goes through the form's key preview and the box's
// KeyPress handler first, which may change it or discard it.
class TextBoxWidget : public QLineEdit, public Bound {
public:
    explicit TextBoxWidget(QWidget* parent);
    forms::TextBox* Box() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ReportText();
};

// The model decides the value; the widget only shows it.
class OptionWidget : public QRadioButton, public Bound {
public:
    explicit OptionWidget(QWidget* parent);

protected:
    // The arrow keys choose the next or previous button of the group.
    void keyPressEvent(QKeyEvent* event) override;
};

class CheckWidget : public QCheckBox, public Bound {
public:
    explicit CheckWidget(QWidget* parent);
};

}  // namespace vek::qt

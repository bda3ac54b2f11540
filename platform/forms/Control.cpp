/*
 * Implements form controls as plain state holders: a setter stores the new value and then calls
 * Changed(), which passes the control to its form's NotifyChanged. Constructors register the
 * control with the form and the destructor unregisters it, so the form must outlive its controls.
 * Position and size setters all funnel into the four-argument Move. User input enters through
 * RaiseClick, Type and TextEditedByUser, which update the state first and run the handlers
 * afterwards, so a handler reads the new value.
 */
#include "platform/forms/Control.h"

#include "platform/forms/Form.h"

namespace vek::forms {

Control::Control(Form& form, ControlKind kind, std::string name, int index)
    : form_(&form), kind_(kind), name_(std::move(name)), index_(index) {
    form_->Register(*this);
}

// Copies the placement and state of another control but not its Click handler, which the caller
// has to attach. Registration happens while only the Control part exists, so the form cannot yet
// use anything of the derived class.
Control::Control(const Control& other, int index)
    : form_(other.form_),
      kind_(other.kind_),
      name_(other.name_),
      index_(index),
      container_(other.container_),
      visible_(other.visible_),
      enabled_(other.enabled_),
      left_(other.left_),
      top_(other.top_),
      width_(other.width_),
      height_(other.height_),
      tabIndex_(other.tabIndex_) {
    form_->Register(*this);
}

// Runs after the derived part is already destroyed, so while unregistering only the Control
// members may be touched.
Control::~Control() { form_->Unregister(*this); }

void Control::Changed() { form_->NotifyChanged(*this); }

void Control::SetContainer(Control* container) {
    container_ = container;
    Changed();
}

void Control::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    Changed();
}

void Control::SetEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    Changed();
}

void Control::SetLeft(int v) { Move(v, top_, width_, height_); }
void Control::SetTop(int v) { Move(left_, v, width_, height_); }
void Control::SetWidth(int v) { Move(left_, top_, v, height_); }
void Control::SetHeight(int v) { Move(left_, top_, width_, v); }
void Control::Move(int left, int top) { Move(left, top, width_, height_); }

// Compares all four values first, so a call that moves nothing sends no notification, and one that
// changes several values sends a single one.
void Control::Move(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed();
}

bool Control::IsGraphical() const {
    switch (kind_) {
        case ControlKind::Label:
        case ControlKind::Image:
        case ControlKind::Shape:
        case ControlKind::Line:
            return true;
        default:
            return false;
    }
}

// PictureBox and Frame are neither graphical nor focusable: they count as windowed, yet cannot
// hold the focus.
bool Control::CanFocus() const {
    switch (kind_) {
        case ControlKind::CommandButton:
        case ControlKind::TextBox:
        case ControlKind::OptionButton:
        case ControlKind::CheckBox:
            return true;
        default:
            return false;
    }
}

void Control::SetFocus() { form_->Focus(this); }

void Control::ZOrder() { form_->BringToFront(*this); }

void Control::RaiseClick() {
    if (!enabled_ || !visible_) return;
    if (Click) Click();
}

Label::Label(Form& form, std::string name, int index) : Control(form, ControlKind::Label, std::move(name), index) {}

void Label::SetCaption(std::u16string v) {
    if (p_.caption == v) return;
    p_.caption = std::move(v);
    Changed();
}
void Label::SetFont(Font v) {
    p_.font = std::move(v);
    Changed();
}
void Label::SetForeColor(Color v) {
    p_.foreColor = v;
    Changed();
}
void Label::SetBackColor(Color v) {
    p_.backColor = v;
    Changed();
}
void Label::SetTransparent(bool v) {
    p_.transparent = v;
    Changed();
}
void Label::SetBorder(bool v) {
    p_.border = v;
    Changed();
}
void Label::SetAlignment(Alignment v) {
    p_.alignment = v;
    Changed();
}
void Label::SetAutoSize(bool v) {
    p_.autoSize = v;
    Changed();
}
void Label::SetWordWrap(bool v) {
    p_.wordWrap = v;
    Changed();
}
// The label keeps only a borrowed pointer, so the room must live as long as it is set here. A
// label copied from this one shares the same room.
void Label::SetTextRoom(const Control* room) {
    p_.textRoom = room;
    Changed();
}

Image::Image(Form& form, std::string name, int index) : Control(form, ControlKind::Image, std::move(name), index) {}

void Image::SetPicture(forms::Picture v) {
    if (picture_ == v) return;
    picture_ = v;
    Changed();
}
void Image::SetStretch(bool v) {
    stretch_ = v;
    Changed();
}

PictureBox::PictureBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::PictureBox, std::move(name), index) {}

void PictureBox::SetAlignBottom(bool v) {
    alignBottom_ = v;
    Changed();
}
void PictureBox::SetBackColor(Color v) {
    backColor_ = v;
    Changed();
}
void PictureBox::SetBorder(bool v) {
    border_ = v;
    Changed();
}

void CaptionedControl::SetCaption(std::u16string v) {
    caption_ = std::move(v);
    Changed();
}
void CaptionedControl::SetFont(Font v) {
    font_ = std::move(v);
    Changed();
}

CommandButton::CommandButton(Form& form, std::string name, int index)
    : CaptionedControl(form, ControlKind::CommandButton, std::move(name), index) {}


TextBox::TextBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::TextBox, std::move(name), index) {}

// Cutting comes before the comparison: with a limit of 3 and "abc" in the box, setting "abcd" is
// cut to "abc" and raises no Change. That comparison also ends the recursion when a Change handler
// sets the same text again.
void TextBox::SetText(std::u16string v) {
    if (maxLength_ > 0 && v.size() > static_cast<std::size_t>(maxLength_)) v.resize(maxLength_);
    if (text_ == v) return;
    text_ = std::move(v);
    Changed();
    if (Change) Change();
}
// Text already in the box is not cut; the new limit applies from the next assignment or edit.
void TextBox::SetMaxLength(int v) {
    maxLength_ = v;
    Changed();
}
void TextBox::SetPasswordChar(char16_t v) {
    passwordChar_ = v;
    Changed();
}
void TextBox::SetFont(Font v) {
    font_ = std::move(v);
    Changed();
}

void TextBox::Type(char16_t ch) {
    if (!Enabled() || !Visible()) return;
    // The form's preview sees the character before the box's own handler, and a 0 from the preview
    // skips that handler. The handler takes the key by reference, so the tests below act on
    // whatever it leaves there.
    int key = Owner().PreviewKeyPress(ch);
    if (key != 0 && KeyPress) KeyPress(key);
    if (key == 0) return;
    // Backspace is handled before the length test, so it still works in a full box.
    if (key == 8) {
        if (!text_.empty()) TextEditedByUser(text_.substr(0, text_.size() - 1));
        return;
    }
    if (key < 32) return;
    if (maxLength_ > 0 && text_.size() >= static_cast<std::size_t>(maxLength_)) return;
    TextEditedByUser(text_ + static_cast<char16_t>(key));
}

void TextBox::Type(std::u16string_view text) {
    // Each character repeats the enabled and visible test, so a handler that disables or hides the
    // box stops the rest of the string.
    for (char16_t ch : text) Type(ch);
}

void TextBox::TextEditedByUser(std::u16string v) {
    if (maxLength_ > 0 && v.size() > static_cast<std::size_t>(maxLength_)) v.resize(maxLength_);
    if (text_ == v) return;
    text_ = std::move(v);
    Changed();
    if (Change) Change();
}

OptionButton::OptionButton(Form& form, std::string name, int index)
    : CaptionedControl(form, ControlKind::OptionButton, std::move(name), index) {}


void OptionButton::SetValue(int v) {
    int nv = v != 0 ? -1 : 0;
    // The others are cleared before this button's own value is compared, so the group is put right
    // even when this one was already chosen. Cleared buttons are reported as changed but get no
    // Click. Setting 0 touches no other button and can leave the group without a choice.
    if (nv == -1) {
        // one choice per container
        for (Control* c : Owner().Controls()) {
            // Containers are compared by pointer, so buttons placed directly on the form, with a
            // null container, make up one group. The kind test is what makes the cast below valid.
            if (c != this && c->Kind() == ControlKind::OptionButton && c->Container() == Container()) {
                auto* other = static_cast<OptionButton*>(c);
                if (other->value_ != 0) {
                    other->value_ = 0;
                    Owner().NotifyChanged(*other);
                }
            }
        }
    }
    if (value_ == nv) return;
    value_ = nv;
    Changed();
}

void OptionButton::RaiseClick() {
    if (!Enabled() || !Visible()) return;
    SetValue(-1);
    if (Click) Click();
}

CheckBox::CheckBox(Form& form, std::string name, int index)
    : CaptionedControl(form, ControlKind::CheckBox, std::move(name), index) {}

void CheckBox::SetValue(int v) {
    if (value_ == v) return;
    value_ = v;
    Changed();
}
void CheckBox::RaiseClick() {
    if (!Enabled() || !Visible()) return;
    // A value of 1 becomes 0 and any other value becomes 1, since SetValue stores whatever it is
    // given.
    SetValue(value_ == 1 ? 0 : 1);
    if (Click) Click();
}

Frame::Frame(Form& form, std::string name, int index)
    : CaptionedControl(form, ControlKind::Frame, std::move(name), index) {}


Shape::Shape(Form& form, std::string name, int index) : Control(form, ControlKind::Shape, std::move(name), index) {}

void Shape::SetShape(ShapeKind v) {
    shape_ = v;
    Changed();
}
void Shape::SetFillSolid(bool v) {
    fillSolid_ = v;
    Changed();
}
void Shape::SetFillColor(Color v) {
    fillColor_ = v;
    Changed();
}
void Shape::SetBorderColor(Color v) {
    borderColor_ = v;
    Changed();
}

Line::Line(Form& form, std::string name, int index) : Control(form, ControlKind::Line, std::move(name), index) {}

void Line::SetEnds(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // The box is normalised whatever the direction of the line: ends (300,100) and (100,250) give
    // left 100, top 100, width 200 and height 150.
    int l = std::min(x1, x2), t = std::min(y1, y2);
    Move(l, t, std::max(x1, x2) - l, std::max(y1, y2) - t);
    // Move stays silent when the box is the same, as when a line flips from one diagonal to the
    // other, so the new ends are reported here. If the box did change, two notifications go out.
    Changed();
}
void Line::SetBorderWidth(int v) {
    borderWidth_ = v;
    Changed();
}
void Line::SetBorderColor(Color v) {
    borderColor_ = v;
    Changed();
}

}  // namespace vek::forms

#pragma once
// The controls of a form: plain objects with the properties the game uses.
// Every change is reported to the form's peer, so a backend can mirror it.
#include <functional>
#include <string>

#include "platform/forms/Types.h"

namespace vek::forms {

class Form;

enum class ControlKind {
    Label,
    Image,
    PictureBox,
    CommandButton,
    TextBox,
    OptionButton,
    CheckBox,
    Frame,
    Shape,
    Line,
};

class Control {
public:
    Control(Form& form, ControlKind kind, std::string name, int index = -1);
    virtual ~Control();
    Control& operator=(const Control&) = delete;

    Form& Owner() const { return *form_; }
    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }  // -1 outside a control array
    // Frame or PictureBox holding this control; nullptr for the form itself.
    Control* Container() const { return container_; }
    void SetContainer(Control* container);

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v);
    void SetTop(int v);
    void SetWidth(int v);
    void SetHeight(int v);
    void Move(int left, int top);
    void Move(int left, int top, int width, int height);

    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int v) { tabIndex_ = v; }
    // Takes the focus; only windowed controls (buttons, boxes) can hold it.
    void SetFocus();
    bool CanFocus() const;
    // Labels, images, shapes and lines are drawn on their container beneath
    // every windowed control.
    bool IsGraphical() const;

    // Brings the control in front of all others of its layer.
    void ZOrder();

    // Events. For a control array the array's handler receives the index.
    std::function<void()> Click;
    // Raised by backends and tests: runs the click behaviour and the handler.
    virtual void RaiseClick();

protected:
    Control(const Control& other, int index);  // a run-time array element
    void Changed();

private:
    Form* form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Control* container_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int tabIndex_ = 0;
};

enum class Alignment { Left = 0, Right = 1, Center = 2 };

class Label : public Control {
public:
    Label(Form& form, std::string name, int index = -1);
    Label(const Label& other, int index) : Control(other, index), p_(other.p_) {}

    const std::u16string& Caption() const { return p_.caption; }
    void SetCaption(std::u16string v);
    const Font& GetFont() const { return p_.font; }
    void SetFont(Font v);
    Color ForeColor() const { return p_.foreColor; }
    void SetForeColor(Color v);
    Color BackColor() const { return p_.backColor; }
    void SetBackColor(Color v);
    bool Transparent() const { return p_.transparent; }
    void SetTransparent(bool v);
    bool Border() const { return p_.border; }
    void SetBorder(bool v);
    Alignment GetAlignment() const { return p_.alignment; }
    void SetAlignment(Alignment v);
    bool AutoSize() const { return p_.autoSize; }
    void SetAutoSize(bool v);
    bool WordWrap() const { return p_.wordWrap; }
    void SetWordWrap(bool v);
    // The control across whose width the caption is aligned and kept, on the
    // label's own line: a balloon's text centred on its oval. The label's
    // place and size stay its own. nullptr: the label itself.
    const Control* TextRoom() const { return p_.textRoom; }
    void SetTextRoom(const Control* room);

private:
    struct Props {
        std::u16string caption;
        Font font;
        Color foreColor = colors::WindowText;
        Color backColor = colors::ButtonFace;
        bool transparent = false;
        bool border = false;
        Alignment alignment = Alignment::Left;
        bool autoSize = false;
        bool wordWrap = false;
        const Control* textRoom = nullptr;
    } p_;
};

class Image : public Control {
public:
    Image(Form& form, std::string name, int index = -1);
    Image(const Image& other, int index) : Control(other, index), picture_(other.picture_), stretch_(other.stretch_) {}

    forms::Picture Picture() const { return picture_; }
    void SetPicture(forms::Picture v);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);

private:
    forms::Picture picture_ = NoPicture;
    bool stretch_ = false;
};

// A container; with AlignBottom it keeps itself docked along the bottom edge
// of the form's client area at the full width.
class PictureBox : public Control {
public:
    PictureBox(Form& form, std::string name, int index = -1);

    bool AlignBottom() const { return alignBottom_; }
    void SetAlignBottom(bool v);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color v);
    bool Border() const { return border_; }
    void SetBorder(bool v);

private:
    bool alignBottom_ = false;
    Color backColor_ = colors::ButtonFace;
    bool border_ = false;
};

// Buttons, option buttons, check boxes and frames: a caption in a font.
class CaptionedControl : public Control {
public:
    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string v);
    const Font& GetFont() const { return font_; }
    void SetFont(Font v);

protected:
    CaptionedControl(Form& form, ControlKind kind, std::string name, int index)
        : Control(form, kind, std::move(name), index) {}
    CaptionedControl(const CaptionedControl& other, int index)
        : Control(other, index), caption_(other.caption_), font_(other.font_) {}

private:
    std::u16string caption_;
    Font font_;
};

class CommandButton : public CaptionedControl {
public:
    CommandButton(Form& form, std::string name, int index = -1);
};

class TextBox : public Control {
public:
    TextBox(Form& form, std::string name, int index = -1);

    const std::u16string& Text() const { return text_; }
    // Program-side assignment; the text is cut to MaxLength when one is set.
    void SetText(std::u16string v);
    int MaxLength() const { return maxLength_; }  // 0 = no limit
    void SetMaxLength(int v);
    char16_t PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char16_t v);
    const Font& GetFont() const { return font_; }
    void SetFont(Font v);

    // KeyPress handler: may change the character or discard it (set it to 0).
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void()> Change;

    // Typing: routes the character through the form's key preview and the
    // KeyPress handler, then inserts it at the end unless it was discarded.
    // Control characters other than backspace insert nothing.
    void Type(char16_t ch);
    void Type(std::u16string_view text);
    // The backend reports the text the person edited in its own widget.
    void TextEditedByUser(std::u16string v);

private:
    std::u16string text_;
    int maxLength_ = 0;
    char16_t passwordChar_ = 0;
    Font font_;
};

// Value -1 when chosen, 0 when not; choosing one clears the others of its container.
class OptionButton : public CaptionedControl {
public:
    OptionButton(Form& form, std::string name, int index = -1);
    OptionButton(const OptionButton& other, int index) : CaptionedControl(other, index), value_(0) {}

    int Value() const { return value_; }
    void SetValue(int v);
    void RaiseClick() override;

private:
    int value_ = 0;
};

// Value 1 when ticked, 0 when not.
class CheckBox : public CaptionedControl {
public:
    CheckBox(Form& form, std::string name, int index = -1);
    CheckBox(const CheckBox& other, int index) : CaptionedControl(other, index), value_(other.value_) {}

    int Value() const { return value_; }
    void SetValue(int v);
    void RaiseClick() override;

private:
    int value_ = 0;
};

class Frame : public CaptionedControl {
public:
    Frame(Form& form, std::string name, int index = -1);
};

enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3 };

class Shape : public Control {
public:
    Shape(Form& form, std::string name, int index = -1);

    ShapeKind GetShape() const { return shape_; }
    void SetShape(ShapeKind v);
    bool FillSolid() const { return fillSolid_; }  // otherwise transparent inside
    void SetFillSolid(bool v);
    Color FillColor() const { return fillColor_; }
    void SetFillColor(Color v);
    Color BorderColor() const { return borderColor_; }
    void SetBorderColor(Color v);

private:
    ShapeKind shape_ = ShapeKind::Rectangle;
    bool fillSolid_ = false;
    Color fillColor_ = colors::Black;
    Color borderColor_ = colors::Black;
};

// A straight line between two points in twips; Left/Top/Width/Height give
// its bounding box.
class Line : public Control {
public:
    Line(Form& form, std::string name, int index = -1);

    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void SetEnds(int x1, int y1, int x2, int y2);
    int BorderWidth() const { return borderWidth_; }  // pixels
    void SetBorderWidth(int v);
    Color BorderColor() const { return borderColor_; }
    void SetBorderColor(Color v);

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int borderWidth_ = 1;
    Color borderColor_ = colors::Black;
};

}  // namespace vek::forms

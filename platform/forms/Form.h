#pragma once
// A window of the program. Subclasses own their controls as members, set up
// the layout in their constructor and override the event handlers.
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Backend.h"
#include "platform/forms/Control.h"
#include "platform/forms/Environment.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Timer.h"
#include "platform/forms/Types.h"

namespace vek::forms {

enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

class Form {
public:
    Form(Environment& env, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Environment& Env() const { return env_; }
    const std::string& Name() const { return name_; }

    // Appearance.
    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string v);
    forms::BorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(forms::BorderStyle v);
    bool ControlBox() const { return controlBox_; }
    void SetControlBox(bool v);
    bool MinButton() const { return minButton_; }
    void SetMinButton(bool v);
    bool MaxButton() const { return maxButton_; }
    void SetMaxButton(bool v);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool v) { keyPreview_ = v; }
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color v);
    const forms::Font& GetFont() const { return font_; }
    void SetFont(forms::Font v) { font_ = std::move(v); }  // a design-time setting
    Picture Icon() const { return icon_; }
    void SetIcon(Picture v);
    WindowState GetWindowState() const { return windowState_; }
    void SetWindowState(WindowState v);

    // Outer place and size in twips, the frame included.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Move(int left, int top);
    void SetSize(int width, int height);
    // The client area in twips as designed; 0 = derive it from the outer size.
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void SetClientSize(int width, int height);

    // Centring on the screen, and the dialog rule: on `owner` unless it is
    // minimised, on the screen then.
    void CenterOnScreen();
    void CenterOn(const Form& owner);

    // Lifecycle.
    bool Loaded() const { return loaded_; }
    bool Shown() const { return shown_; }
    bool Modal() const { return modal_; }
    void Load();       // runs Form_Load once, before the window shows
    void Show();       // modeless
    void ShowModal();  // returns when the form has been unloaded
    void Unload();     // Form_Unload may cancel

    // Event handlers.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_KeyDown(int& keyCode, int shift) { (void)keyCode, (void)shift; }
    virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }

    // Key routing, for backends and tests. KeyDown goes to the form first when
    // key preview is on, then to a menu shortcut; returns true when handled.
    bool RaiseKeyDown(int keyCode, int shift = 0);
    // Returns the character after the preview (0 = discarded).
    int PreviewKeyPress(int keyAscii);
    // Activation, from the environment.
    void RaiseActivate() { Form_Activate(); }

    // Controls in stacking order, back to front.
    const std::vector<Control*>& Controls() const { return controls_; }
    const std::vector<Menu*>& Menus() const { return menus_; }
    const std::vector<Timer*>& Timers() const { return timers_; }
    Control* ActiveControl() const { return activeControl_; }
    Control* FindControl(const std::string& name, int index = -1) const;
    Menu* FindMenu(const std::string& name) const;
    FormPeer* Peer() const { return peer_.get(); }

    // Called by controls, menus and timers.
    void Register(Control& c);
    void Unregister(Control& c);
    void Register(Menu& m);
    void Register(Timer& t);
    void Unregister(Timer& t);
    void NotifyChanged(Control& c);
    void NotifyChanged(Menu& m);
    void BringToFront(Control& c);
    void Focus(Control* c);

private:
    void NotifyForm();
    Menu* FindShortcut(const std::vector<Menu*>& items, int keyCode) const;

    Environment& env_;
    std::string name_;
    std::u16string caption_;
    forms::BorderStyle borderStyle_ = forms::BorderStyle::Sizable;
    bool controlBox_ = true, minButton_ = true, maxButton_ = true;
    bool keyPreview_ = false;
    Color backColor_ = colors::ButtonFace;
    forms::Font font_;
    Picture icon_ = NoPicture;
    WindowState windowState_ = WindowState::Normal;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int clientWidth_ = 0, clientHeight_ = 0;
    bool loaded_ = false, shown_ = false, modal_ = false, unloading_ = false;
    std::vector<Control*> controls_;
    std::vector<Menu*> menus_;  // every entry, in definition order
    std::vector<Timer*> timers_;
    Control* activeControl_ = nullptr;
    Form* previousActive_ = nullptr;
    std::unique_ptr<FormPeer> peer_;
};

}  // namespace vek::forms

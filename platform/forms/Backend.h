#pragma once
// What a backend does for the forms model: mirror forms, show message boxes,
// tell the screen size and end the program.
#include <memory>
#include <string>

namespace vek::forms {

class Control;
class Form;
class Menu;

// One per loaded form; the backend's view of it.
class FormPeer {
public:
    virtual ~FormPeer() = default;
    virtual void FormChanged() = 0;  // caption, place, size, icon, border ...
    virtual void ControlAdded(Control& control) = 0;
    virtual void ControlRemoved(Control& control) = 0;
    virtual void ControlChanged(Control& control) = 0;
    virtual void ControlRaised(Control& control) = 0;
    virtual void FocusChanged(Control* control) = 0;
    virtual void MenuChanged(Menu& menu) = 0;
    virtual void Show(bool modal) = 0;
    virtual void Hide() = 0;
};

struct MessageBoxRequest {
    const Form* owner = nullptr;  // the active form, if any
    std::u16string prompt;       // "\r" or "\r\n" break lines
    int style = 0;               // msgbox::Critical, msgbox::Question ...
    std::u16string title;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual std::unique_ptr<FormPeer> CreatePeer(Form& form) = 0;
    // Modal; returns the answer (msgbox::Ok).
    virtual int MessageBox(const MessageBoxRequest& request) = 0;
    // A modal form has been shown: the headless backend lets the scripted user answer.
    virtual void ModalShown(Form& form) { (void)form; }
    virtual int ScreenWidth() const = 0;   // twips
    virtual int ScreenHeight() const = 0;  // twips
    // Ends the program at once.
    [[noreturn]] virtual void EndProgram(int exitCode) = 0;
};

}  // namespace vek::forms

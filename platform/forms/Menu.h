#pragma once
// Menu entries: "&" marks the access key, "-" is a separator line.
#include <functional>
#include <string>
#include <vector>

namespace vek::forms {

class Form;

class Menu {
public:
    // A top-level entry when parent is nullptr.
    Menu(Form& form, std::string name, std::u16string caption, Menu* parent = nullptr);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    Form& Owner() const { return *form_; }
    const std::string& Name() const { return name_; }
    Menu* Parent() const { return parent_; }
    const std::vector<Menu*>& Items() const { return items_; }

    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string v);
    bool IsSeparator() const { return caption_ == u"-"; }
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    int Shortcut() const { return shortcut_; }  // a key code (keys::F2), 0 = none
    void SetShortcut(int keyCode);

    std::function<void()> Click;
    // Runs the handler when the entry is enabled (and its parents are).
    void RaiseClick();

private:
    void Changed();

    Form* form_;
    std::string name_;
    Menu* parent_;
    std::vector<Menu*> items_;
    std::u16string caption_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    int shortcut_ = 0;
};

}  // namespace vek::forms

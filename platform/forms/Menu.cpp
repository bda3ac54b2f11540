/*
 * Holds the state of menu entries and passes changes to the owning form, with which each entry
 * registers on construction.
 */
#include "platform/forms/Menu.h"

#include "platform/forms/Form.h"

namespace vek::forms {

Menu::Menu(Form& form, std::string name, std::u16string caption, Menu* parent)
    : form_(&form), name_(std::move(name)), parent_(parent), caption_(std::move(caption)) {
    // The parent keeps a plain pointer that is never taken out again, so a child must live as long
    // as its parent's list is read.
    if (parent_) parent_->items_.push_back(this);
    form_->Register(*this);
}

void Menu::Changed() { form_->NotifyChanged(*this); }

void Menu::SetCaption(std::u16string v) {
    caption_ = std::move(v);
    Changed();
}
void Menu::SetChecked(bool v) {
    if (checked_ == v) return;
    checked_ = v;
    Changed();
}
void Menu::SetEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    Changed();
}
void Menu::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    Changed();
}
void Menu::SetShortcut(int keyCode) {
    shortcut_ = keyCode;
    Changed();
}

// Being hidden blocks a click just as being disabled does, at this entry or at an ancestor.
void Menu::RaiseClick() {
    for (Menu* m = this; m; m = m->parent_)
        if (!m->enabled_ || !m->visible_) return;
    if (Click) Click();
}

}  // namespace vek::forms

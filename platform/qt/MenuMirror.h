#pragma once
// A form's menu tree as a Qt menu bar. Shortcut keys are shown beside the
// caption but never bound in Qt: the form's KeyDown routing runs them, so
// key preview keeps its order.
#include <map>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace vek::forms {
class Form;
class Menu;
}  // namespace vek::forms

namespace vek::qt {

class MenuMirror {
public:
    MenuMirror() = default;
    ~MenuMirror();
    MenuMirror(const MenuMirror&) = delete;
    MenuMirror& operator=(const MenuMirror&) = delete;

    // Builds the bar from the form's entries; nullptr when the form has none.
    QMenuBar* Build(forms::Form& form, QWidget* parent);
    // Shows the entry's caption, check mark, enabled and visible state.
    void Sync(forms::Menu& menu);

private:
    void AddItems(forms::Menu& parentMenu, QMenu* into);
    QAction* Connect(forms::Menu& menu, QAction* action);

    std::map<forms::Menu*, QAction*> actions_;
    // Actions live on with their window for a moment after the form has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vek::qt

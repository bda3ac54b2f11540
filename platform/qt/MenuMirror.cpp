/*
 * Builds a tree of Qt actions from the form's menu entries and carries clicks back to the model.
 * Build and AddItems walk the tree, Connect records each action in actions_ and wires its signal,
 * and Sync copies an entry's state onto its action. Sync does nothing for an entry that Connect
 * has not recorded, so connecting comes first.
 */
#include "platform/qt/MenuMirror.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/qt/KeyCodes.h"
#include "platform/qt/QtConvert.h"

namespace vek::qt {

// The lambdas hold their own share of this flag, so they can still read it once the mirror is gone
// and then leave the entries alone.
MenuMirror::~MenuMirror() { *alive_ = false; }

QMenuBar* MenuMirror::Build(forms::Form& form, QWidget* parent) {
    if (form.Menus().empty()) return nullptr;
    auto* bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);
    for (forms::Menu* menu : form.Menus()) {
        // Nested entries are reached through their parent in AddItems; taking them here too would
        // show them twice.
        if (menu->Parent() != nullptr) continue;
        if (menu->Items().empty()) {
            Connect(*menu, bar->addAction(QString()));
        } else {
            QMenu* sub = bar->addMenu(QString());
            Connect(*menu, sub->menuAction());
            AddItems(*menu, sub);
        }
    }
    // Actions start with empty text and get their captions and states here.
    for (auto& [menu, action] : actions_) Sync(*menu);
    return bar;
}

void MenuMirror::AddItems(forms::Menu& parentMenu, QMenu* into) {
    for (forms::Menu* item : parentMenu.Items()) {
        if (item->Items().empty()) {
            Connect(*item, into->addAction(QString()));
        } else {
            QMenu* sub = into->addMenu(QString());
            Connect(*item, sub->menuAction());
            AddItems(*item, sub);
        }
    }
}

QAction* MenuMirror::Connect(forms::Menu& menu, QAction* action) {
    actions_[&menu] = action;
    std::shared_ptr<bool> alive = alive_;
    forms::Menu* entry = &menu;
    if (QMenu* sub = action->menu()) {
        // Opening a menu is its entry's click.
        QObject::connect(sub, &QMenu::aboutToShow, sub, [alive, entry] {
            if (*alive) entry->RaiseClick();
        });
        return action;
    }
    QObject::connect(action, &QAction::triggered, action, [this, alive, entry] {
        if (!*alive) return;
        // The click handler may destroy this mirror, hence the second look at the flag before Sync
        // uses its members.
        entry->RaiseClick();
        // Qt has toggled a check mark on its own; the model has the say.
        if (*alive) Sync(*entry);
    });
    return action;
}

void MenuMirror::Sync(forms::Menu& menu) {
    auto it = actions_.find(&menu);
    if (it == actions_.end()) return;
    QAction* action = it->second;
    if (menu.IsSeparator()) {
        action->setSeparator(true);
    } else {
        action->setSeparator(false);
        QString text = ToQString(menu.Caption());
        // Shortcut 113 on a nested entry appends a tab and "F2"; a top-level entry shows its
        // caption alone.
        const QString shortcut = ShortcutText(menu.Shortcut());
        // A tab puts the key in the menu's shortcut column without binding it.
        if (menu.Parent() != nullptr && !shortcut.isEmpty()) text += QChar(u'\t') + shortcut;
        action->setText(text);
    }
    // Only a ticked entry shows the check column.
    action->setCheckable(menu.Checked());
    // This emits toggled, not triggered, so syncing never raises another click.
    action->setChecked(menu.Checked());
    action->setEnabled(menu.Enabled());
    action->setVisible(menu.Visible());
}

}  // namespace vek::qt

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/menu_item_accessible.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/menu_action.h"

namespace platform::qt {

namespace {

// Qt calls this for each class name up an object's inheritance chain; the name is ignored because
// the casts settle what the object is. Null passes the object on to the other factories, so
// actions and menus without a menu_action keep the interface they would have had.
QAccessibleInterface* item_for(const QString& /*class_name*/, QObject* object) {
    if (auto* action = qobject_cast<QAction*>(object); action && menu_action::of(action)) {
        return new menu_item_accessible(action);
    }
    // A menu is recognised by the action that opens it, which carries the menu_action; the menu
    // object itself has no mark.
    if (auto* menu = qobject_cast<QMenu*>(object); menu && menu_action::of(menu->menuAction())) {
        return new menu_accessible(menu);
    }
    return nullptr;
}

// Null, or an action with no menu_action, counts as a command, so callers may pass an action that
// is already gone.
item_kind kind_of(const QAction* action) {
    const menu_action* item = menu_action::of(action);
    return item ? item->kind() : item_kind::command;
}

}  // namespace

menu_accessible::menu_accessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

QMenu* menu_accessible::menu() const { return qobject_cast<QMenu*>(object()); }

// The point comes in screen pixels, while actionAt() wants the menu's own.
QAccessibleInterface* menu_accessible::childAt(int x, int y) const {
    QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
    return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
}

// The item that opens it.
QAccessibleInterface* menu_accessible::parent() const {
    return QAccessible::queryAccessibleInterface(menu()->menuAction());
}

// The index is a place in the menu's whole action list, separators included. childCount() and
// indexOfChild() count the same list, so the three must change together: with a separator after
// two items, the next item is child 3 of 4.
QAccessibleInterface* menu_accessible::child(int index) const {
    const QList<QAction*> actions = menu()->actions();
    return index >= 0 && index < actions.size() ? QAccessible::queryAccessibleInterface(actions[index]) : nullptr;
}

int menu_accessible::childCount() const { return static_cast<int>(menu()->actions().size()); }

// A child that stands for no action casts to null, which the list does not hold, so it gives -1
// too.
int menu_accessible::indexOfChild(const QAccessibleInterface* child) const {
    return child ? static_cast<int>(menu()->actions().indexOf(qobject_cast<QAction*>(child->object()))) : -1;
}

menu_item_accessible::menu_item_accessible(QAction* action) : action_(action) {}

// Qt asks the factories installed last first; its own menus make a plain
// item only for an action no factory answers for.
void menu_item_accessible::install() { QAccessible::installFactory(item_for); }

// An action that still lives but has been taken out of its menu or bar is invalid as well.
bool menu_item_accessible::isValid() const { return action_ && owner(); }

QObject* menu_item_accessible::object() const { return action_; }

// Of several menus or bars that hold the action, the first associated one wins, and parent(),
// rect() and state() all rest on that choice.
QWidget* menu_item_accessible::owner() const {
    if (!action_) return nullptr;
    for (QObject* o : action_->associatedObjects()) {
        auto* w = qobject_cast<QWidget*>(o);
        if ((qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o)) && w->actions().contains(action_)) return w;
    }
    return nullptr;
}

// The one possible child is the menu the item opens, so a point on the item itself gives null.
QAccessibleInterface* menu_item_accessible::childAt(int x, int y) const {
    QAccessibleInterface* menu = child(0);
    return menu && menu->rect().contains(x, y) ? menu : nullptr;
}

QAccessibleInterface* menu_item_accessible::parent() const { return QAccessible::queryAccessibleInterface(owner()); }

QAccessibleInterface* menu_item_accessible::child(int index) const {
    if (index == 0 && action_ && action_->menu()) return QAccessible::queryAccessibleInterface(action_->menu());
    return nullptr;
}

int menu_item_accessible::childCount() const { return action_ && action_->menu() ? 1 : 0; }

int menu_item_accessible::indexOfChild(const QAccessibleInterface* child) const {
    return child && action_ && child->object() == action_->menu() ? 0 : -1;
}

QString menu_item_accessible::text(QAccessible::Text t) const {
    if (!action_) return {};
    switch (t) {
        case QAccessible::Name: {
            QString name = action_->text();
            // A doubled ampersand stands for a real one and is parked as \x01 while the mnemonic
            // marks go: "Save && E&xit" becomes "Save \x01 Exit", then "Save & Exit". Removing the
            // marks first would lose both.
            return name.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
                .remove(QLatin1Char('&'))
                .replace(QLatin1Char('\x01'), QLatin1Char('&'));
        }
        case QAccessible::Accelerator: {
            // A shortcut set on the action goes before the mnemonic in its text; with none set,
            // "E&xit" gives Alt+X.
            const QKeySequence key =
                action_->shortcut().isEmpty() ? QKeySequence::mnemonic(action_->text()) : action_->shortcut();
            return key.toString(QKeySequence::NativeText);
        }
        default: return {};
    }
}

QRect menu_item_accessible::rect() const {
    QWidget* own = owner();
    QRect r;
    if (auto* bar = qobject_cast<QMenuBar*>(own)) r = bar->actionGeometry(action_);
    if (auto* menu = qobject_cast<QMenu*>(own)) r = menu->actionGeometry(action_);
    // actionGeometry() counts from the owner's corner: an item at (5, 30) in a menu at (100, 200)
    // on screen is reported at (105, 230). Without an owner the rectangle stays empty.
    return own ? r.translated(own->mapToGlobal(QPoint(0, 0))) : r;
}

QAccessible::Role menu_item_accessible::role() const {
    switch (kind_of(action_)) {
        case item_kind::choice: return QAccessible::RadioButton;
        case item_kind::toggle: return QAccessible::CheckBox;
        case item_kind::command: break;
    }
    return QAccessible::MenuItem;
}

QAccessible::State menu_item_accessible::state() const {
    QAccessible::State s;
    QWidget* own = owner();
    // Everything below uses both pointers unchecked, so this return has to come first.
    if (!action_ || !own) {
        s.invalid = true;
        return s;
    }
    if (!own->isVisible() || !action_->isVisible()) s.invisible = true;
    // Focus here means the highlighted item of the menu or bar, not keyboard focus of a widget.
    if (auto* menu = qobject_cast<QMenu*>(own); menu && menu->activeAction() == action_) s.focused = true;
    if (auto* bar = qobject_cast<QMenuBar*>(own); bar && bar->activeAction() == action_) s.focused = true;
    s.focusable = true;
    if (!action_->isEnabled()) s.disabled = true;
    // The tick is read from the menu_action, since set_checked(false) leaves the QAction not
    // checkable; asking the QAction would make an unticked choice look like a plain command.
    if (kind_of(action_) != item_kind::command) {
        s.checkable = true;
        const menu_action* item = menu_action::of(action_);
        s.checked = item && item->checked();
    }
    if (QMenu* menu = action_->menu()) {
        s.hasPopup = true;
        s.expandable = true;
        // Expanded and collapsed are set as opposites, and only for an item that opens a menu;
        // others report neither.
        s.expanded = menu->isVisible();
        s.collapsed = !menu->isVisible();
    }
    return s;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> menu_item_accessible::relations(
    QAccessible::Relation match) const {
    // match is a set of flags, so a caller asking for several relations still gets this one if
    // Label is among them.
    if (kind_of(action_) != item_kind::choice || !(match & QAccessible::Label)) return {};
    // A choice standing directly in a menu bar has no menu around it to name its group, and gets
    // no relation.
    auto* menu = qobject_cast<QMenu*>(owner());
    QAccessibleInterface* group = menu ? QAccessible::queryAccessibleInterface(menu->menuAction()) : nullptr;
    if (!group) return {};
    return {{group, QAccessible::Label}};
}

void* menu_item_accessible::interface_cast(QAccessible::InterfaceType t) {
    // The cast matters: the action interface is the second base, so a bare this turned into void*
    // would point at the wrong part of the object.
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList menu_item_accessible::actionNames() const {
    if (!action_) return {};
    // Opening a menu outranks the kind: such an item offers only that, even if it is a choice or a
    // toggle.
    if (action_->menu()) return {showMenuAction()};
    if (kind_of(action_) == item_kind::command) return {pressAction()};
    return {pressAction(), toggleAction()};
}

// Pressing, toggling or opening goes through the menu as a click does, so
// that the game alone decides what the item's check mark becomes.
void menu_item_accessible::doAction(const QString& name) {
    if (!action_ || !action_->isEnabled()) return;
    // Both names do the same, and either is carried out even where actionNames() does not list it.
    if (name == pressAction() || name == toggleAction()) {
        action_->trigger();
        return;
    }
    if (name != showMenuAction()) return;
    // Showing works as a switch: a menu already open is closed; otherwise the item is made active
    // in its bar or menu, which has Qt open it in its proper place.
    if (action_->menu() && action_->menu()->isVisible()) {
        action_->menu()->hide();
    } else if (auto* bar = qobject_cast<QMenuBar*>(owner())) {
        bar->setActiveAction(action_);
    } else if (auto* menu = qobject_cast<QMenu*>(owner())) {
        menu->setActiveAction(action_);
    }
}

}  // namespace platform::qt

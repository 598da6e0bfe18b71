// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A menu item of the game as the accessibility bus sees it: the hit points
// as radio buttons of one menu, ticked or not, Pause as a check box, an
// item that opens a menu as one that pops it up. Qt's own menu item says
// nothing of an item that is not checkable, as an unticked one is here so
// that it shows no empty box; this one answers from the game's check mark.

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>

class QAction;
class QMenu;

namespace platform::qt {

// A menu of the game's: Qt's own finds only plain items among its children.
class menu_accessible final : public QAccessibleWidget {
public:
    explicit menu_accessible(QMenu* menu);
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QMenu* menu() const;
};

class menu_item_accessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit menu_item_accessible(QAction* action);
    // Makes every action of a menu_action, and every menu one opens, from now on answer with one of these.
    static void install();

    bool isValid() const override;
    QObject* object() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    // A choice is labelled by the item that opens its menu, which names the group: "Hitpoint".
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The menu or menu bar the item stands in.
    QWidget* owner() const;
    QPointer<QAction> action_;
};

}  // namespace platform::qt

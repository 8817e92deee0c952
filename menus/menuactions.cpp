/*
 * Turns the menu table into actions that are looked up by name, and resets their enabling on
 * request. The constructor publishes the object through a file-level pointer which TheMenuActions
 * dereferences, so it has to be made before a menu bar is built and to outlive the use of that
 * function.
 */
#include "menus/menuactions.h"

#include "menus/menuitems.h"

#include <QAction>

namespace {

MenuActions* made = nullptr;

QAction::MenuRole RoleOf(MenuItemEntry::Role role)
{
    switch (role) {
    case MenuItemEntry::Role::Quit:
        return QAction::QuitRole;
    case MenuItemEntry::Role::About:
        return QAction::AboutRole;
    case MenuItemEntry::Role::Plain:
        break;
    }
    return QAction::NoRole;
}

}

MenuActions::MenuActions(QObject* parent)
    : QObject(parent)
{
    for (const MenuEntry& menu : MenuBarEntries()) {
        for (const MenuItemEntry& entry : menu.items) {
            if (entry.IsSeparator())
                continue;
            auto* action = new QAction(QString::fromLatin1(entry.caption), this);
            action->setObjectName(QLatin1String(entry.name));
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            action->setMenuRole(RoleOf(entry.role));
            m_items.insert(action->objectName(), {action, entry.autoEnable});
        }
    }
    made = this;
}

MenuActions::~MenuActions()
{
    made = nullptr;
}

QAction* MenuActions::Item(const QString& name) const
{
    // An unknown name gives a default Entry, whose action is null.
    return m_items.value(name).action;
}

void MenuActions::Update()
{
    // The whole table is reset before the signal goes out, so a handler that enables an item is
    // not undone by this loop.
    for (const Entry& item : std::as_const(m_items))
        item.action->setEnabled(item.autoEnable);
    emit Enabling();
}

MenuActions& TheMenuActions()
{
    Q_ASSERT(made);
    return *made;
}

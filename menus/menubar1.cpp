/*
 * Builds the menus from the shared table, fetching each item's action from TheMenuActions by name,
 * so the actions must exist before a bar is constructed. A menu about to open first runs
 * MenuActions::Update, and the functions at the end give other code the actions of single items.
 */
#include "menus/menubar1.h"

#include "menus/menuactions.h"
#include "menus/menuitems.h"

#include <QMenu>

MenuBar1::MenuBar1(QWidget* parent)
    : QMenuBar(parent)
{
    // The order of these calls is the order of the menus on the bar.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
}

// Each number is a position in MenuBarEntries, which holds five menus; a sixth would not appear
// without another call.
void MenuBar1::Untitled0() { BuildMenu(0); }
void MenuBar1::Untitled1() { BuildMenu(1); }
void MenuBar1::Untitled2() { BuildMenu(2); }
void MenuBar1::Untitled3() { BuildMenu(3); }
void MenuBar1::Untitled4() { BuildMenu(4); }

void MenuBar1::BuildMenu(int index)
{
    const MenuEntry& entry = MenuBarEntries().at(index);
    QMenu* menu = addMenu(QString::fromLatin1(entry.caption));
    menu->setObjectName(QLatin1String(entry.name));
    for (const MenuItemEntry& item : entry.items) {
        if (item.IsSeparator())
            menu->addSeparator()->setObjectName(QLatin1String(item.name));
        else
            menu->addAction(TheMenuActions().Item(QLatin1String(item.name)));
    }
    connect(menu, &QMenu::aboutToShow, &TheMenuActions(), &MenuActions::Update);
}

// The name must match the table's, or the result is null.
QAction* FileSave() { return TheMenuActions().Item(QStringLiteral("FileSave")); }
QAction* FileSaveAs() { return TheMenuActions().Item(QStringLiteral("FileSaveAs")); }
QAction* FilePrint() { return TheMenuActions().Item(QStringLiteral("FilePrint")); }
QAction* FileExport() { return TheMenuActions().Item(QStringLiteral("FileExport")); }

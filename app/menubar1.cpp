/*
 * Builds the menu bar from the MenuBarEntries() table, one menu for each index, out of the actions
 * the application object shares. App() must therefore exist before a bar is built or an accessor
 * at the end is called.
 */
#include "app/menubar1.h"

#include "app/app.h"
#include "app/menuitems.h"

#include <QMenu>

MenuBar1::MenuBar1(QWidget* parent)
    : QMenuBar(parent)
{
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
}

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
        // A separator belongs to this menu alone, while a named item is the shared action, so
        // enabling it once shows everywhere it appears.
        if (item.IsSeparator())
            menu->addSeparator()->setObjectName(QLatin1String(item.name));
        else
            menu->addAction(App()->MenuItem(QLatin1String(item.name)));
    }
    // Refreshes the enabled states just before the items are seen.
    connect(menu, &QMenu::aboutToShow, App(), &App::UpdateMenuItems);
}

QAction* FileSave() { return App()->MenuItem(QStringLiteral("FileSave")); }
QAction* FileSaveAs() { return App()->MenuItem(QStringLiteral("FileSaveAs")); }
QAction* FilePrint() { return App()->MenuItem(QStringLiteral("FilePrint")); }
QAction* FileExport() { return App()->MenuItem(QStringLiteral("FileExport")); }

#pragma once

#include <QList>
#include <QString>

// Every menu of the menu bar and every item in it, in order. MenuActions makes one
// action per item from this table and every window's menu bar is built from the
// same table, so names, captions, shortcuts and enabling live in one place.
struct MenuItemEntry {
    enum class Role { Plain, Quit, About };
    const char* name;
    const char* caption;   // "-" for a separator; "&" marks the access letter
    const char* shortcut;  // portable text, Ctrl standing for the menu-shortcut key
    bool autoEnable;       // false: enabled only by the enabling handlers
    Role role = Role::Plain;

    bool IsSeparator() const { return QLatin1String(caption) == QLatin1String("-"); }
};

struct MenuEntry {
    const char* name;
    const char* caption;
    QList<MenuItemEntry> items;
};

const QList<MenuEntry>& MenuBarEntries();

#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QAction;

// The one action of every menu item, made from the menu table: every window's menu
// bar shows these same actions, so an item's enabling, its shortcut and what it runs
// are one for the whole program. The application object makes them at its start and
// binds its handlers to them; the windows build their menu bars over them.
class MenuActions final : public QObject {
    Q_OBJECT

public:
    explicit MenuActions(QObject* parent);
    ~MenuActions() override;

    // The action of the item of that name; null for a name the table lacks.
    QAction* Item(const QString& name) const;

    // Brings the items up to date, as each time a menu opens or a window comes to
    // the front: items with auto-enable on are enabled, the others disabled, and
    // then the enabling handlers enable what they will.
    void Update();

signals:
    // Within each update, once the items are reset: the enabling handlers listen.
    void Enabling();

private:
    struct Entry {
        QAction* action = nullptr;
        bool autoEnable = false;  // false: enabled only by the enabling handlers
    };
    QHash<QString, Entry> m_items;
};

// The program's actions, once the application object has made them.
MenuActions& TheMenuActions();

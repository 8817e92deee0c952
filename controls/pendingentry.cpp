/*
 * Walks from the focused widget up through its parents and commits only the nearest PendingEntry,
 * if there is one.
 */
#include "controls/pendingentry.h"

#include <QApplication>
#include <QWidget>

void CommitPendingEntry()
{
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (auto* entry = dynamic_cast<PendingEntry*>(widget)) {
            entry->CommitEntry();
            return;
        }
    }
}

#include "controls/pendingentry.h"

#include "controls/commitfield.h"
#include "controls/committextarea.h"

#include <QApplication>

void CommitPendingEntry()
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* field = qobject_cast<CommitField*>(focus))
        field->LostFocus();
    else if (auto* area = qobject_cast<CommitTextArea*>(focus))
        area->LostFocus();
}

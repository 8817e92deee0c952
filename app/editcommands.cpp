/*
 * Finds the widget with the keyboard focus and calls the matching Qt editing slot on it, with one
 * overload for single-line and one for multi-line fields.
 */
#include "app/editcommands.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextEdit>

namespace {

void Apply(QLineEdit& field, EditCommand command)
{
    switch (command) {
    case EditCommand::Undo: field.undo(); break;
    case EditCommand::Cut: field.cut(); break;
    case EditCommand::Copy: field.copy(); break;
    case EditCommand::Paste: field.paste(); break;
    case EditCommand::Clear: field.del(); break;
    case EditCommand::SelectAll: field.selectAll(); break;
    }
}

void Apply(QTextEdit& area, EditCommand command)
{
    switch (command) {
    case EditCommand::Undo: area.undo(); break;
    case EditCommand::Cut: area.cut(); break;
    case EditCommand::Copy: area.copy(); break;
    case EditCommand::Paste: area.paste(); break;
    // textCursor() returns a copy, but an edit through it still changes the document; without a
    // selection nothing is removed.
    case EditCommand::Clear: area.textCursor().removeSelectedText(); break;
    case EditCommand::SelectAll: area.selectAll(); break;
    }
}

}

void ApplyToFocusedField(EditCommand command)
{
    QWidget* focus = QApplication::focusWidget();
    // With no focus the cast of null gives null, so both branches are skipped and the command does
    // nothing.
    if (auto* field = qobject_cast<QLineEdit*>(focus))
        Apply(*field, command);
    else if (auto* area = qobject_cast<QTextEdit*>(focus))
        Apply(*area, command);
}

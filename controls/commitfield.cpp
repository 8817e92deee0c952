#include "controls/commitfield.h"

#include "numbers/numbertext.h"
#include "numbers/numberformat.h"

#include <QKeyEvent>
#include <QTimer>

CommitField::CommitField(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { m_commit.MarkEdited(); });
}

void CommitField::Bind(EntryCommit::Store store, EntryCommit::Refresh refresh)
{
    m_commit.Bind(std::move(store), std::move(refresh));
}

void CommitField::SetMask(const QString& mask)
{
    m_mask = mask;
    if (m_showsNumber && !m_commit.Edited())
        ShowNumber(m_number);
}

void CommitField::ShowNumber(double value)
{
    m_number = value;
    m_showsNumber = true;
    m_commit.MarkShown();
    setText(m_mask.isEmpty() ? NumberText::Write(value) : FormatNumber(value, m_mask));
}

void CommitField::ShowText(const QString& text)
{
    m_showsNumber = false;
    m_commit.MarkShown();
    setText(text);
}

void CommitField::KeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    m_commit.Commit(text());
    focusNextChild();
}

void CommitField::LostFocus()
{
    m_commit.Commit(text());
}

void CommitField::GotFocus()
{
    // Deferred: a click that gives the focus would otherwise clear the selection.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}

void CommitField::keyPressEvent(QKeyEvent* event)
{
    KeyDown(event->key());
    // Return has done its work: in a dialog it would also press the default button,
    // acting on the next field's value before the user has seen it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CommitField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    GotFocus();
}

void CommitField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    LostFocus();
}

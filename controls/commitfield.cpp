#include "controls/commitfield.h"

#include "controls/placeroom.h"
#include "numbers/numbertext.h"
#include "numbers/shownnumber.h"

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
    // Without a mask the field holds the number's full text to edit, and scrolls
    // through it. A number that cannot be shown reads "too large"; left untouched,
    // the field stores nothing, so the stored value stays.
    setText(m_mask.isEmpty() ? ShownNumber::InRoom(NumberText::Write(value), 0, NumberRoom::Unbounded())
                             : ShownNumber::Masked(value, m_mask, PlaceRoom::OfField(*this)));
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

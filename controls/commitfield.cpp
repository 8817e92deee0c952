#include "controls/commitfield.h"

#include "model/numbertext.h"
#include "windows/editor/numberformat.h"

#include <QKeyEvent>
#include <QTimer>

CommitField::CommitField(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { m_edited = true; });
}

void CommitField::Bind(Store store, Refresh refresh)
{
    m_store = std::move(store);
    m_refresh = std::move(refresh);
}

void CommitField::SetMask(const QString& mask)
{
    m_mask = mask;
    if (m_showsNumber && !m_edited)
        ShowNumber(m_number);
}

void CommitField::ShowNumber(double value)
{
    m_number = value;
    m_showsNumber = true;
    m_edited = false;
    setText(m_mask.isEmpty() ? NumberText::Write(value) : FormatNumber(value, m_mask));
}

void CommitField::ShowText(const QString& text)
{
    m_showsNumber = false;
    m_edited = false;
    setText(text);
}

void CommitField::KeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    Commit();
    focusNextChild();
}

void CommitField::LostFocus()
{
    Commit();
}

void CommitField::GotFocus()
{
    // Deferred: a click that gives the focus would otherwise clear the selection.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}

void CommitField::Commit()
{
    if (!m_edited)
        return;
    m_edited = false;
    if (m_store)
        m_store(text());
    if (m_refresh)
        m_refresh();
}

void CommitField::keyPressEvent(QKeyEvent* event)
{
    KeyDown(event->key());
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

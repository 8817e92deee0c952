#include "controls/committextarea.h"

#include <QKeyEvent>

CommitTextArea::CommitTextArea(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!m_filling)
            m_edited = true;
    });
}

void CommitTextArea::Bind(Store store, Refresh refresh)
{
    m_store = std::move(store);
    m_refresh = std::move(refresh);
}

void CommitTextArea::ShowText(const QString& text)
{
    if (text == toPlainText()) {
        m_edited = false;
        return;
    }
    m_filling = true;
    setPlainText(text);
    m_filling = false;
    m_edited = false;
}

bool CommitTextArea::KeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    Commit();
    focusNextChild();
    return true;
}

void CommitTextArea::LostFocus()
{
    Commit();
}

void CommitTextArea::Commit()
{
    if (!m_edited)
        return;
    m_edited = false;
    if (m_store)
        m_store(toPlainText());
    if (m_refresh)
        m_refresh();
}

void CommitTextArea::keyPressEvent(QKeyEvent* event)
{
    if (!KeyDown(event->key()))
        QTextEdit::keyPressEvent(event);
}

void CommitTextArea::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    LostFocus();
}

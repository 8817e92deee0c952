/*
 * Passes typed text to m_commit, which stores it only if an edit was marked since the last commit
 * or ShowText.
 */
#include "controls/committextarea.h"

#include <QKeyEvent>

CommitTextArea::CommitTextArea(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    connect(this, &QTextEdit::textChanged, this, [this] {
        // textChanged also fires when the program sets the text, so m_filling keeps a fill from
        // counting as an edit.
        if (!m_filling)
            m_commit.MarkEdited();
    });
}

void CommitTextArea::Bind(EntryCommit::Store store, EntryCommit::Refresh refresh)
{
    m_commit.Bind(std::move(store), std::move(refresh));
}

void CommitTextArea::ShowText(const QString& text)
{
    // Setting the same text again would still reset the cursor and the undo history.
    if (text != toPlainText()) {
        m_filling = true;
        setPlainText(text);
        m_filling = false;
    }
    m_commit.MarkShown();
}

bool CommitTextArea::KeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    m_commit.Commit(toPlainText());
    // The focus loss this causes commits again, but the edited mark is already cleared, so nothing
    // is stored twice.
    focusNextChild();
    return true;
}

void CommitTextArea::LostFocus()
{
    m_commit.Commit(toPlainText());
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

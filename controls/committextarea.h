#pragma once

#include "controls/entrycommit.h"
#include "controls/pendingentry.h"

#include <QTextEdit>

// The multi-line counterpart of CommitField: it commits on Return and on losing the
// focus in the same way, but keeps its selection on gaining the focus. Return moves
// the focus on and does not reach the text, since the comments stored are the text
// as it stood before the key.
class CommitTextArea : public QTextEdit, public PendingEntry {
    Q_OBJECT

public:
    explicit CommitTextArea(QWidget* parent = nullptr);

    void Bind(EntryCommit::Store store, EntryCommit::Refresh refresh);
    // Fills the area from the model; the text counts as unedited.
    void ShowText(const QString& text);

    // True when the key was consumed.
    bool KeyDown(int key);
    void LostFocus();

    void CommitEntry() override { LostFocus(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    EntryCommit m_commit;
    bool m_filling = false;
};

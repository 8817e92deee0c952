#pragma once

#include "controls/entrycommit.h"
#include "controls/pendingentry.h"

#include <QLineEdit>

// A one-line entry field that commits the way every window of the program takes
// typed values: on Return (after which the focus moves to the next control; the key
// goes no further) and on losing the focus; it selects all its text on gaining the
// focus.
class CommitField : public QLineEdit, public PendingEntry {
    Q_OBJECT

public:
    explicit CommitField(QWidget* parent = nullptr);

    // What a commit writes, and what runs after it (may be empty).
    void Bind(EntryCommit::Store store, EntryCommit::Refresh refresh);
    // The display mask through which ShowNumber shows numbers ("-#.##"); empty for
    // the plain number text.
    void SetMask(const QString& mask);
    // Fills the field from the model; the text counts as unedited. A number the
    // field cannot show whole reads "too large".
    void ShowNumber(double value);
    void ShowText(const QString& text);

    void KeyDown(int key);
    void LostFocus();
    void GotFocus();

    void CommitEntry() override { LostFocus(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    EntryCommit m_commit;
    QString m_mask;
    double m_number = 0.0;
    bool m_showsNumber = false;
};

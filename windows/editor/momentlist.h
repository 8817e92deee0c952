#pragma once

#include "controls/pendingentry.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableWidget>
#include <functional>

class QLineEdit;

// The moments list: a table whose cells the program opens for editing one at a time.
// It turns Qt's item-view events into the main window's cell events: a click, a key
// while no cell is open, a key while one is open, and the commit of a cell, which
// runs after the cell's editor has closed and only when its text was edited. It
// moves from row to row like a list: Tab leaves it for the next control, Home and
// End go to the first and last row, and typing finds a moment by its name.
class MomentList : public QTableWidget, public PendingEntry {
    Q_OBJECT

public:
    explicit MomentList(QWidget* parent);

    std::function<bool(int row, int column, int x, int y)> CellClick;
    std::function<bool(int key)> KeyDown;
    std::function<bool(int row, int column, int key)> CellKeyDown;
    std::function<void(int row, int column)> CellAction;

    // Opens the cell for editing with `raw` in its editor, all of it selected.
    void OpenCell(int row, int column, const QString& raw);
    // Closes the open cell, committing it when it was edited.
    void CloseOpenCell();
    bool HasOpenCell() const;

    // Commits and closes an open cell, as leaving it would.
    void CommitEntry() override { CloseOpenCell(); }
    void keyboardSearch(const QString& search) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

protected slots:
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    bool EditorKey(QKeyEvent* event);

    QPointer<QLineEdit> m_editor;
    QPersistentModelIndex m_editIndex;
    QString m_committed;
    bool m_hasCommit = false;
};

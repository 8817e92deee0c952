#include "windows/editor/momentlist.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

MomentList::MomentList(QWidget* parent)
    : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    viewport()->installEventFilter(this);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Only the user's toggle of a check box arrives here: the program fills the
        // list with its signals blocked.
        if (item->flags() & Qt::ItemIsUserCheckable && CellAction)
            CellAction(item->row(), item->column());
    });
}

void MomentList::OpenCell(int row, int column, const QString& raw)
{
    QTableWidgetItem* cell = item(row, column);
    cell->setFlags(cell->flags() | Qt::ItemIsEditable);
    selectionModel()->setCurrentIndex(indexFromItem(cell), QItemSelectionModel::NoUpdate);
    editItem(cell);
    m_editor = qobject_cast<QLineEdit*>(viewport()->focusWidget());
    if (!m_editor)
        return;
    m_editIndex = indexFromItem(cell);
    m_editor->installEventFilter(this);
    m_editor->setText(raw);
    m_editor->setModified(false);
    m_editor->selectAll();
}

void MomentList::CloseOpenCell()
{
    if (!m_editor)
        return;
    QLineEdit* editor = m_editor;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool MomentList::HasOpenCell() const
{
    return m_editor;
}

void MomentList::commitData(QWidget* editor)
{
    // An editor whose text the user did not change commits nothing: leaving a cell
    // must not round the stored value to the digits shown.
    if (editor != m_editor || !m_editor->isModified())
        return;
    m_committed = m_editor->text();
    m_hasCommit = true;
    m_editor->setModified(false);
}

void MomentList::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint)
{
    if (editor != m_editor)
        return QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    const QPersistentModelIndex index = m_editIndex;
    m_editor.clear();
    m_editIndex = QPersistentModelIndex();
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    QTableWidgetItem* cell = itemFromIndex(index);
    if (cell)
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    if (!m_hasCommit || !cell)
        return;
    m_hasCommit = false;
    {
        const QSignalBlocker blocker(this);
        cell->setText(m_committed);
    }
    if (CellAction)
        CellAction(index.row(), index.column());
}

bool MomentList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress)
        return EditorKey(static_cast<QKeyEvent*>(event));
    if (watched == viewport() && event->type() == QEvent::MouseButtonPress && CellClick) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QModelIndex index = indexAt(at);
        if (index.isValid()) {
            const QRect cell = visualRect(index);
            return CellClick(index.row(), index.column(), at.x() - cell.x(), at.y() - cell.y());
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

bool MomentList::EditorKey(QKeyEvent* event)
{
    if (!CellKeyDown)
        return false;
    const int row = m_editIndex.row();
    const int column = m_editIndex.column();
    if (CellKeyDown(row, column, event->key()))
        return true;
    if (event->key() == Qt::Key_Tab) {
        // The Tab out of the last cell ends the edit and commits it; the focus stays.
        CloseOpenCell();
        return true;
    }
    return false;
}

void MomentList::keyPressEvent(QKeyEvent* event)
{
    if (KeyDown && KeyDown(event->key()))
        return;
    // The H2O box toggles by mouse only: a toggle is written into the moment whose
    // cell was opened last, which the keyboard could leave on another row.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select)
        return;
    QTableWidget::keyPressEvent(event);
}

void MomentList::keyboardSearch(const QString& search)
{
    // Qt searches the current cell's column, which a click may have left on a number.
    constexpr int nameColumn = 1;
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.column() != nameColumn)
        selectionModel()->setCurrentIndex(model()->index(current.row(), nameColumn), QItemSelectionModel::NoUpdate);
    QTableWidget::keyboardSearch(search);
}

QModelIndex MomentList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // A whole row is selected, so moving along it would change nothing the user sees.
    if (action == MoveHome || action == MoveEnd)
        modifiers |= Qt::ControlModifier;
    return QTableWidget::moveCursor(action, modifiers);
}

QItemSelectionModel::SelectionFlags MomentList::selectionCommand(const QModelIndex& index, const QEvent*) const
{
    // Once a row is selected the user cannot clear the selection.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

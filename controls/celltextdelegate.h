#pragma once

#include <QStyledItemDelegate>

// Draws a cell's text on one line, kMargin pixels clear of the rules at either side
// and centred on the row in one way for every cell, so that the cells of a row it
// draws share one baseline whatever their alignment. A text too wide for its room
// is shortened as the list's elide mode says.
class CellTextDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // Pixels between a cell's text and the rule at either side of the cell.
    static constexpr int kMargin = 2;

    CellTextDelegate(Qt::Alignment alignment, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // Where the text stands within `room`, the cell within its margins: by default
    // the whole room, the alignment placing the text in it.
    virtual QRect TextRect(const QRect& room, const QString& text, const QFontMetrics& metrics) const;

private:
    Qt::Alignment m_alignment;
};

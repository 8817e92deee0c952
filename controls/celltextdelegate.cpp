#include "controls/celltextdelegate.h"

#include <QApplication>
#include <QPainter>

CellTextDelegate::CellTextDelegate(Qt::Alignment alignment, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_alignment(alignment)
{
}

// The style draws the cell without its text: left to it, the text would stand on a
// baseline of the style's own, a fraction of a point from that of the next cell.
void CellTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const QFontMetrics metrics(item.font);
    const QRect room = option.rect.adjusted(kMargin, 0, -kMargin, 0);
    const QRect textRect = TextRect(room, text, metrics);
    painter->save();
    // The list's direction, as the style takes it: the painter's own may differ from
    // one surface to another, and would set a name of mixed directions in another
    // order on paper than on the screen.
    painter->setLayoutDirection(option.direction);
    painter->setFont(item.font);
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(textRect, Qt::AlignVCenter | m_alignment,
                      metrics.elidedText(text, item.textElideMode, textRect.width()));
    painter->restore();
}

QRect CellTextDelegate::TextRect(const QRect& room, const QString&, const QFontMetrics&) const
{
    return room;
}

#include "controls/decimalpointdelegate.h"

#include <QApplication>
#include <QPainter>

DecimalPointDelegate::DecimalPointDelegate(int offset, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_offset(offset)
{
}

void DecimalPointDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    qsizetype point = text.indexOf(u'.');
    if (point < 0)
        point = text.indexOf(u' ') >= 0 ? text.indexOf(u' ') : text.size();
    const QFontMetrics metrics(item.font);
    const int pointX = option.rect.right() + 1 + m_offset;
    const int left = std::max(option.rect.left() + 2, pointX - metrics.horizontalAdvance(text.left(point)));
    const QRect textRect(left, option.rect.top(), option.rect.right() - left, option.rect.height());
    painter->save();
    painter->setFont(item.font);
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text);
    painter->restore();
}

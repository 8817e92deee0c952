#include "controls/decimalpointdelegate.h"

#include <QFontMetrics>
#include <algorithm>

DecimalPointDelegate::DecimalPointDelegate(int offset, QObject* parent)
    : CellTextDelegate(Qt::AlignLeft, parent)
    , m_offset(offset)
{
}

// A number too wide to put its point there starts at the room's left edge.
QRect DecimalPointDelegate::TextRect(const QRect& room, const QString& text, const QFontMetrics& metrics) const
{
    qsizetype point = text.indexOf(u'.');
    if (point < 0)
        point = text.indexOf(u' ') >= 0 ? text.indexOf(u' ') : text.size();
    const int cellRight = room.right() + 1 + kMargin;
    const int pointX = cellRight + m_offset;
    const int left = std::max(room.left(), pointX - metrics.horizontalAdvance(text.left(point)));
    return QRect(left, room.top(), room.right() + 1 - left, room.height());
}

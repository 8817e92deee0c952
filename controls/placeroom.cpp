#include "controls/placeroom.h"

#include "controls/celltextdelegate.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <algorithm>

namespace PlaceRoom {

namespace {

// Qt's line edit keeps this much clear on either side of its text, and a pixel
// for the cursor at the text's end, where setting a text leaves it.
constexpr int kLineEditMargin = 2;
constexpr int kCursor = 1;
// A cell of a ruled list is a column's width less its rule, and its text keeps
// clear of the rules at either side.
constexpr int kCellMargins = 1 + 2 * CellTextDelegate::kMargin;

}

NumberRoom InWidth(const QFont& font, double width, const QString& after)
{
    const QFontMetricsF metrics(font);
    double digit = 0.0;
    for (char16_t c = u'0'; c <= u'9'; ++c)
        digit = std::max(digit, metrics.horizontalAdvance(QChar(c)));
    return {width - metrics.horizontalAdvance(after), digit, metrics.horizontalAdvance(QChar(u'-')),
            metrics.horizontalAdvance(QChar(u'.'))};
}

RoomBeside OfLabel(const QLabel& label)
{
    return [&label](const QString& after) {
        return InWidth(label.font(), label.contentsRect().width() - 2 * label.margin(), after);
    };
}

NumberRoom OfField(const QLineEdit& field)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.contentsRect();
    option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    const QRect contents = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    const QMargins margins = field.textMargins();
    const int width = contents.width() - margins.left() - margins.right() - 2 * kLineEditMargin - kCursor;
    return InWidth(field.font(), width);
}

RoomBeside OfColumn(const QTableView& list, int column)
{
    return [&list, column](const QString& after) {
        return InWidth(list.font(), list.columnWidth(column) - kCellMargins, after);
    };
}

}

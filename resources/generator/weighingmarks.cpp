/*
 * Draws the marks around a glider on its scales: floor, scales, blocks, leader lines, the datum
 * and the arm dimensions. Each public function stands alone and takes picture pixels, with y
 * growing downward. They set the pens and brushes they need and do not restore the painter, so a
 * caller must not count on its own settings afterwards. The arrows of the datum and of the
 * dimensions share DrawArrowhead.
 */
#include "weighingmarks.h"

#include "canvas.h"

#include <QPainterPath>
#include <algorithm>

namespace {

// direction is 1 for a head pointing right and -1 for one pointing left. The head is 7 long and 6
// wide and takes the painter's current pen and brush, so the caller sets both first.
void DrawArrowhead(QPainter& painter, QPointF tip, double direction)
{
    painter.drawPolygon(QPolygonF({tip, tip - QPointF(direction * 7, 3), tip - QPointF(direction * 7, -3)}));
}

// A short arrow away from the datum with the sign that arms on that side take.
void DrawSignArrow(QPainter& painter, double fromX, double y, double direction, const QString& sign)
{
    painter.setPen(QPen(Ink::Datum, 1.2));
    // The line stops 2 pixels short of the tip, inside the head, so its blunt end does not show
    // beyond the point.
    painter.drawLine(QPointF(fromX, y), QPointF(fromX + direction * 11, y));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::Datum);
    DrawArrowhead(painter, {fromX + direction * 13, y}, direction);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Ink::Datum);
    const double width = QFontMetricsF(font).horizontalAdvance(sign);
    // On the left the sign's own width is subtracted too, so the gap of 16 from fromX is the same
    // on both sides.
    const double x = direction > 0 ? fromX + 16 : fromX - 16 - width;
    painter.drawText(QPointF(x, y + 4), sign);
}

}

void DrawFloorMark(QPainter& painter, double left, double right, double y)
{
    painter.setPen(QPen(Ink::Leader, 1.0));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    // Each stroke falls 4 pixels to the left, so starting at left + 4 keeps the hatching from
    // reaching past the floor's left end.
    for (double x = left + 4; x < right; x += 6)
        painter.drawLine(QPointF(x, y), QPointF(x - 4, y + 4));
}

void DrawScale(QPainter& painter, double centreX, double topY, double width)
{
    const QRectF platform(centreX - width / 2, topY, width, ScaleHeight);
    painter.setPen(QPen(Ink::Outline, 1.0));
    QLinearGradient metal(platform.topLeft(), platform.bottomLeft());
    metal.setColorAt(0.0, QColor(0xc3, 0xcb, 0xd5));
    metal.setColorAt(1.0, QColor(0x8d, 0x99, 0xa7));
    painter.setBrush(metal);
    painter.drawRoundedRect(platform, 1.5, 1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2a, 0x5f, 0x8f));
    painter.drawRect(QRectF(centreX - 6, topY + 2, 12, 3));
}

void DrawBlock(QPainter& painter, double centreX, double topY, double bottomY, double width)
{
    const QRectF block(centreX - width / 2, topY, width, bottomY - topY);
    painter.setPen(QPen(QColor(0x9c, 0x85, 0x5e), 1.0));
    painter.setBrush(QColor(0xee, 0xe2, 0xc9));
    painter.drawRect(block);
    painter.setPen(QPen(QColor(0xd2, 0xbf, 0x9b), 1.0));
    for (double y = topY + 5; y < bottomY - 2; y += 5)
        painter.drawLine(QPointF(block.left() + 3, y), QPointF(block.right() - 3, y + 1));
}

void DrawLeader(QPainter& painter, double x, double fromY, double toY)
{
    QPen pen(Ink::Leader, 1.0, Qt::DashLine);
    pen.setDashPattern({3, 3});
    painter.setPen(pen);
    // The dashes end one pixel inside the arrowhead, which spans toY - 6 to toY. The head points
    // down, so toY must lie below fromY.
    painter.drawLine(QPointF(x, fromY), QPointF(x, toY - 5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::Leader);
    painter.drawPolygon(QPolygonF({QPointF(x - 3.5, toY - 6), QPointF(x + 3.5, toY - 6), QPointF(x, toY)}));
}

// The reference from which every arm is measured: arms forward of it are
// negative, arms aft of it positive.
void DrawDatum(QPainter& painter, double x, double labelY, double bottomY)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    painter.setFont(font);
    painter.setPen(Ink::Datum);
    const QString caption = QStringLiteral("DATUM");
    const double half = QFontMetricsF(font).horizontalAdvance(caption) / 2;
    painter.drawText(QPointF(x - half, labelY), caption);
    DrawSignArrow(painter, x - half - 5, labelY - 4, -1, QStringLiteral("\u2212"));
    DrawSignArrow(painter, x + half + 5, labelY - 4, 1, QStringLiteral("+"));

    // DrawSignArrow has changed the pen, so it is set again for the datum line.
    painter.setPen(QPen(Ink::Datum, 1.2, Qt::DashDotLine));
    painter.drawLine(QPointF(x, labelY + 6), QPointF(x, bottomY));
}

// An arm as a drawing dimensions it: a line between the datum and the wheel with
// arrowheads on both, set outside when the two stand too close for them.
void DrawArmDimension(QPainter& painter, double datumX, double wheelX, double y, double runOnTo)
{
    const QColor ink(0x6d, 0x81, 0x99);
    const double left = std::min(datumX, wheelX);
    const double right = std::max(datumX, wheelX);
    // Two heads of 7 need room between the ends. With the datum at 100 and the wheel at 110 the
    // line runs from 86 to 124, and the heads point inward at 100 and 110.
    const bool outside = right - left < 24;
    const double start = outside ? left - 14 : left;
    // runOnTo can only lengthen the line to the right; the default 0 changes nothing for a line
    // that ends at a positive x.
    const double end = std::max(outside ? right + 14 : right, runOnTo);
    painter.setPen(QPen(ink, 1.0));
    painter.drawLine(QPointF(start, y), QPointF(end, y));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    DrawArrowhead(painter, {left, y}, outside ? 1 : -1);
    DrawArrowhead(painter, {right, y}, outside ? -1 : 1);
}

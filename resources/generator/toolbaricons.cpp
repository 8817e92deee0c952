/*
 * Draws each toolbar icon with its own function and saves it as a PNG. WriteToolbarIcons pairs a
 * file name with a drawing function, and WriteIcon supplies the canvas and the antialiased painter
 * and saves the result. Every icon starts with a fresh painter, so pens and brushes left set by
 * one drawing cannot reach the next. Within an icon, later shapes cover earlier ones, and several
 * drawings rely on that.
 */
#include "toolbaricons.h"

#include "canvas.h"
#include "gliderplanform.h"

#include <QPainter>
#include <functional>

namespace {

// The drawing functions use fixed coordinates for a 32-pixel square, so changing this alone would
// crop or pad the icons, not scale them.
constexpr int IconSize = 32;

// The glider seen from above, drawn a little deeper than true so its wings stay
// legible at this size; halo, when set, rings it to part it from what lies behind.
void DrawGlider(QPainter& painter, QPointF centre, double halfSpan, const QColor& colour, double halo = 0)
{
    painter.save();
    painter.translate(centre);
    painter.scale(halfSpan, halfSpan * 1.5);
    const QPainterPath glider = GliderPlanform();
    if (halo > 0) {
        // A pen straddles the outline and only its outer half shows, hence the factor 2. With halo
        // 1.2 and halfSpan 11 the pen is 2.4 pixels wide across the span and leaves 1.2 outside;
        // the coloured glider drawn next covers the rest.
        painter.setPen(QPen(Qt::white, 2 * halo / halfSpan, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::white);
        painter.drawPath(glider);
    }
    // Dividing by halfSpan undoes the painter's scale, so the edge is one pixel wide across the
    // span at any size.
    painter.setPen(QPen(colour.darker(140), 1.0 / halfSpan, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawPath(glider);
    painter.restore();
}

// The round badge in the lower right corner that says what a glider command does.
void DrawBadge(QPainter& painter, const QColor& colour)
{
    // Radius 7.2 plus half the 1.6 pen makes 8, so the badge just reaches the icon's edge at 32.
    const QPointF centre(24.0, 24.0);
    painter.setPen(QPen(Qt::white, 1.6));
    // The gradient's centre sits up and left of the badge's, which makes the disc look lit from
    // that side.
    QRadialGradient shade(centre - QPointF(2, 2), 9);
    shade.setColorAt(0.0, colour.lighter(125));
    shade.setColorAt(1.0, colour);
    painter.setBrush(shade);
    painter.drawEllipse(centre, 7.2, 7.2);
}

void DrawAdd(QPainter& painter)
{
    DrawGlider(painter, {14.5, 12.5}, 13.5, Ink::Slate);
    DrawBadge(painter, Ink::Green);
    painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(24.0, 20.2), QPointF(24.0, 27.8));
    painter.drawLine(QPointF(20.2, 24.0), QPointF(27.8, 24.0));
}

void DrawDelete(QPainter& painter)
{
    DrawGlider(painter, {14.5, 12.5}, 13.5, Ink::Slate);
    DrawBadge(painter, Ink::Red);
    painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    // Each arm reaches 2.7 pixels both ways from the badge's centre, about 3.8 along the diagonal,
    // the same length as the arms of the plus in DrawAdd.
    painter.drawLine(QPointF(21.3, 21.3), QPointF(26.7, 26.7));
    painter.drawLine(QPointF(26.7, 21.3), QPointF(21.3, 26.7));
}

void DrawDuplicate(QPainter& painter)
{
    DrawGlider(painter, {12.0, 10.0}, 11.0, Ink::SlateLight);
    // The front glider goes last, and its halo cuts a white gap into the lighter one behind it.
    DrawGlider(painter, {20.0, 20.0}, 11.0, Ink::Slate, 1.2);
}

// The centre-of-gravity symbol: a circle in four quarters, two of them dark.
void DrawCG(QPainter& painter)
{
    const QRectF disc(2.5, 2.5, 27.0, 27.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc);
    painter.setBrush(QColor(0x1f, 0x2a, 0x36));
    // drawPie takes sixteenths of a degree, counted anticlockwise from three o'clock: 90 to 180
    // degrees is the upper left quarter, 270 to 360 the lower right.
    painter.drawPie(disc, 90 * 16, 90 * 16);
    painter.drawPie(disc, 270 * 16, 90 * 16);
    // The ring is drawn last so that it covers the edges of the quarters.
    painter.setPen(QPen(QColor(0x1f, 0x2a, 0x36), 1.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc);
}

// A balance whose counterweight slides along the beam.
void DrawSolver(QPainter& painter)
{
    const QColor dark(0x3c, 0x46, 0x53);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark);
    painter.drawPolygon(QPolygonF({QPointF(16, 14.5), QPointF(21.5, 25), QPointF(10.5, 25)}));
    painter.drawRoundedRect(QRectF(7, 25, 18, 3), 1, 1);

    painter.setBrush(Ink::Slate);
    // The beam is painted after the support, whose tip at 14.5 lies inside the beam's 12 to 15 and
    // is hidden by it.
    painter.drawRoundedRect(QRectF(2, 12, 28, 3), 1.2, 1.2);
    painter.setPen(QPen(Ink::Slate.darker(120), 1.0));
    // Marks fall at 19.5, 22.5, 25.5 and 28.5. The sliding weight painted later covers the middle
    // two.
    for (double x = 19.5; x <= 28.5; x += 3)
        painter.drawLine(QPointF(x, 15), QPointF(x, 17));

    painter.setPen(QPen(dark.darker(120), 1.0));
    painter.setBrush(dark);
    painter.drawRoundedRect(QRectF(3, 5, 7, 7), 1, 1);

    painter.setPen(QPen(Ink::Blue.darker(140), 1.0));
    QLinearGradient knob(QPointF(0, 7), QPointF(0, 19));
    knob.setColorAt(0.0, Ink::Blue.lighter(140));
    knob.setColorAt(1.0, Ink::Blue);
    painter.setBrush(knob);
    painter.drawRoundedRect(QRectF(20.5, 7.5, 6, 12), 1.8, 1.8);
    painter.setPen(QPen(Qt::white, 1.0));
    painter.drawLine(QPointF(22.5, 11.5), QPointF(24.5, 11.5));
    painter.drawLine(QPointF(22.5, 13.5), QPointF(24.5, 13.5));
    painter.drawLine(QPointF(22.5, 15.5), QPointF(24.5, 15.5));
}

// A curve on a grid with the current value marked, as the graph window draws it.
void DrawGraph(QPainter& painter)
{
    painter.setPen(QPen(QColor(0xc8, 0xd0, 0xda), 1.0));
    // One variable places both sets of lines, 7 pixels apart: v = 12.5 gives a vertical there and
    // a horizontal at 26.5 - 12.5 + 5 = 19.
    for (double v = 12.5; v <= 26.5; v += 7) {
        painter.drawLine(QPointF(v, 3), QPointF(v, 26));
        painter.drawLine(QPointF(6, 26.5 - v + 5), QPointF(29, 26.5 - v + 5));
    }
    const QColor axis(0x3c, 0x46, 0x53);
    // Square caps run past the line ends by half the pen width, which fills the corner where the
    // axes meet.
    painter.setPen(QPen(axis, 1.6, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(5.5, 3), QPointF(5.5, 26.5));
    painter.drawLine(QPointF(5.5, 26.5), QPointF(29, 26.5));

    QPainterPath curve(QPointF(6.5, 24));
    curve.cubicTo(QPointF(14, 23), QPointF(18, 15), QPointF(28.5, 5));
    painter.setPen(QPen(Ink::Blue, 2.2, Qt::SolidLine, Qt::RoundCap));
    // With a brush set, drawPath would also fill the area between the curve and the straight line
    // joining its ends.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);

    painter.setPen(QPen(Qt::white, 1.2));
    painter.setBrush(QColor(0xe0, 0x2b, 0x2b));
    // The marker is taken from the path, so it stays on the curve if the curve is reshaped. For a
    // single cubic, 0.55 is the curve's parameter and not a share of its length; it gives about
    // (17.4, 16.8).
    painter.drawEllipse(curve.pointAtPercent(0.55), 3.0, 3.0);
}

// A wheel standing on a platform scale.
void DrawLoad(QPainter& painter)
{
    // The hub's height plus the radius, 11.5 + 9, is 20.5, the top of the platform below; move
    // them together or the wheel floats or sinks in.
    const QPointF hub(16, 11.5);
    painter.setPen(QPen(Ink::Tyre.darker(140), 1.0));
    painter.setBrush(Ink::Tyre);
    painter.drawEllipse(hub, 9.0, 9.0);
    painter.setBrush(Ink::Hub);
    painter.drawEllipse(hub, 4.0, 4.0);
    painter.setBrush(Ink::Tyre);
    painter.drawEllipse(hub, 1.2, 1.2);

    QLinearGradient metal(QPointF(0, 20.5), QPointF(0, 24));
    metal.setColorAt(0.0, QColor(0xd4, 0xdb, 0xe3));
    metal.setColorAt(1.0, QColor(0x8d, 0x99, 0xa7));
    painter.setPen(QPen(QColor(0x5b, 0x67, 0x76), 1.0));
    painter.setBrush(metal);
    painter.drawRoundedRect(QRectF(2.5, 20.5, 27, 3.5), 1.2, 1.2);
    painter.setBrush(QColor(0x4a, 0x55, 0x63));
    painter.drawRoundedRect(QRectF(5.5, 24, 21, 5.5), 1.2, 1.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x7c, 0xd0, 0xff));
    painter.drawRect(QRectF(11, 25.5, 10, 2.5));
}

void WriteIcon(const QString& folder, const QString& fileName, const std::function<void(QPainter&)>& draw)
{
    QImage icon = NewCanvas(IconSize, IconSize, Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    // Drawing is ended before the image is handed on for saving.
    painter.end();
    SavePicture(icon, folder, fileName);
}

}

void WriteToolbarIcons(const QString& folder)
{
    WriteIcon(folder, QStringLiteral("add32.png"), DrawAdd);
    WriteIcon(folder, QStringLiteral("Delete32.png"), DrawDelete);
    WriteIcon(folder, QStringLiteral("duplicate32.png"), DrawDuplicate);
    WriteIcon(folder, QStringLiteral("CG32.png"), DrawCG);
    WriteIcon(folder, QStringLiteral("Solver32.png"), DrawSolver);
    WriteIcon(folder, QStringLiteral("graph32.png"), DrawGraph);
    WriteIcon(folder, QStringLiteral("load32.png"), DrawLoad);
}

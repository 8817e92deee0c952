/*
 * Paints the splash backdrop in layers, from the back forward, and saves it as a JPEG. The sky
 * covers the whole canvas, then come the contours, the glider's shadow, the glider and the
 * tagline, so the order of the calls decides what hides what. The grain comes last and works on
 * the finished pixels rather than through the painter, so it roughens every layer alike.
 */
#include "splashpicture.h"

#include "canvas.h"
#include "gliderplanform.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtMath>

namespace {

constexpr int Width = 774;
constexpr int Height = 286;

void DrawSky(QPainter& painter)
{
    // The gradient runs steeply down from the top left corner to about (271, 286); beyond that end
    // the last colour simply continues.
    QLinearGradient sky(QPointF(0, 0), QPointF(Width * 0.35, Height));
    sky.setColorAt(0.0, QColor(0xfb, 0xf8, 0xf1));
    sky.setColorAt(0.55, QColor(0xf1, 0xf0, 0xea));
    sky.setColorAt(1.0, QColor(0xdc, 0xe7, 0xf1));
    painter.fillRect(QRect(0, 0, Width, Height), sky);
}

// Fine paper grain; a fixed seed keeps every build's picture the same.
void AddGrain(QImage& picture)
{
    QRandomGenerator random(774286);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // The upper bound is exclusive, so the shift runs from -5 to 5. One shift serves all
            // three channels, which changes the lightness and hardly the hue; the clamp matters
            // near white, where 0xfb + 5 would be 256.
            const int shift = random.bounded(-5, 6);
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + shift, 255), qBound(0, qGreen(p) + shift, 255),
                           qBound(0, qBlue(p) + shift, 255));
        }
    }
}

// Faint height lines of the country below, as on a soaring chart.
void DrawContours(QPainter& painter)
{
    painter.setBrush(Qt::NoBrush);
    // The radii run from 60 to 332 about a centre below the picture's lower edge, so only the
    // upper parts of the rings show.
    for (int ring = 0; ring < 9; ++ring) {
        const double r = 60 + ring * 34;
        QPainterPath contour;
        for (int step = 0; step <= 72; ++step) {
            const double a = step * 2 * M_PI / 72;
            // The ring number shifts the phase of both waves, so neighbouring rings differ in
            // shape. Both waves repeat a whole number of times per turn, so step 72 lands on step
            // 0 and the contour closes.
            const double wobble = 1 + 0.06 * qSin(3 * a + ring) + 0.04 * qCos(5 * a - ring);
            const QPointF p(640 + 1.25 * r * wobble * qCos(a), 300 + 0.8 * r * wobble * qSin(a));
            step == 0 ? contour.moveTo(p) : contour.lineTo(p);
        }
        painter.setPen(QPen(QColor(0x8a, 0xa6, 0xc0, 34 + 4 * (ring % 2)), 1.2));
        painter.drawPath(contour);
    }
}

// Seen from above at its true proportions: long slender wings, a thin fuselage.
void DrawGlider(QPainter& painter, QPointF centre, double halfSpan, const QColor& fill, const QPen& edge)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(-9);
    painter.scale(halfSpan, halfSpan * 0.85);
    QPen scaled = edge;
    // The painter's scale also widens the pen, so the width is divided first: 1.4 / 200 = 0.007
    // units, which is 1.4 pixels again along the wings.
    scaled.setWidthF(edge.widthF() / halfSpan);
    painter.setPen(scaled);
    painter.setBrush(fill);
    painter.drawPath(GliderPlanform(0.45));
    painter.restore();
}

void DrawTagline(QPainter& painter)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(0x4a, 0x5a, 0x6e));
    painter.drawText(QPointF(151, 112), QStringLiteral("Weight and balance for gliders"));
    painter.setPen(QPen(QColor(0xb0, 0x46, 0x3a), 2.0));
    painter.drawLine(QPointF(151, 124), QPointF(205, 124));
}

}

void WriteSplashPicture(const QString& folder)
{
    QImage picture = NewCanvas(Width, Height, Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawSky(painter);
    DrawContours(painter);
    // The shadow is the same shape 18 pixels right and 26 down, painted first so that the glider
    // covers it.
    DrawGlider(painter, {568, 150}, 200, QColor(0x2c, 0x44, 0x64, 32), QPen(Qt::transparent, 0));
    DrawGlider(painter, {550, 124}, 200, QColor(0xff, 0xff, 0xff), QPen(QColor(0x6a, 0x80, 0x9a), 1.4));
    DrawTagline(painter);
    // The painter has to let go of the picture before AddGrain writes to its pixels directly.
    painter.end();
    AddGrain(picture);
    SavePicture(picture, folder, QStringLiteral("splash_grain.jpg"));
}

/*
 * Draws a gauge whose filled part is worked out afresh at each paint. Value stores the number and
 * asks for a repaint, which reaches Event_Paint through paintEvent; changing the public fields
 * alone asks for none.
 */
#include "controls/bargraph.h"

#include "numbers/wholenumber.h"

#include <QPainter>
#include <algorithm>

BarGraph::BarGraph(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

BarGraph* BarGraph::PercentBar(QWidget* parent, const QRect& geometry)
{
    auto* bar = new BarGraph(parent);
    bar->setGeometry(geometry);
    bar->Maximum = 100;
    bar->Frame = true;
    bar->Shadow = true;
    bar->Vertical = false;
    bar->BackgroundColor = QColor::fromRgb(0xEDEDED);
    bar->BorderColor = QColor::fromRgb(0x000000);
    bar->BarColor = QColor::fromRgb(0x4F5AB7);
    return bar;
}

void BarGraph::Value(int v)
{
    BarWidth = v;
    update();
}

namespace {

// The bar's extent in pixels, held inside the control: a value beyond the maximum
// fills it, one below zero leaves it empty, as the picture would anyway.
int FilledPixels(int size, double fraction)
{
    return std::clamp(WholeNumber::TruncateClamped(size * fraction), 0, size);
}

}

void BarGraph::Event_Paint(QPainter& g)
{
    const int w = width();
    const int h = height();
    g.fillRect(0, 0, w, h, BackgroundColor);
    // Both are converted first, since whole-number division would give 0 for any value between 0
    // and the maximum. With 25 of 100 the fraction is 0.25, which fills 50 pixels of a 200-pixel
    // bar.
    const double fraction = static_cast<double>(BarWidth) / static_cast<double>(Maximum);
    if (Vertical) {
        const int filled = FilledPixels(h, fraction);
        // Rows count downwards, so the fill starts at h - filled to rise from the bottom edge: 20
        // of 80 pixels covers rows 60 to 79.
        g.fillRect(0, h - filled, w, filled, BarColor);
    } else {
        g.fillRect(0, 0, FilledPixels(w, fraction), h, BarColor);
    }
    // The bevel takes precedence: with both flags set, as in PercentBar, BorderColor is not drawn.
    if (Shadow) {
        g.setPen(QColor::fromRgb(0x848484));
        g.drawLine(0, 0, w - 1, 0);
        g.setPen(QColor::fromRgb(0xC1C1C1));
        g.drawLine(0, 0, 0, h - 1);
        g.drawLine(w - 1, 0, w - 1, h - 1);
        g.setPen(QColor::fromRgb(0xE1E1E1));
        g.drawLine(0, h - 1, w - 1, h - 1);
    } else if (Frame) {
        g.setPen(BorderColor);
        // A one-pixel outline reaches one pixel beyond the size given, hence the - 1.
        g.drawRect(0, 0, w - 1, h - 1);
    }
}

void BarGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Event_Paint(painter);
}

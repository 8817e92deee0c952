#include "windows/wheels/wheelcontrols.h"

#include "controls/bargraph.h"
#include "controls/fixedlayout.h"

#include <QLabel>

namespace WheelControls {

QLabel* UnitLabel(QWidget* parent, int left, int top)
{
    // One point taller than its row at either edge: 16 points keep the descender of
    // "kg" whole.
    return FixedLayout::Label(parent, QStringLiteral("un"), {left, top - 1, 34, 16}, Qt::AlignLeft, 10);
}

BarGraph* CGBar(QWidget* parent, const QRect& geometry)
{
    auto* bar = FixedLayout::Place<BarGraph>(parent, geometry);
    bar->Maximum = 100;
    bar->Frame = true;
    bar->Shadow = true;
    bar->Vertical = false;
    bar->BackgroundColor = QColor::fromRgb(0xEDEDED);
    bar->BorderColor = QColor::fromRgb(0x000000);
    bar->BarColor = QColor::fromRgb(0x4F5AB7);
    return bar;
}

}

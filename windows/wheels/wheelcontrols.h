#pragma once

#include <QRect>

class BarGraph;
class QLabel;
class QWidget;

// Controls that the quick CG calculator and the wheel-loads window lay out alike.
namespace WheelControls {

// A unit label of 10 points beside a field, its text row at `top`.
QLabel* UnitLabel(QWidget* parent, int left, int top);

// The Forward/Aft bar of the CG as a percent of the CG range, empty at first.
BarGraph* CGBar(QWidget* parent, const QRect& geometry);

}

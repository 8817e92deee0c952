#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

// A gauge: filled from its left edge (or, when vertical, its bottom edge) in
// proportion to a whole value against a maximum, finished with a sunken bevel or a
// plain frame. The windows feed it the CG as a whole percent of the CG range.
class BarGraph : public QWidget {
    Q_OBJECT

public:
    explicit BarGraph(QWidget* parent = nullptr);
    // The horizontal Forward/Aft bar of the windows: 0 to 100, framed and sunken in
    // the program's colours, empty at first.
    static BarGraph* PercentBar(QWidget* parent, const QRect& geometry);

    QColor BarColor = QColor::fromRgb(0x000000);
    int Maximum = 0;
    QColor BackgroundColor = QColor::fromRgb(0x000000);
    int BarWidth = 0;  // the last value given, not a pixel width
    QColor BorderColor = QColor::fromRgb(0x000000);
    bool Frame = true;
    bool Vertical = false;
    bool Shadow = false;

    void Value(int v);
    void Event_Paint(QPainter& g);

protected:
    void paintEvent(QPaintEvent* event) override;
};

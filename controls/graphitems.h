#pragma once

#include <QColor>

// What a chart draws, kept in data units so the chart can redraw it at any size.

// One straight segment.
struct GraphLine {
    double X1 = 0.0;  // start, data units
    double Y1 = 0.0;
    double X2 = 0.0;  // end, data units
    double Y2 = 0.0;
    QColor LineColor{0, 0, 0};
    int PenSize = 0;  // pen width and height, pixels
};

// One filled dot.
struct GraphPoint {
    double X = 0.0;  // centre, data units
    double Y = 0.0;
    QColor PointColor{0, 0, 0};
    int PointSize = 0;  // diameter, pixels
};

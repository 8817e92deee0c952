#pragma once

#include <QPainter>

// What stands around a glider being weighed, and the marks of a dimensioned
// drawing, in picture pixels.

inline constexpr double ScaleHeight = 7.0;

// A stretch of floor, hatched below the line at y.
void DrawFloorMark(QPainter& painter, double left, double right, double y);
// A platform scale with its read-out, top edge at topY.
void DrawScale(QPainter& painter, double centreX, double topY, double width);
// The wooden block that raises a wheel's scale until the glider is level.
void DrawBlock(QPainter& painter, double centreX, double topY, double bottomY, double width);
// A dashed line from a scale down to where the window shows that wheel's figure.
void DrawLeader(QPainter& painter, double x, double fromY, double toY);
// The reference from which every arm is measured, captioned at labelY.
void DrawDatum(QPainter& painter, double x, double labelY, double bottomY);
// An arm as a dimension from the datum to a wheel, running on to runOnTo if that
// lies further right.
void DrawArmDimension(QPainter& painter, double datumX, double wheelX, double y, double runOnTo = 0);

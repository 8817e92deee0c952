#pragma once

#include "controls/graphitems.h"

#include <QColor>
#include <QImage>
#include <QPicture>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QPainter;

// An XY chart for display only: a grid with automatically spaced minor and major
// lines and number labels, a title above it, an X title below it and an upright Y
// title at its left, and the segments and dots plotted in data units.
//
// The window that owns the chart sets the ranges, titles, margins and colours
// directly; the chart reads them afresh at every drawing and keeps no other copy.
// Margins, pens and text sizes are pixels whatever the size of the surface, so a
// larger surface gives all the extra room to the grid. The grid has no right margin.
class Graph final : public QWidget {
    Q_OBJECT

public:
    explicit Graph(QWidget* parent = nullptr);

    int TitleMargin = 20;  // pixels from the top of the surface to the grid
    int XAxisMargin = 30;  // pixels from the grid to the bottom of the surface
    int YAxisMargin = 60;  // pixels from the left of the surface to the grid
    // Data values at the grid's edges; a minimum above its maximum mirrors the axis.
    double XMin = 0.0;
    double XMax = 100.0;
    double YMin = 0.0;
    double YMax = 100.0;
    QString GraphTitle = QStringLiteral("Graph Title");
    QString XTitle = QStringLiteral("X Axis Title");
    QString YTitle = QStringLiteral("Y Axis Title");
    QColor FrameColor{0, 0, 0};       // titles, labels and the grid's outline
    QColor BackgroundColor{0, 0, 0};  // fill of the grid
    QColor GridColor{0, 0, 0};        // major grid lines
    bool IncludeSubdivisions = true;
    int Subdivisions = 5;  // minor intervals per major one; every drawing rewrites it
    QColor SubColor{0, 0, 0};  // minor grid lines

    // In the order plotted.
    const std::vector<GraphLine>& Lines() const { return m_lines; }
    // Size in pixels of the surface last drawn on: the control after a paint, the
    // picture after Pict. Both are 0 before the first drawing.
    int CanvasWidth() const { return m_canvasWidth; }
    int CanvasHeight() const { return m_canvasHeight; }
    const std::vector<GraphPoint>& Points() const { return m_points; }

    // Calls DrawGraph for the control's own surface.
    void Event_Paint(QPainter& g);

    // The grid rectangle on the surface last drawn on, in pixels.
    int GridX() const;
    int GridY() const;
    int GridWidth() const;
    int GridHeight() const;

    // The pixel column and row of a data value on the surface, and the same counted
    // from the grid's top-left corner. Values outside the range lie outside the
    // grid. Nothing comes back where no pixel exists: over a zero or non-finite
    // span, or beyond the 32-bit range.
    std::optional<int> PlotX(double x) const;
    std::optional<int> PlotY(double y) const;

    // The step for an interval: 1, 2, 5 or 10 times a power of ten, with the sign
    // of the interval. Sets Subdivisions to the minor count that suits the step:
    // 10, 2, 5 and 10. An interval of 0 or one that is not finite gives 0 and
    // leaves Subdivisions alone.
    double NearestDivisor(double x);

    // Whether v lies strictly between a and b, in either order.
    static bool Between(double v, double a, double b);

    void ClearAllLines();
    // Records a segment for the next drawing; pen is its width in pixels.
    void PlotLine(double x1, double y1, double x2, double y2, const QColor& c, int pen);

    std::optional<int> PlotClipX(double x) const;
    std::optional<int> PlotClipY(double y) const;

    // Draws the whole chart onto g, which measures CanvasWidth x CanvasHeight.
    void DrawGraph(QPainter& g);

    // The chart drawn as a vector picture of w x h pixels. Until the next paint the
    // geometry answers for that size.
    QPicture Pict(int w, int h);
    // The same chart drawn straight onto g from its origin, as on a printed page: a
    // picture played there would lay each of its texts out again, and text of mixed
    // directions would come out in another order.
    void DrawSized(QPainter& g, int w, int h);
    // The same picture played onto a white 32-bit image of w x h pixels.
    QImage PictImage(int w, int h);

    // Records a dot for the next drawing; size is its diameter in pixels.
    void PlotPoint(double x, double y, const QColor& c, double size);
    void ClearAllPoints();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Axis { X, Y };

    double ColumnOffset(double x) const;
    double RowOffset(double y) const;
    void DrawTitles(QPainter& g);
    void DrawUprightTitle(QPainter& g);
    void DrawGrid(QPainter& g, Axis axis, bool major);
    void DrawGridLine(QPainter& g, Axis axis, double v);
    void DrawGridLabel(QPainter& g, Axis axis, double v, double step);
    double LabelRoom(Axis axis, double step) const;
    void DrawOutline(QPainter& g);
    void DrawPlotted(QPainter& g);
    void DrawLine(QPainter& g, const GraphLine& line);
    void DrawPoint(QPainter& g, const GraphPoint& point);
    QFont TextFont(int pixelSize, bool bold) const;

    std::vector<GraphLine> m_lines;
    int m_canvasWidth = 0;
    int m_canvasHeight = 0;
    std::vector<GraphPoint> m_points;
};

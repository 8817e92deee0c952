#include "controls/graph.h"

#include "controls/placeroom.h"
#include "numbers/shownnumber.h"
#include "numbers/wholenumber.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRect>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

// Intervals aimed at along each axis before the step is rounded.
constexpr double kYIntervals = 8.0;
constexpr double kXIntervals = 6.0;
constexpr int kTitleTextSize = 14;  // pixels, bold
constexpr double kTitleCharWidth = 4.1;   // pixels per character when centring
constexpr double kXTitleCharWidth = 2.5;  // pixels per character when centring
constexpr int kTitleBaseline = 20;        // pixels from the top of the surface
constexpr int kXTitleBaseline = 10;       // pixels above the bottom of the surface
constexpr int kYTitleX = 20;
// A quarter turn anticlockwise, so the Y title reads upwards. The design gives six
// decimals; the difference from pi / 2 moves no pixel of a title.
constexpr double kYTitleRotation = -1.570795;  // radians
constexpr int kYLabelLeft = 40;      // pixels left of the grid
constexpr int kYLabelBaseline = 5;   // pixels below the grid line
constexpr int kXLabelLeft = 10;      // pixels left of the grid line
constexpr int kXLabelBaseline = 15;  // pixels below the grid

// A label wider than its room, "too large" where a number would not fit, is drawn
// smaller until it fits, so that it stays within its margin and off the chart.
QFont Fitting(QFont font, const QString& text, double room)
{
    for (int size = QFontInfo(font).pixelSize(); size > 1 && QFontMetricsF(font).horizontalAdvance(text) > room;)
        font.setPixelSize(--size);
    return font;
}

std::optional<int> Add(std::optional<int> pixel, int offset)
{
    if (!pixel)
        return std::nullopt;
    return WholeNumber::Truncate(static_cast<double>(*pixel) + offset);
}

// The decimals a grid value of the step has: 1 for 0.5, 0 for 20.
int StepDecimals(double step)
{
    return static_cast<int>(std::clamp(std::ceil(-std::log10(std::abs(step)) - 1e-9), 0.0, 308.0));
}

// Grid values come from repeated addition, so 0.1 added three times is not quite
// 0.3, and the sum can fall just short of the range's end. Every grid value is a
// multiple of its step, so it is taken at the step's own number of decimals.
double AtStepPrecision(double v, double step)
{
    const double scale = std::pow(10.0, StepDecimals(step));
    return std::round(v * scale) / scale;
}

}

Graph::Graph(QWidget* parent)
    : QWidget(parent)
{
}

void Graph::Event_Paint(QPainter& g)
{
    m_canvasHeight = height();
    m_canvasWidth = width();
    DrawGraph(g);
}

void Graph::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Event_Paint(g);
}

int Graph::GridX() const
{
    return YAxisMargin;
}

int Graph::GridY() const
{
    return TitleMargin;
}

int Graph::GridWidth() const
{
    return m_canvasWidth - YAxisMargin;
}

int Graph::GridHeight() const
{
    return m_canvasHeight - (TitleMargin + XAxisMargin);
}

// The mappings keep their order of operations (product, quotient, offset, then the
// cut toward zero): a different order lands some points a pixel away.
double Graph::ColumnOffset(double x) const
{
    return (x - XMin) * (GridWidth() - 1.0) / (XMax - XMin);
}

double Graph::RowOffset(double y) const
{
    return (y - YMin) * (GridHeight() - 1.0) / (YMax - YMin);
}

std::optional<int> Graph::PlotX(double x) const
{
    return WholeNumber::Truncate(ColumnOffset(x) + YAxisMargin);
}

std::optional<int> Graph::PlotY(double y) const
{
    return WholeNumber::Truncate((GridHeight() + (TitleMargin - 1.0)) - RowOffset(y));
}

std::optional<int> Graph::PlotClipX(double x) const
{
    return WholeNumber::Truncate(ColumnOffset(x));
}

std::optional<int> Graph::PlotClipY(double y) const
{
    return WholeNumber::Truncate((GridHeight() - 1.0) - RowOffset(y));
}

double Graph::NearestDivisor(double x)
{
    const double magnitude = std::abs(x);
    if (!std::isfinite(magnitude) || magnitude == 0.0)
        return 0.0;
    // One significant digit in scientific form, such as "8e-01" or "1e+01". An exact
    // tie goes to the even digit here; 2.5 and 3, 4.5 and 5, 6.5 and 7, 8.5 and 9
    // choose the same step, so that gives what rounding a tie up gives.
    std::array<char, 16> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                       std::chars_format::scientific, 0);
    const int digit = text[0] - '0';
    const char* exponentStart = text.data() + 2;
    if (*exponentStart == '+')
        ++exponentStart;
    int exponent = 0;
    std::from_chars(exponentStart, written.ptr, exponent);

    double multiplier = 10.0;
    if (digit == 1) {
        multiplier = 1.0;
        Subdivisions = 10;
    } else if (digit <= 3) {
        multiplier = 2.0;
        Subdivisions = 2;
    } else if (digit <= 7) {
        multiplier = 5.0;
        Subdivisions = 5;
    } else {
        Subdivisions = 10;
    }
    const double sign = x < 0.0 ? -1.0 : 1.0;
    return sign * multiplier * std::pow(10.0, exponent);
}

bool Graph::Between(double v, double a, double b)
{
    if (b < a)
        return b < v && v < a;
    return a < v && v < b;
}

void Graph::ClearAllLines()
{
    m_lines.clear();
}

void Graph::PlotLine(double x1, double y1, double x2, double y2, const QColor& c, int pen)
{
    m_lines.push_back(GraphLine{x1, y1, x2, y2, c, pen});
}

void Graph::PlotPoint(double x, double y, const QColor& c, double size)
{
    m_points.push_back(GraphPoint{x, y, c, WholeNumber::TruncateClamped(size)});
}

void Graph::ClearAllPoints()
{
    m_points.clear();
}

QPicture Graph::Pict(int w, int h)
{
    QPicture picture;
    QPainter g(&picture);
    DrawSized(g, w, h);
    g.end();
    picture.setBoundingRect(QRect(0, 0, w, h));
    return picture;
}

void Graph::DrawSized(QPainter& g, int w, int h)
{
    m_canvasHeight = h;
    m_canvasWidth = w;
    DrawGraph(g);
}

QImage Graph::PictImage(int w, int h)
{
    const QPicture picture = Pict(w, h);
    QImage image(std::max(w, 0), std::max(h, 0), QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter g(&image);
    g.drawPicture(0, 0, picture);
    return image;
}

void Graph::DrawGraph(QPainter& g)
{
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    if (GridWidth() > 0 && GridHeight() > 0)
        g.fillRect(QRect(GridX(), GridY(), GridWidth(), GridHeight()), BackgroundColor);
    DrawTitles(g);
    if (IncludeSubdivisions) {
        DrawGrid(g, Axis::Y, false);
        DrawGrid(g, Axis::X, false);
    }
    DrawGrid(g, Axis::Y, true);
    DrawGrid(g, Axis::X, true);
    DrawOutline(g);
    DrawPlotted(g);
    g.restore();
}

QFont Graph::TextFont(int pixelSize, bool bold) const
{
    QFont result = font();
    if (pixelSize > 0)
        result.setPixelSize(pixelSize);
    result.setBold(bold);
    return result;
}

void Graph::DrawTitles(QPainter& g)
{
    const double middle = GridX() + GridWidth() / 2.0;
    g.setPen(FrameColor);
    g.setFont(TextFont(kTitleTextSize, true));
    const double titleLeft = middle - GraphTitle.size() * kTitleCharWidth;
    g.drawText(QPoint(WholeNumber::TruncateClamped(titleLeft), kTitleBaseline), GraphTitle);

    g.setFont(TextFont(0, false));
    const double xTitleLeft = middle - XTitle.size() * kXTitleCharWidth;
    const double xTitleBaseline = static_cast<double>(m_canvasHeight) - kXTitleBaseline;
    g.drawText(QPoint(WholeNumber::TruncateClamped(xTitleLeft),
                      WholeNumber::TruncateClamped(xTitleBaseline)),
               XTitle);
    DrawUprightTitle(g);
}

// Drawn as a free-standing text shape would be: black in the default font whatever
// the frame colour, centred along its length on its point, baseline through it.
void Graph::DrawUprightTitle(QPainter& g)
{
    g.save();
    g.setPen(QColor(0, 0, 0));
    g.setFont(TextFont(0, false));
    const int centreY = WholeNumber::TruncateClamped(GridY() + GridHeight() / 2.0);
    g.translate(kYTitleX, centreY);
    g.setTransform(QTransform().rotateRadians(kYTitleRotation), true);
    const int length = g.fontMetrics().horizontalAdvance(YTitle);
    g.drawText(QPointF(-length / 2.0, 0.0), YTitle);
    g.restore();
}

// One of the four grid passes. The start lies within one step of min even where
// min / step is beyond any whole number, and the passes are capped because over a
// span of a few units in the last place adding the step may leave v where it was.
void Graph::DrawGrid(QPainter& g, Axis axis, bool major)
{
    const double min = axis == Axis::Y ? YMin : XMin;
    const double max = axis == Axis::Y ? YMax : XMax;
    double step = NearestDivisor((max - min) / (axis == Axis::Y ? kYIntervals : kXIntervals));
    if (!major)
        step /= Subdivisions;
    if (step == 0.0 || !std::isfinite(step))
        return;
    const double passes = std::ceil(std::abs((max - min) / step)) + 3.0;
    double v = std::trunc(min / step) * step - step;
    for (double pass = 0.0; pass < passes && (step > 0.0 ? v < max : v > max); ++pass) {
        v += step;
        const double value = AtStepPrecision(v, step);
        if (!Between(value, min, max))
            continue;
        g.setPen(major ? GridColor : SubColor);
        DrawGridLine(g, axis, value);
        if (major)
            DrawGridLabel(g, axis, value, step);
    }
}

void Graph::DrawGridLine(QPainter& g, Axis axis, double v)
{
    const bool horizontal = axis == Axis::Y;
    const auto x1 = horizontal ? PlotX(XMin) : PlotX(v);
    const auto y1 = horizontal ? PlotY(v) : PlotY(YMin);
    const auto x2 = horizontal ? PlotX(XMax) : PlotX(v);
    const auto y2 = horizontal ? PlotY(v) : PlotY(YMax);
    if (x1 && y1 && x2 && y2)
        g.drawLine(*x1, *y1, *x2, *y2);
}

void Graph::DrawGridLabel(QPainter& g, Axis axis, double v, double step)
{
    const auto x = axis == Axis::Y ? Add(GridX(), -kYLabelLeft) : Add(PlotX(v), -kXLabelLeft);
    const auto baseline = axis == Axis::Y
        ? Add(PlotY(v), kYLabelBaseline)
        : Add(GridY() + GridHeight(), kXLabelBaseline);
    if (!x || !baseline)
        return;
    g.setPen(FrameColor);
    const double room = LabelRoom(axis, step);
    const QString label = ShownNumber::AtDecimals(v, StepDecimals(step), PlaceRoom::InWidth(g.font(), room));
    g.save();
    g.setFont(Fitting(g.font(), label, room));
    g.drawText(QPoint(*x, *baseline), label);
    g.restore();
}

// A Y label has the margin left of the grid; an X label reaches the next one.
double Graph::LabelRoom(Axis axis, double step) const
{
    if (axis == Axis::Y)
        return kYLabelLeft;
    return std::abs(step * (GridWidth() - 1.0) / (XMax - XMin));
}

void Graph::DrawOutline(QPainter& g)
{
    if (GridWidth() <= 0 || GridHeight() <= 0)
        return;
    g.setPen(FrameColor);
    g.setBrush(Qt::NoBrush);
    // A one-pixel outline inside the rectangle: its last column and row are
    // GridWidth - 1 and GridHeight - 1 from its corner.
    g.drawRect(GridX(), GridY(), GridWidth() - 1, GridHeight() - 1);
}

// The segments and dots go into the grid alone, counted from its corner.
void Graph::DrawPlotted(QPainter& g)
{
    if (GridWidth() <= 0 || GridHeight() <= 0)
        return;
    g.save();
    g.setClipRect(QRect(GridX(), GridY(), GridWidth(), GridHeight()));
    g.translate(GridX(), GridY());
    for (const GraphLine& line : m_lines)
        DrawLine(g, line);
    for (const GraphPoint& point : m_points)
        DrawPoint(g, point);
    g.restore();
}

void Graph::DrawLine(QPainter& g, const GraphLine& line)
{
    const auto x1 = PlotClipX(line.X1);
    const auto y1 = PlotClipY(line.Y1);
    const auto x2 = PlotClipX(line.X2);
    const auto y2 = PlotClipY(line.Y2);
    if (line.PenSize < 1 || !(x1 && y1 && x2 && y2))
        return;
    g.setPen(QPen(line.LineColor, line.PenSize));
    g.drawLine(*x1, *y1, *x2, *y2);
}

// A dot of size n fills the n x n square whose corner lies n / 2 above and left of
// its point, each edge cut toward zero.
void Graph::DrawPoint(QPainter& g, const GraphPoint& point)
{
    const double r = point.PointSize / 2.0;
    const auto centreX = PlotClipX(point.X);
    const auto centreY = PlotClipY(point.Y);
    if (point.PointSize < 1 || !centreX || !centreY)
        return;
    const auto left = WholeNumber::Truncate(*centreX - r);
    const auto top = WholeNumber::Truncate(*centreY - r);
    const auto size = WholeNumber::Truncate(2.0 * r);
    if (!left || !top || !size || !WholeNumber::Truncate(static_cast<double>(*left) + *size)
        || !WholeNumber::Truncate(static_cast<double>(*top) + *size))
        return;
    // As a path: the painter's own aliased ellipse leaves out the top row of the box.
    QPainterPath disc;
    disc.addEllipse(QRectF(*left, *top, *size, *size));
    g.fillPath(disc, point.PointColor);
}

/*
 * Checks a chart control by its arithmetic, its recorded lines and dots, and the pixels it paints.
 * A drawing test sets up a Graph, calls Draw() for one of the two surfaces, and compares the
 * picture with a reference built here or looks for certain pixels in it. The grid rectangle and
 * the value-to-pixel mappings follow the size of the latest drawing, so a test draws first and
 * asks for positions afterwards. Many expected positions come from the chart's own mapping, which
 * mapping() and gridRectangle() pin to fixed numbers.
 */
#include "controls/graph.h"

#include <QPainter>
#include <QtTest>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Neither colour occurs in the chart's own white, greys and black, so a pixel that matches one
// exactly was painted by a plotted line or dot.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// How a test looks at the drawing: the control painting itself, or the picture
// made for printing.
enum class Surface { Grabbed, Pictured };

// The graph window's chart as it is designed, both ranges 0 to 100.
void MakeDesignInstance(Graph& graph)
{
    // These margins leave a grid of 539 x 446 with its corner at (80, 40): 619 - 80 columns and
    // 536 - 40 - 50 rows. The fixed pixel numbers in the tests below rest on this size.
    graph.resize(619, 536);
    graph.TitleMargin = 40;
    graph.XAxisMargin = 50;
    graph.YAxisMargin = 80;
    graph.XTitle = QStringLiteral("X Axis");
    graph.YTitle = QStringLiteral("Y Axis");
    graph.BackgroundColor = QColor(0xFFFFFF);
    graph.GridColor = QColor(0xC5C5C5);
    graph.SubColor = QColor(0xE4E4E4);
    graph.Subdivisions = 10;
}

// The class defaults on a 200 x 150 surface; only the colours are told apart, so
// that each pixel shows which pass drew it.
void MakeDefaultChart(Graph& graph)
{
    graph.resize(200, 150);
    graph.BackgroundColor = QColor(0xFFFFFF);
    graph.GridColor = QColor(0xC5C5C5);
    graph.SubColor = QColor(0xE4E4E4);
}

void MakeChart(Graph& graph, bool design)
{
    if (design)
        MakeDesignInstance(graph);
    else
        MakeDefaultChart(graph);
}

// Returns the chart as an image the size of the widget, whichever way it is drawn. As a side
// effect the drawing sets the canvas size that GridRect() and the mappings use.
QImage Draw(Graph& graph, Surface surface)
{
    // The grab is brought to ARGB32, the format the reference images are built in, because QImage
    // equality also compares the format.
    if (surface == Surface::Grabbed)
        return graph.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    return graph.PictImage(graph.width(), graph.height());
}

// The grid of the latest drawing in surface coordinates. Before a first drawing the width and
// height come out negative, as classDefaults() shows, so call it after Draw() or grab().
QRect GridRect(const Graph& graph)
{
    return QRect(graph.GridX(), graph.GridY(), graph.GridWidth(), graph.GridHeight());
}

// Unwraps a mapping the test relies on. QVERIFY cannot serve here because it leaves the function
// with a plain return, and this one returns a value; qFatal ends the whole run instead.
int Pixel(std::optional<int> pixel)
{
    if (!pixel)
        qFatal("a grid value has no pixel");
    return *pixel;
}

// The grid as the chart must draw it, set pixel by pixel from the values of its
// lines: minor rows, minor columns, major rows, major columns, then the outline.
struct GridValues {
    // The minor lists may include the major values as well, since the major lines are drawn later
    // and cover them: with minor rows 1 to 99, row 10 ends up in GridColor.
    QList<double> minorY;
    QList<double> majorY;
    QList<double> minorX;
    QList<double> majorX;
};

void SetRow(QImage& image, int row, int from, int to, const QColor& colour)
{
    for (int x = std::min(from, to); x <= std::max(from, to); ++x)
        image.setPixelColor(x, row, colour);
}

// The ends arrive reversed for a grid line: YMin lies at the bottom, so on the design chart the
// call runs from row 485 to row 40.
void SetColumn(QImage& image, int column, int from, int to, const QColor& colour)
{
    for (int y = std::min(from, to); y <= std::max(from, to); ++y)
        image.setPixelColor(column, y, colour);
}

// Draws in the order of the chart's passes, so that crossings take the colour of the later one. A
// list with values needs a mappable range on both axes, because each line takes its ends from the
// other axis and Pixel() aborts without them. Empty lists skip that lookup, which is how the
// zero-span and non-finite rows pass through.
QImage ExpectedGrid(const Graph& graph, QSize size, const GridValues& values)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(graph.BackgroundColor);
    auto rows = [&](const QList<double>& ys, const QColor& colour) {
        for (double y : ys)
            SetRow(image, Pixel(graph.PlotY(y)), Pixel(graph.PlotX(graph.XMin)),
                   Pixel(graph.PlotX(graph.XMax)), colour);
    };
    auto columns = [&](const QList<double>& xs, const QColor& colour) {
        for (double x : xs)
            SetColumn(image, Pixel(graph.PlotX(x)), Pixel(graph.PlotY(graph.YMin)),
                      Pixel(graph.PlotY(graph.YMax)), colour);
    };
    rows(values.minorY, graph.SubColor);
    columns(values.minorX, graph.SubColor);
    rows(values.majorY, graph.GridColor);
    columns(values.majorX, graph.GridColor);
    const QRect grid = GridRect(graph);
    SetRow(image, grid.top(), grid.left(), grid.right(), graph.FrameColor);
    SetRow(image, grid.bottom(), grid.left(), grid.right(), graph.FrameColor);
    SetColumn(image, grid.left(), grid.top(), grid.bottom(), graph.FrameColor);
    SetColumn(image, grid.right(), grid.top(), grid.bottom(), graph.FrameColor);
    return image;
}

// Lists first to last with both ends included, downwards for a negative step: Range(90, 10, -10)
// gives 90, 80 and so on to 10. The end is compared without tolerance, so use steps whose sums are
// exact, such as whole numbers. A step of zero would never move on.
QList<double> Range(double first, double last, double step)
{
    QList<double> values;
    for (double v = first; step > 0 ? v <= last : v >= last; v += step)
        values.append(v);
    return values;
}

struct TextAt {
    QPoint at;
    QString text;
};

// Texts drawn alone on the given background, as a reference for the chart's own.
QImage TextsAlone(QSize size, const QColor& background, const QFont& font, const QColor& colour,
                  const QList<TextAt>& texts)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(background);
    QPainter g(&image);
    g.setFont(font);
    g.setPen(colour);
    for (const TextAt& text : texts)
        g.drawText(text.at, text.text);
    return image;
}

// The smallest rectangle around the pixels of the region that differ from the background, or an
// invalid one if there are none. Softened edge pixels of letters count as ink, as the comparison
// is exact.
QRect InkBounds(const QImage& image, const QRect& region, QRgb background)
{
    QRect bounds;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.pixel(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool AllOf(const QImage& image, const QList<QPoint>& points, const QColor& colour)
{
    return std::all_of(points.begin(), points.end(),
                       [&](QPoint p) { return image.pixelColor(p) == colour; });
}

QList<QPoint> RowPoints(int row, int from, int to)
{
    QList<QPoint> points;
    for (int x = from; x <= to; ++x)
        points.append(QPoint(x, row));
    return points;
}

QList<QPoint> ColumnPoints(int column, int from, int to)
{
    QList<QPoint> points;
    for (int y = from; y <= to; ++y)
        points.append(QPoint(column, y));
    return points;
}

}

// Needed to carry a Surface through the test tables, and placed outside the unnamed namespace
// because the macro specializes a Qt template at global scope.
Q_DECLARE_METATYPE(Surface)

class TestGraph : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the slots by name and runs each name_data() first to fill the table for
    // name(), so the two have to be renamed together.
    void classDefaults();
    void gridRectangle_data();
    void gridRectangle();
    void mapping_data();
    void mapping();
    void mappingWithoutPixel_data();
    void mappingWithoutPixel();
    void between_data();
    void between();
    void nearestDivisor_data();
    void nearestDivisor();
    void plottingRecords();
    void pictSizeHoldsUntilNextPaint();
    void grid_data();
    void grid();
    void labels_data();
    void labels();
    void tinyValuesLabelAsZero();
    void labelsStayInTheirMargin_data();
    void labelsStayInTheirMargin();
    void designInstanceTexts_data();
    void designInstanceTexts();
    void dots_data();
    void dots();
    void segmentsClippedToGrid_data();
    void segmentsClippedToGrid();
    void paintsWhateverTheValues_data();
    void paintsWhateverTheValues();
};

void TestGraph::classDefaults()
{
    Graph graph;
    QCOMPARE(graph.TitleMargin, 20);
    QCOMPARE(graph.XAxisMargin, 30);
    QCOMPARE(graph.YAxisMargin, 60);
    QCOMPARE(graph.XMin, 0.0);
    QCOMPARE(graph.XMax, 100.0);
    QCOMPARE(graph.YMin, 0.0);
    QCOMPARE(graph.YMax, 100.0);
    QCOMPARE(graph.GraphTitle, QStringLiteral("Graph Title"));
    QCOMPARE(graph.XTitle, QStringLiteral("X Axis Title"));
    QCOMPARE(graph.YTitle, QStringLiteral("Y Axis Title"));
    for (const QColor& colour : {graph.FrameColor, graph.BackgroundColor, graph.GridColor, graph.SubColor})
        QCOMPARE(colour, QColor(0, 0, 0));
    QVERIFY(graph.IncludeSubdivisions);
    QCOMPARE(graph.Subdivisions, 5);
    QVERIFY(graph.Lines().empty());
    QVERIFY(graph.Points().empty());
    // Before the first drawing the grid answers for a surface of no size.
    QCOMPARE(graph.CanvasWidth(), 0);
    QCOMPARE(graph.CanvasHeight(), 0);
    QCOMPARE(graph.GridWidth(), -60);
    QCOMPARE(graph.GridHeight(), -50);
    QCOMPARE(graph.focusPolicy(), Qt::NoFocus);
}

void TestGraph::gridRectangle_data()
{
    QTest::addColumn<bool>("design");
    QTest::addColumn<QRect>("grid");
    QTest::newRow("class defaults on 200 x 150") << false << QRect(60, 20, 140, 100);
    QTest::newRow("graph window's chart") << true << QRect(80, 40, 539, 446);
}

void TestGraph::gridRectangle()
{
    QFETCH(bool, design);
    QFETCH(QRect, grid);
    Graph graph;
    MakeChart(graph, design);
    graph.grab();
    QCOMPARE(GridRect(graph), grid);
    QCOMPARE(graph.CanvasWidth(), graph.width());
    QCOMPARE(graph.CanvasHeight(), graph.height());
}

// Pixels on the design chart, whose grid covers columns 80 to 618 and rows 40 to 485. A range
// spans the distance between first and last pixel, 538 columns or 445 rows: X 50 gives 80 + 538 *
// 0.5 = 349, and Y 50 gives 485 - 222.5 = 262.5, cut to 262.
void TestGraph::mapping_data()
{
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    // 'x' and 'y' ask for positions on the surface, 'c' and 'r' for columns and rows counted from
    // the grid's own corner.
    QTest::addColumn<char>("mapping");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("pixel");
    QTest::newRow("X 0 at the first column") << 0.0 << 100.0 << 'x' << 0.0 << 80;
    QTest::newRow("X 50") << 0.0 << 100.0 << 'x' << 50.0 << 349;
    QTest::newRow("X 100 at the last column") << 0.0 << 100.0 << 'x' << 100.0 << 618;
    QTest::newRow("Y 0 at the bottom row") << 0.0 << 100.0 << 'y' << 0.0 << 485;
    QTest::newRow("Y 50 cut from 262.5") << 0.0 << 100.0 << 'y' << 50.0 << 262;
    QTest::newRow("Y 100 at the top row") << 0.0 << 100.0 << 'y' << 100.0 << 40;
    QTest::newRow("mirrored X 100 at the left") << 100.0 << 0.0 << 'x' << 100.0 << 80;
    QTest::newRow("mirrored X 0 at the right") << 100.0 << 0.0 << 'x' << 0.0 << 618;
    QTest::newRow("outside the range, not clamped") << 0.0 << 100.0 << 'x' << -10.0 << 26;
    // -5.38 becomes -5, where rounding down would give -6.
    QTest::newRow("grid column cut toward zero") << 0.0 << 100.0 << 'c' << -1.0 << -5;
    QTest::newRow("grid column 50") << 0.0 << 100.0 << 'c' << 50.0 << 269;
    QTest::newRow("grid row 50") << 0.0 << 100.0 << 'r' << 50.0 << 222;
    QTest::newRow("grid row above the grid") << 0.0 << 100.0 << 'r' << 110.0 << -44;
}

void TestGraph::mapping()
{
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(char, mapping);
    QFETCH(double, value);
    QFETCH(int, pixel);
    Graph graph;
    MakeDesignInstance(graph);
    graph.XMin = xMin;
    graph.XMax = xMax;
    graph.grab();
    const std::optional<int> answer = mapping == 'x' ? graph.PlotX(value)
        : mapping == 'y'                           ? graph.PlotY(value)
        : mapping == 'c'                           ? graph.PlotClipX(value)
                                                   : graph.PlotClipY(value);
    QVERIFY(answer);
    QCOMPARE(*answer, pixel);
}

// Cases in which the mappings must answer with no value. A zero span would divide by zero, and 1e9
// on a range of 100 lands near column 5.38e9, beyond the 2147483647 an int can hold.
void TestGraph::mappingWithoutPixel_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::newRow("zero span") << 5.0 << 5.0 << 5.0;
    QTest::newRow("zero span, other value") << 5.0 << 5.0 << 7.0;
    QTest::newRow("range NaN") << 0.0 << kNaN << 50.0;
    QTest::newRow("value NaN") << 0.0 << 100.0 << kNaN;
    QTest::newRow("beyond 32 bits") << 0.0 << 100.0 << 1e9;
    QTest::newRow("beyond 32 bits below") << 0.0 << 100.0 << -1e9;
}

void TestGraph::mappingWithoutPixel()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, value);
    Graph graph;
    MakeDesignInstance(graph);
    graph.XMin = graph.YMin = min;
    graph.XMax = graph.YMax = max;
    graph.grab();
    QVERIFY(!graph.PlotX(value));
    QVERIFY(!graph.PlotY(value));
    QVERIFY(!graph.PlotClipX(value));
    QVERIFY(!graph.PlotClipY(value));
}

// Both ends are outside the interval, whichever is given first, so a value on an end is not
// between and an interval of no length holds nothing.
void TestGraph::between_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("between");
    QTest::newRow("inside") << 5.0 << 0.0 << 10.0 << true;
    QTest::newRow("inside, ends reversed") << 5.0 << 10.0 << 0.0 << true;
    QTest::newRow("at the lower end") << 0.0 << 0.0 << 10.0 << false;
    QTest::newRow("at the upper end") << 10.0 << 0.0 << 10.0 << false;
    QTest::newRow("at the upper end, reversed") << 10.0 << 10.0 << 0.0 << false;
    QTest::newRow("empty interval") << 5.0 << 5.0 << 5.0 << false;
    QTest::newRow("outside") << 11.0 << 0.0 << 10.0 << false;
    QTest::newRow("NaN") << kNaN << 0.0 << 10.0 << false;
}

void TestGraph::between()
{
    QFETCH(double, v);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, between);
    QCOMPARE(Graph::Between(v, a, b), between);
}

// The step is 1, 2 or 5 times a power of ten, with the sign of the interval, and the subdivisions
// go with it: 10 for a 1, 2 for a 2, 5 for a 5. For 16.7 the leading part 1.67 goes to 2, giving
// step 20 with 2 subdivisions; 9.6 goes to 10, which counts as 1 of the next power.
void TestGraph::nearestDivisor_data()
{
    QTest::addColumn<double>("interval");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("subdivisions");
    // No step yields 7, so finding it afterwards proves the count was left alone. That is expected
    // for 0, NaN and infinity, which return step 0.
    const int unchanged = 7;
    QTest::newRow("12.5") << 12.5 << 10.0 << 10;
    QTest::newRow("16.7") << 16.7 << 20.0 << 2;
    QTest::newRow("0.04") << 0.04 << 0.05 << 5;
    QTest::newRow("850") << 850.0 << 1000.0 << 10;
    QTest::newRow("9.6 rounds up a power") << 9.6 << 10.0 << 10;
    QTest::newRow("0.75, a half going up") << 0.75 << 1.0 << 10;
    QTest::newRow("negative") << -12.5 << -10.0 << 10;
    // 2.5 stays at 2; the change to 5 lies between 3.4 and 3.5, and the one from 5 to 10 between
    // 7.4 and 7.5.
    QTest::newRow("2.5, a half") << 2.5 << 2.0 << 2;
    QTest::newRow("0.45, nearly a half") << 0.45 << 0.5 << 5;
    QTest::newRow("8.5, a half") << 8.5 << 10.0 << 10;
    QTest::newRow("3.4") << 3.4 << 2.0 << 2;
    QTest::newRow("3.5") << 3.5 << 5.0 << 5;
    QTest::newRow("7.4") << 7.4 << 5.0 << 5;
    QTest::newRow("7.5") << 7.5 << 10.0 << 10;
    QTest::newRow("1.4e-16") << 1.4e-16 << 1e-16 << 10;
    QTest::newRow("2e300") << 2e300 << 2e300 << 2;
    QTest::newRow("0") << 0.0 << 0.0 << unchanged;
    QTest::newRow("NaN") << kNaN << 0.0 << unchanged;
    QTest::newRow("infinite") << -kInf << 0.0 << unchanged;
}

void TestGraph::nearestDivisor()
{
    QFETCH(double, interval);
    QFETCH(double, step);
    QFETCH(int, subdivisions);
    Graph graph;
    graph.Subdivisions = 7;
    // The call returns the step and sets Subdivisions as a side effect, so both are read. QCOMPARE
    // allows doubles a tiny relative difference, which absorbs rounding in steps such as 0.05 and
    // 1e-16.
    QCOMPARE(graph.NearestDivisor(interval), step);
    QCOMPARE(graph.Subdivisions, subdivisions);
}

// Records are kept in the order of the calls, with coordinates unchanged. The dot size is cut to
// an int toward zero: 8.9 becomes 8, and -2.5 becomes -2 and stays negative in the record.
void TestGraph::plottingRecords()
{
    Graph graph;
    graph.PlotLine(1.5, 2.5, 3.5, 4.5, kBlue, 2);
    graph.PlotLine(0, 0, 1, 1, kRed, 1);
    graph.PlotPoint(6.5, 7.5, kRed, 8.9);
    graph.PlotPoint(1, 1, kBlue, -2.5);
    QCOMPARE(graph.Lines().size(), std::size_t(2));
    const GraphLine& line = graph.Lines().front();
    QCOMPARE(line.X1, 1.5);
    QCOMPARE(line.Y1, 2.5);
    QCOMPARE(line.X2, 3.5);
    QCOMPARE(line.Y2, 4.5);
    QCOMPARE(line.LineColor, kBlue);
    QCOMPARE(line.PenSize, 2);
    QCOMPARE(graph.Lines().back().LineColor, kRed);
    QCOMPARE(graph.Points().size(), std::size_t(2));
    const GraphPoint& point = graph.Points().front();
    QCOMPARE(point.X, 6.5);
    QCOMPARE(point.Y, 7.5);
    QCOMPARE(point.PointColor, kRed);
    QCOMPARE(point.PointSize, 8);
    QCOMPARE(graph.Points().back().PointSize, -2);

    graph.ClearAllLines();
    QVERIFY(graph.Lines().empty());
    QCOMPARE(graph.Points().size(), std::size_t(2));
    graph.ClearAllPoints();
    QVERIFY(graph.Points().empty());
}

// Each drawing, to whatever target, replaces the canvas size. Pict(500, 400) leaves a grid of 420
// x 310, PictImage(700, 300) a canvas width of 700, and the next grab goes back to the widget's
// 619 x 536.
void TestGraph::pictSizeHoldsUntilNextPaint()
{
    Graph graph;
    MakeDesignInstance(graph);
    const QPicture picture = graph.Pict(500, 400);
    QCOMPARE(picture.boundingRect(), QRect(0, 0, 500, 400));
    QCOMPARE(graph.GridWidth(), 500 - 80);
    QCOMPARE(graph.GridHeight(), 400 - 90);
    QCOMPARE(graph.PictImage(700, 300).size(), QSize(700, 300));
    QCOMPARE(graph.CanvasWidth(), 700);
    graph.grab();
    QCOMPARE(graph.GridWidth(), 539);
    QCOMPARE(graph.GridHeight(), 446);
}

// Each row gives the lines expected for a pair of ranges. Y from 0 to 100 takes steps of 10 with
// 10 subdivisions, hence minor rows every 1; X takes steps of 20 with 2, hence minor columns every
// 10. Lines on the ends of a range are left out of the lists, because the outline covers them.
void TestGraph::grid_data()
{
    QTest::addColumn<Surface>("surface");
    QTest::addColumn<bool>("design");
    QTest::addColumn<bool>("subdivisions");
    QTest::addColumn<QList<double>>("ranges");  // XMin, XMax, YMin, YMax
    QTest::addColumn<QList<double>>("minorY");
    QTest::addColumn<QList<double>>("majorY");
    QTest::addColumn<QList<double>>("minorX");
    QTest::addColumn<QList<double>>("majorX");
    // The value left by the last step search. Y is handled before X, so it is normally X's 2; with
    // a zero X span it stays at Y's 10, and when neither range is finite it keeps the design
    // chart's 10.
    QTest::addColumn<int>("subdivisionsAfter");

    const QList<double> yMinor = Range(1, 99, 1);
    const QList<double> yMajor = Range(10, 90, 10);
    const QList<double> xMinor = Range(10, 90, 10);
    const QList<double> xMajor = Range(20, 80, 20);
    const QList<double> none;
    const QList<double> hundreds{0, 100, 0, 100};
    for (Surface surface : {Surface::Grabbed, Surface::Pictured}) {
        const char* on = surface == Surface::Grabbed ? "grabbed" : "pictured";
        auto row = [&](const char* name) -> QTestData& { return QTest::addRow("%s, %s", name, on) << surface; };
        row("class defaults") << false << true << hundreds << yMinor << yMajor << xMinor << xMajor << 2;
        row("graph window's chart") << true << true << hundreds << yMinor << yMajor << xMinor << xMajor << 2;
        row("no subdivisions") << true << false << hundreds << none << yMajor << none << xMajor << 2;
        row("mirrored Y") << true << true << QList<double>{0, 100, 100, 0} << Range(99, 1, -1)
                          << Range(90, 10, -10) << xMinor << xMajor << 2;
        row("mirrored below zero") << true << true << QList<double>{0, 100, -10, -110}
                                   << Range(-11, -109, -1) << Range(-20, -100, -10) << xMinor
                                   << xMajor << 2;
        row("far from zero") << true << true << QList<double>{1e12, 1e12 + 100, 0, 100} << yMinor
                             << yMajor << Range(1e12 + 10, 1e12 + 90, 10)
                             << Range(1e12 + 20, 1e12 + 80, 20) << 2;
        // The span is about 8.9e-16. A tenth of it is less than half the distance between doubles
        // near 1, so adding such a step would not move a sum at all. The row expects no Y lines,
        // with the X lines still complete.
        row("Y span of a few units in the last place")
            << true << true << QList<double>{0, 100, 1, 1 + 4 * std::numeric_limits<double>::epsilon()}
            << none << none << xMinor << xMajor << 2;
        // The other axis's lines take their ends from the empty axis, so none shows.
        row("zero Y span") << true << true << QList<double>{0, 100, 5, 5} << none << none << none
                           << none << 2;
        row("zero X span") << true << true << QList<double>{5, 5, 0, 100} << none << none << none
                           << none << 10;
        row("ranges not finite") << true << true << QList<double>{0, kInf, kNaN, 100} << none
                                 << none << none << none << 10;
    }
}

void TestGraph::grid()
{
    QFETCH(Surface, surface);
    QFETCH(bool, design);
    QFETCH(bool, subdivisions);
    QFETCH(QList<double>, ranges);
    QFETCH(QList<double>, minorY);
    QFETCH(QList<double>, majorY);
    QFETCH(QList<double>, minorX);
    QFETCH(QList<double>, majorX);
    QFETCH(int, subdivisionsAfter);
    Graph graph;
    MakeChart(graph, design);
    graph.IncludeSubdivisions = subdivisions;
    graph.XMin = ranges[0];
    graph.XMax = ranges[1];
    graph.YMin = ranges[2];
    graph.YMax = ranges[3];
    const QImage image = Draw(graph, surface);
    QCOMPARE(graph.Subdivisions, subdivisionsAfter);
    const QRect grid = GridRect(graph);
    GridValues values{minorY, majorY, minorX, majorX};
    QCOMPARE(image.copy(grid), ExpectedGrid(graph, image.size(), values).copy(grid));
}

// Labels follow the major lines from the YMin or XMin end towards the other, leaving out the ends
// themselves. The order matters on the small default chart, where Y labels stand about 10 rows
// apart and neighbouring letters may touch and blend.
void TestGraph::labels_data()
{
    QTest::addColumn<Surface>("surface");
    QTest::addColumn<bool>("design");
    QTest::addColumn<QList<double>>("ranges");  // XMin, XMax, YMin, YMax
    QTest::addColumn<QStringList>("yLabels");    // in the order drawn
    QTest::addColumn<QStringList>("xLabels");

    const QStringList tens{"10", "20", "30", "40", "50", "60", "70", "80", "90"};
    const QStringList twenties{"20", "40", "60", "80"};
    const QList<double> hundreds{0, 100, 0, 100};
    for (Surface surface : {Surface::Grabbed, Surface::Pictured}) {
        const char* on = surface == Surface::Grabbed ? "grabbed" : "pictured";
        auto row = [&](const char* name) -> QTestData& { return QTest::addRow("%s, %s", name, on) << surface; };
        row("class defaults") << false << hundreds << tens << twenties;
        row("graph window's chart") << true << hundreds << tens << twenties;
        row("mirrored Y") << true << QList<double>{0, 100, 100, 0}
                          << QStringList{"90", "80", "70", "60", "50", "40", "30", "20", "10"}
                          << twenties;
        row("mirrored below zero")
            << true << QList<double>{0, 100, -10, -110}
            << QStringList{"-20", "-30", "-40", "-50", "-60", "-70", "-80", "-90", "-100"} << twenties;
        // Grid values are sums: 0.1 three times over must still read 0.3.
        row("fractions") << true << QList<double>{0, 1, 0, 1}
                         << QStringList{"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"}
                         << QStringList{"0.2", "0.4", "0.6", "0.8"};
        // Labels sit on multiples of the step and not on offsets from the range's start: from
        // -0.35 the first is -0.3. The sum that passes zero has to read 0, with no sign or tiny
        // remainder.
        row("fractions across zero") << true << QList<double>{-0.3, 0.3, -0.35, 0.45}
                                     << QStringList{"-0.3", "-0.2", "-0.1", "0", "0.1", "0.2", "0.3", "0.4"}
                                     << QStringList{"-0.2", "-0.1", "0", "0.1", "0.2"};
        // The X labels stay although the grid test expects no X lines for this range, because a
        // label needs a pixel on its own axis only.
        row("zero Y span") << true << QList<double>{0, 100, 5, 5} << QStringList() << twenties;
        row("zero X span") << true << QList<double>{5, 5, 0, 100} << tens << QStringList();
    }
}

// Each label stands where its value's grid line puts it, in the frame colour at the
// default text size: a Y label 40 pixels left of the grid with its baseline 5 below
// its line, an X label 10 left of its line with its baseline 15 below the grid.
void TestGraph::labels()
{
    QFETCH(Surface, surface);
    QFETCH(bool, design);
    QFETCH(QList<double>, ranges);
    QFETCH(QStringList, yLabels);
    QFETCH(QStringList, xLabels);
    Graph graph;
    MakeChart(graph, design);
    graph.GraphTitle = graph.XTitle = graph.YTitle = QString();
    graph.XMin = ranges[0];
    graph.XMax = ranges[1];
    graph.YMin = ranges[2];
    graph.YMax = ranges[3];
    const QImage image = Draw(graph, surface);

    const int gridBottom = graph.GridY() + graph.GridHeight();
    QList<TextAt> expected;
    for (const QString& label : yLabels)
        expected.append({QPoint(graph.GridX() - 40, Pixel(graph.PlotY(label.toDouble())) + 5), label});
    for (const QString& label : xLabels)
        expected.append({QPoint(Pixel(graph.PlotX(label.toDouble())) - 10, gridBottom + 15), label});
    const QImage reference =
        TextsAlone(image.size(), image.pixelColor(0, 0), graph.font(), graph.FrameColor, expected);

    const QRect leftMargin(0, 0, graph.GridX(), image.height());
    const QRect bottomMargin(graph.GridX(), gridBottom, graph.GridWidth(), image.height() - gridBottom);
    QCOMPARE(image.copy(leftMargin), reference.copy(leftMargin));
    QCOMPARE(image.copy(bottomMargin), reference.copy(bottomMargin));
}

// A scale of steps far below any decimal a label shows labels its lines 0, the
// value they have at the decimals shown, never "too large".
void TestGraph::tinyValuesLabelAsZero()
{
    Graph graph;
    MakeChart(graph, true);
    graph.GraphTitle = graph.XTitle = graph.YTitle = QString();
    graph.XMin = 0.0;
    graph.XMax = 1e-300;
    const QImage image = Draw(graph, Surface::Grabbed);
    const int gridBottom = graph.GridY() + graph.GridHeight();
    QList<TextAt> expected;
    // The step for a range of 1e-300 is 2e-301, as 20 is for 100. The lines still have pixels of
    // their own, 2e-301 landing on column 187 as X 20 does.
    for (double value : {2e-301, 4e-301, 6e-301, 8e-301})
        expected.append({QPoint(Pixel(graph.PlotX(value)) - 10, gridBottom + 15), QStringLiteral("0")});
    const QImage reference =
        TextsAlone(image.size(), image.pixelColor(0, 0), graph.font(), graph.FrameColor, expected);
    const QRect bottomMargin(graph.GridX(), gridBottom, graph.GridWidth(), image.height() - gridBottom);
    QCOMPARE(image.copy(bottomMargin), reference.copy(bottomMargin));
}

void TestGraph::labelsStayInTheirMargin_data()
{
    QTest::addColumn<Surface>("surface");
    QTest::newRow("grabbed") << Surface::Grabbed;
    QTest::newRow("pictured") << Surface::Pictured;
}

// A label the margin cannot hold at the default size, "too large" on an axis up to
// 1e300, is drawn smaller: it stands left of the grid where the numbers' labels
// stand, and no letter of it reaches into the chart.
void TestGraph::labelsStayInTheirMargin()
{
    QFETCH(Surface, surface);
    Graph graph;
    MakeDesignInstance(graph);
    graph.GraphTitle = graph.XTitle = graph.YTitle = QString();
    graph.YMax = 1e300;
    const QImage image = Draw(graph, surface);
    const QRect labels = InkBounds(image, QRect(0, 0, graph.GridX(), image.height()), image.pixel(0, 0));
    QVERIFY(labels.isValid());
    QVERIFY(labels.left() >= graph.GridX() - 40);
    int letters = 0;
    // The loops stay one pixel inside the outline, which is black. The grid colours, 197 and 228
    // as greys, lie above the limit of 128, so a darker pixel has to come from a letter.
    for (int y = graph.GridY() + 1; y < graph.GridY() + graph.GridHeight() - 1; ++y)
        for (int x = graph.GridX() + 1; x < graph.GridX() + graph.GridWidth() - 1; ++x)
            letters += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    QCOMPARE(letters, 0);
}

void TestGraph::designInstanceTexts_data()
{
    QTest::addColumn<Surface>("surface");
    QTest::newRow("grabbed") << Surface::Grabbed;
    QTest::newRow("pictured") << Surface::Pictured;
}

// Positions are fixed numbers here, unlike in labels(), so a shift in the mapping or in the text
// offsets shows up. The Y label 50 stands at x = 80 - 40 with its baseline at 262 + 5 = 267; the X
// label 20 stands at 187 - 10 = 177 with its baseline at 486 + 15 = 501.
void TestGraph::designInstanceTexts()
{
    QFETCH(Surface, surface);
    Graph graph;
    MakeDesignInstance(graph);
    graph.GraphTitle = QStringLiteral("Mass vs CG");  // ten characters
    const QImage image = Draw(graph, surface);
    const QColor background = image.pixelColor(0, 0);
    const QFont plain = graph.font();
    QFont bold = plain;
    bold.setPixelSize(14);
    bold.setBold(true);

    const QRect above(0, 0, 619, 40);
    QCOMPARE(image.copy(above),
             TextsAlone(image.size(), background, bold, graph.FrameColor, {{QPoint(308, 20), graph.GraphTitle}})
                 .copy(above));
    const QRect below(0, 512, 619, 24);
    QCOMPARE(image.copy(below),
             TextsAlone(image.size(), background, plain, graph.FrameColor, {{QPoint(334, 526), "X Axis"}})
                 .copy(below));
    const QRect label50(30, 245, 50, 30);
    QCOMPARE(image.copy(label50),
             TextsAlone(image.size(), background, plain, graph.FrameColor, {{QPoint(40, 267), "50"}})
                 .copy(label50));
    const QRect label20(160, 487, 40, 20);
    QCOMPARE(image.copy(label20),
             TextsAlone(image.size(), background, plain, graph.FrameColor, {{QPoint(177, 501), "20"}})
                 .copy(label20));

    // The Y title reads upwards, centred along its length on (20, 263) with its
    // baseline through it, so its letters stand on x = 20 and reach left of it.
    const QRect title = InkBounds(image, QRect(0, 40, 30, 446), background.rgb());
    // The advance includes the blank at either end of the text, so the ink may be up to 2 pixels
    // shorter. No letter of this title reaches below the baseline, which is why column 19 can be
    // the last with ink.
    const int length = QFontMetrics(plain).horizontalAdvance("Y Axis");
    QVERIFY(std::abs(title.center().y() - 263) <= 1);
    QVERIFY(title.height() > length - 3 && title.height() <= length);
    QVERIFY(title.left() >= 20 - QFontMetrics(plain).ascent());
    QCOMPARE(title.right(), 19);
}

// A box starts half the size before the point's pixel, with odd sizes rounded up: 269 - 4 = 265
// for both 8 and 7, and 269 - 1 = 268 for 1.
void TestGraph::dots_data()
{
    QTest::addColumn<Surface>("surface");
    QTest::addColumn<double>("size");
    QTest::addColumn<QRect>("box");  // on the surface

    // The point (50, 80) falls on column 269, row 89 of the grid, whose corner is (80, 40).
    for (Surface surface : {Surface::Grabbed, Surface::Pictured}) {
        const char* on = surface == Surface::Grabbed ? "grabbed" : "pictured";
        QTest::addRow("size 8, %s", on) << surface << 8.0 << QRect(80 + 265, 40 + 85, 8, 8);
        QTest::addRow("size 7, %s", on) << surface << 7.0 << QRect(80 + 265, 40 + 85, 7, 7);
        QTest::addRow("size 8.9 cut to 8, %s", on) << surface << 8.9 << QRect(80 + 265, 40 + 85, 8, 8);
        QTest::addRow("size 1, %s", on) << surface << 1.0 << QRect(80 + 268, 40 + 88, 1, 1);
        QTest::addRow("size 0, %s", on) << surface << 0.0 << QRect();
        QTest::addRow("size negative, %s", on) << surface << -6.0 << QRect();
    }
}

// A dot of size n fills a disc touching each side of its n x n box.
void TestGraph::dots()
{
    QFETCH(Surface, surface);
    QFETCH(double, size);
    QFETCH(QRect, box);
    Graph graph;
    MakeDesignInstance(graph);
    graph.PlotPoint(50, 80, kRed, size);
    const QImage image = Draw(graph, surface);
    QRect red;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == kRed)
                red |= QRect(x, y, 1, 1);
    QCOMPARE(red, box);
    if (box.isValid())
        QCOMPARE(image.pixelColor(box.center()), kRed);
}

void TestGraph::segmentsClippedToGrid_data()
{
    QTest::addColumn<Surface>("surface");
    QTest::newRow("grabbed") << Surface::Grabbed;
    QTest::newRow("pictured") << Surface::Pictured;
}

// Segments and dots reaching beyond the ranges show only their part inside the
// grid, over its outline too, and nothing in the margins.
void TestGraph::segmentsClippedToGrid()
{
    QFETCH(Surface, surface);
    Graph graph;
    MakeDesignInstance(graph);
    graph.PlotLine(-50, 50, 150, 50, kBlue, 1);   // row 262
    graph.PlotLine(30, -50, 30, 150, kBlue, 1);   // column 241
    // A Qt pen of width 0 still draws one pixel wide, so a size of 0 has to be skipped explicitly.
    // The check further down finds the grid's line for Y 20 unchanged at x = 100.
    graph.PlotLine(0, 20, 20, 20, kBlue, 0);      // no pen, nothing drawn
    graph.PlotPoint(100, 0, kRed, 20);            // on the grid's bottom-right corner
    const QImage image = Draw(graph, surface);
    QVERIFY(AllOf(image, RowPoints(262, 80, 618), kBlue));
    QVERIFY(AllOf(image, ColumnPoints(241, 40, 485), kBlue));
    QVERIFY(!AllOf(image, {QPoint(79, 262)}, kBlue));
    QVERIFY(!AllOf(image, {QPoint(241, 39)}, kBlue));
    QVERIFY(!AllOf(image, {QPoint(241, 486)}, kBlue));
    QCOMPARE(image.pixelColor(100, Pixel(graph.PlotY(20))), graph.GridColor);
    QRect red;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == kRed)
                red |= QRect(x, y, 1, 1);
    // The dot's box runs from (608, 475) for 20 pixels each way; the grid ends at column 618 and
    // row 485, which leaves 11 of each.
    QCOMPARE(red, QRect(608, 475, 11, 11));
}

// 3.9e8 on a range of 100 lands near column 2.1e9, just within an int, so that line shows; 1e9
// lands near 5.4e9 and the whole segment is dropped, not shortened to its visible part.
void TestGraph::paintsWhateverTheValues_data()
{
    QTest::addColumn<QList<double>>("ranges");  // XMin, XMax, YMin, YMax
    QTest::addColumn<QList<double>>("line");    // X1, Y1, X2, Y2
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("lineShows");         // along row PlotY(50) from its column 50

    const QList<double> hundreds{0, 100, 0, 100};
    QTest::newRow("segment far but within 32 bits") << hundreds << QList<double>{50, 50, 3.9e8, 50} << 8.0 << true;
    QTest::newRow("segment end beyond 32 bits") << hundreds << QList<double>{50, 50, 1e9, 50} << 8.0 << false;
    QTest::newRow("segment end at 1e300") << hundreds << QList<double>{50, 50, 1e300, 50} << 8.0 << false;
    QTest::newRow("segment end NaN") << hundreds << QList<double>{50, 50, kNaN, 50} << 8.0 << false;
    // The line from 50 to 90 covers column 500, yet no blue is expected there: dots are drawn
    // after lines, and this one covers it.
    QTest::newRow("dot larger than the grid") << hundreds << QList<double>{50, 50, 90, 50} << 1e12 << false;
    QTest::newRow("zero spans") << QList<double>{5, 5, 5, 5} << QList<double>{50, 50, 90, 50} << 8.0 << false;
    QTest::newRow("infinite ranges") << QList<double>{-kInf, kInf, kInf, -kInf}
                                     << QList<double>{50, 50, 90, 50} << 8.0 << false;
    QTest::newRow("ranges NaN") << QList<double>{kNaN, 100, 0, kNaN} << QList<double>{50, 50, 90, 50}
                                << 8.0 << false;
    // 1e308 + 1e308 exceeds the largest double, so both spans become infinite though each end is
    // finite.
    QTest::newRow("span overflowing to infinity") << QList<double>{-1e308, 1e308, -1e308, 1e308}
                                                  << QList<double>{50, 50, 90, 50} << 8.0 << false;
}

// Whatever the window leaves in the chart, a paint completes: what has no pixel is
// left out and the rest is drawn.
void TestGraph::paintsWhateverTheValues()
{
    QFETCH(QList<double>, ranges);
    QFETCH(QList<double>, line);
    QFETCH(double, pointSize);
    QFETCH(bool, lineShows);
    Graph graph;
    MakeDesignInstance(graph);
    graph.XMin = ranges[0];
    graph.XMax = ranges[1];
    graph.YMin = ranges[2];
    graph.YMax = ranges[3];
    graph.PlotLine(line[0], line[1], line[2], line[3], kBlue, 3);
    graph.PlotPoint(line[0], line[1], kRed, pointSize);
    // A point with no pixel on either axis goes into each case, to be left out without disturbing
    // the rest.
    graph.PlotPoint(kNaN, kInf, kRed, 8);
    for (Surface surface : {Surface::Grabbed, Surface::Pictured}) {
        const QImage image = Draw(graph, surface);
        QCOMPARE(image.size(), QSize(619, 536));
        // The check starts at column 354, past the red dot of size 8 that lies over the line's
        // start at column 349 and reaches column 352.
        if (lineShows)
            QVERIFY(AllOf(image, RowPoints(262, 354, 618), kBlue));
        else
            QVERIFY(!AllOf(image, {QPoint(500, 262)}, kBlue));
    }
}

QTEST_MAIN(TestGraph)
#include "tst_graph.moc"

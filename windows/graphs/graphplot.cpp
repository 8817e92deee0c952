// The plot: each chosen axis gets its range, title and current value; with both
// chosen, the curve of the horizontal moment's mass over the vertical quantity, one
// sample per pixel of the grid's height, and the red dot at the values as shown.
#include "windows/graphs/graphwindow.h"

#include "controls/graph.h"
#include "controls/placeroom.h"
#include "model/dialogs.h"
#include "model/globe.h"
#include "numbers/numbertext.h"
#include "numbers/shownnumber.h"
#include "rules/loadingrules.h"
#include "rules/valuetext.h"

#include <QComboBox>
#include <QLabel>
#include <cmath>
#include <limits>

namespace {

constexpr int kPlaces = 2;
const QColor kCurveColor = QColor::fromRgb(0x0000FF);
constexpr int kCurvePen = 1;
const QColor kDotColor = QColor::fromRgb(0xFF0000);
constexpr double kDotSize = 8.0;

constexpr int kCGRow = 0;
constexpr int kWingLoadingRow = 1;

const QString kNoMomentRange = QStringLiteral(
    "Please add either a Max Gross Weight limit, or a Max Allowable weight for this moment, in the main screen, "
    "in order to provide a range of values to graph.");
const QString kNoCGLimits = QStringLiteral(
    "Please add a forward and aft CG limit in the main screen, in order to provide a range of values to graph.");
const QString kNoWingArea = QStringLiteral(
    "Please add the Wing Area in the main screen, in order to provide a range of values to graph.");
const QString kNoMaxGross = QStringLiteral(
    "Please add the Max Gross Weight in the main screen, in order to provide a range of values to graph.");

QString Titled(const QString& name, int kind)
{
    return name + QStringLiteral(" (") + Globe::U->UName(kind) + u')';
}

}

void GraphWindow::Plot()
{
    const std::shared_ptr<Glider> glider = Globe::GliderAtSelection();
    if (!glider)
        return;
    const int x = PlotXAxis(*glider);
    const std::optional<YAxis> axis = PlotYAxis(*glider);
    // The curve is sampled on the grid as the chart last drew it: drawn at another
    // size (resized, or printed on a page since), it draws at its own at once.
    if (Graph1->CanvasWidth() != Graph1->width() || Graph1->CanvasHeight() != Graph1->height())
        Graph1->repaint();
    else
        Graph1->update();
    if (x == -1 || !axis)
        return;
    Graph1->GraphTitle = CurveTitle(*glider, x, *axis);
    PlotCurve(*glider, x, *axis);
    Graph1->ClearAllPoints();
    // A value that reads "too large" has no place on the chart either.
    if (!ShownNumber::IsTooLarge(XValue->text()) && !ShownNumber::IsTooLarge(YValue->text()))
        Graph1->PlotPoint(NumberText::Read(XValue->text()), NumberText::Read(YValue->text()), kDotColor, kDotSize);
    Graph1->update();
}

int GraphWindow::PlotXAxis(const Glider& glider)
{
    const int x = XMoment(glider);
    if (x == -1)
        return -1;
    const Moment& moment = *glider.M[static_cast<std::size_t>(x)];
    const Units& u = *Globe::U;
    const int kind = ValueText::MassKind(moment);
    ShowValue(XValue, XUnitsText, ValueText::Rounded(moment.Mass, kind, u, kPlaces, PlaceRoom::OfLabel(*XValue)),
              u.UAbbr(kind));
    Graph1->XTitle = Titled(moment.Name, kind);
    // Without limits of its own the moment may weigh up to the gross weight.
    const double min = moment.MinMass;
    const double max = moment.MaxMass == 0.0 ? glider.MaxGross : moment.MaxMass;
    const bool empty = max - min == 0.0;
    if (empty)
        NoRange(PopupX, kNoMomentRange);
    Graph1->XMin = u.ConvFromBase(min, kind);
    Graph1->XMax = u.ConvFromBase(max, kind);
    return empty ? -1 : x;
}

std::optional<GraphWindow::YAxis> GraphWindow::PlotYAxis(const Glider& glider)
{
    const int row = PopupY->currentIndex();
    if (row == kCGRow)
        return PlotCGAxis(glider);
    if (row == kWingLoadingRow)
        return PlotWingLoadingAxis(glider);
    const int y = YMoment(glider);
    if (y == -1)
        return std::nullopt;
    return PlotMomentAxis(glider, y);
}

std::optional<GraphWindow::YAxis> GraphWindow::PlotCGAxis(const Glider& glider)
{
    const Units& u = *Globe::U;
    const YAxis axis{kCGRow, glider.CGForwardLimit, glider.CGAftLimit, Units::Length};
    ShowValue(YValue, YUnitsText, ValueText::CG(glider, u, kPlaces, PlaceRoom::OfLabel(*YValue)),
              u.UAbbr(Units::Length));
    Graph1->YMin = u.ConvFromBase(axis.min, Units::Length);
    Graph1->YMax = u.ConvFromBase(axis.max, Units::Length);
    Graph1->YTitle = Titled(QStringLiteral("Center of Gravity"), Units::Length);
    if (axis.max - axis.min == 0.0) {
        NoRange(PopupY, kNoCGLimits);
        return std::nullopt;
    }
    return axis;
}

std::optional<GraphWindow::YAxis> GraphWindow::PlotWingLoadingAxis(const Glider& glider)
{
    if (glider.WingArea == 0.0) {
        NoRange(PopupY, kNoWingArea);
        return std::nullopt;
    }
    const Units& u = *Globe::U;
    const YAxis axis{kWingLoadingRow, 0.0, glider.MaxGross / glider.WingArea, Units::WingLoading};
    // Already in display units and cut at the second decimal, as the main window shows it.
    ShowValue(YValue, YUnitsText, ValueText::WingLoading(glider, u, kPlaces, PlaceRoom::OfLabel(*YValue)),
              u.UAbbr(Units::WingLoading));
    Graph1->YMin = u.ConvFromBase(axis.min, Units::WingLoading);
    Graph1->YMax = u.ConvFromBase(axis.max, Units::WingLoading);
    Graph1->YTitle = Titled(QStringLiteral("Wing Loading"), Units::WingLoading);
    if (axis.max - axis.min == 0.0) {
        NoRange(PopupY, kNoMaxGross);
        return std::nullopt;
    }
    return axis;
}

// Along the vertical moment's range the CG stays where the loading now puts it.
std::optional<GraphWindow::YAxis> GraphWindow::PlotMomentAxis(const Glider& glider, int y)
{
    const Moment& moment = *glider.M[static_cast<std::size_t>(y)];
    const Units& u = *Globe::U;
    Context.MomentToVary = y;
    // A moment without a maximum of its own may weigh up to the gross weight.
    const bool limited = moment.MaxMass > 0.0;
    const int kind = ValueText::MassKind(moment);
    const YAxis axis{PopupY->currentIndex(), limited ? moment.MinMass : 0.0,
                     limited ? moment.MaxMass : glider.MaxGross, kind};
    ShowValue(YValue, YUnitsText, ValueText::Rounded(moment.Mass, kind, u, kPlaces, PlaceRoom::OfLabel(*YValue)),
              u.UAbbr(kind));
    Context.FixedCG = glider.CG();
    Graph1->YMin = u.ConvFromBase(axis.min, kind);
    Graph1->YMax = u.ConvFromBase(axis.max, kind);
    Graph1->YTitle = Titled(moment.Name, kind);
    if (axis.max - axis.min == 0.0) {
        NoRange(PopupY, kNoMomentRange);
        return std::nullopt;
    }
    return axis;
}

void GraphWindow::NoRange(QComboBox* popup, const QString& message)
{
    if (!m_rebuilding)
        TheDialogs().Message(message);
    popup->setCurrentIndex(-1);
    (popup == PopupX ? Graph1->XTitle : Graph1->YTitle).clear();
    Graph1->GraphTitle.clear();
    Graph1->ClearAllLines();
    Graph1->ClearAllPoints();
}

void GraphWindow::ShowValue(QLabel* value, QLabel* unit, const QString& text, const QString& unitText)
{
    value->setText(text);
    unit->setText(ShownNumber::IsTooLarge(text) ? QString() : unitText);
}

QString GraphWindow::CurveTitle(const Glider& glider, int x, const YAxis& axis) const
{
    const QString& xName = glider.M[static_cast<std::size_t>(x)]->Name;
    if (axis.row == kCGRow)
        return QStringLiteral("Center of Gravity v.s. ") + xName;
    if (axis.row == kWingLoadingRow)
        return QStringLiteral("Wing Loading v.s. ") + xName;
    // The title runs across the chart; only the program's digits bound its percent.
    const QString percent = ValueText::Number(glider.CGPercent(), kPlaces, UnboundedRoom());
    return glider.M[static_cast<std::size_t>(Context.MomentToVary)]->Name + QStringLiteral(" v.s. ") + xName +
           QStringLiteral(", holding CG @ ") + ShownNumber::Followed(percent, QStringLiteral("% aft"));
}

// The step is added up rather than worked out afresh, so the last sum may pass the
// range's end by a rounding error and leave out the sample there. Over a range of a
// few units in the last place the sum may not move at all, hence the cap. A sample
// without an answer (no mass at that arm reaches it) breaks the curve there.
void GraphWindow::PlotCurve(const Glider& glider, int x, const YAxis& axis)
{
    const Units& u = *Globe::U;
    const int xKind = ValueText::MassKind(*glider.M[static_cast<std::size_t>(x)]);
    Graph1->ClearAllLines();
    const int gridHeight = Graph1->GridHeight();
    const double step = (axis.max - axis.min) / static_cast<double>(gridHeight);
    const long long passes = static_cast<long long>(gridHeight) + 2;
    bool started = false;
    double y = axis.min;
    for (long long pass = 0; pass < passes; ++pass) {
        if (step < 0.0 ? y < axis.max : y > axis.max)
            break;
        const std::optional<double> mass = Solve(axis.row, y, x);
        Y2 = u.ConvFromBase(y, axis.kind);
        X2 = mass ? u.ConvFromBase(*mass, xKind) : std::numeric_limits<double>::quiet_NaN();
        const bool point = std::isfinite(X2) && std::isfinite(Y2);
        if (point && started)
            Graph1->PlotLine(X1, Y1, X2, Y2, kCurveColor, kCurvePen);
        if (point) {
            X1 = X2;
            Y1 = Y2;
        }
        started = point;
        y += step;
    }
}

std::optional<double> GraphWindow::Solve(int yRow, double y, int x) const
{
    if (yRow == kCGRow)
        return VaryCG(y, x);
    if (yRow == kWingLoadingRow)
        return VaryLoad(y, x);
    return VaryMass(y, x);
}

std::optional<double> GraphWindow::VaryCG(double t, int i) const
{
    return MassSolvers::VaryCG(*Globe::GliderAtSelection(), t, i);
}

std::optional<double> GraphWindow::VaryLoad(double t, int i) const
{
    return MassSolvers::VaryLoad(*Globe::GliderAtSelection(), t, i);
}

std::optional<double> GraphWindow::VaryMass(double x, int i) const
{
    return MassSolvers::VaryMass(*Globe::GliderAtSelection(), Context, x, i);
}

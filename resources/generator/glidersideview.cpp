/*
 * Draws a glider from the side, standing on scales, with its arms measured from a datum line. A
 * placement fits the side profile to the picture by putting its main and tail wheels on the
 * layout's columns, and the drawing functions take their positions through it. Painting runs from
 * back to front: wheels with fairings and scales, then the fuselage over them, then wing root,
 * tailplane and canopy, and last the measuring marks.
 */
#include "glidersideview.h"

#include "canvas.h"
#include "sideprofile.h"
#include "weighingmarks.h"

#include <QPainterPath>
#include <algorithm>

namespace {

// Maps the profile's units (fractions of the glider's length, heights above the
// plane the main wheel stands on) to the picture.
class Placement {
public:
    // The two wheels fix both scale and position, so their places in the profile must differ. With
    // wheels at 0.4 and 0.9 of the length and columns at 300 and 550, the glider is 250 / 0.5 =
    // 500 pixels long and its nose lies at 300 - 200 = 100.
    Placement(const SideProfile& profile, const ScalesLayout& layout)
        : m_length((layout.tailWheelX - layout.mainWheelX) / (profile.tailWheel - profile.mainWheel))
        , m_noseX(layout.mainWheelX - profile.mainWheel * m_length)
        , m_planeY(layout.floorY - ScaleHeight)
    {
    }

    // Heights count upwards but picture y grows downwards, hence the minus. Both directions share
    // one scale, which keeps the profile's proportions.
    QPointF At(double x, double h) const { return {m_noseX + x * m_length, m_planeY - h * m_length}; }
    QPointF At(const QPointF& unit) const { return At(unit.x(), unit.y()); }
    double Length(double units) const { return units * m_length; }
    double X(double x) const { return m_noseX + x * m_length; }
    // The inverse of X, for a wheel whose column the layout gives. With the nose at 100 and a
    // length of 500, column 200 is 0.2.
    double UnitX(double pictureX) const { return (pictureX - m_noseX) / m_length; }

    std::vector<QPointF> Map(const std::vector<QPointF>& units) const
    {
        std::vector<QPointF> points;
        for (const QPointF& unit : units)
            points.push_back(At(unit));
        return points;
    }

private:
    // Must stay declared before m_noseX, whose initializer uses it.
    double m_length;  // pixels per glider length
    double m_noseX;
    // The top of a scale that stands on the floor, where height 0 lies.
    double m_planeY;
};

QPen OutlinePen(double width = 1.6)
{
    return QPen(Ink::Outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath Smooth(const std::vector<QPointF>& points)
{
    // The path has to start at the first point itself, because AddSmoothRun takes it as the
    // current position and does not add it.
    QPainterPath path(points.front());
    AddSmoothRun(path, points);
    return path;
}

QPainterPath Fuselage(const SideProfile& profile, const Placement& at)
{
    QPainterPath path = Smooth(at.Map(profile.top));
    for (const QPointF& corner : at.Map(profile.fin))
        path.lineTo(corner);
    // The bottom curve starts from the last fin corner, so the outline runs once round: top, fin,
    // bottom and back.
    AddSmoothRun(path, at.Map(profile.bottom));
    path.closeSubpath();
    return path;
}

// The lower run must lead back from the end of the upper one. Each run is smoothed on its own, so
// the corners where they meet stay sharp.
QPainterPath ClosedSmooth(const std::vector<QPointF>& upper, const std::vector<QPointF>& lower)
{
    QPainterPath path = Smooth(upper);
    path.lineTo(lower.front());
    AddSmoothRun(path, lower);
    path.closeSubpath();
    return path;
}

void DrawCanopy(QPainter& painter, const SideProfile& profile, const Placement& at)
{
    const QPainterPath canopy = ClosedSmooth(at.Map(profile.canopyTop), at.Map(profile.canopyBottom));
    const QRectF box = canopy.boundingRect();
    QLinearGradient glass(box.topLeft(), box.bottomLeft());
    glass.setColorAt(0.0, Ink::GlassLight);
    glass.setColorAt(1.0, Ink::GlassDark);
    painter.setPen(OutlinePen());
    painter.setBrush(glass);
    painter.drawPath(canopy);
    // Zero or a negative position means a canopy without a bar.
    if (profile.canopyBarX > 0) {
        painter.setPen(OutlinePen(2.2));
        const double x = at.X(profile.canopyBarX);
        // The bar's ends follow the box of the whole canopy, drawn in by 2 and 1 pixels, not the
        // canopy's edge at x.
        painter.drawLine(QPointF(x, box.top() + 2), QPointF(x, box.bottom() - 1));
    }
}

// The wing cut at its root, the shape the side view shows of it.
void DrawWingRoot(QPainter& painter, const SideProfile& profile, const Placement& at)
{
    const double x0 = profile.wingLeadingEdge;
    const double c = profile.wingChord;
    const double h = profile.wingHeight;
    // All offsets are shares of the chord. With a chord of 0.1 at height 0.15 the top peaks at
    // 0.16 and the underside dips to 0.1465. The runs end 0.01 of the chord apart, which gives a
    // blunt trailing edge.
    const std::vector<QPointF> upper = {{x0, h}, {x0 + 0.03 * c, h + 0.05 * c}, {x0 + 0.3 * c, h + 0.10 * c},
                                        {x0 + 0.7 * c, h + 0.06 * c}, {x0 + c, h + 0.005 * c}};
    const std::vector<QPointF> lower = {{x0 + c, h - 0.005 * c}, {x0 + 0.6 * c, h - 0.02 * c},
                                        {x0 + 0.25 * c, h - 0.035 * c}, {x0 + 0.04 * c, h - 0.03 * c}, {x0, h}};
    painter.setPen(OutlinePen(1.3));
    painter.setBrush(Ink::WingRoot);
    painter.drawPath(ClosedSmooth(at.Map(upper), at.Map(lower)));
}

void DrawTailplane(QPainter& painter, const SideProfile& profile, const Placement& at)
{
    const double h = profile.tailplaneHeight;
    const double front = profile.tailplaneFront;
    const double rear = profile.tailplaneRear;
    // A fraction of the glider's length: 3 pixels on a glider 500 long. The fixed offsets below
    // keep their points in order only while the tailplane is more than 0.06 from front to rear.
    const double t = 0.006;
    const std::vector<QPointF> upper = {{front, h}, {front + 0.02, h + t}, {rear - 0.03, h + 0.6 * t}, {rear, h}};
    const std::vector<QPointF> lower = {{rear, h - 0.001}, {rear - 0.04, h - 0.5 * t}, {front + 0.02, h - 0.6 * t},
                                        {front, h}};
    painter.setPen(OutlinePen(1.3));
    painter.setBrush(Ink::WingRoot);
    painter.drawPath(ClosedSmooth(at.Map(upper), at.Map(lower)));
}

// The fairing that holds a wheel below the fuselage; drawn before the fuselage,
// which hides its upper end. Everything in glider units.
void DrawFairing(QPainter& painter, const Placement& at, double x, double wheelH, double radius, double topH)
{
    // Both half-widths are smaller than the radius and the fairing ends at the wheel's centre, so
    // the wheel, drawn afterwards, covers its lower edge and shows on both sides.
    const double halfTop = 0.9 * radius;
    const double halfBottom = 0.75 * radius;
    QPainterPath fairing(at.At(x - halfTop, topH));
    fairing.lineTo(at.At(x + halfTop, topH));
    fairing.lineTo(at.At(x + halfBottom, wheelH));
    fairing.lineTo(at.At(x - halfBottom, wheelH));
    fairing.closeSubpath();
    painter.setPen(OutlinePen(1.3));
    painter.setBrush(Ink::Body);
    painter.drawPath(fairing);
}

void DrawWheel(QPainter& painter, const QPointF& centre, double radius)
{
    painter.setPen(QPen(Ink::Tyre.darker(130), 1.0));
    painter.setBrush(Ink::Tyre);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Ink::Hub);
    painter.drawEllipse(centre, 0.45 * radius, 0.45 * radius);
}

struct WheelPlace {
    double x;        // fraction of the length
    double radius;   // fraction of the length
    double bottomH;  // height of its lowest point above the main wheel's
};

void DrawWheelOnScale(QPainter& painter, const Placement& at, const WheelPlace& wheel, double fairingTopH,
                      const ScalesLayout& layout)
{
    const double centreH = wheel.bottomH + wheel.radius;
    DrawFairing(painter, at, wheel.x, centreH, wheel.radius, fairingTopH);
    const QPointF centre = at.At(wheel.x, centreH);
    DrawWheel(painter, centre, at.Length(wheel.radius));

    // The wheel's lowest point in the picture, on which the scale's top lies.
    const double scaleTop = centre.y() + at.Length(wheel.radius);
    // Small wheels still get a scale 36 pixels wide: a radius of 10 would give 32, one of 15 gives
    // 48.
    const double width = std::max(36.0, 3.2 * at.Length(wheel.radius));
    // A block fills the gap under the scale of a raised wheel: a bottom at 0.04 on a glider 500
    // long leaves 20 pixels. At height 0 the scale already reaches the floor, and the half pixel
    // keeps rounding from adding a sliver.
    if (scaleTop + ScaleHeight < layout.floorY - 0.5)
        DrawBlock(painter, centre.x(), scaleTop + ScaleHeight, layout.floorY, width - 6);
    DrawScale(painter, centre.x(), scaleTop, width);
    DrawFloorMark(painter, centre.x() - width / 2 - 6, centre.x() + width / 2 + 6, layout.floorY);
    DrawLeader(painter, centre.x(), layout.floorY + 6, layout.readingsY);
}

}

void DrawGliderOnScales(QPainter& painter, const ScalesLayout& layout)
{
    const bool noseWheel = layout.undercarriage == Undercarriage::NoseWheel;
    const SideProfile& profile = noseWheel ? TwoSeaterProfile() : SingleSeaterProfile();
    const Placement at(profile, layout);
    painter.setRenderHint(QPainter::Antialiasing);

    // The wheels come before the fuselage, which has to cover the tops of their fairings.
    DrawWheelOnScale(painter, at, {profile.mainWheel, profile.mainRadius, 0.0}, 0.05, layout);
    // The fairing's top is counted from this wheel's own bottom, since the tail wheel may stand
    // higher than the main wheel.
    DrawWheelOnScale(painter, at, {profile.tailWheel, profile.tailRadius, profile.tailWheelBottom},
                     profile.tailWheelBottom + 0.04, layout);
    if (noseWheel)
        DrawWheelOnScale(painter, at, {at.UnitX(layout.noseWheelX), profile.noseRadius, 0.0}, 0.05, layout);

    const QPainterPath fuselage = Fuselage(profile, at);
    QLinearGradient shade(fuselage.boundingRect().topLeft(), fuselage.boundingRect().bottomLeft());
    // Above 0.3 of the height the colour stays plain; the shading deepens from there to the belly.
    shade.setColorAt(0.3, Ink::Body);
    shade.setColorAt(1.0, Ink::Body.darker(107));
    painter.setPen(OutlinePen());
    painter.setBrush(shade);
    painter.drawPath(fuselage);
    DrawWingRoot(painter, profile, at);
    DrawTailplane(painter, profile, at);
    DrawCanopy(painter, profile, at);

    // The arms are measured from the wing's leading edge.
    const double datumX = at.X(profile.wingLeadingEdge);
    // The datum has to reach past the floor and the lowest arm dimension. Without a nose wheel its
    // row counts as 0, so it cannot be the lowest.
    const double lowest = std::max({layout.floorY, layout.mainArmY, layout.tailArmY, noseWheel ? layout.noseArmY : 0.0});
    DrawDatum(painter, datumX, layout.datumLabelY, lowest + 8);
    DrawArmDimension(painter, datumX, layout.mainWheelX, layout.mainArmY, layout.mainArmFieldX);
    DrawArmDimension(painter, datumX, layout.tailWheelX, layout.tailArmY);
    if (noseWheel)
        DrawArmDimension(painter, datumX, layout.noseWheelX, layout.noseArmY);
}

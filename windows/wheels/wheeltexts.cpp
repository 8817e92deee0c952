#include "windows/wheels/wheeltexts.h"

#include "numbers/numbertext.h"
#include "numbers/wholenumber.h"
#include "windows/editor/valuetext.h"

#include <cmath>
#include <limits>

namespace WheelTexts {

namespace {

constexpr int kCGPlaces = 2;

}

QString GliderName(const Glider& glider)
{
    return glider.CallSign.isEmpty() ? glider.Name : glider.Name + QStringLiteral(" - ") + glider.CallSign;
}

QString Value(double baseValue, int kind, const Units& units, int places)
{
    if (!WholeNumber::Truncate(units.ConvFromBase(baseValue, kind) * std::pow(10.0, places)))
        return QStringLiteral("too large");
    return ValueText::RoundedWithUnit(baseValue, kind, units, places);
}

std::optional<double> CG(double mass, double moment)
{
    if (mass == 0.0)
        return std::nullopt;
    if (!std::isfinite(mass))
        return std::numeric_limits<double>::quiet_NaN();
    return moment / mass;
}

QString Position(double cg, const Units& units)
{
    return Value(cg, Units::Length, units, kCGPlaces);
}

QString WithPercent(double cg, double percent, const Units& units)
{
    const QString position = Position(cg, units);
    if (!WholeNumber::Truncate(percent))
        return position;
    return position + QStringLiteral(" (") + NumberText::Write(percent) + QStringLiteral("% Aft)");
}

int BarValue(double percent)
{
    return WholeNumber::Truncate(percent).value_or(0);
}

}

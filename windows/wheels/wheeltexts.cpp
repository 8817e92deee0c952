/*
 * Turns a loading's mass, moment and percent into the CG, the texts and the bar value that the
 * wheel windows show. CG comes first; its result goes into Position, or with a percent into
 * WithPercent, which builds on Position. The functions keep no state and take the units and the
 * room for the text from the caller.
 */
#include "windows/wheels/wheeltexts.h"

#include "numbers/numbertext.h"
#include "numbers/shownnumber.h"
#include "numbers/wholenumber.h"
#include "rules/valuetext.h"

#include <cmath>
#include <limits>

namespace WheelTexts {

namespace {

constexpr int kCGPlaces = 2;

// " (23% Aft)": the percent is a whole number already, or beyond the 32-bit range
// unrounded.
QString PercentAft(double percent)
{
    const QString whole = ShownNumber::InRoom(NumberText::Write(percent), 0, NumberRoom::Unbounded());
    if (ShownNumber::IsTooLarge(whole))
        return QStringLiteral(" (") + whole + u')';
    return QStringLiteral(" (") + whole + QStringLiteral("% Aft)");
}

}

QString GliderName(const Glider& glider)
{
    return glider.CallSign.isEmpty() ? glider.Name : glider.Name + QStringLiteral(" - ") + glider.CallSign;
}

std::optional<double> CG(double mass, double moment)
{
    if (mass == 0.0)
        return std::nullopt;
    // A finite moment divided by an infinite mass would give 0, which would pass for a real CG at
    // the datum.
    if (!std::isfinite(mass))
        return std::numeric_limits<double>::quiet_NaN();
    return moment / mass;
}

QString Position(double cg, const Units& units, const RoomBeside& room)
{
    return ValueText::RoundedWithUnit(cg, Units::Length, units, kCGPlaces, room);
}

QString WithPercent(double cg, double percent, const Units& units, const RoomBeside& room)
{
    const QString aft = PercentAft(percent);
    // The percent is counted as part of what follows the number, so the position is fitted to the
    // room left beside both its unit and " (23% Aft)", not beside the unit alone.
    const QString position = Position(cg, units, [&](const QString& after) { return room(after + aft); });
    return ShownNumber::Followed(position, aft);
}

int BarValue(double percent)
{
    return WholeNumber::Truncate(percent).value_or(0);
}

}

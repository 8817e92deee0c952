#pragma once

#include "model/glider.h"
#include "model/units.h"

#include <QString>
#include <optional>

// The texts the quick CG calculator and the wheel-loads window show for a loading.
// Neither shows a value that has no finite number in display units, or one too
// large for Globe::Places to round: such a value reads "too large", as in the
// moment calculator. No real glider comes near.
namespace WheelTexts {

// The glider's name, followed by " - " and its call sign when it has one.
QString GliderName(const Glider& glider);

// The value in display units, rounded to `places` decimals, with its unit:
// "550 lbs", "12.36 in"; or "too large".
QString Value(double baseValue, int kind, const Units& units, int places);

// The CG of `mass` pounds and `moment` pound-inches, in inches; nothing for a mass
// of 0, and no finite CG for a mass or a moment that is not finite.
std::optional<double> CG(double mass, double moment);

// The CG position to two decimals with its unit: "12.36 in".
QString Position(double cg, const Units& units);
// The same with its whole percent of the CG range: "12.36 in (23% Aft)". A
// percent that is no 32-bit whole number (not finite, or beyond the range) is left
// out.
QString WithPercent(double cg, double percent, const Units& units);

// What a CG bar shows for the percent: 0 for one that is left out of the text.
int BarValue(double percent);

}

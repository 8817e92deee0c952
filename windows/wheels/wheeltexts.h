#pragma once

#include "model/glider.h"
#include "model/units.h"
#include "numbers/numberroom.h"

#include <QString>
#include <optional>

// The texts the quick CG calculator and the wheel-loads window show for a loading.
// Like every window they show a value only when it fits its place, and "too large"
// otherwise (ShownNumber::InRoom). No real glider comes near.
namespace WheelTexts {

// The glider's name, followed by " - " and its call sign when it has one.
QString GliderName(const Glider& glider);

// The CG of `mass` pounds and `moment` pound-inches, in inches; nothing for a mass
// of 0, and no finite CG for a mass or a moment that is not finite.
std::optional<double> CG(double mass, double moment);

// The CG position to two decimals with its unit: "12.36 in".
QString Position(double cg, const Units& units, const RoomBeside& room);
// The same with its whole percent of the CG range: "12.36 in (23% Aft)"; a percent
// that cannot be shown reads "12.36 in (too large)".
QString WithPercent(double cg, double percent, const Units& units, const RoomBeside& room);

// What a CG bar shows for the percent: 0 for one that is no 32-bit whole number.
int BarValue(double percent);

}

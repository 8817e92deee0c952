/*
 * Builds the shown texts in layers: the outer functions pick a value and its unit kind, the middle
 * ones convert it from base units, and RoundedFollowed or MaskedFollowed shapes the number and
 * joins the unit to it. Values already in display units, such as the wing loading and the
 * percentages, enter below the conversion. The room is passed down the whole way, because only the
 * last step knows both the number and the text beside it.
 */
#include "rules/valuetext.h"

#include "model/globe.h"
#include "numbers/numbertext.h"
#include "numbers/shownnumber.h"
#include "rules/loadingrules.h"

namespace ValueText {

namespace {

constexpr int kTenths = 1;

// The blank is part of the returned text, so the room is asked about the blank as well as the
// abbreviation.
QString UnitAfter(int kind, const Units& units)
{
    return u' ' + units.UAbbr(kind);
}

// The number rounded to `places` decimals, in the room beside `after`, then `after`.
QString RoundedFollowed(double displayValue, int places, const RoomBeside& room, const QString& after)
{
    // The number is rounded before it is fitted, since rounding can lengthen it: 9.96 at one
    // decimal becomes 10, with one more digit before the point.
    const QString number = NumberText::Write(Globe::Places(displayValue, places));
    return ShownNumber::Followed(ShownNumber::InRoom(number, places, room(after)), after);
}

QString MaskedFollowed(double displayValue, const QString& mask, const RoomBeside& room, const QString& after)
{
    // The value reaches the mask unrounded; Globe::Places plays no part on this path.
    return ShownNumber::Followed(ShownNumber::Masked(displayValue, mask, room(after)), after);
}

QString Percent(double percent, int places, const RoomBeside& room)
{
    return RoundedFollowed(percent, places, room, QStringLiteral(" %"));
}

}

QString Number(double displayValue, int places, const RoomBeside& room)
{
    // The empty text tells the room that nothing stands beside the number.
    return RoundedFollowed(displayValue, places, room, {});
}

QString NumberWithUnit(double displayValue, int places, int kind, const Units& units, const RoomBeside& room)
{
    return RoundedFollowed(displayValue, places, room, UnitAfter(kind, units));
}

QString Rounded(double baseValue, int kind, const Units& units, int places, const RoomBeside& room)
{
    // Converting comes before rounding: 100.4 pounds are 45.5 kg, but rounded to 100 pounds first
    // they would show as 45.4.
    return Number(units.ConvFromBase(baseValue, kind), places, room);
}

QString RoundedWithUnit(double baseValue, int kind, const Units& units, int places, const RoomBeside& room)
{
    return NumberWithUnit(units.ConvFromBase(baseValue, kind), places, kind, units, room);
}

QString Masked(double baseValue, int kind, const Units& units, const QString& mask, const RoomBeside& room)
{
    return MaskedFollowed(units.ConvFromBase(baseValue, kind), mask, room, UnitAfter(kind, units));
}

QString AllUpWeight(const Glider& glider, const Units& units, int places, const RoomBeside& room)
{
    return Rounded(glider.TotalMass(), Units::Mass, units, places, room);
}

QString CG(const Glider& glider, const Units& units, int places, const RoomBeside& room)
{
    return Rounded(glider.CG(), Units::Length, units, places, room);
}

QString WingLoading(const Glider& glider, const Units& units, int places, const RoomBeside& room)
{
    // WingLoad has converted mass and area itself, so going through Rounded would convert twice.
    return Number(LoadingRules::WingLoad(glider, units), places, room);
}

QString WingLoadingWithUnit(const Glider& glider, const Units& units, int places, const RoomBeside& room)
{
    // The kind serves only to find the abbreviation here; no conversion takes place.
    return NumberWithUnit(LoadingRules::WingLoad(glider, units), places, Units::WingLoading, units, room);
}

QString CGPercent(const Glider& glider, const RoomBeside& room)
{
    // A whole number already; one beyond the 32-bit range comes unrounded.
    return Percent(LoadingRules::CGpercent(glider), 0, room);
}

QString CGPercentInTenths(const Glider& glider, const RoomBeside& room)
{
    // One decimal is just enough to show the cut value, so 45.678 % reads 45.6 and is not rounded
    // up to 45.7.
    return Percent(LoadingRules::CGpercentInTenths(glider), kTenths, room);
}

int MassKind(const Moment& moment)
{
    // The stored mass is in pounds for either kind; the kind decides what the pounds are converted
    // to.
    return moment.Liquid ? Units::Volume : Units::Mass;
}

QString MomentMass(const Moment& moment, double pounds, const Units& units, const QString& mask,
                   const RoomBeside& room)
{
    return Masked(pounds, MassKind(moment), units, mask, room);
}

QString MomentArm(const Moment& moment, const Units& units, const QString& mask, const RoomBeside& room)
{
    return Masked(moment.Arm, Units::Length, units, mask, room);
}

QString MomentProduct(const Moment& moment, const Units& units, const QString& mask, const RoomBeside& room)
{
    // Each factor is converted on its own: 40 inches and 180 pounds, shown in centimetres and
    // kilograms, give 101.6 * 81.65, about 8295.
    const double product = units.ConvFromBase(moment.Arm, Units::Length) * units.ConvFromBase(moment.Mass, Units::Mass);
    // The parts bring their own blanks, so inches and pounds join to " in * lbs".
    const QString after = UnitAfter(Units::Length, units) + QStringLiteral(" *") + UnitAfter(Units::Mass, units);
    return MaskedFollowed(product, mask, room, after);
}

}

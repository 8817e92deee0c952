/*
 * Turns model quantities into display text. Rounded converts from base units and then limits the
 * places through Number; Masked converts and leaves the digits to a mask. Weight and CG take the
 * first way, a moment's mass and arm the second, while wing loading and the percentages come from
 * LoadingRules and are not converted here.
 */
#include "windows/editor/valuetext.h"

#include "model/globe.h"
#include "numbers/numberformat.h"
#include "numbers/numbertext.h"
#include "windows/editor/loadingrules.h"

namespace ValueText {

QString Number(double displayValue, int places)
{
    return NumberText::Write(Globe::Places(displayValue, places));
}

QString WithUnit(const QString& number, int kind, const Units& units)
{
    // Only appends the symbol, so the number must already be in that unit.
    return number + u' ' + units.UAbbr(kind);
}

QString Rounded(double baseValue, int kind, const Units& units, int places)
{
    return Number(units.ConvFromBase(baseValue, kind), places);
}

QString RoundedWithUnit(double baseValue, int kind, const Units& units, int places)
{
    return WithUnit(Rounded(baseValue, kind, units, places), kind, units);
}

QString Masked(double baseValue, int kind, const Units& units, const QString& mask)
{
    return WithUnit(FormatNumber(units.ConvFromBase(baseValue, kind), mask), kind, units);
}

QString AllUpWeight(const Glider& glider, const Units& units, int places)
{
    return Rounded(glider.TotalMass(), Units::Mass, units, places);
}

QString CG(const Glider& glider, const Units& units, int places)
{
    return Rounded(glider.CG(), Units::Length, units, places);
}

QString WingLoading(const Glider& glider, const Units& units, int places)
{
    // WingLoad already receives the units, so its result must not pass through ConvFromBase as
    // well.
    return Number(LoadingRules::WingLoad(glider, units), places);
}

QString CGPercent(const Glider& glider)
{
    return NumberText::Write(LoadingRules::CGpercent(glider)) + QStringLiteral(" %");
}

QString CGPercentInTenths(const Glider& glider)
{
    return Number(LoadingRules::CGpercentInTenths(glider), 1) + QStringLiteral(" %");
}

int MassKind(const Moment& moment)
{
    return moment.Liquid ? Units::Volume : Units::Mass;
}

QString MomentMass(const Moment& moment, double pounds, const Units& units, const QString& mask)
{
    // The moment only selects volume or mass; the amount shown is the one passed in, not
    // moment.Mass.
    return Masked(pounds, MassKind(moment), units, mask);
}

QString MomentArm(const Moment& moment, const Units& units, const QString& mask)
{
    return Masked(moment.Arm, Units::Length, units, mask);
}

QString MomentProduct(const Moment& moment, const Units& units, const QString& mask)
{
    // Each factor is converted by its own kind before multiplying: a displayed arm of 10 and mass
    // of 20 give 200. Liquids use mass here too, never volume.
    const double product = units.ConvFromBase(moment.Arm, Units::Length) * units.ConvFromBase(moment.Mass, Units::Mass);
    return FormatNumber(product, mask) + u' ' + units.UAbbr(Units::Length) + QStringLiteral(" * ") +
           units.UAbbr(Units::Mass);
}

}

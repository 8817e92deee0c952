/*
 * Judges a glider's loading against its limits and works out the ratios shown with it, reading the
 * glider without changing it. GenerateAlerts collects rows from the CG, the gross weight and then
 * the moments, and the order of its calls is the order of the rows. The ratio functions share one
 * pattern: scale up, cut to a whole number, scale back, and keep the uncut value when the cut
 * yields no number.
 */
#include "rules/loadingrules.h"

#include "model/globe.h"
#include "numbers/wholenumber.h"

#include <cmath>

namespace LoadingRules {

namespace {

// Multiplying by the range and dividing by it again can miss a whole number of
// tenths by its last binary digit: a CG on the aft limit 16.73, with the forward
// limit at 5.51, gives 999.9999999999999 tenths, which cutting would print as
// 99.9 %. A result within a millionth of a tenth of a whole number is that number.
const QString kWarning = QStringLiteral("WARNING--");

double WithoutDivisionNoise(double tenths)
{
    const double whole = std::round(tenths);
    // The margin is far narrower than a real fraction: 999.99 is 0.01 away from 1000, stays as it
    // is and is later cut to 999.
    return std::abs(tenths - whole) < 1e-6 ? whole : tenths;
}

void AddCGRows(const Glider& glider, QStringList& alerts)
{
    // At most one of the two tests can hold, even with reversed or equal limits, so the order of
    // the branches does not matter.
    if (CGTooFarAft(glider))
        alerts << kWarning + QStringLiteral("Center of Gravity is too far aft");
    else if (CGTooFarForward(glider))
        alerts << kWarning + QStringLiteral("Center of Gravity is too far forward");
    const double fwd = glider.CGForwardLimit;
    const double aft = glider.CGAftLimit;
    // This caution is independent of the warnings above, so both rows can appear. A forward limit
    // of 0 with an aft limit of 10 counts as set; an aft limit of 0 does not.
    if (aft == 0.0 || aft - fwd == 0.0)
        alerts << QStringLiteral("Caution--Center of Gravity has no limits set");
}

void AddMomentRows(const Moment& moment, QStringList& alerts)
{
    const QString what = moment.Name + (moment.Liquid ? QStringLiteral(" volume") : QStringLiteral(" weight"));
    if (moment.IsOutOfBounds())
        alerts << kWarning + what + QStringLiteral(" is outside limits");
    if (moment.MaxMass == 0.0 || moment.MaxMass == moment.MinMass)
        alerts << QStringLiteral("Caution--") + what + QStringLiteral(" has no limits set");
}

}

bool CGTooFarAft(const Glider& glider)
{
    const double fwd = glider.CGForwardLimit;
    const double aft = glider.CGAftLimit;
    const double cg = glider.CG();
    // With a forward limit of 10 and an aft limit of 4, a CG of 3 is too far aft and one of 11 too
    // far forward.
    return fwd < aft ? aft < cg : cg < aft;
}

bool CGTooFarForward(const Glider& glider)
{
    const double fwd = glider.CGForwardLimit;
    const double aft = glider.CGAftLimit;
    const double cg = glider.CG();
    return fwd < aft ? cg < fwd : fwd < cg;
}

QStringList GenerateAlerts(const Glider& glider)
{
    QStringList alerts;
    AddCGRows(glider, alerts);
    if (glider.MaxGross < glider.TotalMass())
        alerts << kWarning + QStringLiteral("Max Gross weight exceeded");
    for (const auto& moment : glider.M)
        AddMomentRows(*moment, alerts);
    return alerts;
}

bool IsWarning(const QString& alert)
{
    // This relies on warnings being built with kWarning in front; a new warning row must start
    // with it too.
    return alert.startsWith(kWarning);
}

double CGpercent(const Glider& glider)
{
    return CGpercent(glider.CG(), glider.CGForwardLimit, glider.CGAftLimit);
}

double CGpercent(double cg, double forwardLimit, double aftLimit)
{
    const double range = aftLimit - forwardLimit;
    if (range == 0.0)
        return 0.0;
    // With limits 10 and 20, a CG of 14.56 gives 45.6 and then 45, while 14.996 gives 49.96, which
    // rounds to 50.0 first and so stays 50.
    const double percent = Globe::Places((100.0 * (cg - forwardLimit)) / range, 1);
    const auto whole = WholeNumber::Truncate(percent);
    return whole ? *whole : percent;
}

double CGpercentInTenths(const Glider& glider)
{
    const double range = glider.CGAftLimit - glider.CGForwardLimit;
    if (range == 0.0)
        return 0.0;
    // With limits 10 and 20, a CG of 14.5678 gives 456.78 tenths, cut to 456 and returned as 45.6.
    const double tenths = WithoutDivisionNoise((1000.0 * (glider.CG() - glider.CGForwardLimit)) / range);
    const auto whole = WholeNumber::Truncate(tenths);
    return (whole ? static_cast<double>(*whole) : tenths) / 10.0;
}

double WingLoad(const Glider& glider, const Units& units)
{
    if (glider.WingArea == 0.0)
        return 0.0;
    // Both values are converted before the division, so the cut falls on the second decimal the
    // user sees: a hundredfold of 718.9 becomes 718 and then 7.18.
    const double mass = units.ConvFromBase(glider.TotalMass(), Units::Mass);
    const double area = units.ConvFromBase(glider.WingArea, Units::Area);
    const double hundredfold = (100.0 * mass) / area;
    const auto whole = WholeNumber::Truncate(hundredfold);
    return (whole ? static_cast<double>(*whole) : hundredfold) / 100.0;
}

}

/*
 * Derives a mass and an arm from wheel readings: the weights add up to the mass, the weights times
 * their arms to the moment, and the quotient is the arm. Calculate solves first and writes to the
 * glider and the moment only after success, so a failed attempt leaves both untouched. Snapshot
 * holds the same fields Calculate can overwrite and must be taken before it runs; a field added to
 * one belongs in the other.
 */
#include "rules/momentcalculation.h"

#include <cmath>

namespace MomentCalculation {

namespace {

int Sign(double value)
{
    return (value > 0.0) - (value < 0.0);
}

// Pound-inches, summed nose and main first, as the weighing sheet adds them.
double MomentOf(const Wheels& arms, const Wheels& weights)
{
    return (arms.Nose * weights.Nose + arms.Main * weights.Main) + arms.Tail * weights.Tail;
}

double TotalOf(const Wheels& weights)
{
    return (weights.Nose + weights.Main) + weights.Tail;
}

Result Solve(double mass, double moment)
{
    // Zero is handled before the division; the default result already says NoMass.
    if (mass == 0.0)
        return {};
    const double arm = moment / mass;
    // Both values need the test: an infinite mass under a finite moment would give an arm of 0,
    // which looks valid.
    if (!std::isfinite(mass) || !std::isfinite(arm))
        return {Outcome::OutOfRange};
    return {Outcome::Solved, mass, arm};
}

void StoreArms(Glider& glider, const Wheels& arms)
{
    glider.NoseWheelArm = arms.Nose;
    glider.MainWheelArm = arms.Main;
    glider.TailWheelArm = arms.Tail;
}

}

QStringList SignWarnings(const Wheels& arms)
{
    QStringList warnings;
    const bool noseAndTailSet = arms.Nose != 0.0 && arms.Tail != 0.0;
    // An unset arm has sign 0, so two unset arms would count as equal without the check for
    // non-zero values. Arms of -20 and 150 pass; 20 and 150 bring the warning.
    if (noseAndTailSet && Sign(arms.Nose) == Sign(arms.Tail))
        warnings << QStringLiteral("Please check the signs of the wheel moment arms.  The Nose Wheel arm will "
                                   "typically have an opposite sign from the Tail Wheel Arm and the Main Wheel Arm "
                                   "if it is on the other side of the Datum.");
    const bool mainAndTailSet = arms.Main != 0.0 && arms.Tail != 0.0;
    if (mainAndTailSet && Sign(arms.Main) != Sign(arms.Tail))
        warnings << QStringLiteral("Please check the signs of the wheel moment arms.  The Main Wheel arm will "
                                   "typically Have the same sign as the Tail Wheel arm if they are on the same side "
                                   "of the Datum.");
    // The nose arm is left out of this test, so a nose arm of 0 alone brings no warning.
    if (arms.Main == 0.0 || arms.Tail == 0.0)
        warnings << QStringLiteral("Please check that you have entered a non-zero value for the Wheel Moment arms.");
    return warnings;
}

Result Calculate(Glider& glider, Moment& moment, const Wheels& arms, const Wheels& without, const Wheels& with)
{
    const bool emptyGlider = moment.Type == 1;
    // With main and tail arms of 5 and 150, readings of 500 and 50 without the item and 690 and 60
    // with it give totals of 550 and 750 and moments of 10000 and 12450. The item is then 200
    // pounds at 2450 / 200 = 12.25 inches.
    const Result result = emptyGlider
                              ? Solve(TotalOf(without), MomentOf(arms, without))
                              : Solve(TotalOf(with) - TotalOf(without), MomentOf(arms, with) - MomentOf(arms, without));
    if (result.outcome != Outcome::Solved)
        return result;
    if (emptyGlider) {
        glider.EmptyNoseWeight = without.Nose;
        glider.EmptyMainWeight = without.Main;
        glider.EmptyTailWeight = without.Tail;
    }
    StoreArms(glider, arms);
    moment.Mass = result.Mass;
    moment.Arm = result.Arm;
    return result;
}

Snapshot Snapshot::Take(const Glider& glider, const Moment& moment)
{
    return {.InitialMass = moment.Mass,
            .InitialArm = moment.Arm,
            .InitNoseArm = glider.NoseWheelArm,
            .InitMainArm = glider.MainWheelArm,
            .InitTailArm = glider.TailWheelArm,
            .InitEmptyNose = glider.EmptyNoseWeight,
            .InitEmptyMain = glider.EmptyMainWeight,
            .InitEmptyTail = glider.EmptyTailWeight};
}

// Expects the glider and moment that Take read. It writes back all the fields, whether or not
// Calculate changed them.
void Snapshot::Restore(Glider& glider, Moment& moment) const
{
    moment.Mass = InitialMass;
    moment.Arm = InitialArm;
    StoreArms(glider, {InitNoseArm, InitMainArm, InitTailArm});
    glider.EmptyNoseWeight = InitEmptyNose;
    glider.EmptyMainWeight = InitEmptyMain;
    glider.EmptyTailWeight = InitEmptyTail;
}

}

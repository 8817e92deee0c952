/*
 * Finds the mass one moment needs by summing the other moments and solving for what is left over.
 * VaryCG and VaryMass differ only in how they sum, and both end in MassForCG; VaryLoad needs
 * masses alone. Results pass through Finite before they are returned, and the glider is only read,
 * so storing an answer is up to the caller.
 */
#include "rules/masssolvers.h"

#include "rules/loadingrules.h"

#include <algorithm>
#include <cmath>

namespace MassSolvers {

namespace {

// The solvers cast their indexes to unsigned and use them without another check, so this test has
// to come first.
bool Names(const Glider& glider, std::int32_t i)
{
    return i >= 0 && static_cast<std::size_t>(i) < glider.M.size();
}

std::optional<double> Finite(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// The mass at `arm` that brings a loading of `mass` pounds and `moment` pound-inches
// to a CG of `target`.
std::optional<double> MassForCG(double moment, double mass, double target, double arm)
{
    // Solves (moment + m * arm) / (mass + m) = target for m. With 500 pounds, 5000 pound-inches, a
    // target of 12 and an arm of 32, m is (5000 - 6000) / (12 - 32) = 50. A target of 8 would give
    // a negative mass, which is returned as it is.
    const double divisor = target - arm;
    if (divisor == 0.0)
        return std::nullopt;
    return Finite((moment - target * mass) / divisor);
}

}

std::optional<double> VaryCG(const Glider& glider, double targetCG, std::int32_t i)
{
    if (!Names(glider, i))
        return std::nullopt;
    double moment = 0.0;
    double mass = 0.0;
    for (std::size_t j = 0; j < glider.M.size(); ++j) {
        if (j == static_cast<std::size_t>(i))
            continue;
        moment += glider.M[j]->Mmt();
        mass += glider.M[j]->Mass;
    }
    return MassForCG(moment, mass, targetCG, glider.M[static_cast<std::size_t>(i)]->Arm);
}

std::optional<double> VaryLoad(const Glider& glider, double targetLoad, std::int32_t i)
{
    if (!Names(glider, i))
        return std::nullopt;
    // Holds the other masses as a negative sum: a target of 6 on 100 square feet with 450 pounds
    // elsewhere gives 600 - 450 = 150.
    double rest = 0.0;
    for (std::size_t j = 0; j < glider.M.size(); ++j) {
        if (j != static_cast<std::size_t>(i))
            rest -= glider.M[j]->Mass;
    }
    return Finite(targetLoad * glider.WingArea + rest);
}

std::optional<double> VaryMass(const Glider& glider, const SolverContext& context, double mass,
                               std::int32_t i)
{
    if (!Names(glider, i) || !Names(glider, context.MomentToVary))
        return std::nullopt;
    double totalMoment = 0.0;
    double totalMass = 0.0;
    for (std::size_t j = 0; j < glider.M.size(); ++j) {
        const Moment& item = *glider.M[j];
        // Tested before the varied moment, so that when both indexes are the same the moment is
        // skipped and `mass` has no effect.
        if (j == static_cast<std::size_t>(i))
            continue;
        if (j == static_cast<std::size_t>(context.MomentToVary)) {
            totalMoment += item.Arm * mass;
            totalMass += mass;
        } else {
            totalMoment += item.Mmt();
            totalMass += item.Mass;
        }
    }
    return MassForCG(totalMoment, totalMass, context.FixedCG, glider.M[static_cast<std::size_t>(i)]->Arm);
}

bool ThereAreAlerts(const Glider& glider)
{
    // These are the same comparisons that raise the warning rows in GenerateAlerts; a new warning
    // there needs its counterpart here.
    if (LoadingRules::CGTooFarAft(glider) || LoadingRules::CGTooFarForward(glider))
        return true;
    if (glider.MaxGross < glider.TotalMass())
        return true;
    return std::any_of(glider.M.begin(), glider.M.end(),
                       [](const auto& moment) { return moment->IsOutOfBounds(); });
}

}

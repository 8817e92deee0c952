#pragma once

#include "model/glider.h"

#include <cstdint>
#include <optional>

// What a window that varies one moment's mass remembers for the solver: which moment
// the user sets, and the CG that is held while it changes.
struct SolverContext {
    std::int32_t MomentToVary = 0;  // index in the glider's moment list
    double FixedCG = 0.0;           // inches from the datum
};

// The mass that moment i must have to reach a target, for the solver and the graph
// windows. Everything is in base units; the moment's own stored mass plays no part,
// and the answer is not limited to the moment's or the glider's limits.
//
// When no mass at moment i can reach the target (its arm equals the target CG) or
// the answer is not finite, the solvers give no answer: a window stores nothing and
// a graph plots no point, so no infinity or NaN ever reaches a glider. Nor do they
// answer for an index that names no moment of the glider, such as one a window kept
// from before the list changed.
namespace MassSolvers {

// The mass that puts the CG at `targetCG` inches.
std::optional<double> VaryCG(const Glider& glider, double targetCG, std::int32_t i);

// The mass that makes the wing loading `targetLoad` pounds per square foot.
std::optional<double> VaryLoad(const Glider& glider, double targetLoad, std::int32_t i);

// The mass that keeps the CG at context.FixedCG while moment context.MomentToVary
// has `mass` pounds in place of its stored mass. When i is that moment itself, it is
// left out altogether.
std::optional<double> VaryMass(const Glider& glider, const SolverContext& context, double mass,
                               std::int32_t i);

// True when the loading raises at least one of the warnings of the alert list;
// its cautions never count.
bool ThereAreAlerts(const Glider& glider);

}

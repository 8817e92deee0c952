/*
 * Splits a loading between the main wheel and one other: the CG picks the pair, then moments taken
 * about each wheel of the pair give the load on its partner.
 */
#include "rules/wheelloadsplit.h"

#include <cmath>

namespace LoadingRules {

namespace {

WheelLoads::Side SideOf(double cg, const WheelArms& arms)
{
    const bool aftOfMain = arms.tail > 0.0 ? !(arms.main > cg) : cg < arms.main;
    return aftOfMain ? WheelLoads::Side::Tail : WheelLoads::Side::Nose;
}

}

WheelArms WheelArmsOf(const Glider& glider)
{
    return {glider.MainWheelArm, glider.TailWheelArm, glider.NoseWheelArm};
}

WheelLoads WheelLoadSplit(double totalMass, double totalMoment, double cg, const WheelArms& arms)
{
    WheelLoads loads;
    loads.side = SideOf(cg, arms);
    const double otherArm = loads.side == WheelLoads::Side::Tail ? arms.tail : arms.nose;
    // With arms of 10 and 110, 500 pounds and 10000 pound-inches put 450 on the main wheel and 50
    // on the tail. Equal arms divide by zero, which the finite test below catches.
    loads.main = (totalMoment - totalMass * otherArm) / (arms.main - otherArm);
    loads.other = (totalMoment - totalMass * arms.main) / (otherArm - arms.main);
    loads.withinWheelbase = std::isfinite(loads.main) && std::isfinite(loads.other) && loads.main > 0.0;
    return loads;
}

}

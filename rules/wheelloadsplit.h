#pragma once

#include "model/glider.h"

namespace LoadingRules {

// Arms of the three wheels, inches from the datum.
struct WheelArms {
    double main = 0.0;
    double tail = 0.0;
    double nose = 0.0;
};

WheelArms WheelArmsOf(const Glider& glider);

// How a loading rests on the ground: on the main wheel and one other wheel.
struct WheelLoads {
    enum class Side { Tail, Nose };
    Side side = Side::Tail;      // which wheel shares the load with the main wheel
    double main = 0.0;           // pounds on the main wheel
    double other = 0.0;          // pounds on the other wheel of the pair; may be negative
    bool withinWheelbase = false;
};

// The two-support balance of a loading of `totalMass` pounds and `totalMoment`
// pound-inches whose CG is `cg` inches. The sign of the tail arm says which way is
// aft of the main wheel: larger arms when it is positive, smaller ones otherwise; a
// CG on the tail's side of the main wheel, or exactly over it when the tail arm is
// positive, rests on the main and tail wheels, any other on the main and nose
// wheels. The loads follow from the totals alone. The CG lies within the wheelbase
// only when the main wheel carries a positive, finite load and the other load is
// finite: two wheels at one arm, or a loading that overflows, has no loads to show.
// Whether a glider has a nose wheel to rest on is the caller's to judge.
WheelLoads WheelLoadSplit(double totalMass, double totalMoment, double cg, const WheelArms& arms);

}

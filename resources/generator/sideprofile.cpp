/*
 * Holds two fixed sets of proportions for a glider's side view, each built on the first call and
 * handed out by reference. The curves of a set are separate pieces that meet only because they
 * repeat each other's end points, so a shared point must be changed in both lists. Callers get a
 * const reference to the one shared object, which stays valid until the program ends.
 */
#include "sideprofile.h"

// Proportions after the usual training two-seater and club single-seater of
// composite construction: a long two-seat canopy, a T-tail, the wing's root
// leading edge just ahead of the main wheel.
const SideProfile& TwoSeaterProfile()
{
    // The outline closes through repeated points: the fin ends and the bottom starts at (0.992,
    // 0.080), and the bottom ends at the nose tip (0.000, 0.064) where the top began. The canopy's
    // two curves join in the same way.
    static const SideProfile profile{
        .top = {{0.000, 0.064}, {0.015, 0.080}, {0.050, 0.099}, {0.100, 0.112}, {0.250, 0.121},
                {0.420, 0.119}, {0.550, 0.108}, {0.700, 0.096}, {0.815, 0.092}},
        .fin = {{0.876, 0.180}, {0.898, 0.203}, {0.968, 0.205}, {0.985, 0.150}, {1.000, 0.094}, {0.992, 0.080}},
        .bottom = {{0.992, 0.080}, {0.930, 0.076}, {0.800, 0.071}, {0.620, 0.062}, {0.500, 0.050},
                   {0.400, 0.036}, {0.280, 0.029}, {0.150, 0.030}, {0.080, 0.036}, {0.030, 0.047},
                   {0.000, 0.064}},
        .canopyTop = {{0.072, 0.112}, {0.130, 0.136}, {0.240, 0.147}, {0.340, 0.141}, {0.405, 0.120}},
        .canopyBottom = {{0.405, 0.120}, {0.300, 0.123}, {0.180, 0.120}, {0.072, 0.112}},
        .canopyBarX = 0.238,
        .wingLeadingEdge = 0.360,
        .wingChord = 0.135,
        .wingHeight = 0.084,
        .tailplaneHeight = 0.205,
        .tailplaneFront = 0.872,
        .tailplaneRear = 1.010,
        .mainWheel = 0.375,
        .tailWheel = 0.935,
        .mainRadius = 0.023,
        .noseRadius = 0.014,
        .tailRadius = 0.011,
        .tailWheelBottom = 0.051,
    };
    return profile;
}

const SideProfile& SingleSeaterProfile()
{
    // The main wheel stands 0.300 - 0.285 = 0.015 of the length behind the datum. The zeros in
    // canopyBarX and noseRadius mean one seat and no nose wheel.
    static const SideProfile profile{
        .top = {{0.000, 0.054}, {0.015, 0.068}, {0.050, 0.085}, {0.090, 0.096}, {0.220, 0.104},
                {0.330, 0.103}, {0.450, 0.094}, {0.600, 0.083}, {0.750, 0.077}, {0.815, 0.076}},
        .fin = {{0.880, 0.168}, {0.903, 0.190}, {0.965, 0.192}, {0.984, 0.145}, {1.000, 0.085}, {0.990, 0.070}},
        .bottom = {{0.990, 0.070}, {0.930, 0.066}, {0.800, 0.062}, {0.600, 0.052}, {0.450, 0.040},
                   {0.340, 0.028}, {0.220, 0.024}, {0.120, 0.027}, {0.050, 0.035}, {0.015, 0.044},
                   {0.000, 0.054}},
        .canopyTop = {{0.082, 0.096}, {0.135, 0.121}, {0.200, 0.131}, {0.268, 0.122}, {0.312, 0.103}},
        .canopyBottom = {{0.312, 0.103}, {0.230, 0.105}, {0.150, 0.103}, {0.082, 0.096}},
        .canopyBarX = 0.0,
        .wingLeadingEdge = 0.285,
        .wingChord = 0.125,
        .wingHeight = 0.074,
        .tailplaneHeight = 0.192,
        .tailplaneFront = 0.876,
        .tailplaneRear = 1.008,
        .mainWheel = 0.300,
        .tailWheel = 0.935,
        .mainRadius = 0.022,
        .noseRadius = 0.0,
        .tailRadius = 0.010,
        .tailWheelBottom = 0.044,
    };
    return profile;
}

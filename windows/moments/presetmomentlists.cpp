/*
 * Holds the preset lists as compile-time constants. Each list is a span over one of the named
 * arrays, which therefore must stay at namespace scope to outlive every use.
 */
#include "windows/moments/presetmomentlists.h"

namespace {

// The flag marks a liquid moment, so only the two tanks set it.
constexpr PresetMoment kPilot{"Pilot", false};
constexpr PresetMoment kForwardBallast{"Forward Ballast", false};
constexpr PresetMoment kForwardPilot{"Forward Pilot", false};
constexpr PresetMoment kAftPilot{"Aft Pilot", false};
constexpr PresetMoment kWingTank{"Wing Water Tank", true};
constexpr PresetMoment kTailTank{"Tail Water Tank", true};

constexpr PresetMoment kSingleDry[]{kPilot, kForwardBallast};
constexpr PresetMoment kSingleWing[]{kPilot, kForwardBallast, kWingTank};
constexpr PresetMoment kSingleWingTail[]{kPilot, kForwardBallast, kWingTank, kTailTank};
constexpr PresetMoment kDoubleDry[]{kForwardBallast, kForwardPilot, kAftPilot};
constexpr PresetMoment kDoubleWing[]{kForwardBallast, kForwardPilot, kAftPilot, kWingTank};
constexpr PresetMoment kDoubleWingTail[]{kForwardBallast, kForwardPilot, kAftPilot, kWingTank, kTailTank};

// The array's size is fixed by PresetMomentListCount: a seventh entry would not compile, but a
// missing one would silently leave an empty list with a null entry text.
constexpr std::array<PresetMomentList, PresetMomentListCount> kLists{{
    {"Single Seat-no water", kSingleDry},
    {"Single Seat-Wing only water", kSingleWing},
    {"Single Seat-Wing and tail water", kSingleWingTail},
    {"Double Seat-no water", kDoubleDry},
    {"Double Seat-Wing only water", kDoubleWing},
    {"Double Seat-Wing and tail water", kDoubleWingTail},
}};

}

const std::array<PresetMomentList, PresetMomentListCount>& PresetMomentLists()
{
    return kLists;
}

#pragma once

#include "model/glider.h"
#include "model/moment.h"

#include <QStringList>

// Finding a moment's mass and arm from scale readings under the wheels: an item's
// from two weighings of the glider, without and with the item aboard; the empty
// glider's from its one weighing. The moment calculator calls these, so the
// arithmetic is tested without a window.
namespace MomentCalculation {

// One value per wheel: arms in inches from the datum, weights in pounds.
struct Wheels {
    double Nose = 0.0;
    double Main = 0.0;
    double Tail = 0.0;
};

// The warnings about the arms' signs, in the order they are shown. They only warn:
// the calculation goes on with the arms as they are.
QStringList SignWarnings(const Wheels& arms);

enum class Outcome {
    Solved,
    // The weighings add up to the same total (or the empty glider's to 0), so there
    // is no item to find an arm for.
    NoMass,
    // A result too large for a number: nothing sensible was typed.
    OutOfRange,
};

struct Result {
    Outcome outcome = Outcome::NoMass;
    double Mass = 0.0;  // pounds
    double Arm = 0.0;   // inches
};

// Works out the moment, from `without` and `with` for an ordinary moment and from
// `without` alone for the Empty Glider moment. When it is solved, the glider takes
// the arms (and, for the Empty Glider moment, the weighing as its empty wheel
// weights) and the moment its mass and arm, unrounded; otherwise nothing is stored.
Result Calculate(Glider& glider, Moment& moment, const Wheels& arms, const Wheels& without, const Wheels& with);

// What Calculate may overwrite, as it was when the calculator opened; Cancel puts
// it back.
struct Snapshot {
    double InitialMass = 0.0;    // pounds
    double InitialArm = 0.0;     // inches
    double InitNoseArm = 0.0;    // inches
    double InitMainArm = 0.0;
    double InitTailArm = 0.0;
    double InitEmptyNose = 0.0;  // pounds
    double InitEmptyMain = 0.0;
    double InitEmptyTail = 0.0;

    static Snapshot Take(const Glider& glider, const Moment& moment);
    void Restore(Glider& glider, Moment& moment) const;
};

}

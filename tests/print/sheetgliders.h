#pragma once

#include "model/globe.h"

// Gliders whose sheets the printing tests read.
namespace SheetGliders {

inline void AddMoment(Glider& glider, const QString& name, double pounds, double inches, bool liquid = false)
{
    glider.AddMoment(name);
    glider.M.back()->Mass = pounds;
    glider.M.back()->Arm = inches;
    glider.M.back()->Liquid = liquid;
}

// A two-seater on a nose wheel ahead of its main wheel, 800 lbs with its CG at 20 in,
// which rests on the main and tail wheels: 757.9 and 42.1 lbs.
inline Glider& NoseWheelGlider(int units)
{
    Glider& glider = *Globe::Gl;
    glider.Name = QStringLiteral("Duo Discus");
    glider.CallSign = QStringLiteral("DD");
    glider.Description = QStringLiteral("Weighed in spring.");
    glider.Units = units;
    glider.TailDragger = false;
    glider.WingArea = 110.0;
    glider.MaxGross = 1100.0;
    glider.CGForwardLimit = 8.0;
    glider.CGAftLimit = 34.4;
    glider.NoseWheelArm = -40.0;
    glider.MainWheelArm = 10.0;
    glider.TailWheelArm = 200.0;
    glider.M.clear();
    AddMoment(glider, QStringLiteral("Empty Glider"), 600.0, 10.0);
    glider.M.front()->Type = 1;
    AddMoment(glider, QStringLiteral("Pilot"), 180.0, 50.0);
    AddMoment(glider, QStringLiteral("Water ballast"), 20.0, 50.0, true);
    return glider;
}

// The two-seater with instruments added up to `count` moments: from 12 on, more
// rows than the moment table shows.
inline Glider& WithMoments(int count)
{
    Glider& glider = NoseWheelGlider(0);
    for (int number = 1; int(glider.M.size()) < count; ++number)
        AddMoment(glider, QStringLiteral("Instrument %1").arg(number), 2.0, 30.0);
    return glider;
}

// The same glider as a tail-dragger with its CG at 5 in, on the nose side of its
// main wheel: the split still puts 400 lbs on the nose wheel it does not have.
inline Glider& TailDraggerForwardOfItsWheel()
{
    Glider& glider = NoseWheelGlider(0);
    glider.TailDragger = true;
    glider.NoseWheelArm = 0.0;
    glider.M.back()->Mass = 0.0;
    glider.M[1]->Mass = 0.0;
    glider.M.front()->Mass = 800.0;
    glider.M.front()->Arm = 5.0;
    return glider;
}

}

#pragma once

#include "model/glider.h"
#include "model/units.h"

#include <QStringList>

// The rules that judge a glider's loading. The editor, the solver, the graph and the
// printed sheet all call these, so a glider is judged the same way everywhere.
namespace LoadingRules {

// Every warning and caution, in the order the alert lists show them: the CG row,
// the CG caution, the gross weight, then each moment's warning before its caution.
QStringList GenerateAlerts(const Glider& glider);
// Whether an alert of GenerateAlerts is a warning, not a caution.
bool IsWarning(const QString& alert);

// The two CG warnings. With the limits in the usual order the arm grows toward the
// tail; reversed (or equal) limits measure the other way. A CG on a limit is inside.
bool CGTooFarAft(const Glider& glider);
bool CGTooFarForward(const Glider& glider);

// The CG as a whole percent of the CG range (0 at the forward limit, 100 at the aft
// limit): rounded to tenths by Globe::Places, then cut toward zero; 0 for a zero
// range. A percentage beyond the 32-bit range comes back unrounded.
double CGpercent(const Glider& glider);
// The same rule for a CG found elsewhere (from wheel weights, or from the moments a
// window counts): `cg` and the limits in inches from the datum.
double CGpercent(double cg, double forwardLimit, double aftLimit);

// The printed sheet's CG percent, to tenths: 1000 x (CG - forward limit) over the
// range, cut toward zero and divided by 10, so 45.678 % gives 45.6; 0 for a zero
// range. A CG on a limit gives exactly 0 or 100, never 99.9. A percentage in tenths beyond the 32-bit range comes back uncut.
double CGpercentInTenths(const Glider& glider);

// All-up mass over wing area in the display units of `units`, cut toward zero at
// the second decimal; 0 for a zero wing area. A hundredfold loading beyond the
// 32-bit range comes back uncut.
double WingLoad(const Glider& glider, const Units& units);

}

#pragma once

#include "model/glider.h"
#include "model/units.h"
#include "numbers/numberroom.h"

#include <QString>

// The texts of shown values, for every window and the printed sheet. A value held in
// base units is converted to the display units of its kind, then either rounded
// with Globe::Places to the decimals the window shows or shaped by a display mask
// with FormatNumber, and followed by a blank and its unit abbreviation where the
// window shows the unit beside the number. Each caller passes its own decimals or
// mask, and the room of the place that shows the text: a number that does not fit
// it (ShownNumber::InRoom) reads "too large", without its unit.
namespace ValueText {

// A number already in display units, rounded to `places` decimals: "85.32", "-1.2".
QString Number(double displayValue, int places, const RoomBeside& room);
// The same followed by a blank and the abbreviation of the unit kind: "85.32 in".
QString NumberWithUnit(double displayValue, int places, int kind, const Units& units, const RoomBeside& room);

// A base value in display units, rounded to `places` decimals, without its unit.
QString Rounded(double baseValue, int kind, const Units& units, int places, const RoomBeside& room);
// The same followed by its unit: "453.6 kg".
QString RoundedWithUnit(double baseValue, int kind, const Units& units, int places, const RoomBeside& room);
// A base value in display units shaped by the mask, followed by its unit: "12.0 gal".
QString Masked(double baseValue, int kind, const Units& units, const QString& mask, const RoomBeside& room);

// The loading of a glider, without units (the main window names them in its labels).
QString AllUpWeight(const Glider& glider, const Units& units, int places, const RoomBeside& room);
QString CG(const Glider& glider, const Units& units, int places, const RoomBeside& room);
// The wing loading of LoadingRules::WingLoad, which is already in display units.
QString WingLoading(const Glider& glider, const Units& units, int places, const RoomBeside& room);
// The same followed by its unit: "7.18 psf".
QString WingLoadingWithUnit(const Glider& glider, const Units& units, int places, const RoomBeside& room);
// The whole CG percent of LoadingRules::CGpercent followed by " %": "35 %", "-3 %".
QString CGPercent(const Glider& glider, const RoomBeside& room);

// The printed sheet's CG percent of LoadingRules::CGpercentInTenths, to one decimal,
// followed by " %": "45.6 %", "-0.5 %".
QString CGPercentInTenths(const Glider& glider, const RoomBeside& room);

// The unit kind of a moment's masses: a liquid's are shown as a volume.
int MassKind(const Moment& moment);
// One of the moment's masses (its Mass, MinMass or MaxMass, in pounds) in the
// moment's mass kind, shaped by the mask, with its unit: "12.0 gal", "170.0 lbs".
QString MomentMass(const Moment& moment, double pounds, const Units& units, const QString& mask,
                   const RoomBeside& room);
// The moment's arm shaped by the mask, with its unit: "254.0 cm".
QString MomentArm(const Moment& moment, const Units& units, const QString& mask, const RoomBeside& room);
// The arm in length units times the mass in mass units, a liquid's too, shaped by
// the mask, with both units: "7200.0 in * lbs".
QString MomentProduct(const Moment& moment, const Units& units, const QString& mask, const RoomBeside& room);

}

#pragma once

#include "numbers/numberroom.h"

#include <QString>

// The one rule on whether a number can be shown in its place, for every window,
// entry field, label, list cell and the printed sheet. A number is shown only as
// plain decimal digits (never "inf" or "nan"), with at most MostDigits digits at
// the decimals its place shows, and only when the whole text fits the place;
// otherwise the place reads "too large", with no unit beside it. Only the text is
// decided here: what is stored stays as it is.
namespace ShownNumber {

// Globe::Places rounds every number of nine digits, decimals counted, and not every
// one of ten; no glider comes near.
inline constexpr int MostDigits = 9;

// What a place shows for a number it cannot hold.
QString TooLarge();
bool IsTooLarge(const QString& text);

// `number`, a number's text written at most at `places` decimals (rounded to them,
// or shaped by a mask of that many), when it is a plain decimal number whose whole
// digits and `places` decimals number at most MostDigits and whose text fits the
// room; TooLarge() otherwise.
QString InRoom(const QString& number, int places, const NumberRoom& room);

// The value's text in its room as InRoom takes it; but a value so small that its
// digits all lie beyond `decimals` decimals (at most MostDigits) reads as the 0 it
// is there, not as "too large": the labels of a scale of tiny steps.
QString AtDecimals(double value, int decimals, const NumberRoom& room);

// The value shaped by the display mask (FormatNumber), in its room.
QString Masked(double value, const QString& mask, const NumberRoom& room);

// The number followed by `after` (a blank and its unit, " %"); "too large" stands
// alone.
QString Followed(const QString& number, const QString& after);

}

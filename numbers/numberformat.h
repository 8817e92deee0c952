#pragma once

#include <QString>

// A number shaped by a display mask, as the windows show it in list cells ("-#.0")
// and entry fields ("-#.##"). Digits after the point: a "0" is always shown, a "#"
// only when it is not a trailing zero; the point goes when no decimal is left. The
// value is rounded to the nearest decimal, an exact half away from zero, so 0.25
// under "-#.0" gives 0.3; a negative value that rounds to zero shows no "-". There
// is no grouping. Masks without a point show whole numbers.
QString FormatNumber(double value, const QString& mask);
// How many decimals the mask shows at most: 1 for "-#.0", 2 for "-#.##".
int FormatDecimals(const QString& mask);

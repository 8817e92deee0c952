#pragma once

#include <QString>
#include <QLatin1StringView>
#include <QStringView>

// The one text form of numbers: what the document file holds, what a field shows
// before its display mask, and how any typed text is read back.
namespace NumberText {

// The shortest plain decimal text that reads back to the same Double: "-" for a
// negative value, the integer digits without grouping, a point and decimals only
// when there is a fraction, no trailing zeros, never an exponent (35, 0.1, -2.5).
// Negative zero is written "0". Values that are not finite are written "inf",
// "-inf" and "nan", which read back as 0.
QString Write(double value);
// Room for the longest text Write gives: 309 integer or 330 fraction digits at most.
inline constexpr int MaxLength = 400;
// Write's text in Latin-1 into room for MaxLength characters, for long texts made of
// many numbers; returns its length.
int WriteLatin1(char* room, double value);

// Reads the leading number of a text and ignores whatever follows it: optional
// blanks, an optional sign, digits, a point, digits and an exponent. It never fails
// and never gives a value that is not finite: a text without a number, "inf",
// "nan", a hexadecimal form and a number too large for a Double all read as 0.
// The decimal separator is the point whatever the locale.
double Read(QStringView text);
// The same for text in bytes, ASCII or beyond: a byte outside ASCII ends the number
// as a character outside ASCII does.
double Read(QLatin1StringView text);

}

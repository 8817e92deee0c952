/*
 * Decides whether a number's text is shown or gives way to the too-large text. A value is made
 * into text first and then goes through InRoom, which measures that finished text, so a digit
 * gained by rounding counts as well; Followed comes after, to add a unit.
 */
#include "numbers/shownnumber.h"

#include "numbers/numberformat.h"
#include "numbers/numbertext.h"

#include <algorithm>
#include <cmath>

namespace ShownNumber {

namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The digits of a plain decimal number ("-12.5"), and the width its text takes in
// the room; nothing else (no exponent, no "inf", no grouping) counts as a number.
struct Measure {
    bool plain = false;
    int wholeDigits = 0;
    double width = 0.0;
};

Measure MeasureOf(const QString& number, const NumberRoom& room)
{
    Measure m;
    qsizetype i = 0;
    if (number.startsWith(u'-')) {
        m.width += room.minus;
        ++i;
    }
    for (; i < number.size() && IsDigit(number[i]); ++i) {
        ++m.wholeDigits;
        m.width += room.digit;
    }
    if (i < number.size() && number[i] == u'.') {
        m.width += room.point;
        for (++i; i < number.size() && IsDigit(number[i]); ++i)
            m.width += room.digit;
    }
    // Text such as "inf" or "1e5" stops the scan at its first letter, so it is not plain.
    m.plain = m.wholeDigits > 0 && i == number.size();
    return m;
}

}

QString TooLarge()
{
    return QStringLiteral("too large");
}

bool IsTooLarge(const QString& text)
{
    return text == TooLarge();
}

QString InRoom(const QString& number, int places, const NumberRoom& room)
{
    const Measure m = MeasureOf(number, room);
    // `places` counts even where the mask dropped the zeros: 12345678 under "-#.##" makes 8 + 2 =
    // 10 digits and is refused.
    if (!m.plain || m.wholeDigits + places > MostDigits || m.width > room.width)
        return TooLarge();
    return number;
}

QString AtDecimals(double value, int decimals, const NumberRoom& room)
{
    const double unit = std::pow(10.0, -std::clamp(decimals, 0, MostDigits));
    // With 2 decimals, 0.004 lies below 0.005 and reads "0"; NaN fails this test and InRoom then
    // refuses its text.
    if (std::abs(value) < unit / 2.0)
        return InRoom(QStringLiteral("0"), 0, room);
    return InRoom(NumberText::Write(value), 0, room);
}

QString Masked(double value, const QString& mask, const NumberRoom& room)
{
    return InRoom(FormatNumber(value, mask), FormatDecimals(mask), room);
}

QString Followed(const QString& number, const QString& after)
{
    return IsTooLarge(number) ? number : number + after;
}

}

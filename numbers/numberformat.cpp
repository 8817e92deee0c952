/*
 * Shapes a Double into text by a display mask. The mask is reduced to two counts of decimals; the
 * value is written with the larger one, then trailing zeros beyond the smaller one are cut, and
 * last the minus of a text that shows only zeros.
 */
#include "numbers/numberformat.h"

#include "numbers/numbertext.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

struct Decimals {
    int shown = 0;   // digits after the point
    int always = 0;  // of which are kept when they are trailing zeros
};

Decimals DecimalsOf(const QString& mask)
{
    Decimals decimals;
    const qsizetype point = mask.indexOf(u'.');
    if (point < 0)
        return decimals;
    for (qsizetype i = point + 1; i < mask.size(); ++i) {
        ++decimals.shown;
        // A kept zero also keeps the places before it: "-#.#0" gives shown 2 and always 2.
        if (mask[i] == u'0')
            decimals.always = decimals.shown;
    }
    return decimals;
}

// True when the Double lies exactly halfway between two values of `places` decimals;
// the residual of the fused multiply tells whether the product is exact.
bool IsExactHalf(double value, int places)
{
    const double factor = 2.0 * std::pow(10.0, places);
    const double product = value * factor;
    if (std::fma(value, factor, -product) != 0.0 || std::fabs(product) >= 0x1p52)
        return false;
    // 0.25 at one place times 20 is 5, odd, so a half; 0.5 gives 10, even, and needs no rounding.
    return std::fmod(std::fabs(product), 2.0) == 1.0;
}

QString Fixed(double value, int places)
{
    // to_chars sends an exact half to the even digit, so 0.25 at one place would give 0.2; the
    // next Double away from zero makes it 0.3.
    if (IsExactHalf(value, places))
        value = std::nextafter(value, std::copysign(INFINITY, value));
    std::array<char, 400> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, places);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

void DropOptionalZeros(QString& text, const Decimals& decimals)
{
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return;
    qsizetype keep = text.size();
    while (keep > point + 1 + decimals.always && text[keep - 1] == u'0')
        --keep;
    // No decimal is left, so the point goes too: "2.00" under "-#.##" ends as "2".
    if (keep == point + 1)
        --keep;
    text.truncate(keep);
}

bool ShowsZero(const QString& text)
{
    for (QChar c : text)
        if (c >= u'1' && c <= u'9')
            return false;
    return true;
}

}

QString FormatNumber(double value, const QString& mask)
{
    if (!std::isfinite(value))
        return NumberText::Write(value);
    const Decimals decimals = DecimalsOf(mask);
    QString text = Fixed(value, decimals.shown);
    DropOptionalZeros(text, decimals);
    if (text.startsWith(u'-') && ShowsZero(text))
        text.remove(0, 1);
    return text;
}

int FormatDecimals(const QString& mask)
{
    return DecimalsOf(mask).shown;
}

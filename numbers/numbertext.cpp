#include "numbers/numbertext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace NumberText {

QString Write(double value)
{
    std::array<char, MaxLength> buffer;
    return QString::fromLatin1(buffer.data(), WriteLatin1(buffer, value));
}

int WriteLatin1(std::array<char, MaxLength>& buffer, double value)
{
    if (value == 0.0) {
        buffer[0] = '0';
        return 1;
    }
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    return static_cast<int>(result.ptr - buffer.data());
}

namespace {

template <typename Char>
bool IsDigit(Char c)
{
    return c >= '0' && c <= '9';
}

// The leading number of a text, found in one pass: where it stands (its "+" left
// out; 0 long for none), and its value when it was read exactly on the way.
struct Number {
    qsizetype start = 0;
    qsizetype length = 0;
    bool exact = false;
    double value = 0.0;
};

// A whole number up to 2^53 and a power of ten up to 10^22 are both exact in a
// Double, so one multiplication or division rounds once, as from_chars does
// (Clinger's fast path). Most numbers in a document are short enough for it.
constexpr std::uint64_t kExactWhole = std::uint64_t(1) << 53;
constexpr int kExactPower = 22;
constexpr double kPowers[kExactPower + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// More digits than a 64-bit whole number holds.
constexpr int kMostDigits = 19;

template <typename Char>
Number Scan(const Char* text, qsizetype size)
{
    qsizetype at = 0;
    while (at < size && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    Number number;
    number.start = at;
    const bool negative = at < size && text[at] == '-';
    if (at < size && (text[at] == '+' || text[at] == '-'))
        number.start = text[at++] == '+' ? at : number.start;
    std::uint64_t whole = 0;
    qsizetype digits = 0;
    qsizetype exponent = 0;
    const qsizetype integerStart = at;
    for (; at < size && IsDigit(text[at]); ++at, ++digits)
        whole = digits < kMostDigits ? whole * 10 + (text[at] - '0') : whole;
    bool any = at > integerStart;
    if (at < size && text[at] == '.') {
        const qsizetype fractionStart = ++at;
        for (; at < size && IsDigit(text[at]); ++at, ++digits, --exponent)
            whole = digits < kMostDigits ? whole * 10 + (text[at] - '0') : whole;
        any = any || at > fractionStart;
    }
    if (!any)
        return {};
    bool exponentFits = true;
    if (at < size && (text[at] == 'e' || text[at] == 'E')) {
        qsizetype e = at + 1;
        const bool below = e < size && text[e] == '-';
        if (e < size && (text[e] == '+' || text[e] == '-'))
            ++e;
        const qsizetype exponentStart = e;
        int written = 0;
        for (; e < size && IsDigit(text[e]); ++e)
            written = e - exponentStart < 4 ? written * 10 + (text[e] - '0') : written;
        if (e > exponentStart) {
            exponentFits = e - exponentStart <= 4;
            exponent += below ? -written : written;
            at = e;
        }
    }
    number.length = at - number.start;
    number.exact = exponentFits && digits <= kMostDigits && whole <= kExactWhole
        && exponent >= -kExactPower && exponent <= kExactPower;
    if (number.exact) {
        const double magnitude = exponent < 0 ? double(whole) / kPowers[-exponent]
                                              : double(whole) * kPowers[exponent];
        number.value = negative ? -magnitude : magnitude;
    }
    return number;
}

double FromChars(const char* number, qsizetype length)
{
    double value = 0.0;
    const auto result = std::from_chars(number, number + length, value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

}

double Read(QStringView text)
{
    const Number found = Scan(text.utf16(), text.size());
    if (found.length == 0 || found.exact)
        return found.value;
    // The number is made of ASCII characters only; most fit the buffer on the stack.
    std::array<char, 64> small;
    std::string large;
    char* number = small.data();
    if (found.length > qsizetype(small.size())) {
        large.resize(found.length);
        number = large.data();
    }
    for (qsizetype i = 0; i < found.length; ++i)
        number[i] = static_cast<char>(text[found.start + i].unicode());
    return FromChars(number, found.length);
}

double Read(QLatin1StringView text)
{
    const Number found = Scan(text.data(), text.size());
    if (found.length == 0 || found.exact)
        return found.value;
    return FromChars(text.data() + found.start, found.length);
}

}

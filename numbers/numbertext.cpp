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

template <typename Char>
qsizetype SkipDigits(const Char* text, qsizetype size, qsizetype at)
{
    while (at < size && IsDigit(text[at]))
        ++at;
    return at;
}

// The extent of the leading number from `start`, or 0 characters when there is none.
template <typename Char>
qsizetype NumberLength(const Char* text, qsizetype size, qsizetype start)
{
    qsizetype at = start;
    if (at < size && (text[at] == '+' || text[at] == '-'))
        ++at;
    const qsizetype integerEnd = SkipDigits(text, size, at);
    qsizetype end = integerEnd;
    bool digits = integerEnd > at;
    if (end < size && text[end] == '.') {
        const qsizetype fractionEnd = SkipDigits(text, size, end + 1);
        digits = digits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!digits)
        return 0;
    if (end < size && (text[end] == 'e' || text[end] == 'E')) {
        qsizetype exponent = end + 1;
        if (exponent < size && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const qsizetype exponentEnd = SkipDigits(text, size, exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    return end - start;
}

// Most numbers in a document have few enough digits to be read exactly by hand: a
// whole number up to 2^53 and a power of ten up to 10^22 are both exact in a Double, so one
// multiplication or division rounds once, as from_chars does (Clinger's fast
// path). False for any other number, which from_chars reads.
template <typename Char>
bool ReadExactly(const Char* number, qsizetype length, double& value)
{
    constexpr std::uint64_t kExactWhole = std::uint64_t(1) << 53;
    constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    qsizetype at = 0;
    const bool negative = number[0] == '-';
    if (negative)
        ++at;
    std::uint64_t whole = 0;
    int digits = 0;
    int exponent = 0;
    bool fraction = false;
    for (; at < length && number[at] != 'e' && number[at] != 'E'; ++at) {
        if (number[at] == '.') {
            fraction = true;
            continue;
        }
        if (++digits > 19)
            return false;
        whole = whole * 10 + (number[at] - '0');
        exponent -= fraction ? 1 : 0;
    }
    if (at < length) {
        const qsizetype exponentLength = length - at - 1;
        if (exponentLength > 4)
            return false;
        int written = 0;
        bool below = false;
        for (qsizetype e = at + 1; e < length; ++e) {
            if (number[e] == '-' || number[e] == '+')
                below = number[e] == '-';
            else
                written = written * 10 + (number[e] - '0');
        }
        exponent += below ? -written : written;
    }
    if (whole > kExactWhole || exponent < -22 || exponent > 22)
        return false;
    const double magnitude = exponent < 0 ? double(whole) / kPowers[-exponent]
                                          : double(whole) * kPowers[exponent];
    value = negative ? -magnitude : magnitude;
    return true;
}

double FromChars(const char* number, qsizetype length)
{
    double value = 0.0;
    const auto result = std::from_chars(number, number + length, value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

// Where the number begins and how long it is, its "+" left out; 0 long for none.
template <typename Char>
std::pair<qsizetype, qsizetype> NumberExtent(const Char* text, qsizetype size)
{
    qsizetype start = 0;
    while (start < size && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    qsizetype length = NumberLength(text, size, start);
    if (length > 0 && text[start] == '+') {
        ++start;
        --length;
    }
    return {start, length};
}

}

double Read(QStringView text)
{
    const auto [start, length] = NumberExtent(text.utf16(), text.size());
    if (length == 0)
        return 0.0;
    if (double value; ReadExactly(text.utf16() + start, length, value))
        return value;
    // The number is made of ASCII characters only; most fit the buffer on the stack.
    std::array<char, 64> small;
    std::string large;
    char* number = small.data();
    if (length > qsizetype(small.size())) {
        large.resize(length);
        number = large.data();
    }
    for (qsizetype i = 0; i < length; ++i)
        number[i] = static_cast<char>(text[start + i].unicode());
    return FromChars(number, length);
}

double Read(QLatin1StringView text)
{
    const auto [start, length] = NumberExtent(text.data(), text.size());
    if (length == 0)
        return 0.0;
    if (double value; ReadExactly(text.data() + start, length, value))
        return value;
    return FromChars(text.data() + start, length);
}

}

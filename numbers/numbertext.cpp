#include "numbers/numbertext.h"

#include "numbers/shortestdecimal.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace NumberText {

QString Write(double value)
{
    std::array<char, MaxLength> buffer;
    return QString::fromLatin1(buffer.data(), WriteLatin1(buffer.data(), value));
}

int WriteLatin1(char* room, double value)
{
    if (value == 0.0) {
        room[0] = '0';
        return 1;
    }
    if (const auto length = ShortestDecimal::Write(room, value))
        return *length;
    const auto result = std::to_chars(room, room + MaxLength, value, std::chars_format::fixed);
    return static_cast<int>(result.ptr - room);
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
    bool outOfRange = false;  // read as 0, as from_chars refuses it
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
constexpr std::uint64_t kPowersOfTen[9] = {1, 10, 100, 1000, 10000, 100000, 1000000,
                                           10000000, 100000000};
// More digits than a 64-bit whole number holds.
constexpr int kMostDigits = 19;
// The largest Double lies below 10^309.
constexpr int kLargestDigits = 309;

// How many of the eight characters of a word, the first in the lowest byte, are
// digits before the first that is not.
int LeadingDigits(std::uint64_t word)
{
    constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0;
    constexpr std::uint64_t kLowNibbles = 0x0F0F0F0F0F0F0F0F;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
    // A byte is non-zero here exactly when it is no digit: its high nibble is not 3,
    // or its low nibble passes 9, which adding 6 carries into the high nibble.
    const std::uint64_t other = ((word & kHighNibbles) ^ 0x3030303030303030)
        | (((word & kLowNibbles) + 0x0606060606060606) & kHighNibbles);
    // The high bit of each non-zero byte, without carries between bytes.
    const std::uint64_t flags = (((other & kLow7) + kLow7) | other) & ~kLow7;
    return std::countr_zero(flags) / 8;
}

// The value of the first digits of a word, the first in the lowest byte: shifted up
// so zeros lead them, then pairs, fours and all eight combined in the word's lanes.
std::uint64_t DigitsValue(std::uint64_t word, int count)
{
    word = (word << (8 * (8 - count)) & 0x0F0F0F0F0F0F0F0F) * 2561 >> 8;
    word = (word & 0x00FF00FF00FF00FF) * 6553601 >> 16;
    return (word & 0x0000FFFF0000FFFF) * 42949672960001 >> 32 & 0xFFFFFFFF;
}

template <typename Char>
std::uint64_t WordAt(const Char* text, qsizetype at)
{
    return qFromLittleEndian<std::uint64_t>(text + at);
}

// Reads up to `room` digits from `at` onto `whole`, up to eight at a time where the
// text holds eight more characters; returns how many.
template <typename Char>
qsizetype ReadDigits(const Char* text, qsizetype at, qsizetype size, std::uint64_t& whole,
                     qsizetype room)
{
    const qsizetype start = at;
    if constexpr (sizeof(Char) == 1) {
        while (size - at >= 8) {
            const std::uint64_t word = WordAt(text, at);
            const int count = static_cast<int>(std::min<qsizetype>(LeadingDigits(word), room - (at - start)));
            if (count <= 0)
                return at - start;
            whole = whole * kPowersOfTen[count] + DigitsValue(word, count);
            at += count;
            if (count < 8)
                return at - start;
        }
    }
    for (; at < size && IsDigit(text[at]) && at - start < room; ++at)
        whole = whole * 10 + (text[at] - '0');
    return at - start;
}

// Past the digits from `at`: a long run eight characters at a time, as a damaged
// text may hold numbers of a million digits.
template <typename Char>
qsizetype SkipDigits(const Char* text, qsizetype at, qsizetype size)
{
    if constexpr (sizeof(Char) == 1) {
        while (size - at >= 8) {
            const int count = LeadingDigits(WordAt(text, at));
            at += count;
            if (count < 8)
                return at;
        }
    }
    while (at < size && IsDigit(text[at]))
        ++at;
    return at;
}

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
    at += ReadDigits(text, at, size, whole, kMostDigits);
    at = SkipDigits(text, at, size);
    const qsizetype integerDigits = at - integerStart;
    digits = integerDigits;
    qsizetype leadingZeros = 0;
    while (leadingZeros < integerDigits && text[integerStart + leadingZeros] == '0')
        ++leadingZeros;
    bool any = integerDigits > 0;
    if (at < size && text[at] == '.') {
        const qsizetype fractionStart = ++at;
        const qsizetype fractionRead = ReadDigits(text, at, size, whole, kMostDigits - digits);
        at += fractionRead;
        digits += fractionRead;
        exponent -= fractionRead;
        const qsizetype read = at;
        at = SkipDigits(text, at, size);
        digits += at - read;
        any = any || at > fractionStart;
    }
    if (!any)
        return {};
    bool exponentFits = true;
    int written = 0;
    if (at < size && (text[at] == 'e' || text[at] == 'E')) {
        qsizetype e = at + 1;
        const bool below = e < size && text[e] == '-';
        if (e < size && (text[e] == '+' || text[e] == '-'))
            ++e;
        const qsizetype exponentStart = e;
        for (; e < size && IsDigit(text[e]); ++e)
            written = e - exponentStart < 4 ? written * 10 + (text[e] - '0') : written;
        if (e > exponentStart) {
            exponentFits = e - exponentStart <= 4;
            written = below ? -written : written;
            exponent += written;
            at = e;
        } else {
            written = 0;
        }
    }
    number.length = at - number.start;
    // A whole part of more digits than the largest Double has is out of range,
    // however many digits follow: read as such without converting them all.
    number.outOfRange = exponentFits && integerDigits - leadingZeros + written > kLargestDigits;
    if (number.outOfRange)
        return number;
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
    if (found.length == 0 || found.exact || found.outOfRange)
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
    if (found.length == 0 || found.exact || found.outOfRange)
        return found.value;
    return FromChars(text.data() + found.start, found.length);
}

}

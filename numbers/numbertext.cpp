#include "numbers/numbertext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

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

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype SkipDigits(QStringView text, qsizetype at)
{
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

// The extent of the leading number from `start`, or 0 characters when there is none.
qsizetype NumberLength(QStringView text, qsizetype start)
{
    qsizetype at = start;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    const qsizetype integerEnd = SkipDigits(text, at);
    qsizetype end = integerEnd;
    bool digits = integerEnd > at;
    if (end < text.size() && text[end] == u'.') {
        const qsizetype fractionEnd = SkipDigits(text, end + 1);
        digits = digits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!digits)
        return 0;
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        qsizetype exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == u'+' || text[exponent] == u'-'))
            ++exponent;
        const qsizetype exponentEnd = SkipDigits(text, exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    return end - start;
}

}

double Read(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    qsizetype length = NumberLength(text, start);
    if (length == 0)
        return 0.0;
    if (text[start] == u'+') {
        ++start;
        --length;
    }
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
    double value = 0.0;
    const auto result = std::from_chars(number, number + length, value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

}

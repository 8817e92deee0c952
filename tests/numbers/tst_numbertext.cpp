/*
 * Checks that NumberText writes a Double as the shortest plain decimal text that reads back to the
 * same Double, and reads such text without regard to the locale. Fixed rows pin the chosen rules,
 * and large random runs compare writing with std::to_chars and reading with std::from_chars. The
 * random generators have fixed seeds, so a failure comes back on the next run. Where the rules
 * differ from the standard functions, as for negative zero or overflow, the expected value is
 * adjusted before comparing.
 */
#include "numbers/numbertext.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// A Double as its bits: QCOMPARE takes two Doubles within about 1e-12 of each other,
// and any tiny value for an expected 0, as equal, where the same Double is meant.
quint64 Bits(double value)
{
    // The bits also tell -0.0 from 0.0, which == takes as equal.
    return std::bit_cast<quint64>(value);
}

// Draws one value of the given kind, the number in the rows of writesAsToChars_data. The generator
// is passed by reference, so successive calls move along one sequence.
double WriteCase(int kind, QRandomGenerator64& random)
{
    // Builds a Double from its parts: the exponent with its bias of 1023 in bits 52 to 62, 52
    // random fraction bits below and a random sign on top. The upper bound is exclusive. A drawn
    // exponent of 0 is stored as 1023 and gives a magnitude from 1 to just under 2.
    const auto bits = [&](int exponentFrom, int exponentTo) {
        const quint64 exponent = quint64(random.bounded(exponentFrom, exponentTo) + 1023);
        return std::bit_cast<double>(exponent << 52 | (random.generate() >> 12)
                                     | (random.generate() & (quint64(1) << 63)));
    };
    switch (kind) {
    case 0:
        // Any pattern can come up, infinities and NaN included, and their texts have to match as
        // well.
        return std::bit_cast<double>(random.generate());
    case 1:
        // Magnitudes from 2^-24 to just under 2^54.
        return bits(-24, 54);
    case 2:
        // An entry from -500.0 to 4999.9 in tenths, divided by a conversion factor as when it is
        // stored in base units: 100.0 over 0.45359239 becomes 220.4622524641562. The factor 1.0
        // leaves the entry as it is.
        return (random.bounded(-5000, 50000) / 10.0)
            / std::array{0.45359239, 2.54, 0.09290304, 3.785411784, 1.0}[random.bounded(5)];
    case 3: {
        // Two divisions give up to 14 decimals: 12345 over 100 and then 10 is 12.345. Both
        // quotients are rounded, so the result can be a neighbour of the short decimal.
        const double power[] = {1, 10, 100, 1000, 1e4, 1e5, 1e6, 1e7};
        return double(random.bounded(qint64(1), qint64(1) << 53))
            / power[random.bounded(8)] / power[random.bounded(8)];
    }
    case 4:
        // The bound is drawn first, as a power of two up to 2^54, so short numbers come up as
        // often as long ones. A single draw below 2^54 would mostly give 16 or 17 digits.
        return double(random.bounded(qint64(1), qint64(1) << random.bounded(1, 55)));
    // A 53-bit whole number divided by 2, 4 or 8, which is exact because only the exponent
    // changes. The results lie from 2^49 to just under 2^52.
    case 5:
        // Large numbers with a few bits of fraction: two nearest texts can tie.
        return std::ldexp(double(random.bounded(qint64(1) << 52, qint64(1) << 53)),
                          -random.bounded(1, 4));
    default: {
        // A whole number and a half, scaled by a power of two from 2^-40 to 2^12. A draw of 2 with
        // power 0 gives 2.5.
        const double half = std::ldexp(random.bounded(qint64(1), qint64(1) << 40) + 0.5,
                                       random.bounded(-40, 13));
        const double sign = random.bounded(4) == 0 ? -1 : 1;
        // Takes the half itself, the next Double above it or the next one below, so that rounding
        // is tried on both sides of the border.
        switch (random.bounded(3)) {
        case 0:
            return sign * half;
        case 1:
            return sign * std::nextafter(half, 1e300);
        default:
            return sign * std::nextafter(half, 0.0);
        }
    }
    }
}

}

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void write_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 35.0 << "35";
        QTest::newRow("fraction") << 12.5 << "12.5";
        QTest::newRow("negative") << -2.46 << "-2.46";
        QTest::newRow("tenth") << 0.1 << "0.1";
        // The sum is not the Double nearest to 0.3, so it needs all 17 digits to read back as
        // itself.
        QTest::newRow("sum keeps its digits") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("no grouping") << 1234567.0 << "1234567";
        QTest::newRow("no exponent when large") << 1e21 << "1000000000000000000000";
        QTest::newRow("no exponent when small") << 1.5e-7 << "0.00000015";
        // Zero is written without its sign, so this is a value that does not read back bit for
        // bit.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("converted value") << 100.0 / 0.45359239 << "220.4622524641562";
    }
    void write()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText::Write(value), text);
    }

    void writeReadsBackExactly()
    {
        // Without an exponent the extremes make the longest texts: the largest Double has 309
        // whole digits, and the smallest positive one has its first digit at the 324th decimal.
        const double values[] = {1.0 / 3.0, 83.45404, 110.2311262320781, 4.882427851661259,
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::denorm_min(), -123456.789e-5};
        for (double value : values)
            QCOMPARE(Bits(NumberText::Read(NumberText::Write(value))), Bits(value));
    }

    // Most numbers are written by exact whole-number arithmetic, the rest by
    // to_chars: the text is to_chars's to the last character, for values drawn from
    // every range, those a metric user enters, short decimals, whole numbers, ties
    // and the borders of the arithmetic's reach.
    void writesAsToChars_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("any bits") << 0;
        QTest::newRow("within reach") << 1;
        QTest::newRow("converted from metric") << 2;
        QTest::newRow("short decimals") << 3;
        QTest::newRow("whole numbers") << 4;
        QTest::newRow("large with a few bits of fraction") << 5;
        QTest::newRow("halves and neighbours") << 6;
    }
    void writesAsToChars()
    {
        QFETCH(int, kind);
        QRandomGenerator64 random(9001 + kind);
        for (int round = 0; round < 400000; ++round) {
            const double value = WriteCase(kind, random);
            std::array<char, NumberText::MaxLength> expected;
            // Given no precision, to_chars writes the fewest digits that read back to the same
            // Double, which is what WriteLatin1 has to match.
            const auto end = std::to_chars(expected.data(), expected.data() + expected.size(),
                                           value, std::chars_format::fixed).ptr;
            std::array<char, NumberText::MaxLength> written;
            const int length = NumberText::WriteLatin1(written.data(), value);
            // to_chars writes -0.0 as "-0" where NumberText writes "0", so a zero of either sign
            // is expected as "0".
            const QByteArrayView wanted = value == 0 ? QByteArrayView("0")
                                                     : QByteArrayView(expected.data(), end);
            // The message gives the value's bits in hexadecimal, from which the exact Double can
            // be rebuilt.
            if (QByteArrayView(written.data(), length) != wanted)
                QFAIL(qPrintable(QStringLiteral("%1: %2 for %3")
                                     .arg(std::bit_cast<quint64>(value), 0, 16)
                                     .arg(QLatin1StringView(written.data(), length))
                                     .arg(QLatin1StringView(wanted))));
        }
    }

    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "254" << 254.0;
        QTest::newRow("blanks and sign") << "  -12.5" << -12.5;
        QTest::newRow("plus sign") << "+7" << 7.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("exponent") << "1.5e3" << 1500.0;
        // An e without digits after it is no exponent, so the number ends before it.
        QTest::newRow("unfinished exponent") << "2e" << 2.0;
        QTest::newRow("trailing text") << "12.5 kg" << 12.5;
        QTest::newRow("comma ends the number") << "12,5" << 12.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no number") << "abc" << 0.0;
        // The result is compared as bits, so this has to be the positive 0 in spite of the minus
        // sign.
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("inf") << "inf" << 0.0;
        QTest::newRow("infinity") << "-Infinity" << 0.0;
        QTest::newRow("nan") << "nan" << 0.0;
        QTest::newRow("hexadecimal") << "0x1A" << 0.0;
        // Overflow reads as 0, not as infinity.
        QTest::newRow("overflow") << "1e400" << 0.0;
        QTest::newRow("long overflow") << QString(400, u'9') << 0.0;
        QTest::newRow("unicode digits are no number") << QString::fromUtf8("\u0661\u0662") << 0.0;
    }
    void read()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(Bits(NumberText::Read(text)), Bits(value));
        // The view does not own its characters, so the bytes need a variable that outlives the
        // call. In this form the two Unicode digits arrive as bytes outside ASCII, which must not
        // count as digits either.
        const QByteArray bytes = text.toUtf8();
        QCOMPARE(Bits(NumberText::Read(QLatin1StringView(bytes))), Bits(value));
    }

    // Short numbers are read by hand, the others by from_chars: both give the same
    // Double, to the last bit and the sign of zero, in both forms of text.
    void readsAsFromChars()
    {
        QRandomGenerator random(4711);
        for (int round = 0; round < 200000; ++round) {
            QByteArray text = random.bounded(4) == 0 ? "-" : "";
            // From 1 to 21 digits, about four in ten of them 0, so runs of zeros turn up at the
            // start, in the middle and at the end.
            for (int digit = random.bounded(1, 22); digit > 0; --digit)
                text += char('0' + (random.bounded(3) == 0 ? 0 : random.bounded(10)));
            // The point goes in after the first character at the earliest and at the very end at
            // the latest: "12" becomes "1.2" or "12.", and "-12" can also become "-.12".
            text.insert(random.bounded(1, text.size() + 1), '.');
            if (random.bounded(3) == 0)
                text += 'e' + QByteArray::number(random.bounded(-40, 40));
            double expected = 0;
            // With at most 21 digits and exponents from -40 to 39, the values stay far inside the
            // range of a Double, so there is no overflow or underflow to allow for.
            std::from_chars(text.constData(), text.constData() + text.size(), expected);
            const double read = NumberText::Read(QLatin1StringView(text));
            const double readWide = NumberText::Read(QString::fromLatin1(text));
            // As in a document, where the digits are read a word at a time past the
            // value's end.
            const QByteArray inElement = text + "</Mass>\r<MaxMass>7";
            const double readInElement = NumberText::Read(QLatin1StringView(inElement));
            if (Bits(read) != Bits(expected) || Bits(readWide) != Bits(expected)
                || Bits(readInElement) != Bits(expected))
                QFAIL(text.constData());
        }
    }

    // Long digit runs are skipped a word at a time, and whole parts beyond the largest
    // Double are refused without converting them: the same Double as from_chars gives
    // (0 where it refuses), around each border.
    void longNumbersReadAsFromChars_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray sevens(500, '7');
        // 1.11e308 is below the largest Double, about 1.80e308, while the same count of nines in
        // the next row is above it. The count of digits alone cannot decide at 309.
        QTest::newRow("309 whole digits, in range") << QByteArray(309, '1');
        QTest::newRow("309 whole digits, beyond") << QByteArray(309, '9');
        QTest::newRow("310 whole digits") << QByteArray(310, '1');
        QTest::newRow("leading zeros do not count") << QByteArray(400, '0') + "15";
        // About 7.8e499 times 1e-200 is 7.8e299, so a long whole part may not be refused before
        // its exponent is known.
        QTest::newRow("exponent brings it down") << sevens + "e-200";
        QTest::newRow("exponent lifts it past") << QByteArray(300, '7') + "e10";
        QTest::newRow("exponent lifts it to the border") << QByteArray(300, '1') + "e8";
        // A refused number gives the positive 0, whatever its sign.
        QTest::newRow("negative") << "-" + sevens;
        QTest::newRow("long fraction") << "12345678901234567." + sevens;
        QTest::newRow("tiny") << "0." + QByteArray(400, '0') + "1";
        QTest::newRow("digits ended by a letter") << sevens + "x";
        // 21 is no multiple of 4 or 8, so the run stops partway through a word.
        QTest::newRow("digits ended within a word") << QByteArray(21, '3') + "." + "5a";
        QTest::newRow("half a million digits") << QByteArray(500'000, '7');
    }
    void longNumbersReadAsFromChars()
    {
        QFETCH(QByteArray, text);
        double expected = 0;
        const auto result = std::from_chars(text.constData(), text.constData() + text.size(), expected);
        // from_chars reports an error for values too large or too small, where Read gives 0.
        // Infinity is turned into 0 as well.
        if (result.ec != std::errc() || !std::isfinite(expected))
            expected = 0;
        const double read = NumberText::Read(QLatin1StringView(text));
        const double readWide = NumberText::Read(QString::fromLatin1(text));
        QCOMPARE(Bits(read), Bits(expected));
        QCOMPARE(Bits(readWide), Bits(expected));
    }

    void readIgnoresTheLocale()
    {
        // The default locale belongs to the whole process, so it is put back for the tests that
        // follow.
        const QLocale saved;
        // German has a decimal comma: a writer that followed the locale would give "3,25".
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(NumberText::Read(u"3.25"), 3.25);
        QCOMPARE(NumberText::Write(3.25), QStringLiteral("3.25"));
        QLocale::setDefault(saved);
    }
};

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"

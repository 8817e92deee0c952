/*
 * Checks which numbers ShownNumber lets a place show and which it replaces with "too large".
 * Masked formats a Double by its mask, AtDecimals serves scale labels, and InRoom takes text that
 * is already written. The tests vary the count of digits and the NumberRoom separately, so a
 * refusal can be traced to one of the two. Followed then adds a unit to the outcome, unless that
 * is "too large".
 */
#include "numbers/numbertext.h"
#include "numbers/shownnumber.h"

#include <QTest>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const QString kTooLarge = QStringLiteral("too large");

}

class TestShownNumber : public QObject {
    Q_OBJECT

private slots:
    // A number shows when it is finite, has at most nine digits at the decimals its
    // place shows, and fits the place; otherwise the place reads "too large".
    void masked_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<int>("room");  // characters
        QTest::addColumn<QString>("text");
        const QString field = QStringLiteral("-#.##");
        const QString cell = QStringLiteral("-#.0");
        QTest::newRow("a glider's weight") << 790.0 << field << 10 << "790";
        QTest::newRow("five whole digits, two decimals") << 12345.67 << field << 10 << "12345.67";
        // Five digits, two decimals, the sign and the point make exactly 9 characters; the next
        // row has one place fewer.
        QTest::newRow("exactly the room") << -12345.67 << field << 9 << "-12345.67";
        QTest::newRow("one character beyond the room") << -12345.67 << field << 8 << kTooLarge;
        // "12.50" would need five characters, but the mask drops the last 0 before the room is
        // measured.
        QTest::newRow("trailing zeros take no room") << 12.5 << field << 4 << "12.5";
        QTest::newRow("nine digits at two decimals") << 1234567.89 << field << 40 << "1234567.89";
        // Digits are counted at both decimals of the mask: 12345678.90 has ten, though the text
        // would show nine.
        QTest::newRow("ten digits at two decimals") << 12345678.9 << field << 40 << kTooLarge;
        // The count is taken after rounding: this becomes 10000000.00 with ten digits, while
        // 9999999.994 in the next row stays at nine.
        QTest::newRow("ten digits once rounded") << 9999999.996 << field << 40 << kTooLarge;
        QTest::newRow("nine digits once rounded") << 9999999.994 << field << 40 << "9999999.99";
        QTest::newRow("nine digits at one decimal") << 12345678.0 << cell << 40 << "12345678.0";
        QTest::newRow("ten digits at one decimal") << 123456789.0 << cell << 40 << kTooLarge;
        // 400 characters would hold all 301 digits, so it is the limit of nine that refuses this
        // one.
        QTest::newRow("negative huge") << -1e300 << field << 400 << kTooLarge;
        QTest::newRow("largest double") << std::numeric_limits<double>::max() << cell << 400 << kTooLarge;
        QTest::newRow("infinity") << kInf << field << 400 << kTooLarge;
        QTest::newRow("minus infinity") << -kInf << cell << 400 << kTooLarge;
        QTest::newRow("not a number") << std::nan("") << field << 400 << kTooLarge;
        QTest::newRow("tiny rounds to zero") << 1e-300 << field << 10 << "0";
        QTest::newRow("negative tiny rounds to zero") << -1e-300 << cell << 10 << "0.0";
    }
    void masked()
    {
        QFETCH(double, value);
        QFETCH(QString, mask);
        QFETCH(int, room);
        // QTEST compares with the named column of the current row, so the expected text needs no
        // QFETCH.
        QTEST(ShownNumber::Masked(value, mask, NumberRoom::Characters(room)), "text");
    }

    // A scale's labels: a value whose digits all lie beyond the decimals of its
    // scale, at most nine, reads as the 0 it is there; any other as InRoom has it.
    void atDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // The decimals are capped at nine, and 2e-301 is far below half of 1e-9, so it reads as 0
        // although the scale asks for 301 decimals.
        QTest::newRow("a step of tiny values") << 2e-301 << 301 << "0";
        QTest::newRow("negative tiny") << -4e-301 << 301 << "0";
        QTest::newRow("below half the last decimal") << 4e-10 << 9 << "0";
        // Exactly half of the ninth decimal no longer counts as 0, and written out as 0.0000000005
        // it takes 12 characters where 5 fit.
        QTest::newRow("half the last decimal") << 5e-10 << 9 << kTooLarge;
        QTest::newRow("a value with its digits") << 0.25 << 2 << "0.25";
        QTest::newRow("a whole value") << 20.0 << 0 << "20";
        // Six digits stay within the limit of nine but not within the room of five.
        QTest::newRow("too wide for the room") << 123456.0 << 0 << kTooLarge;
        QTest::newRow("huge") << 1e300 << 0 << kTooLarge;
    }
    void atDecimals()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QTEST(ShownNumber::AtDecimals(value, decimals, NumberRoom::Characters(5)), "text");
    }

    // The room is a width in the place's font: digits, the minus sign and the point
    // each take their own.
    void widthsOfTheFont_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("fits");
        // Three digits of width 2, a sign and a point of width 1 each add up to 8.0, which just
        // fits.
        QTest::newRow("wide digits, narrow signs") << "-12.5" << 8.0 << true;
        QTest::newRow("a hair too narrow") << "-12.5" << 7.9 << false;
        // As many characters as "-12.5", but four digits and a point take 9.0.
        QTest::newRow("a digit for the sign") << "123.5" << 8.0 << false;
    }
    void widthsOfTheFont()
    {
        QFETCH(QString, number);
        QFETCH(double, width);
        QFETCH(bool, fits);
        const NumberRoom room{width, 2.0, 1.0, 1.0};
        QCOMPARE(ShownNumber::InRoom(number, 1, room), fits ? number : kTooLarge);
    }

    // Only plain decimal digits count as a number to show.
    void textsThatAreNoPlainNumber_data()
    {
        QTest::addColumn<QString>("text");
        // The text doubles as the name of its row, which is why the empty one is added apart,
        // under a name of its own.
        for (const char* text : {"inf", "-inf", "nan", "1e+300", "12 345", "1,5", ".5", "-"})
            QTest::newRow(text) << QString::fromLatin1(text);
        QTest::newRow("empty") << QString();
    }
    void textsThatAreNoPlainNumber()
    {
        QFETCH(QString, text);
        // The room has no bound, so the form of the text is the reason for the refusal.
        QCOMPARE(ShownNumber::InRoom(text, 0, NumberRoom::Unbounded()), kTooLarge);
    }

    void aFullTextScrollsWithinTheDigitsShown()
    {
        const NumberRoom scrolls = NumberRoom::Unbounded();
        const QString third = NumberText::Write(100.0 / 3.0);
        // At 0 decimals the two whole digits are counted and the 15 after the point are not, so
        // the full text comes back uncut.
        QCOMPARE(ShownNumber::InRoom(third, 0, scrolls), third);
        // 301 whole digits are too many even where the width has no bound.
        QCOMPARE(ShownNumber::InRoom(NumberText::Write(-1e300), 0, scrolls), kTooLarge);
    }

    void tooLargeStandsWithoutItsUnit()
    {
        QCOMPARE(ShownNumber::Followed(QStringLiteral("12.3"), QStringLiteral(" in")), QStringLiteral("12.3 in"));
        // The text itself marks the case: Followed recognises it and leaves the unit off.
        QCOMPARE(ShownNumber::Followed(kTooLarge, QStringLiteral(" in")), kTooLarge);
        QVERIFY(ShownNumber::IsTooLarge(ShownNumber::TooLarge()));
    }
};

QTEST_APPLESS_MAIN(TestShownNumber)
#include "tst_shownnumber.moc"

/*
 * Checks how FormatNumber rounds a Double and lays it out by a mask. The mask "-#.0" keeps one
 * decimal even when it is 0, while "-#.##" shows up to two and drops trailing zeros. Rounding goes
 * by the exact binary value, and a result of zero loses its minus sign.
 */
#include "numbers/numberformat.h"

#include <QTest>
#include <limits>

class TestNumberFormat : public QObject {
    Q_OBJECT

private slots:
    void formatNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("text");
        const QString cell = QStringLiteral("-#.0");
        const QString field = QStringLiteral("-#.##");
        QTest::newRow("cell rounds down") << 12.34 << cell << "12.3";
        QTest::newRow("cell keeps its decimal") << 170.0 << cell << "170.0";
        QTest::newRow("cell negative") << -2.46 << cell << "-2.5";
        QTest::newRow("cell zero") << 0.0 << cell << "0.0";
        QTest::newRow("cell small fraction") << 0.04 << cell << "0.0";
        QTest::newRow("cell negative rounding to zero") << -0.04 << cell << "0.0";
        // 0.25 is exact in binary, so this is a true tie; rounding half to even would give 0.2.
        QTest::newRow("cell exact half away from zero") << 0.25 << cell << "0.3";
        QTest::newRow("cell negative exact half") << -0.75 << cell << "-0.8";
        // The nearest Double to 0.35 is slightly smaller, so there is no tie and it rounds down.
        QTest::newRow("cell 0.35 lies below half") << 0.35 << cell << "0.3";
        QTest::newRow("cell carry") << 9.96 << cell << "10.0";
        // 100 lbs of water are 11.98 gallons, and the 0 after the carry stays.
        QTest::newRow("cell gallons") << 100.0 * 0.119826433807159 << cell << "12.0";
        QTest::newRow("cell no grouping") << 123456.78 << cell << "123456.8";
        QTest::newRow("field third") << 100.0 / 3.0 << field << "33.33";
        QTest::newRow("field one decimal") << 12.5 << field << "12.5";
        QTest::newRow("field whole") << 35.0 << field << "35";
        QTest::newRow("field rounds to whole") << 34.999 << field << "35";
        QTest::newRow("field exact half") << 0.125 << field << "0.13";
        // Stored as 2.67499..., so it rounds down where decimal arithmetic would give 2.68.
        QTest::newRow("field 2.675 lies below half") << 2.675 << field << "2.67";
        QTest::newRow("field negative to zero") << -0.001 << field << "0";
        QTest::newRow("field converted gross") << 45.359239 << field << "45.36";
    }
    void formatNumber()
    {
        QFETCH(double, value);
        QFETCH(QString, mask);
        QFETCH(QString, text);
        QCOMPARE(FormatNumber(value, mask), text);
    }

    void nonFiniteValuesAreShownPlainly()
    {
        // Neither value has digits to round, so the mask adds no decimals.
        QCOMPARE(FormatNumber(std::numeric_limits<double>::infinity(), "-#.0"), QStringLiteral("inf"));
        QCOMPARE(FormatNumber(std::nan(""), "-#.##"), QStringLiteral("nan"));
    }
};

QTEST_APPLESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"

/*
 * Converts stored base values into the shown units of system 0 or 1 and back, and checks the unit
 * names that go with them. SetSystem comes first wherever system 1 is wanted, because the
 * conversions and names follow the system in force. Each test builds its own Units, so no choice
 * carries over.
 */
#include "model/units.h"

#include <QTest>

class TestUnits : public QObject {
    Q_OBJECT

private slots:
    void conversions_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("shown");
        QTest::newRow("inch to cm") << 1 << 0 << 1.0 << 2.54;
        QTest::newRow("pound to kg") << 1 << 1 << 100.0 << 45.359239;
        // A kilogram of water fills a litre, so kind 2 shares the factor of the pound row.
        QTest::newRow("pound of water to litre") << 1 << 2 << 100.0 << 45.359239;
        QTest::newRow("psf to kpm") << 1 << 4 << 10.0 << 48.82427851661259;
        // Kind 2 is converted in system 0 too: 10 lbs times 0.119826433807159 gives 1.198 gallons,
        // while the other kinds there stay as stored.
        QTest::newRow("pound of water to gallon") << 0 << 2 << 10.0 << 1.19826433807159;
        QTest::newRow("imperial length as stored") << 0 << 0 << 83.7 << 83.7;
        QTest::newRow("imperial mass as stored") << 0 << 1 << 83.7 << 83.7;
        QTest::newRow("imperial area as stored") << 0 << 3 << 83.7 << 83.7;
        QTest::newRow("imperial loading as stored") << 0 << 4 << 83.7 << 83.7;
    }
    void conversions()
    {
        QFETCH(int, system);
        QFETCH(int, kind);
        QFETCH(double, base);
        QFETCH(double, shown);
        Units units;
        units.SetSystem(system);
        QCOMPARE(units.ConvFromBase(base, kind), shown);
        QCOMPARE(units.BaseFromConv(units.ConvFromBase(base, kind), kind), base);
    }

    void exactFactors()
    {
        Units units;
        units.SetSystem(1);
        QCOMPARE(units.BaseFromConv(2.54, 0), 1.0);
        // The inverse of the pound row's factor: 1 / 0.45359239.
        QCOMPARE(units.BaseFromConv(1.0, 1), 2.204622524641562);
        QCOMPARE(units.ConvFromBase(1.0, 3), 0.09290304);
    }

    void unknownSystemKeepsTheOneInForce()
    {
        Units units;
        units.SetSystem(1);
        // System 2 is ignored, so 1.0 still reads as 2.54 cm.
        units.SetSystem(2);
        QCOMPARE(units.UAbbr(0), QStringLiteral("cm"));
        QCOMPARE(units.ConvFromBase(1.0, 0), 2.54);
    }

    void names()
    {
        Units units;
        QCOMPARE(units.UAbbr(4), QStringLiteral("psf"));
        QCOMPARE(units.UName(4), QStringLiteral("Pounds per Square Feet"));
        QCOMPARE(units.UAbbr(2), QStringLiteral("gal"));
        units.SetSystem(1);
        QCOMPARE(units.UAbbr(4), QStringLiteral("kpm"));
        QCOMPARE(units.UAbbr(3), QStringLiteral("sq m"));
        QCOMPARE(units.UName(2), QStringLiteral("Litres"));
    }
};

QTEST_APPLESS_MAIN(TestUnits)
#include "tst_units.moc"

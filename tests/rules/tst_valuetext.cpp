/*
 * Checks the texts in which loadings, moments and single values are shown: their rounding, their
 * unit and what appears when a number does not fit. Values go in as pounds and inches, and Units
 * turns them into the chosen system. A RoomBeside function tells ValueText how much space is left
 * for the number once the text after it has been placed. Most tests pass the generous kWide, so
 * that only the rounding matters; valuesInTheirRoom narrows the room to find the edge.
 */
#include "rules/valuetext.h"

#include <QTest>
#include <limits>

namespace {

// A place of `count` characters of one width; the unit after the number takes its
// share of them.
RoomBeside Characters(int count)
{
    // The count is captured by value because the function returned here outlives the call. With 7
    // characters, " lbs" leaves 3, just enough for "550"; with 6 it leaves 2 and the number no
    // longer fits.
    return [count](const QString& after) { return NumberRoom::Characters(count - static_cast<int>(after.size())); };
}

const RoomBeside kWide = Characters(40);

// The guide's example: 600 lbs at 100 in, a pilot of 180 lbs at 40 in and 10 lbs of
// ballast at 20 in; limits 70 and 90 in, 1000 lbs gross, 110 sq ft of wing.
Glider LoadedTwoSeater()
{
    Glider glider;
    glider.CGForwardLimit = 70.0;
    glider.CGAftLimit = 90.0;
    glider.MaxGross = 1000.0;
    glider.WingArea = 110.0;
    // The braced list needs three tuples of one type, so the numbers must keep their decimal
    // points: a plain 600 would make an int and the loop would not compile.
    for (const auto& [name, mass, arm] : {std::tuple{"Empty Glider", 600.0, 100.0}, std::tuple{"Pilot", 180.0, 40.0},
                                          std::tuple{"Ballast", 10.0, 20.0}}) {
        glider.AddMoment(QLatin1String(name));
        glider.M.back()->Mass = mass;
        glider.M.back()->Arm = arm;
    }
    return glider;
}

// 0 selects imperial units and 1 metric ones.
Units System(int system)
{
    Units units;
    units.SetSystem(system);
    return units;
}

Moment MakeMoment(double mass, double arm, bool liquid)
{
    Moment moment;
    moment.Mass = mass;
    moment.Arm = arm;
    moment.Liquid = liquid;
    return moment;
}

}

class TestValueText : public QObject {
    Q_OBJECT

private slots:
    void loading_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("cg");
        QTest::addColumn<QString>("wingLoading");
        // The moments add up to 67400 over 790 lbs, a CG of 85.316. Zeros at the end are dropped,
        // which is why the weight reads "790" and the metric CG "216.7" even with two places.
        QTest::newRow("main window, imperial") << 0 << 2 << "790" << "85.32" << "7.18";
        QTest::newRow("main window, metric") << 1 << 2 << "358.34" << "216.7" << "35.06";
        QTest::newRow("one decimal, as the sheet") << 0 << 1 << "790" << "85.3" << "7.2";
    }
    void loading()
    {
        QFETCH(int, system);
        QFETCH(int, places);
        const Glider glider = LoadedTwoSeater();
        const Units units = System(system);
        QTEST(ValueText::AllUpWeight(glider, units, places, kWide), "weight");
        QTEST(ValueText::CG(glider, units, places, kWide), "cg");
        QTEST(ValueText::WingLoading(glider, units, places, kWide), "wingLoading");
        // (85.316 - 70) / 20 is 76.58 percent, cut to 76. The text is the same in both systems and
        // with any number of places.
        QCOMPARE(ValueText::CGPercent(glider, kWide), QStringLiteral("76 %"));
    }

    void cgPercentKeepsItsSign()
    {
        Glider glider = LoadedTwoSeater();
        // With the forward limit at 86 the CG lies 0.684 ahead of it, -3.42 percent of the range
        // of 20. Equal limits below leave no range to divide by and show 0.
        glider.CGForwardLimit = 86.0;
        glider.CGAftLimit = 106.0;
        QCOMPARE(ValueText::CGPercent(glider, kWide), QStringLiteral("-3 %"));
        glider.CGAftLimit = glider.CGForwardLimit;
        QCOMPARE(ValueText::CGPercent(glider, kWide), QStringLiteral("0 %"));
    }

    void cgPercentInTenths()
    {
        Glider glider = LoadedTwoSeater();
        QCOMPARE(ValueText::CGPercentInTenths(glider, kWide), QStringLiteral("76.5 %"));
        glider.CGForwardLimit = 86.0;
        glider.CGAftLimit = 106.0;
        QCOMPARE(ValueText::CGPercentInTenths(glider, kWide), QStringLiteral("-3.4 %"));
        glider.CGAftLimit = glider.CGForwardLimit;
        // Zero loses its decimal, so the text is "0 %" and not "0.0 %".
        QCOMPARE(ValueText::CGPercentInTenths(glider, kWide), QStringLiteral("0 %"));
    }

    void roundedValues_data()
    {
        QTest::addColumn<double>("base");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("text");
        // RoundedWithUnit treats the two signs differently: -12.37 loses its last digit and gives
        // -12.3, where a positive 12.37 is raised to 12.4.
        QTest::newRow("negative values are cut") << -12.37 << int(Units::Length) << 0 << 1 << "-12.3 in";
        QTest::newRow("an exact half is cut") << 14.25 << int(Units::Length) << 0 << 1 << "14.2 in";
        QTest::newRow("more than half is raised") << 1000.0 << int(Units::Mass) << 1 << 1 << "453.6 kg";
        QTest::newRow("whole numbers without a point") << 35.0 << int(Units::Mass) << 0 << 2 << "35 lbs";
        QTest::newRow("wheel load of zero") << 0.0 << int(Units::Mass) << 1 << 1 << "0 kg";
        // A volume too is handed over in pounds; 83.45404 lbs of water make 10 gallons.
        QTest::newRow("water as a volume") << 83.45404 << int(Units::Volume) << 0 << 2 << "10 gal";
    }
    void roundedValues()
    {
        QFETCH(double, base);
        QFETCH(int, kind);
        QFETCH(int, system);
        QFETCH(int, places);
        QFETCH(QString, text);
        const Units units = System(system);
        QCOMPARE(ValueText::RoundedWithUnit(base, kind, units, places, kWide), text);
        // What stands before the first blank is the number, so both functions must agree on the
        // digits. This works for these rows because none of them reads "too large", which has a
        // blank of its own.
        QCOMPARE(ValueText::Rounded(base, kind, units, places, kWide), text.section(u' ', 0, 0));
    }

    // A value its place cannot show reads "too large", without its unit; what fits
    // shows as before.
    void valuesInTheirRoom_data()
    {
        QTest::addColumn<double>("base");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("room");  // characters, the unit's included
        QTest::addColumn<QString>("text");
        const int mass = Units::Mass;
        const int length = Units::Length;
        const QString tooLarge = QStringLiteral("too large");
        QTest::newRow("fits with its unit") << 550.0 << mass << 0 << 2 << 7 << "550 lbs";
        QTest::newRow("the unit takes its room") << 550.0 << mass << 0 << 2 << 6 << tooLarge;
        QTest::newRow("five whole digits, two decimals") << 12345.67 << length << 0 << 2 << 11 << "12345.67 in";
        // Room is not the reason here, as the whole number in the next row needs 12 of the 40
        // characters. Two decimals make it 3000000000 hundredths, more than a signed 32-bit
        // integer holds.
        QTest::newRow("beyond the rounding") << 3e7 << mass << 0 << 2 << 40 << tooLarge;
        QTest::newRow("the same whole") << 3e7 << mass << 0 << 0 << 40 << "30000000 lbs";
        // Dividing by 2.54 gives the arm in inches that shows as -1e300 cm. The 400 characters
        // would hold all its digits, so the size of the value must be what refuses it.
        QTest::newRow("an arm of -1e300 cm") << -1e300 / 2.54 << length << 1 << 2 << 400 << tooLarge;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << mass << 0 << 1 << 400 << tooLarge;
        QTest::newRow("no number") << std::nan("") << length << 1 << 1 << 400 << tooLarge;
    }
    void valuesInTheirRoom()
    {
        QFETCH(double, base);
        QFETCH(int, kind);
        QFETCH(int, system);
        QFETCH(int, places);
        QFETCH(int, room);
        QTEST(ValueText::RoundedWithUnit(base, kind, System(system), places, Characters(room)), "text");
    }

    void loadingTooLargeToShow()
    {
        const QString tooLarge = QStringLiteral("too large");
        const Units units = System(0);
        Glider glider = LoadedTwoSeater();
        // 790 / 1e-300 is still a finite number, about 7.9e302, so testing for infinity would not
        // catch it. The weight does not depend on the wing area and still shows.
        glider.WingArea = 1e-300;
        QCOMPARE(ValueText::WingLoading(glider, units, 2, kWide), tooLarge);
        QCOMPARE(ValueText::WingLoadingWithUnit(glider, units, 2, kWide), tooLarge);
        QCOMPARE(ValueText::AllUpWeight(glider, units, 2, kWide), QStringLiteral("790"));
        glider.CGForwardLimit = 0.0;
        glider.CGAftLimit = 1e-300;
        QCOMPARE(ValueText::CGPercent(glider, kWide), tooLarge);
        QCOMPARE(ValueText::CGPercentInTenths(glider, kWide), tooLarge);
        // M[1] is the pilot, second in LoadedTwoSeater's list. His mass spoils both the sum and
        // his own product with the arm of 40.
        glider.M[1]->Mass = 1e300;
        QCOMPARE(ValueText::AllUpWeight(glider, units, 2, kWide), tooLarge);
        QCOMPARE(ValueText::MomentProduct(*glider.M[1], units, QStringLiteral("-#.0"), kWide), tooLarge);
    }

    void momentCells_data()
    {
        QTest::addColumn<double>("mass");
        QTest::addColumn<double>("arm");
        QTest::addColumn<bool>("liquid");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("massText");
        QTest::addColumn<QString>("armText");
        QTest::addColumn<QString>("productText");
        QTest::newRow("water in gallons") << 100.0 << 100.0 << true << 0 << "12.0 gal" << "100.0 in"
                                          << "10000.0 in * lbs";
        QTest::newRow("water in litres") << 100.0 << 100.0 << true << 1 << "45.4 ltr" << "254.0 cm"
                                         << "11521.2 cm * kg";
        // The product uses the stored mass: 203.2 x 45.359 is 9217.0, while the litres as shown,
        // 45.4, would give 9225.3.
        QTest::newRow("water, moment by its mass") << 100.0 << 80.0 << true << 1 << "45.4 ltr" << "203.2 cm"
                                                   << "9217.0 cm * kg";
        // The arm of -2.46 reads -2.5 here, so these cells round negative values to the nearest
        // tenth, unlike RoundedWithUnit. The product comes from the unrounded arm; -2.5 would give
        // -425.0.
        QTest::newRow("a pilot") << 170.0 << -2.46 << false << 0 << "170.0 lbs" << "-2.5 in" << "-418.2 in * lbs";
        QTest::newRow("a pilot, metric") << 170.0 << -2.46 << false << 1 << "77.1 kg" << "-6.2 cm"
                                         << "-481.8 cm * kg";
        QTest::newRow("the sheet's pilot") << 180.0 << 40.0 << false << 0 << "180.0 lbs" << "40.0 in"
                                           << "7200.0 in * lbs";
        QTest::newRow("the sheet's pilot, metric") << 180.0 << 40.0 << false << 1 << "81.6 kg" << "101.6 cm"
                                                   << "8295.3 cm * kg";
    }
    void momentCells()
    {
        QFETCH(double, mass);
        QFETCH(double, arm);
        QFETCH(bool, liquid);
        QFETCH(int, system);
        const Moment moment = MakeMoment(mass, arm, liquid);
        const Units units = System(system);
        // This pattern keeps one decimal even when it is zero, as in "180.0 lbs", where
        // RoundedWithUnit would drop it.
        const QString cell = QStringLiteral("-#.0");
        QTEST(ValueText::MomentMass(moment, moment.Mass, units, cell, kWide), "massText");
        QTEST(ValueText::MomentArm(moment, units, cell, kWide), "armText");
        QTEST(ValueText::MomentProduct(moment, units, cell, kWide), "productText");
        QCOMPARE(ValueText::MassKind(moment), liquid ? int(Units::Volume) : int(Units::Mass));
    }
};

// These tests need no application object, so none is created.
QTEST_APPLESS_MAIN(TestValueText)
#include "tst_valuetext.moc"

/*
 * Builds small gliders in memory and checks the alert rows, CG percentages and wing loading that
 * LoadingRules works out from them. Most tests start from LimitedGlider, which raises no alert
 * while its CG lies inside the limits, and then spoil one value at a time. Alerts are compared as
 * whole lists, so an extra row or a changed order fails as surely as a missing one. The
 * data-driven tests pair a _data slot with the slot of the same name, which runs once for each
 * row.
 */
#include "model/globe.h"
#include "rules/loadingrules.h"

#include <QTest>
#include <cmath>

namespace {

const QString kAft = QStringLiteral("WARNING--Center of Gravity is too far aft");
const QString kForward = QStringLiteral("WARNING--Center of Gravity is too far forward");
const QString kNoCGLimits = QStringLiteral("Caution--Center of Gravity has no limits set");
const QString kGross = QStringLiteral("WARNING--Max Gross weight exceeded");

// Returns the moment just appended, so that a caller can go on to set its limits or its Liquid
// flag. It relies on the glider adding new moments at the end of M.
std::shared_ptr<Moment> AddMoment(Glider& glider, const QString& name, double mass, double arm)
{
    glider.AddMoment(name);
    glider.M.back()->Mass = mass;
    glider.M.back()->Arm = arm;
    return glider.M.back();
}

// A glider with limits, ample gross weight and one limited moment that puts the CG
// at `cg`, so that only the CG rows can appear.
Glider LimitedGlider(double forward, double aft, double cg)
{
    Glider glider;
    glider.CGForwardLimit = forward;
    glider.CGAftLimit = aft;
    glider.MaxGross = 1000.0;
    // With a mass of 1 as the whole load, the CG is the arm itself: 1 x cg / 1. The maximum of 2
    // gives the moment limits that hold its mass, which keeps the moment rows away.
    AddMoment(glider, QStringLiteral("Empty Glider"), 1.0, cg)->MaxMass = 2.0;
    return glider;
}

}

class TestLoadingRules : public QObject {
    Q_OBJECT

private slots:
    void newGliderHasTwoCautions()
    {
        // GList is shared by the whole program, so it is emptied first and the test does not
        // depend on gliders added earlier.
        Globe::GList.clear();
        Globe::AddGlider();
        const Glider& glider = *Globe::Gl;
        QCOMPARE(LoadingRules::GenerateAlerts(glider),
                 (QStringList{kNoCGLimits, QStringLiteral("Caution--Empty Glider weight has no limits set")}));
        QCOMPARE(LoadingRules::CGpercent(glider), 0.0);
        QCOMPARE(LoadingRules::WingLoad(glider, Units()), 0.0);
    }

    void cgRows_data()
    {
        QTest::addColumn<double>("forward");
        QTest::addColumn<double>("aft");
        QTest::addColumn<double>("cg");
        QTest::addColumn<QStringList>("alerts");
        // The aft limit counts as the larger arm only when it really exceeds the forward one.
        // Equal limits, zeros included, are read as reversed: a CG of 5 against 0 and 0 is too far
        // forward, not aft.
        QTest::newRow("zero limits, cg aft of datum") << 0.0 << 0.0 << 5.0 << QStringList{kForward, kNoCGLimits};
        QTest::newRow("zero limits, cg ahead of datum") << 0.0 << 0.0 << -5.0 << QStringList{kAft, kNoCGLimits};
        QTest::newRow("zero limits, cg at datum") << 0.0 << 0.0 << 0.0 << QStringList{kNoCGLimits};
        QTest::newRow("at the aft limit") << 80.0 << 90.0 << 90.0 << QStringList{};
        QTest::newRow("at the forward limit") << 80.0 << 90.0 << 80.0 << QStringList{};
        QTest::newRow("just aft") << 80.0 << 90.0 << 90.01 << QStringList{kAft};
        QTest::newRow("just forward") << 80.0 << 90.0 << 79.99 << QStringList{kForward};
        QTest::newRow("reversed, behind") << 90.0 << 80.0 << 79.0 << QStringList{kAft};
        QTest::newRow("reversed, ahead") << 90.0 << 80.0 << 91.0 << QStringList{kForward};
        QTest::newRow("reversed, inside") << 90.0 << 80.0 << 85.0 << QStringList{};
        QTest::newRow("equal limits, on them") << 50.0 << 50.0 << 50.0 << QStringList{kNoCGLimits};
        QTest::newRow("equal limits, above") << 50.0 << 50.0 << 50.5 << QStringList{kForward, kNoCGLimits};
        QTest::newRow("equal limits, below") << 50.0 << 50.0 << 49.5 << QStringList{kAft, kNoCGLimits};
        // 5 lies between 10 and 0, so there is no warning, yet an aft limit of zero still counts
        // as no limits set.
        QTest::newRow("only the aft limit zero") << 10.0 << 0.0 << 5.0 << QStringList{kNoCGLimits};
    }
    void cgRows()
    {
        QFETCH(double, forward);
        QFETCH(double, aft);
        QFETCH(double, cg);
        QFETCH(QStringList, alerts);
        QCOMPARE(LoadingRules::GenerateAlerts(LimitedGlider(forward, aft, cg)), alerts);
    }

    void massesOfZeroPutTheCGAtTheDatum()
    {
        Glider glider = LimitedGlider(80.0, 90.0, 85.0);
        // Without any mass the CG would be 0 / 0. It is taken as 0, which lies ahead of the
        // forward limit of 80.
        glider.M.front()->Mass = 0.0;
        QCOMPARE(LoadingRules::GenerateAlerts(glider), QStringList{kForward});
    }

    void grossWeight()
    {
        Glider glider = LimitedGlider(80.0, 90.0, 85.0);
        // The load is exactly 1, and meeting the maximum is allowed. A maximum of 0 below is not
        // read as "no limit": any load exceeds it.
        glider.MaxGross = 1.0;
        QCOMPARE(LoadingRules::GenerateAlerts(glider), QStringList{});
        glider.MaxGross = 0.0;
        QCOMPARE(LoadingRules::GenerateAlerts(glider), QStringList{kGross});
    }

    void momentRows()
    {
        Glider glider = LimitedGlider(80.0, 90.0, 85.0);
        // The tank shares the arm of 85 with the empty glider, so its 120 leaves the CG where it
        // was and only the moment row can appear. Liquid changes the word in that row from weight
        // to volume.
        auto tank = AddMoment(glider, QStringLiteral("Tail tank"), 120.0, 85.0);
        tank->Liquid = true;
        tank->MaxMass = 100.0;
        glider.MaxGross = 1e6;
        QCOMPARE(LoadingRules::GenerateAlerts(glider),
                 QStringList{QStringLiteral("WARNING--Tail tank volume is outside limits")});
        // Equal limits count as none set. The mass of 120 is still above 50, but the caution
        // replaces the warning and does not join it.
        tank->MinMass = tank->MaxMass = 50.0;
        QCOMPARE(LoadingRules::GenerateAlerts(glider),
                 QStringList{QStringLiteral("Caution--Tail tank volume has no limits set")});
    }

    void rowsComeInTheirOrder()
    {
        // CG comes first, then gross weight, then the moments in list order, with cautions not
        // sorted behind warnings. Both arms are 200, so the CG is 200 whatever the masses. The
        // blanks around the pilot's name must survive into the row, hence the double spaces.
        Glider glider = LimitedGlider(80.0, 90.0, 200.0);
        glider.MaxGross = 0.0;
        auto pilot = AddMoment(glider, QStringLiteral(" Pilot "), 300.0, 200.0);
        pilot->MaxMass = 250.0;
        pilot->MinMass = 250.0;
        glider.M.front()->MaxMass = 0.5;
        QCOMPARE(LoadingRules::GenerateAlerts(glider),
                 (QStringList{kAft, kGross, QStringLiteral("WARNING--Empty Glider weight is outside limits"),
                              QStringLiteral("Caution-- Pilot  weight has no limits set")}));
    }

    void cgPercent_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("whole");
        // The rows agree with adding 0.05 and then cutting toward zero: 49.96 becomes 50.01 and
        // gives 50, 49.94 becomes 49.99 and gives 49. Negative values go the same way, so -1.97
        // becomes -1.92 and gives -1, not -2.
        QTest::newRow("49.96 reaches 50") << 49.96 << 50.0;
        QTest::newRow("49.94 stays 49") << 49.94 << 49.0;
        QTest::newRow("49.5") << 49.5 << 49.0;
        QTest::newRow("99.96") << 99.96 << 100.0;
        QTest::newRow("-0.96") << -0.96 << 0.0;
        QTest::newRow("-1.97") << -1.97 << -1.0;
    }
    void cgPercent()
    {
        // Limits 0 and 100 make the percentage the CG itself.
        QFETCH(double, percent);
        QFETCH(double, whole);
        QCOMPARE(LoadingRules::CGpercent(LimitedGlider(0.0, 100.0, percent)), whole);
    }

    void cgPercentEdges()
    {
        QCOMPARE(LoadingRules::CGpercent(LimitedGlider(50.0, 50.0, 70.0)), 0.0);
        // 5 / 1e-9 x 100 is far beyond a 32-bit integer, so the cut to whole percents must not
        // pass through one. With the smallest Double as the range, the division overflows and the
        // infinity is handed on to the caller.
        QCOMPARE(LoadingRules::CGpercent(LimitedGlider(0.0, 1e-9, 5.0)), 5e11);
        QVERIFY(std::isinf(LoadingRules::CGpercent(LimitedGlider(0.0, 5e-324, 1.0))));
    }

    void cgPercentInTenths_data()
    {
        QTest::addColumn<double>("forward");
        QTest::addColumn<double>("aft");
        QTest::addColumn<double>("cg");
        QTest::addColumn<double>("tenths");
        // 4.5678 of a range of 10 is 45.678 percent, cut to 45.6. The whole-percent function would
        // lift a value close below the next step; this one must not.
        QTest::newRow("cut, never raised") << 10.0 << 20.0 << 14.5678 << 45.6;
        QTest::newRow("just forward") << 10.0 << 20.0 << 9.95 << -0.5;
        QTest::newRow("just aft") << 10.0 << 20.0 << 20.04 << 100.4;
        QTest::newRow("at the forward limit") << 10.0 << 20.0 << 10.0 << 0.0;
        QTest::newRow("at the aft limit") << 10.0 << 20.0 << 20.0 << 100.0;
        // Limits that are not whole numbers: the division misses whole tenths by its
        // last binary digit (999.9999999999999 on the aft limit).
        QTest::newRow("on the aft limit 16.73") << 5.51 << 16.73 << 16.73 << 100.0;
        QTest::newRow("on the forward limit 5.51") << 5.51 << 16.73 << 5.51 << 0.0;
        QTest::newRow("halfway between 5.51 and 16.73") << 5.51 << 16.73 << 11.12 << 50.0;
        // This is 99.998 percent. The allowance that brings 999.9999999999999 up to 1000 tenths
        // has to stay small enough not to lift 999.98 as well.
        QTest::newRow("just inside the aft limit 16.73") << 5.51 << 16.73 << 16.7298 << 99.9;
        QTest::newRow("cut, between 5.51 and 16.73") << 5.51 << 16.73 << 14.5678 << 80.7;
        QTest::newRow("zero range") << 15.0 << 15.0 << 20.0 << 0.0;
        QTest::newRow("beyond 32 bits, uncut") << 0.0 << 1e-9 << 5.0 << 5e11;
    }
    void cgPercentInTenths()
    {
        QFETCH(double, forward);
        QFETCH(double, aft);
        QFETCH(double, cg);
        QTEST(LoadingRules::CGpercentInTenths(LimitedGlider(forward, aft, cg)), "tenths");
    }

    void wingLoad()
    {
        Glider glider;
        AddMoment(glider, QStringLiteral("Empty Glider"), 1000.0, 0.0);
        glider.WingArea = 150.0;
        Units units;
        // 1000 / 150 is 6.666..., cut to 6.66 and not rounded to 6.67. In metric units 453.59239
        // kg over 13.935456 square metres is 32.549..., cut to 32.54.
        QCOMPARE(LoadingRules::WingLoad(glider, units), 6.66);
        units.SetSystem(1);
        QCOMPARE(LoadingRules::WingLoad(glider, units), 32.54);
        glider.WingArea = 0.0;
        QCOMPARE(LoadingRules::WingLoad(glider, units), 0.0);
        glider.WingArea = 1e-12;
        // About 4.9e15, where hundredths no longer fit a Double. The result must come through the
        // cut unharmed, which a 32-bit step would prevent.
        QCOMPARE(LoadingRules::WingLoad(glider, units), 100.0 * 453.59239 / 0.09290304e-12 / 100.0);
    }
};

QTEST_APPLESS_MAIN(TestLoadingRules)
#include "tst_loadingrules.moc"

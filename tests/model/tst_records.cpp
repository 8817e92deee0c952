/*
 * Checks the arithmetic and copying of Glider and Moment on objects built locally in the tests, so
 * no state passes from one test to another. Moments supply mass and arm, the glider sums them into
 * total mass and total moment, CG is their quotient, and CGPercent places that CG between the
 * forward and aft limits. The remaining tests cover mass limits, copying a glider and appending
 * moments.
 */
#include "model/glider.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace {

std::shared_ptr<Moment> MakeMoment(double mass, double arm)
{
    auto moment = std::make_shared<Moment>();
    moment->Mass = mass;
    moment->Arm = arm;
    return moment;
}

// A glider whose CG is exactly `cg`: one moment of 1 lb at that arm.
Glider GliderWithCG(double cg, double forward, double aft)
{
    Glider glider;
    glider.M.push_back(MakeMoment(1.0, cg));
    glider.CGForwardLimit = forward;
    glider.CGAftLimit = aft;
    return glider;
}

}

class TestRecords : public QObject {
    Q_OBJECT

private slots:
    void outOfBounds_data()
    {
        QTest::addColumn<double>("mass");
        QTest::addColumn<double>("minMass");
        QTest::addColumn<double>("maxMass");
        QTest::addColumn<bool>("out");
        QTest::newRow("at the maximum is inside") << 100.0 << 0.0 << 100.0 << false;
        QTest::newRow("above the maximum") << 100.5 << 0.0 << 100.0 << true;
        QTest::newRow("below the minimum") << -1.0 << 0.0 << 100.0 << true;
        // 10 is below the minimum of 50, yet a maximum of 0 switches off both limits, not just the
        // upper one.
        QTest::newRow("maximum 0 means no limits") << 10.0 << 50.0 << 0.0 << false;
        QTest::newRow("equal limits mean no limits") << 10.0 << 80.0 << 80.0 << false;
    }
    void outOfBounds()
    {
        QFETCH(double, mass);
        QFETCH(double, minMass);
        QFETCH(double, maxMass);
        Moment moment;
        moment.Mass = mass;
        moment.MinMass = minMass;
        moment.MaxMass = maxMass;
        QFETCH(bool, out);
        QCOMPARE(moment.IsOutOfBounds(), out);
    }

    void totalsAndCG()
    {
        Glider glider;
        QCOMPARE(glider.TotalMass(), 0.0);
        QCOMPARE(glider.TotalMoment(), 0.0);
        QCOMPARE(glider.CG(), 0.0);
        glider.M.push_back(MakeMoment(600.0, 100.0));
        glider.M.push_back(MakeMoment(200.0, 40.0));
        QCOMPARE(glider.TotalMass(), 800.0);
        QCOMPARE(glider.TotalMoment(), 68000.0);
        // 600 * 100 + 200 * 40 = 68000, and 68000 / 800 = 85.
        QCOMPARE(glider.CG(), 85.0);
    }

    void cgOfMassesAddingToZeroIsZero()
    {
        Glider glider;
        glider.M.push_back(MakeMoment(10.0, 50.0));
        glider.M.push_back(MakeMoment(-10.0, 20.0));
        // The moments still add up to 500 - 200 = 300, so a plain division by the zero total mass
        // would give infinity.
        QCOMPARE(glider.CG(), 0.0);
    }

    void cgPercent_data()
    {
        QTest::addColumn<double>("cg");
        QTest::addColumn<double>("forward");
        QTest::addColumn<double>("aft");
        QTest::addColumn<double>("percent");
        QTest::newRow("middle") << 15.0 << 10.0 << 20.0 << 50.0;
        QTest::newRow("aft limit") << 20.0 << 10.0 << 20.0 << 100.0;
        // The CG lies 9.99 of 10 along the range, which is 99.9 percent; cutting it keeps a CG
        // just short of the limit from reading as 100.
        QTest::newRow("cut, not rounded") << 19.99 << 10.0 << 20.0 << 99.0;
        QTest::newRow("behind the aft limit") << 25.0 << 10.0 << 20.0 << 150.0;
        // (9.87 - 10) / 10 is -1.3 percent, cut to -1; rounding down would give -2.
        QTest::newRow("cut toward zero") << 9.87 << 10.0 << 20.0 << -1.0;
        // Both differences turn negative and the signs cancel: (12 - 20) / (10 - 20) = 0.8, so 80
        // percent.
        QTest::newRow("reversed limits") << 12.0 << 20.0 << 10.0 << 80.0;
        // The range has zero width, so the result is 0 wherever the CG lies.
        QTest::newRow("equal limits") << 33.0 << 15.0 << 15.0 << 0.0;
    }
    void cgPercent()
    {
        QFETCH(double, cg);
        QFETCH(double, forward);
        QFETCH(double, aft);
        QFETCH(double, percent);
        QCOMPARE(GliderWithCG(cg, forward, aft).CGPercent(), percent);
    }

    void cgPercentWithoutMomentsMeasuresTheDatum()
    {
        Glider glider;
        glider.CGForwardLimit = 10.0;
        glider.CGAftLimit = 20.0;
        // With no moments the CG is 0, which gives (0 - 10) / (20 - 10) = -100 percent.
        QCOMPARE(glider.CGPercent(), -100.0);
    }

    void cgPercentBeyondWholeNumbersComesBackUncut()
    {
        // Dividing by the smallest positive double overflows to infinity, which has no
        // whole-number form to cut to.
        const double tiny = std::numeric_limits<double>::denorm_min();
        const Glider glider = GliderWithCG(1.0, 0.0, tiny);
        QVERIFY(std::isinf(glider.CGPercent()));
        // 5e7 * 100 = 5e9 does not fit a 32-bit integer, yet the value must come back intact.
        QCOMPARE(GliderWithCG(5e7, 0.0, 1.0).CGPercent(), 5e9);
    }

    void copyMakesAnIndependentGlider()
    {
        Glider source;
        source.Name = QStringLiteral("Club");
        source.CGEnvelope = true;
        source.Locked = true;
        source.MomentIndex = 2;
        for (int i = 0; i < 3; ++i)
            source.M.push_back(MakeMoment(i + 1.0, 10.0 * i));
        // The target starts with five moments against three in the source, so Copy also has to
        // drop the surplus.
        Glider target;
        for (int i = 0; i < 5; ++i)
            target.AddMoment(QStringLiteral("old"));
        // Holding this pointer keeps the old moment alive past Copy. Its name must still be "old"
        // afterwards, which shows that Copy replaces the target's moments and does not write into
        // them.
        const auto oldMoment = target.M.front();

        Glider::Copy(target, source);
        QCOMPARE(target.M.size(), std::size_t(3));
        QCOMPARE(target.Name, source.Name);
        QVERIFY(target.CGEnvelope && target.Locked);
        QCOMPARE(target.MomentIndex, 2);
        QCOMPARE(target.M[1]->Mass, 2.0);
        QVERIFY(target.M[1] != source.M[1]);
        target.M[1]->Mass = 99.0;
        QCOMPARE(source.M[1]->Mass, 2.0);
        QCOMPARE(oldMoment->Name, QStringLiteral("old"));
    }

    void addMomentAppendsAndKeepsTheSelection()
    {
        Glider glider;
        // Starts with nothing selected, to show that appending a moment does not select it.
        glider.MomentIndex = -1;
        glider.AddMoment(QStringLiteral("Pilot"));
        QCOMPARE(glider.M.size(), std::size_t(1));
        QCOMPARE(glider.M[0]->Name, QStringLiteral("Pilot"));
        QCOMPARE(glider.MomentIndex, -1);
        glider.AddLiquidMoment(QStringLiteral("Wing tanks"));
        const Moment& tank = *glider.M[1];
        QVERIFY(tank.Liquid);
        QCOMPARE(tank.Type, 0);
        QCOMPARE(tank.Mass + tank.MinMass + tank.MaxMass, 0.0);
    }
};

QTEST_APPLESS_MAIN(TestRecords)
#include "tst_records.moc"

#include "rules/masssolvers.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <optional>

namespace {

void AddMoment(Glider& glider, const QString& name, double mass, double arm)
{
    glider.AddMoment(name);
    glider.M.back()->Mass = mass;
    glider.M.back()->Arm = arm;
}

// Empty glider 600 lb at 100 in, a pilot 180 lb at 40 in, ballast at 20 in; 110 sq ft.
Glider ThreeMoments(double ballast = 10.0)
{
    Glider glider;
    glider.WingArea = 110.0;
    AddMoment(glider, QStringLiteral("Empty Glider"), 600.0, 100.0);
    AddMoment(glider, QStringLiteral("Pilot"), 180.0, 40.0);
    AddMoment(glider, QStringLiteral("Ballast"), ballast, 20.0);
    return glider;
}

// The three moments with the ballast at 80 lb (CG 80 in, 860 lb) inside ample limits.
Glider Loaded()
{
    Glider glider = ThreeMoments(80.0);
    glider.CGForwardLimit = 70.0;
    glider.CGAftLimit = 90.0;
    glider.MaxGross = 1000.0;
    return glider;
}

const SolverContext kPilotAt80{1, 80.0};

}

class TestMassSolvers : public QObject {
    Q_OBJECT

private slots:
    // Which solver, its argument, the solved moment, and the answer; the ballast's
    // own stored mass must not matter, so every row runs with two of them.
    void solvers_data()
    {
        QTest::addColumn<QString>("solver");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("solved");
        QTest::addColumn<double>("mass");
        QTest::newRow("CG 80 by ballast") << "cg" << 80.0 << 2 << 80.0;
        QTest::newRow("CG 95 needs negative ballast") << "cg" << 95.0 << 2 << -92.0;
        QTest::newRow("loading 8 by ballast") << "load" << 8.0 << 2 << 100.0;
        QTest::newRow("pilot 150 lb holds CG 80") << "mass" << 150.0 << 2 << 100.0;
        // The varied moment itself solved: it leaves both sums, so only the empty
        // glider and the ballast count: (60000 + 200 - 80 x 610) / (80 - 40).
        QTest::newRow("varied moment solved") << "mass" << 999.0 << 1 << (60200.0 - 80.0 * 610.0) / 40.0;
    }
    void solvers()
    {
        QFETCH(QString, solver);
        QFETCH(double, value);
        QFETCH(int, solved);
        QFETCH(double, mass);
        for (const double ballast : {10.0, 345.0}) {
            Glider glider = ThreeMoments(ballast);
            if (solved == 1)
                glider.M[2]->Mass = 10.0;
            std::optional<double> answer;
            if (solver == "cg")
                answer = MassSolvers::VaryCG(glider, value, solved);
            else if (solver == "load")
                answer = MassSolvers::VaryLoad(glider, value, solved);
            else
                answer = MassSolvers::VaryMass(glider, kPilotAt80, value, solved);
            QVERIFY(answer);
            QCOMPARE(*answer, mass);
        }
    }

    void answerReachesTheTarget()
    {
        Glider glider = ThreeMoments();
        glider.M[2]->Mass = *MassSolvers::VaryCG(glider, 80.0, 2);
        QCOMPARE(glider.CG(), 80.0);
        glider.M[1]->Mass = 150.0;
        glider.M[2]->Mass = *MassSolvers::VaryMass(glider, kPilotAt80, 150.0, 2);
        QCOMPARE(glider.CG(), 80.0);
    }

    void loadWithoutWingAreaIsMinusTheRest()
    {
        Glider glider = ThreeMoments();
        glider.WingArea = 0.0;
        QCOMPARE(*MassSolvers::VaryLoad(glider, 8.0, 2), -780.0);
    }

    // No mass at the ballast's arm can move the CG to that arm, and an overflowing
    // answer is no mass either: the solvers give nothing rather than an infinity or
    // NaN that a window would store in the glider.
    void noAnswerWithoutAFiniteMass()
    {
        const Glider glider = ThreeMoments();
        QVERIFY(!MassSolvers::VaryCG(glider, 20.0, 2));
        QVERIFY(!MassSolvers::VaryMass(glider, SolverContext{1, 20.0}, 150.0, 2));
        const double huge = std::numeric_limits<double>::max();
        QVERIFY(!MassSolvers::VaryLoad(glider, huge, 2));
        QVERIFY(!MassSolvers::VaryMass(glider, kPilotAt80, std::numeric_limits<double>::quiet_NaN(), 2));
        QVERIFY(!MassSolvers::VaryCG(glider, -huge, 2));
    }

    // An index kept from before the moment list shrank names no moment: no answer,
    // and nothing read beyond the list.
    void noAnswerForAnIndexBeyondTheList()
    {
        Glider glider = ThreeMoments();
        glider.M.pop_back();
        for (const int i : {2, 3, -1}) {
            QVERIFY(!MassSolvers::VaryCG(glider, 80.0, i));
            QVERIFY(!MassSolvers::VaryLoad(glider, 8.0, i));
            QVERIFY(!MassSolvers::VaryMass(glider, kPilotAt80, 150.0, i));
            QVERIFY(!MassSolvers::VaryMass(glider, SolverContext{i, 80.0}, 150.0, 0));
        }
    }

    void alerts_data()
    {
        QTest::addColumn<double>("forward");
        QTest::addColumn<double>("aft");
        QTest::addColumn<double>("ballast");
        QTest::addColumn<double>("maxGross");
        QTest::addColumn<bool>("alerts");
        // Ballast 80 lb: CG 80 in, 860 lb. Ballast 0: CG about 85.5 in, 780 lb.
        QTest::newRow("inside") << 70.0 << 90.0 << 80.0 << 1000.0 << false;
        QTest::newRow("no CG limits") << 0.0 << 0.0 << 80.0 << 1000.0 << true;
        QTest::newRow("reversed limits, inside") << 90.0 << 70.0 << 80.0 << 1000.0 << false;
        QTest::newRow("reversed limits, aft") << 90.0 << 85.0 << 0.0 << 1000.0 << false;
        QTest::newRow("reversed limits, beyond") << 84.0 << 70.0 << 0.0 << 1000.0 << true;
        QTest::newRow("CG on the aft limit") << 70.0 << 80.0 << 80.0 << 1000.0 << false;
        QTest::newRow("CG on the forward limit") << 80.0 << 90.0 << 80.0 << 1000.0 << false;
        QTest::newRow("CG just aft") << 70.0 << 79.99 << 80.0 << 1000.0 << true;
        QTest::newRow("gross weight met exactly") << 70.0 << 90.0 << 80.0 << 860.0 << false;
        QTest::newRow("gross weight exceeded") << 70.0 << 90.0 << 80.0 << 859.9 << true;
        QTest::newRow("no gross weight") << 70.0 << 90.0 << 80.0 << 0.0 << true;
    }
    void alerts()
    {
        QFETCH(double, forward);
        QFETCH(double, aft);
        QFETCH(double, ballast);
        QFETCH(double, maxGross);
        QFETCH(bool, alerts);
        Glider glider = Loaded();
        glider.M[2]->Mass = ballast;
        glider.CGForwardLimit = forward;
        glider.CGAftLimit = aft;
        glider.MaxGross = maxGross;
        QCOMPARE(MassSolvers::ThereAreAlerts(glider), alerts);
    }

    // Only set limits count, and a mass on a limit is inside; the pilot at 180 lb
    // keeps the CG inside whatever these limits say.
    void momentLimits_data()
    {
        QTest::addColumn<double>("minMass");
        QTest::addColumn<double>("maxMass");
        QTest::addColumn<double>("mass");
        QTest::addColumn<bool>("alerts");
        QTest::newRow("no limits, any mass") << 50.0 << 0.0 << 180.0 << false;
        QTest::newRow("equal limits") << 100.0 << 100.0 << 180.0 << false;
        QTest::newRow("on the maximum") << 0.0 << 180.0 << 180.0 << false;
        QTest::newRow("above the maximum") << 0.0 << 179.5 << 180.0 << true;
        QTest::newRow("below the minimum") << 180.5 << 250.0 << 180.0 << true;
    }
    void momentLimits()
    {
        QFETCH(double, minMass);
        QFETCH(double, maxMass);
        QFETCH(double, mass);
        QFETCH(bool, alerts);
        Glider glider = Loaded();
        glider.M[1]->MinMass = minMass;
        glider.M[1]->MaxMass = maxMass;
        glider.M[1]->Mass = mass;
        QCOMPARE(MassSolvers::ThereAreAlerts(glider), alerts);
    }
};

QTEST_APPLESS_MAIN(TestMassSolvers)
#include "tst_masssolvers.moc"

/*
 * Checks how a glider's weight divides between the main wheel and one other, tail or nose, and
 * when the centre of gravity counts as within the wheelbase. A table supplies mass, centre of
 * gravity and arms, and one test function runs for each row, taking mass times centre of gravity
 * as the moment. Separate tests hold the loads to the balance of mass and moment, try inputs that
 * are not finite, and check which arm comes from which field of a glider.
 */
#include "rules/wheelloadsplit.h"

#include <QTest>
#include <cmath>
#include <limits>

using LoadingRules::WheelArms;
using LoadingRules::WheelLoads;
using Side = WheelLoads::Side;

Q_DECLARE_METATYPE(WheelLoads::Side)
Q_DECLARE_METATYPE(WheelArms)

namespace {

constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

// A nose-wheel glider whose arms grow toward the tail, and one whose arms grow
// toward the nose from a datum at the tail wheel.
constexpr WheelArms kAftward{.main = 10.0, .tail = 200.0, .nose = -40.0};
constexpr WheelArms kForward{.main = 150.0, .tail = 0.0, .nose = 200.0};

}

class TestWheelLoadSplit : public QObject {
    Q_OBJECT

private slots:
    // The expected side follows the sign of the tail arm, not the tail's place: a centre of
    // gravity at a greater arm than the main wheel gives Tail when the tail arm is positive, Nose
    // when it is 0 or negative. The other load is mass * (cg - main) / (other arm - main), and the
    // main load is the rest.
    void split_data()
    {
        QTest::addColumn<double>("mass");
        QTest::addColumn<double>("cg");
        QTest::addColumn<WheelArms>("arms");
        QTest::addColumn<Side>("side");
        QTest::addColumn<bool>("within");
        QTest::addColumn<double>("main");   // NaN: no load to check
        QTest::addColumn<double>("other");

        QTest::newRow("aft of the main wheel") << 800.0 << 20.0 << kAftward << Side::Tail << true
                                               << 144000.0 / 190.0 << 8000.0 / 190.0;
        QTest::newRow("forward of the main wheel") << 800.0 << 5.0 << kAftward << Side::Nose << true << 720.0 << 80.0;
        QTest::newRow("over the main wheel, tail arm positive")
            << 800.0 << 10.0 << kAftward << Side::Tail << true << 800.0 << 0.0;
        // 800 * (-50 - 10) / (-40 - 10) = 960 on the nose leaves -160 on the main wheel, so within
        // is false.
        QTest::newRow("forward of the nose wheel") << 800.0 << -50.0 << kAftward << Side::Nose << false << -160.0
                                                   << 960.0;
        QTest::newRow("aft of the tail wheel") << 800.0 << 210.0 << kAftward << Side::Tail << false
                                               << -8000.0 / 190.0 << 160000.0 / 190.0;
        // A main load of exactly 0 already counts as outside.
        QTest::newRow("over the tail wheel") << 800.0 << 200.0 << kAftward << Side::Tail << false << 0.0 << 800.0;
        QTest::newRow("over the nose wheel") << 800.0 << -40.0 << kAftward << Side::Nose << false << 0.0 << 800.0;

        QTest::newRow("tail arm 0, toward the tail") << 750.0 << 140.0 << kForward << Side::Tail << true << 700.0
                                                     << 50.0;
        QTest::newRow("tail arm 0, toward the nose") << 750.0 << 160.0 << kForward << Side::Nose << true << 600.0
                                                     << 150.0;
        QTest::newRow("over the main wheel, tail arm 0")
            << 750.0 << 150.0 << kForward << Side::Nose << true << 750.0 << 0.0;
        const WheelArms negativeTail{.main = 0.0, .tail = -150.0, .nose = 50.0};
        QTest::newRow("over the main wheel, tail arm negative")
            << 600.0 << 0.0 << negativeTail << Side::Nose << true << 600.0 << 0.0;
        QTest::newRow("tail arm negative, toward the tail")
            << 600.0 << -10.0 << negativeTail << Side::Tail << true << 560.0 << 40.0;

        // The positive tail arm picks Tail although the tail has the smaller arm: 500 * 20.337 /
        // -50 = -203.37. Within stays true, since it goes with a main load above 0, whatever the
        // other load's sign.
        QTest::newRow("other wheel lifts") << 500.0 << 120.337 << WheelArms{.main = 100.0, .tail = 50.0, .nose = 0.0}
                                           << Side::Tail << true << 703.37 << -203.37;
        QTest::newRow("nose side whatever the nose arm holds")
            << 800.0 << 5.0 << WheelArms{.main = 10.0, .tail = 200.0, .nose = 0.0} << Side::Nose << true << 400.0
            << 400.0;

        QTest::newRow("no mass") << 0.0 << 0.0 << kAftward << Side::Nose << false << 0.0 << 0.0;
        QTest::newRow("new glider: no mass, every arm 0") << 0.0 << 0.0 << WheelArms{} << Side::Nose << false
                                                          << kNoNumber << kNoNumber;
        QTest::newRow("every arm 0 under a load") << 300.0 << 10.0 << WheelArms{} << Side::Nose << false << kNoNumber
                                                  << kNoNumber;
        // The arms coincide, so the distance to divide by is 50 - 50 = 0.
        QTest::newRow("main and tail at one arm") << 300.0 << 60.0
                                                  << WheelArms{.main = 50.0, .tail = 50.0, .nose = 0.0} << Side::Tail
                                                  << false << kNoNumber << kNoNumber;
        QTest::newRow("loads beyond a double") << 1e308 << 1.0 << kAftward << Side::Nose << false << kNoNumber
                                               << kNoNumber;
        // 1e308 * 2 overflows while 1e308 * 0.5 does not, so one load may still come out finite;
        // within must be false all the same.
        QTest::newRow("other load beyond a double") << 1e308 << 1.0
                                                    << WheelArms{.main = 2.0, .tail = 5.0, .nose = 0.5} << Side::Nose
                                                    << false << kNoNumber << kNoNumber;
    }
    void split()
    {
        QFETCH(double, mass);
        QFETCH(double, cg);
        QFETCH(WheelArms, arms);
        const WheelLoads loads = LoadingRules::WheelLoadSplit(mass, mass * cg, cg, arms);
        QTEST(loads.side, "side");
        QTEST(loads.withinWheelbase, "within");
        QFETCH(double, main);
        QFETCH(double, other);
        if (std::isnan(main))
            return;
        // QCOMPARE allows doubles a relative difference, which shrinks to nothing at 0: rows that
        // expect 0 need exactly 0.
        QCOMPARE(loads.main, main);
        QCOMPARE(loads.other, other);
    }

    void loadsBalanceTheLoading()
    {
        const double mass = 812.5;
        const double moment = mass * 37.25;
        // 37.25 lies beyond the main arm 10 and the tail arm is positive, so the other load is the
        // tail's and is weighed with the tail arm below.
        const WheelLoads loads = LoadingRules::WheelLoadSplit(mass, moment, 37.25, kAftward);
        QCOMPARE(loads.main + loads.other, mass);
        QCOMPARE(loads.main * kAftward.main + loads.other * kAftward.tail, moment);
    }

    // A total moment that is not a number, as from masses of opposite sign that
    // cancel, chooses a side but never gives loads.
    void noNumberIsNeverWithin()
    {
        const double nan = kNoNumber;
        const double inf = std::numeric_limits<double>::infinity();
        for (const auto& [mass, moment, cg] : {std::tuple{0.0, 500.0, inf}, std::tuple{nan, 100.0, 20.0},
                                               std::tuple{800.0, inf, 20.0}, std::tuple{0.0, 0.0, nan}})
            QVERIFY(!LoadingRules::WheelLoadSplit(mass, moment, cg, kAftward).withinWheelbase);
    }

    void armsOfAGlider()
    {
        Glider glider;
        // Three different values, so that two arms exchanged would show.
        glider.MainWheelArm = 1.0;
        glider.TailWheelArm = 2.0;
        glider.NoseWheelArm = 3.0;
        const WheelArms arms = LoadingRules::WheelArmsOf(glider);
        QCOMPARE(arms.main, 1.0);
        QCOMPARE(arms.tail, 2.0);
        QCOMPARE(arms.nose, 3.0);
    }
};

QTEST_APPLESS_MAIN(TestWheelLoadSplit)
#include "tst_wheelloadsplit.moc"

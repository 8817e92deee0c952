/*
 * Checks the calculation that finds a moment's mass and arm from wheel weighings, the warnings
 * about the signs of the wheel arms, and the snapshot that undoes a calculation. Calculate writes
 * its answer straight into the glider and the moment, so the tests read the stored values back
 * through Weighed::Values as well as looking at the returned outcome. An ordinary moment is the
 * difference between two weighings; the Empty Glider moment comes from the first weighing alone.
 * When there is no answer, nothing may have been written.
 */
#include "rules/momentcalculation.h"

#include <QTest>
#include <cmath>

using MomentCalculation::Outcome;
using MomentCalculation::Wheels;

// QTest's columns and QFETCH carry values through QVariant, which needs these types declared. The
// declarations must stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(Wheels)
Q_DECLARE_METATYPE(Outcome)

namespace {

// The texts are compared letter by letter, so the double spaces and odd capitals belong to them.
const QString kNoseSign = QStringLiteral(
    "Please check the signs of the wheel moment arms.  The Nose Wheel arm will typically have an opposite sign "
    "from the Tail Wheel Arm and the Main Wheel Arm if it is on the other side of the Datum.");
const QString kMainSign = QStringLiteral(
    "Please check the signs of the wheel moment arms.  The Main Wheel arm will typically Have the same sign as "
    "the Tail Wheel arm if they are on the same side of the Datum.");
const QString kZeroArm =
    QStringLiteral("Please check that you have entered a non-zero value for the Wheel Moment arms.");

// The worked example: a pilot weighed in a glider with a nose wheel.
const Wheels kArms{-30.0, 10.0, 180.0};
// The totals are 550 without the pilot and 725 with him, so his mass is 175. The moments are 20 x
// -30 + 500 x 10 + 30 x 180 = 9800 and 60 x -30 + 640 x 10 + 25 x 180 = 9100; the difference of
// -700 over 175 puts his arm at -4.
const Wheels kWithout{20.0, 500.0, 30.0};
const Wheels kWith{60.0, 640.0, 25.0};

// A glider whose every value the calculation may write is set, with an ordinary
// moment (Type 0) and its Empty Glider moment (Type 1).
struct Weighed {
    // Must stay declared before the two references: members are initialised in this order, and Add
    // already uses the glider. The references survive the second AddMoment because the list holds
    // pointers to the moments.
    Glider glider;
    Moment& item;
    Moment& empty;

    Weighed()
        : item(Add(QStringLiteral("Pilot"), 0))
        , empty(Add(QStringLiteral("Empty Glider"), 1))
    {
        // These numbers differ from the arms and weighings used below, so a value that was not
        // written, or was written wrongly, shows up.
        glider.NoseWheelArm = -31.5;
        glider.MainWheelArm = 11.25;
        glider.TailWheelArm = 181.75;
        glider.EmptyNoseWeight = 21.0;
        glider.EmptyMainWeight = 501.5;
        glider.EmptyTailWeight = 31.25;
        item.Mass = 80.0;
        item.Arm = -5.5;
        empty.Mass = 600.0;
        empty.Arm = 17.0;
    }

    Moment& Add(const QString& name, int type)
    {
        glider.AddMoment(name);
        glider.M.back()->Type = type;
        return *glider.M.back();
    }

    // Every value Calculate may write, in the snapshot's order.
    QList<double> Values(const Moment& moment) const
    {
        return {moment.Mass,         moment.Arm,           glider.NoseWheelArm,    glider.MainWheelArm,
                glider.TailWheelArm, glider.EmptyNoseWeight, glider.EmptyMainWeight, glider.EmptyTailWeight};
    }
};

}

class TestMomentCalculation : public QObject {
    Q_OBJECT

private slots:
    void signWarnings_data()
    {
        QTest::addColumn<Wheels>("arms");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("usual signs") << Wheels{-30, 10, 180} << QStringList{};
        // A nose arm of zero means no such wheel and is accepted, while a zero main or tail arm
        // brings the third text.
        QTest::newRow("no nose wheel") << Wheels{0, 10, 180} << QStringList{};
        QTest::newRow("nose beside the tail") << Wheels{20, 10, 180} << QStringList{kNoseSign};
        QTest::newRow("main opposite the tail") << Wheels{-30, -10, 180} << QStringList{kMainSign};
        QTest::newRow("both, nose first") << Wheels{20, -10, 180} << QStringList{kNoseSign, kMainSign};
        QTest::newRow("zero main arm") << Wheels{-30, 0, 180} << QStringList{kZeroArm};
        QTest::newRow("zero main arm, nose beside the tail") << Wheels{20, 0, 180} << QStringList{kNoseSign, kZeroArm};
        // Signs are judged against the tail arm, so without one there is nothing to compare; the
        // zero main arm in the row above stops only its own test.
        QTest::newRow("zero tail arm silences the sign tests") << Wheels{-30, 10, 0} << QStringList{kZeroArm};
        QTest::newRow("all negative") << Wheels{-30, -10, -180} << QStringList{kNoseSign};
    }
    void signWarnings()
    {
        QFETCH(Wheels, arms);
        QFETCH(QStringList, warnings);
        QCOMPARE(MomentCalculation::SignWarnings(arms), warnings);
    }

    void anItemFromTwoWeighings()
    {
        Weighed w;
        const auto result = MomentCalculation::Calculate(w.glider, w.item, kArms, kWithout, kWith);
        QCOMPARE(result.outcome, Outcome::Solved);
        QCOMPARE(result.Mass, 175.0);
        QCOMPARE(result.Arm, -4.0);
        // The arms go into the glider; its empty weighing stays as stored.
        QCOMPARE(w.Values(w.item), (QList<double>{175.0, -4.0, -30.0, 10.0, 180.0, 21.0, 501.5, 31.25}));
    }

    void theEmptyGliderFromItsWeighing()
    {
        Weighed w;
        w.glider.TailDragger = true;
        const Wheels arms{0.0, 10.0, 180.0};
        const Wheels empty{0.0, 540.0, 30.0};
        // A second weighing has no part in the empty glider's sums; the 99s would spoil the result
        // if it were read. The mass is 540 + 30 and the moment 5400 + 5400.
        const Wheels ignored{99.0, 99.0, 99.0};
        const auto result = MomentCalculation::Calculate(w.glider, w.empty, arms, empty, ignored);
        QCOMPARE(result.outcome, Outcome::Solved);
        QCOMPARE(w.Values(w.empty), (QList<double>{570.0, 10800.0 / 570.0, 0.0, 10.0, 180.0, 0.0, 540.0, 30.0}));
    }

    void aLighterSecondWeighingIsStoredAsItComes()
    {
        Weighed w;
        const auto result = MomentCalculation::Calculate(w.glider, w.item, kArms, kWith, kWithout);
        QCOMPARE(result.outcome, Outcome::Solved);
        // With the weighings swapped both differences change sign, -175 and 700, so the mass turns
        // negative and the arm stays -4. A negative mass counts as solved.
        QCOMPARE(w.item.Mass, -175.0);
        QCOMPARE(w.item.Arm, -4.0);
    }

    // Weighings that give no mass leave no arm to work out, and numbers too large
    // for a Double give none either: nothing is stored, as nothing would be true.
    void noAnswerStoresNothing_data()
    {
        QTest::addColumn<bool>("emptyGlider");
        QTest::addColumn<Wheels>("without");
        QTest::addColumn<Wheels>("with");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("calculated at once") << false << Wheels{} << Wheels{} << Outcome::NoMass;
        // The wheels differ but both totals are 550. It is the difference of the totals that
        // decides, and zero cannot divide the moment.
        QTest::newRow("the same total twice") << false << kWithout << Wheels{30, 500, 20} << Outcome::NoMass;
        QTest::newRow("an empty glider weighing nothing") << true << Wheels{} << kWith << Outcome::NoMass;
        QTest::newRow("an infinite mass") << false << Wheels{} << Wheels{1e308, 1e308, 0} << Outcome::OutOfRange;
        // The mass, 1e307 - 0.9e307, is finite here. The nose wheel's 1e307 x -30 is what
        // overflows, so checking the mass alone would not be enough.
        QTest::newRow("an infinite moment") << false << Wheels{0, 0.9e307, 0} << Wheels{1e307, 0, 0}
                                            << Outcome::OutOfRange;
    }
    void noAnswerStoresNothing()
    {
        QFETCH(bool, emptyGlider);
        QFETCH(Wheels, without);
        QFETCH(Wheels, with);
        QFETCH(Outcome, outcome);
        Weighed w;
        Moment& moment = emptyGlider ? w.empty : w.item;
        const QList<double> before = w.Values(moment);
        QCOMPARE(MomentCalculation::Calculate(w.glider, moment, kArms, without, with).outcome, outcome);
        QCOMPARE(w.Values(moment), before);
    }

    void theSnapshotPutsBackAllEight()
    {
        Weighed w;
        const QList<double> opening = w.Values(w.empty);
        const auto snapshot = MomentCalculation::Snapshot::Take(w.glider, w.empty);
        MomentCalculation::Calculate(w.glider, w.empty, kArms, kWithout, kWith);
        // Two calculations run between Take and Restore, so the snapshot has to bring back the
        // opening values and not those of the last step. The empty moment is used because its
        // calculation writes all eight values.
        MomentCalculation::Calculate(w.glider, w.empty, {-1, 1, 2}, {3, 4, 5}, {});
        QVERIFY(w.Values(w.empty) != opening);
        snapshot.Restore(w.glider, w.empty);
        QCOMPARE(w.Values(w.empty), opening);
    }
};

QTEST_APPLESS_MAIN(TestMomentCalculation)
#include "tst_momentcalculation.moc"

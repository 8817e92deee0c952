#include "rules/masssolvers.h"
#include "support/apptestmain.h"
#include "support/scripteddialogs.h"
#include "tests/windows/solver/solverfixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

// The limiter of the solver window: the slider narrowed to the first run of
// positions whose loading raises no warning.
namespace {

using Solver = class SolverWindow;

const QString kAllWarn =
    QStringLiteral("All values of the slider have a warning.  Original full range will be used.");

// The worked glider with the ballast limited to 0..100 lb and the pilot to 0..250 lb:
// solving the ballast for the CG stays within its limits from 78.7 to 86.1 in.
Solver* OpenLimitedBallast(double ballast = 10.0)
{
    StartWorkedGlider();
    Glider& glider = *Globe::Gl;
    glider.M[1]->MinMass = 0.0;
    glider.M[2]->MaxMass = 100.0;
    glider.M[2]->Mass = ballast;
    return OpenSolver();
}

}

class TestSolverRange : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        if (Solver* s = OpenWindow<Solver>())
            s->close();
    }

    void narrowsToTheWarningFreeRun()
    {
        ScriptedDialogs dialogs;
        Solver* s = OpenLimitedBallast();
        Choose(s, 0, 2);
        s->Limiter->setChecked(true);
        QCOMPARE(dialogs.shown, QStringList{});
        QCOMPARE(s->SliderMin, 78.7);
        QCOMPARE(s->SliderMax, 86.1);
        QCOMPARE(s->mintext->text(), QStringLiteral("78.7"));
        QCOMPARE(s->MaxText->text(), QStringLiteral("86.1"));
        QCOMPARE(s->LastSliderMin, 70.0);
        QCOMPARE(s->LastSliderMax, 90.0);
        // The start value, 85.3 in at position 153, in the narrowed range; the field
        // shows it unstepped.
        QCOMPARE(s->SliderControl->value(), 178);
        QCOMPARE(s->EditField18->text(), QStringLiteral("85.3"));
        QVERIFY(!MassSolvers::ThereAreAlerts(*Globe::Gl));
    }

    // Where the start value's position in the narrowed range has the number of the
    // position the scan stopped at, the glider must still be solved for it.
    void theGliderHoldsTheFinalPosition()
    {
        ScriptedDialogs dialogs;
        StartWorkedGlider();
        Glider& glider = *Globe::Gl;
        glider.M[1]->MinMass = 0.0;
        glider.M[2]->MaxMass = 100.0;
        glider.M[2]->Mass = *MassSolvers::VaryCG(glider, 84.75, 2);
        Solver* s = OpenSolver();
        Choose(s, 0, 2);
        s->Limiter->setChecked(true);
        QCOMPARE(s->SliderControl->value(), 162);  // also where the scan stopped
        QVERIFY(qAbs(Globe::Gl->CG() - s->GetSliderAsBase()) < 1e-9);
        QVERIFY(!MassSolvers::ThereAreAlerts(*Globe::Gl));
    }

    void clearingRestoresTheFullRange()
    {
        ScriptedDialogs dialogs;
        Solver* s = OpenLimitedBallast();
        Choose(s, 0, 2);
        s->Limiter->setChecked(true);
        s->SliderControl->setValue(100);  // 82.4 in
        s->Limiter->setChecked(false);
        QCOMPARE(s->SliderMin, 70.0);
        QCOMPARE(s->SliderMax, 90.0);
        QCOMPARE(s->MaxText->text(), QStringLiteral("90"));
        QCOMPARE(s->SliderControl->value(), 124);  // 82.4 in
        QVERIFY(qAbs(Globe::Gl->CG() - s->GetSliderAsBase()) < 1e-9);
    }

    void aSecondChoiceNarrowsTheNarrowedRange()
    {
        ScriptedDialogs dialogs;
        Solver* s = OpenLimitedBallast();
        Choose(s, 0, 2);
        s->Limiter->setChecked(true);
        s->PopupSolve->setCurrentIndex(RowOfMoment(s->PopupSolve, 0));
        QCOMPARE(s->LastSliderMin, 78.7);
        QCOMPARE(s->LastSliderMax, 86.1);
        s->Limiter->setChecked(false);
        QCOMPARE(s->SliderMin, 78.7);
        QCOMPARE(s->SliderMax, 86.1);
    }

    // Every position warns (no gross weight), or one position alone is free: the
    // message, the box cleared and the full range kept.
    void noRunGivesTheMessage_data()
    {
        QTest::addColumn<double>("maxGross");
        QTest::addColumn<double>("ballastMin");
        QTest::addColumn<double>("ballastMax");
        QTest::addColumn<int>("position");
        QTest::newRow("every position warns") << 0.0 << 0.0 << 0.0 << 200;
        // The ballast stays within 79.9..80.1 lb only at the CG of 80 in, position
        // 100; the scan stops at 101, whose 80.1 in the full range cuts to 100.
        QTest::newRow("one free position") << 1000.0 << 79.9 << 80.1 << 100;
    }
    void noRunGivesTheMessage()
    {
        QFETCH(double, maxGross);
        QFETCH(double, ballastMin);
        QFETCH(double, ballastMax);
        QFETCH(int, position);
        ScriptedDialogs dialogs;
        StartWorkedGlider();
        Globe::Gl->MaxGross = maxGross;
        Globe::Gl->M[2]->MinMass = ballastMin;
        Globe::Gl->M[2]->MaxMass = ballastMax;
        Solver* s = OpenSolver();
        Choose(s, 0, 2);
        s->Limiter->setChecked(true);
        QCOMPARE(dialogs.shown, QStringList{kAllWarn});
        QVERIFY(!s->Limiter->isChecked());
        QCOMPARE(s->SliderMin, 70.0);
        QCOMPARE(s->SliderMax, 90.0);
        QCOMPARE(s->SliderControl->value(), position);
        QCOMPARE(Globe::Gl->CG(), s->GetSliderAsBase());
    }

    // Before a quantity is chosen the range is empty: ticking the box says that no
    // value is free of warnings and clears the box again, so that it never reads
    // as on with nothing to limit; nothing moves. Ticked once a quantity and the
    // solved moment are chosen, it narrows the range.
    void beforeAnyChoiceThereIsNothingToLimit()
    {
        ScriptedDialogs dialogs;
        Solver* s = OpenLimitedBallast();
        QTest::mouseClick(s->Limiter, Qt::LeftButton);
        QCOMPARE(dialogs.shown, QStringList{kAllWarn});
        QVERIFY(!s->Limiter->isChecked());
        QCOMPARE(s->mintext->text(), QString());
        QCOMPARE(s->MaxText->text(), QString());
        QCOMPARE(MassOf(2), 10.0);
        Choose(s, 0, 2);
        QTest::mouseClick(s->Limiter, Qt::LeftButton);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(s->SliderMin, 78.7);
        QCOMPARE(s->SliderMax, 86.1);
    }

    // Unticking after another quantity was chosen brings back that quantity's
    // range, not the one narrowed before.
    void anotherQuantityHasItsOwnFullRange()
    {
        ScriptedDialogs dialogs;
        Solver* s = OpenLimitedBallast();
        Choose(s, 0, 2);
        s->Limiter->setChecked(true);
        s->ResetButton->click();
        s->PopupVary->setCurrentIndex(1);
        s->Limiter->setChecked(false);
        QCOMPARE(s->SliderMin, 0.0);
        QCOMPARE(s->SliderMax, 1000.0 / 110.0);
        QCOMPARE(s->MaxText->text(), QStringLiteral("9.09"));
        QCOMPARE(s->SliderControl->value(), 157);  // 7.18 psf, cut
    }

    void cancelAfterTheScanRestoresTheMasses()
    {
        ScriptedDialogs dialogs;
        Solver* s = OpenLimitedBallast();
        Globe::Gl->MaxGross = 0.0;
        Choose(s, 0, 2);
        s->Limiter->setChecked(true);
        QCOMPARE(dialogs.shown.size(), 1);
        s->PushButton1->click();
        QCOMPARE(MassOf(2), 10.0);
    }
};

QUORVEL_APP_TEST_MAIN(TestSolverRange)
#include "tst_solverrange.moc"

/*
 * Checks what the solver window shows and what it writes into the document while one quantity is
 * varied and one moment's mass is solved to match. A case usually starts the worked glider,
 * adjusts limits or masses on Globe::Gl and only then opens the solver, because the solver takes
 * the glider as it stands when it is activated. Choose then picks a row of the left menu and a
 * moment index for the right one, after which slider moves store the solved mass straight into the
 * shared glider, where MassOf reads it. Those masses stay pending until PushButton2 keeps them, or
 * PushButton1 or closing the window takes them back.
 */
#include "controls/bargraph.h"
#include "controls/indicator.h"
#include "rules/masssolvers.h"
#include "support/apptestmain.h"
#include "support/cutofftexts.h"
#include "support/scripteddialogs.h"
#include "tests/windows/solver/solverfixture.h"
#include "windows/editor/editgliderwindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <cmath>

// The solver window opened from the Tools menu on the worked glider and driven with
// its menus, slider, field and buttons as a user would.
namespace {

using Solver = class SolverWindow;

// Collects the first column of the alert table in row order, so that one comparison checks the
// texts, their order and their number together.
QStringList Alerts(const Solver* s)
{
    QStringList lines;
    for (int row = 0; row < s->AlertBox->rowCount(); ++row)
        lines << s->AlertBox->item(row, 0)->text();
    return lines;
}

// Separators come back as empty strings and count as rows. The left menu therefore has its moments
// from row 3 on, after two quantities and a separator: row 4 is moment 1.
QStringList Rows(const QComboBox* popup)
{
    QStringList rows;
    for (int i = 0; i < popup->count(); ++i)
        rows << popup->itemText(i);
    return rows;
}

// Sends the window's activation away and back, as a message box or another window
// does on a desktop.
void ActivateAgain(Solver* s)
{
    // The word class is needed here because a function of the same name hides the type.
    class EditGliderWindow* w = EditGliderWindow();
    w->activateWindow();
    // On a timeout this macro returns from the helper alone, so the calling test records the
    // failure but runs on. It also needs a function that returns void. Waiting here matters:
    // asking for the solver before the main window is really active could leave the solver without
    // a second activation.
    QTRY_VERIFY(w->isActiveWindow());
    s->activateWindow();
    QTRY_VERIFY(s->isActiveWindow());
}

// Looks at every glider in the list and not just the current one, since a mass written to the
// wrong glider would otherwise go unnoticed. One infinite or NaN mass would carry over into the
// total weight and the CG.
bool AllMassesFinite()
{
    for (const auto& glider : Globe::GList)
        for (const auto& moment : glider->M)
            if (!std::isfinite(moment->Mass))
                return false;
    return true;
}

}

// The expected masses follow from one balance. Without the ballast the worked glider weighs 780 lb
// with a moment of 67200 in-lb, and the ballast b sits at arm 20, so CG = (67200 + 20b) / (780 +
// b). With b = 10 that is 67400 / 790 = 85.32 in, and with b = 80 it is 68800 / 860 = 80 in. The
// slider has 200 steps, each worth 0.1 in over the CG limits of 70 to 90.
class TestSolverWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row, also when a check failed and left the test early. A
    // solver left open would be handed to the next case, since OpenSolver returns the window that
    // is already there.
    void cleanup()
    {
        if (Solver* s = OpenWindow<Solver>())
            s->close();
    }

    void activationShowsTheLoading_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("labels");
        // The loading is 790 lb on 110 sq ft, or 7.18 psf. The CG of 85.3165 in lies 76.58 % of
        // the way from 70 to 90, and the percentage is cut to 76, not rounded to 77.
        QTest::newRow("imperial") << 0 << QStringList{"790", "85.32", "7.18", "76 %"}
                                  << QStringList{"All up Weight (lbs)", "Center of Gravity (in)", "Wing Loading (psf)"};
        // The same loading converted: 790 lb is 358.34 kg and 85.3165 in is 216.7 cm. The
        // percentage has no unit and stays the same.
        QTest::newRow("metric") << 1 << QStringList{"358.34", "216.7", "35.06", "76 %"}
                                << QStringList{"All up Weight (kg)", "Center of Gravity (cm)", "Wing Loading (kpm)"};
    }
    void activationShowsTheLoading()
    {
        QFETCH(int, units);
        QFETCH(QStringList, values);
        QFETCH(QStringList, labels);
        StartWorkedGlider(units);
        Solver* s = OpenSolver();
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), QStringLiteral("Solver"));
        QCOMPARE(s->Content()->size(), QSize(932, 511));
        QCOMPARE((QStringList{s->WeightText->text(), s->CGText->text(), s->WingLoadText->text(),
                              s->CGPercentText->text()}),
                 values);
        QCOMPARE((QStringList{s->StaticText5->text(), s->StaticText7->text(), s->StaticText6->text()}), labels);
        QCOMPARE(s->BarGraph1->BarWidth, 76);
        QCOMPARE(Alerts(s), (QStringList{"Caution--Empty Glider weight has no limits set",
                                         "Caution--Ballast weight has no limits set"}));
        QCOMPARE(Rows(s->PopupVary), (QStringList{"Center of Gravity", "Wing Loading", "", "Empty Glider Mass",
                                                  "Pilot Mass", "Ballast Mass"}));
        QCOMPARE(s->PopupVary->currentIndex(), -1);
        QCOMPARE(s->PopupSolve->count(), 0);
        QVERIFY(!s->ResetButton->isEnabled());
        // An empty list means that no text is cut off, which the longer metric labels could cause
        // as easily as the numbers.
        QCOMPARE(CutOffTexts(*s), QStringList{});
    }

    // A wing area of 1e-300 gives a wing loading too large to show, as text and as the
    // value to vary; nothing else changes.
    void aWingLoadingTooLargeToShow()
    {
        StartWorkedGlider();
        // 790 / 1e-300 is 7.9e302, still a finite double, so the display limit is what gets tested
        // here and not a division by zero.
        Globe::Gl->WingArea = 1e-300;
        Solver* s = OpenSolver();
        QCOMPARE((QStringList{s->WeightText->text(), s->CGText->text(), s->WingLoadText->text(),
                              s->CGPercentText->text()}),
                 (QStringList{"790", "85.32", "too large", "76 %"}));
        QCOMPARE(CutOffTexts(*s), QStringList{});
        s->PopupVary->setCurrentIndex(1);
        QCOMPARE(s->EditField18->text(), QStringLiteral("too large"));
        QCOMPARE(s->MaxText->text(), QStringLiteral("too large"));
    }

    void opensBesideTheMainWindowOnce()
    {
        class EditGliderWindow* w = StartWorkedGlider();
        Solver* s = OpenSolver();
        // The size that the window frame adds, measured on the main window and applied to the
        // solver as well, because the expected position is computed from outer sizes.
        const QSize decoration = w->frameGeometry().size() - w->size();
        QCOMPARE(s->pos(), ToolWindowPosition(w->frameGeometry(), s->size() + decoration,
                                              w->screen()->availableGeometry()));
        // Moved off its computed place so that a second OpenSolver which positioned the window
        // again would show up in the comparison below.
        s->move(s->pos() + QPoint(5, 5));
        const QPoint moved = s->pos();
        QCOMPARE(OpenSolver(), s);
        QCOMPARE(s->pos(), moved);
        Choose(s, 0, 2);
        QVERIFY(s->ResetButton->isEnabled());
        s->PushButton1->click();
        // After Cancel the old pointer is not used again. The window opened next must carry
        // nothing over from the session before: no choice to undo, and the slider at 0.
        Solver* again = OpenSolver();
        QVERIFY(!again->ResetButton->isEnabled());
        QCOMPARE(again->SliderControl->value(), 0);
    }

    void theToolbarButtonOpensIt()
    {
        class EditGliderWindow* w = StartWorkedGlider();
        w->Tools1_Action(w->findChild<QAction*>(QStringLiteral("SolverTool")));
        QVERIFY(OpenWindow<Solver>());
    }

    void menusCarryTheMomentIndex()
    {
        StartWorkedGlider();
        // The added moment gets index 3, and being liquid it is shown by volume instead of weight.
        // Its limit of 100 lb is what later reads as 11.98 gal.
        Globe::Gl->AddLiquidMoment(QStringLiteral("Wing Water"));
        Globe::Gl->M.back()->MaxMass = 100.0;
        Solver* s = OpenSolver();
        s->PopupVary->setCurrentIndex(4);
        QCOMPARE(s->Context.MomentToVary, 1);
        // The right menu leaves out the varied moment, so its rows no longer match the moment
        // indices: row 1 is the ballast, moment 2. The index has to come from the item data, never
        // from the row.
        QCOMPARE(Rows(s->PopupSolve), (QStringList{"Empty Glider Mass", "Ballast Mass", "Wing Water Mass"}));
        QCOMPARE(s->PopupSolve->itemData(1).toInt(), 2);
        QCOMPARE(s->Help->text(), QStringLiteral("Step #2: Select a mass from the right popup that will be adjusted as a result..."));
        QVERIFY(!s->SliderControl->isEnabled());
        s->PopupSolve->setCurrentIndex(2);
        QCOMPARE(s->StaticText40->text(), QStringLiteral("gal"));
        QVERIFY(s->SliderControl->isEnabled());
        QVERIFY(!s->PopupVary->isEnabled());
        QVERIFY(s->ResetButton->isEnabled());
        s->ResetButton->click();
        // Row 6 is the water, moment 3 after the three leading rows. The reset before it is needed
        // because the left menu is disabled once both choices are made.
        s->PopupVary->setCurrentIndex(6);
        QCOMPARE(s->VaryUnits, 2);
        QCOMPARE(s->StaticText39->text(), QStringLiteral("gal"));
        QCOMPARE(s->MaxText->text(), QStringLiteral("11.98"));
        QCOMPARE(s->mintext->text(), QStringLiteral("0"));
        // A press on the menu rebuilds it and keeps the liquid unit.
        QTest::mousePress(s->PopupVary, Qt::LeftButton);
        s->PopupVary->hidePopup();
        QCOMPARE(s->StaticText39->text(), QStringLiteral("gal"));
        QCOMPARE(s->PopupVary->currentIndex(), -1);
    }

    // Range, start position and texts for each varied quantity.
    void startPosition_data()
    {
        QTest::addColumn<double>("forward");
        QTest::addColumn<double>("aft");
        QTest::addColumn<double>("ballast");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("texts");  // min, max, field
        // Ballast 80 lb puts the CG at 80 in.
        QTest::newRow("CG mid-range") << 70.0 << 90.0 << 80.0 << 0 << 100 << QStringList{"70", "90", "80"};
        // The CG is 9.99 of 10 in above the lower limit, which gives 199.8 and is cut to 199. The
        // field still shows 84.99, as the start value is not moved to the slider's step.
        QTest::newRow("CG just short of the top") << 75.0 << 85.0 << -1.0 << 0 << 199
                                                  << QStringList{"75", "85", "84.99"};
        // (80 - 72.456) / 17.669 * 200 is 85.39, so the position comes from the exact limits and
        // not from the rounded texts.
        QTest::newRow("limits rounded, half cut") << 72.456 << 90.125 << 80.0 << 0 << 85
                                                  << QStringList{"72.46", "90.12", "80"};
        // With the limits swapped both differences are negative and cancel out: -10 / -20 * 200 is
        // still 100.
        QTest::newRow("reversed limits") << 90.0 << 70.0 << 80.0 << 0 << 100 << QStringList{"90", "70", "80"};
        // 880 lb on 110 sq ft, gross 990 lb: 8 of 0..9 psf.
        QTest::newRow("wing loading") << 70.0 << 90.0 << 100.0 << 1 << 177 << QStringList{"0", "9", "8"};
        // Without a MaxMass of its own the ballast's range ends at the gross weight of 990 lb, and
        // 80 / 990 * 200 is 16.16, cut to 16.
        QTest::newRow("moment without MaxMass") << 70.0 << 90.0 << 80.0 << 5 << 16
                                                << QStringList{"0", "990", "80"};
    }
    void startPosition()
    {
        QFETCH(double, forward);
        QFETCH(double, aft);
        QFETCH(double, ballast);
        QFETCH(int, row);
        QFETCH(int, position);
        QFETCH(QStringList, texts);
        StartWorkedGlider();
        Glider& glider = *Globe::Gl;
        glider.CGForwardLimit = forward;
        glider.CGAftLimit = aft;
        glider.MaxGross = 990.0;
        // A negative ballast stands for "the mass that puts the CG at 84.99 in".
        glider.M[2]->Mass = ballast >= 0.0 ? ballast : *MassSolvers::VaryCG(glider, 84.99, 2);
        // The solver opens only after the limits and masses are in place, so that its first
        // activation already reads them.
        Solver* s = OpenSolver();
        s->PopupVary->setCurrentIndex(row);
        QCOMPARE(s->SliderControl->value(), position);
        QCOMPARE((QStringList{s->mintext->text(), s->MaxText->text(), s->EditField18->text()}), texts);
    }

    void positionsMapToValues()
    {
        StartWorkedGlider();
        Solver* s = OpenSolver();
        QCOMPARE(s->SetSliderFromBase(12.0), 0);  // an empty range, before any choice
        s->PopupVary->setCurrentIndex(0);
        // 80.1 would be position 101, but 80.1 - 70 falls a little short of 10.1 in doubles and
        // the result is cut to 100. In the same way 70.1 gives 0 on the next line.
        QCOMPARE(s->SetSliderFromBase(80.1), 100);
        QCOMPARE(s->SetSliderFromBase(70.1), 0);
        // The result is not held to the slider's 0 to 200: 25 / 20 * 200 is 250. A caller that
        // needs a real position has to limit it.
        QCOMPARE(s->SetSliderFromBase(95.0), 250);
        for (const auto& [position, value] : {std::pair{0, 70.0}, {100, 80.0}, {200, 90.0}}) {
            s->SliderControl->setValue(position);
            QCOMPARE(s->GetSliderAsBase(), value);
        }
    }

    // The CG varied, the ballast solved: the mass stored and shown at each position.
    void solvesTheBallastForTheCG_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("ballast");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0 << 252.0 << "252";
        // At 80 in the balance gives 67200 + 20b = 62400 + 80b, so b = 80. The ends of the range
        // give 252 and -300/7 the same way; a negative mass is stored like any other.
        QTest::newRow("100") << 100 << 80.0 << "80";
        QTest::newRow("200") << 200 << -300.0 / 7.0 << "-42.85";
    }
    void solvesTheBallastForTheCG()
    {
        QFETCH(int, position);
        QFETCH(double, ballast);
        QFETCH(QString, shown);
        StartWorkedGlider();
        Solver* s = OpenSolver();
        Choose(s, 0, 2);
        // Choosing alone solves nothing: the result shows the mass the ballast already has, until
        // the slider moves.
        QCOMPARE(s->result->text(), QStringLiteral("10"));
        // A slider set to the value it already has reports no change, and nothing would be solved.
        // Moving it elsewhere first makes sure that the next line is a real move.
        s->SliderControl->setValue(position == 0 ? 1 : 0);
        s->SliderControl->setValue(position);
        QCOMPARE(MassOf(2), ballast);
        QCOMPARE(s->result->text(), shown);
        QCOMPARE(s->CGText->text(), QString::number(s->GetSliderAsBase()));
    }

    void solvesTheBallastForThePilotsMass()
    {
        StartWorkedGlider();
        Globe::Gl->M[2]->Mass = 80.0;
        Solver* s = OpenSolver();
        Choose(s, 4, 2);
        // With a mass varied, the CG at the time of choosing is the one to hold, here 68800 / 860
        // = 80 in.
        QCOMPARE(s->Context.FixedCG, 80.0);
        // Position 120 is a pilot of 150 lb, 30 lb less than before. The pilot sits 40 in ahead of
        // the CG and the ballast 60 in ahead, so the 1200 in-lb lost are made up by 20 lb more
        // ballast.
        s->SliderControl->setValue(120);
        QCOMPARE(MassOf(2), 100.0);
        QCOMPARE(MassOf(1), 150.0);
        QCOMPARE(s->result->text(), QStringLiteral("100"));
        QCOMPARE(Globe::Gl->CG(), 80.0);
        QCOMPARE(s->EditField18->text(), QStringLiteral("150"));
    }

    // The slider answers the keyboard and the mouse as any slider does; a press on it
    // points to the value field.
    void theSliderFollowsKeysAndMouse()
    {
        StartWorkedGlider();
        Solver* s = OpenSolver();
        Choose(s, 0, 2);
        s->SliderControl->setFocus();
        s->SliderControl->setValue(80);
        // A page is 20 positions, 2 in of CG here, which takes the slider from 78 to 80 in.
        QTest::keyClick(s->SliderControl, Qt::Key_PageUp);
        QCOMPARE(s->SliderControl->value(), 100);
        QCOMPARE(MassOf(2), 80.0);
        QTest::mouseClick(s->SliderControl, Qt::LeftButton, {}, QPoint(5, s->SliderControl->height() / 2));
        QCOMPARE(s->Help->text(), QStringLiteral("You can also enter a value in the text field below..."));
        // Only a move to the left is checked, as a press may step by a page or jump to the spot
        // depending on the style.
        QVERIFY(s->SliderControl->value() < 100);
        QCOMPARE(s->EditField18->text(), QString::number(s->GetSliderAsBase()));
    }

    void solvingWithoutChoicesStoresNothing()
    {
        StartWorkedGlider();
        // A gross weight of zero makes the loading warn, and the indicator has to show its
        // TrueColor even though no mass was solved.
        Globe::Gl->MaxGross = 0.0;
        Solver* s = OpenSolver();
        s->SliderControl->setValue(50);
        QCOMPARE(MassOf(2), 10.0);
        QCOMPARE(s->Indicator1->FillColor, s->Indicator1->TrueColor);
        s->PopupVary->setCurrentIndex(0);
        // A quantity is chosen but no moment to solve for, so the typed value is remembered as the
        // last position and no mass changes.
        TypeValue(s, QStringLiteral("75"));
        QCOMPARE(MassOf(2), 10.0);
        QCOMPARE(s->LastSliderPosition, 75.0);
    }

    // Return holds the value to the range and shows the slider's stepped value.
    void typedValues_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        QTest::newRow("between positions") << 0 << "70.1" << 0 << "70";
        // 250 cm is 98.4 in, above the limit of 90 in, so the slider goes to its end and the field
        // shows 90 in as 228.6 cm. Likewise 150 cm is held to 70 in, or 177.8 cm.
        QTest::newRow("above the range, metric") << 1 << "250" << 200 << "228.6";
        QTest::newRow("below the range, metric") << 1 << "150" << 0 << "177.8";
        QTest::newRow("inside") << 0 << "85" << 150 << "85";
    }
    void typedValues()
    {
        QFETCH(int, units);
        QFETCH(QString, typed);
        QFETCH(int, position);
        QFETCH(QString, shown);
        StartWorkedGlider(units);
        Solver* s = OpenSolver();
        Choose(s, 0, 2);
        // A position that none of the rows expects, so an ignored entry cannot pass for a correct
        // one.
        s->SliderControl->setValue(120);
        TypeValue(s, typed);
        QCOMPARE(s->SliderControl->value(), position);
        QCOMPARE(s->EditField18->text(), shown);
        QVERIFY(s->SliderControl->hasFocus());
    }

    void saveKeepsAndCancelRestores_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<double>("ballast");
        QTest::newRow("Save") << "save" << 80.0;
        QTest::newRow("Cancel") << "cancel" << 10.0;
        QTest::newRow("close button") << "close" << 10.0;
    }
    void saveKeepsAndCancelRestores()
    {
        QFETCH(QString, how);
        QFETCH(double, ballast);
        StartWorkedGlider();
        Solver* s = OpenSolver();
        Choose(s, 0, 2);
        s->SliderControl->setValue(100);
        QCOMPARE(MassOf(2), 80.0);
        if (how == "save")
            s->PushButton2->click();
        else if (how == "cancel")
            s->PushButton1->click();
        else
            s->close();
        QVERIFY(!OpenWindow<Solver>());
        QCOMPARE(MassOf(2), ballast);
        QCOMPARE(MassOf(1), 180.0);
    }

    void undoRestoresAndStartsAgain()
    {
        StartWorkedGlider();
        Solver* s = OpenSolver();
        Choose(s, 0, 2);
        s->SliderControl->setValue(100);
        // The second press finds nothing left to undo and must lead to the same state, with the
        // button still enabled.
        for (int press = 0; press < 2; ++press) {
            s->ResetButton->click();
            QCOMPARE(MassOf(2), 10.0);
            QCOMPARE(s->PopupVary->currentIndex(), -1);
            QCOMPARE(s->PopupSolve->currentIndex(), -1);
            QVERIFY(s->PopupVary->isEnabled());
            QVERIFY(s->ResetButton->isEnabled());
            for (const QString& text : {s->EditField18->text(), s->StaticText39->text(), s->StaticText40->text(),
                                        s->result->text(), s->MaxText->text(), s->mintext->text()})
                QCOMPARE(text, QString());
            QCOMPARE(s->Help->text(),
                     QStringLiteral("Step #1: select a variable from the left popup to change with the slider..."));
            QCOMPARE(s->CGText->text(), QStringLiteral("85.32"));
        }
    }

    // Another window that takes the activation away and gives it back starts the
    // solver again at step 1, and what it wrote stays pending: Cancel takes it back.
    void activationKeepsPendingChanges()
    {
        StartWorkedGlider();
        Solver* s = OpenSolver();
        Choose(s, 0, 2);
        s->SliderControl->setValue(100);
        ActivateAgain(s);
        QCOMPARE(s->PopupVary->currentIndex(), -1);
        QVERIFY(s->PopupVary->isEnabled());
        QCOMPARE(s->Help->text(),
                 QStringLiteral("Step #1: select a variable from the left popup to change with the slider..."));
        // The activation must not take a new snapshot while changes are pending. If it did, the
        // snapshot would hold 80 and the Cancel below could not bring back 10.
        QCOMPARE(MassOf(2), 80.0);
        s->PushButton1->click();
        QCOMPARE(MassOf(2), 10.0);
    }

    // Without pending changes an activation takes the glider as it then stands,
    // with what another window changed meanwhile.
    void activationTakesOtherWindowsChanges()
    {
        StartWorkedGlider();
        Solver* s = OpenSolver();
        EditGliderWindow()->activateWindow();
        QTRY_VERIFY(EditGliderWindow()->isActiveWindow());
        // Written while the solver is inactive and has nothing pending. The next activation has to
        // take a new snapshot, or Cancel would return to 10 and lose the other window's 30.
        Globe::Gl->M[2]->Mass = 30.0;
        s->activateWindow();
        QTRY_VERIFY(s->isActiveWindow());
        Choose(s, 0, 2);
        s->SliderControl->setValue(100);
        s->PushButton1->click();
        QCOMPARE(MassOf(2), 30.0);
    }

    // The snapshot belongs to the glider it was taken from.
    void cancelRestoresOnlyTheSnapshotsGlider_data()
    {
        QTest::addColumn<bool>("deleteFirst");
        QTest::newRow("another glider chosen") << false;
        QTest::newRow("its glider deleted") << true;
    }
    void cancelRestoresOnlyTheSnapshotsGlider()
    {
        QFETCH(bool, deleteFirst);
        class EditGliderWindow* w = StartWorkedGlider();
        // Holding the shared pointer keeps the glider alive after it is deleted from the list, so
        // its mass can still be read at the end.
        const std::shared_ptr<Glider> first = Globe::Gl;
        Solver* s = OpenSolver();
        Choose(s, 0, 2);
        s->SliderControl->setValue(100);
        Globe::AddGlider();
        const std::shared_ptr<Glider> second = Globe::Gl;
        // The new glider has a single moment where the snapshot comes from one with three. A
        // restore that went by the current glider would overwrite this mass or reach past the end
        // of its moments.
        second->M[0]->Mass = 321.0;
        if (deleteFirst)
            Globe::DeleteGlider(0);
        w->InitializeWindow();
        s->PushButton1->click();
        QCOMPARE(second->M.size(), std::size_t{1});
        QCOMPARE(second->M[0]->Mass, 321.0);
        QCOMPARE(second->Name, QStringLiteral("New glider"));
        // A glider still in the list gets its 10 lb back even when another one is current. A
        // deleted one is left as the solver last wrote it, at 80 lb.
        QCOMPARE(first->M[2]->Mass, deleteFirst ? 80.0 : 10.0);
    }

    // No mass at the ballast's arm of 80 in moves the CG to 80 in.
    void noFiniteMassStoresNothing()
    {
        StartWorkedGlider();
        Globe::Gl->M[2]->Arm = 80.0;
        Solver* s = OpenSolver();
        Choose(s, 0, 2);
        // One step before the gap the mass is still finite but huge: moving the CG to 79.9 in
        // takes about -48780 lb at arm 80.
        s->SliderControl->setValue(99);
        const double before = MassOf(2);
        QVERIFY(std::isfinite(before));
        // At exactly 80 in the ballast's mass drops out of the balance, which leaves 67200 = 62400
        // and no solution. The last stored mass has to stay and the result goes blank.
        s->SliderControl->setValue(100);
        QCOMPARE(MassOf(2), before);
        QCOMPARE(s->result->text(), QString());
        QCOMPARE(s->Indicator1->FillColor, s->Indicator1->TrueColor);
        // Sweeps the whole range across the gap, then saves from the position without a solution,
        // so that no non-finite mass can reach the document on the way.
        for (int position = 0; position <= 200; ++position)
            s->SliderControl->setValue(position);
        s->SliderControl->setValue(100);
        s->PushButton2->click();
        QVERIFY(AllMassesFinite());
    }

    // The range texts show values of up to five whole digits and two decimals whole,
    // in either unit system, and "too large" beyond; the badge and the slider stay
    // where they are laid out.
    void rangeTextsShowWhole_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("low");   // forward CG limit, or gross weight, in base units
        QTest::addColumn<double>("high");  // aft CG limit
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("gross weight of an empty glider's mass") << 0 << 3 << 1157.42 << 90.0
                                                               << QStringList{"0", "1157.42"};
        QTest::newRow("limits of four digits") << 0 << 0 << 2300.55 << 2500.2 << QStringList{"2300.55", "2500.2"};
        QTest::newRow("limit beside the badge") << 0 << 0 << 70.95 << 90.0 << QStringList{"70.95", "90"};
        QTest::newRow("five digits and a sign") << 0 << 0 << -99999.99 << 99999.99
                                                << QStringList{"-99999.99", "99999.99"};
        // 39370.07 in is 99999.98 cm, just within five whole digits, while the 39370.1 in of the
        // last row is 100000.05 cm and turns into "too large".
        QTest::newRow("five digits, metric") << 1 << 0 << -39370.07 << 39370.0
                                             << QStringList{"-99999.97", "99999.8"};
        QTest::newRow("six digits") << 0 << 0 << -123456.78 << 123456.78
                                    << QStringList{"too large", "too large"};
        QTest::newRow("six digits, metric") << 1 << 0 << -39370.1 << 39370.1
                                            << QStringList{"too large", "too large"};
    }
    void rangeTextsShowWhole()
    {
        QFETCH(int, units);
        QFETCH(int, row);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QStringList, texts);
        StartWorkedGlider(units);
        Glider& glider = *Globe::Gl;
        if (row == 0) {
            glider.CGForwardLimit = low;
            glider.CGAftLimit = high;
        } else {
            glider.MaxGross = low;
        }
        Solver* s = OpenSolver();
        s->PopupVary->setCurrentIndex(row);
        QCOMPARE((QStringList{s->mintext->text(), s->MaxText->text()}), texts);
        QCOMPARE(CutOffTexts(*s), QStringList{});
        // The exact places are fixed here so that a long range text cannot be made to fit by
        // pushing its neighbours aside; the loop below checks that it does not overlap them
        // either.
        QCOMPARE(s->StaticText2->geometry(), QRect(49, 179, 26, 27));
        QCOMPARE(s->SliderControl->geometry(), QRect(117, 185, 277, 20));
        for (const QLabel* end : {s->mintext, s->MaxText}) {
            QVERIFY(!end->geometry().intersects(s->StaticText2->geometry()));
            QVERIFY(!end->geometry().intersects(s->SliderControl->geometry()));
        }
    }

    // CG limits at the ends of the doubles: every position stands for a finite value,
    // and what cannot be shown reads "too large".
    void limitsAtTheEndsOfTheDoubles_data()
    {
        QTest::addColumn<int>("units");
        QTest::newRow("imperial") << 0;
        QTest::newRow("metric") << 1;
    }
    void limitsAtTheEndsOfTheDoubles()
    {
        QFETCH(int, units);
        StartWorkedGlider(units);
        // Each limit is a valid double but their distance of 2e308 is not: subtracting one from
        // the other gives infinity. In metric even a single limit overflows when converted to cm.
        Globe::Gl->CGForwardLimit = -1e308;
        Globe::Gl->CGAftLimit = 1e308;
        Solver* s = OpenSolver();
        Choose(s, 0, 2);
        QCOMPARE((QStringList{s->mintext->text(), s->MaxText->text()}), (QStringList{"too large", "too large"}));
        // Runs downward so that it ends at position 0, whose value is compared with the lower
        // limit afterwards. Position 100 is the exact middle and the one value that can be shown.
        for (int position = 200; position >= 0; position -= 50) {
            s->SliderControl->setValue(position);
            QVERIFY2(std::isfinite(s->LastSliderPosition), qPrintable(QString::number(position)));
            QVERIFY(std::isfinite(s->GetSliderAsBase()));
            QCOMPARE(s->EditField18->text(), position == 100 ? QStringLiteral("0") : QStringLiteral("too large"));
        }
        QCOMPARE(s->GetSliderAsBase(), -1e308);
        QCOMPARE(s->SetSliderFromBase(1e308), 200);
        QCOMPARE(s->SetSliderFromBase(0.0), 100);
        // In metric the typed number is in cm, so it is a smaller value in inches; in both unit
        // systems it lies within the range and must stay finite.
        TypeValue(s, QStringLiteral("1e308"));
        QVERIFY(std::isfinite(s->LastSliderPosition));
        QCOMPARE(s->EditField18->text(), QStringLiteral("too large"));
        QVERIFY(AllMassesFinite());
        QCOMPARE(CutOffTexts(*s), QStringList{});
    }

    void noWingAreaGivesAnEmptyRange()
    {
        StartWorkedGlider();
        Globe::Gl->WingArea = 0.0;
        Solver* s = OpenSolver();
        // Without a wing area the wing loading runs from 0 to 0, so each position stands for the
        // same value. Neither the empty range nor the missing area may lead to a division that
        // puts a non-finite mass into the glider.
        Choose(s, 1, 2);
        QCOMPARE(s->MaxText->text(), QStringLiteral("0"));
        QCOMPARE(s->SliderControl->value(), 0);
        QCOMPARE(s->WingLoadText->text(), QStringLiteral("0"));
        for (int position : {100, 200, 0})
            s->SliderControl->setValue(position);
        QVERIFY(AllMassesFinite());
    }
};

QUORVEL_APP_TEST_MAIN(TestSolverWindow)
#include "tst_solverwindow.moc"

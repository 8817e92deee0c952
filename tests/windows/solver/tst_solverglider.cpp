#include "controls/indicator.h"
#include "support/apptestmain.h"
#include "support/scripteddialogs.h"
#include "tests/windows/solver/solverfixture.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/editor/momentlist.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>

// The solver works on the glider it was on when it last started at step 1, and
// takes back only the masses it wrote, whatever the main window did meanwhile.
namespace {

using Solver = class SolverWindow;
using Editor = class EditGliderWindow;

// One notch of the mouse wheel over the middle of the control, which does not
// activate the window under it.
void Wheel(QWidget* control, int notches)
{
    const QPointF at = QRectF(control->rect()).center();
    QWheelEvent event(at, control->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(control, &event);
}

void ActivateMain()
{
    Editor* w = EditGliderWindow();
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
}

void ActivateSolver(Solver* s)
{
    s->activateWindow();
    QTRY_VERIFY(s->isActiveWindow());
}

// Types into a field of the main window and presses Return, as the user does.
void Type(CommitField* field, const QString& text)
{
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

void DeleteMoment(Editor* w, int index)
{
    w->Listbox1->selectRow(index);
    QCOMPARE(Globe::Gl->MomentIndex, index);
    w->BevelButton3->click();
}

enum class Change { None, OtherGlider, MomentDeleted, Units, GliderDeleted };

// What the main window does while the solver waits behind it.
void ChangeInTheMainWindow(Change change)
{
    Editor* w = EditGliderWindow();
    switch (change) {
    case Change::None:
        break;
    case Change::OtherGlider:
        w->GliderPopup->setCurrentIndex(1);
        break;
    case Change::MomentDeleted:
        DeleteMoment(w, 2);
        break;
    case Change::Units:
        w->PopupMenu2->setCurrentIndex(1);
        break;
    case Change::GliderDeleted:
        App()->GlidersDelete_Action();
        break;
    }
}

QStringList StepTexts(const Solver* s)
{
    return {s->EditField18->text(), s->StaticText39->text(), s->mintext->text(), s->MaxText->text(),
            s->result->text(), s->StaticText40->text()};
}

}

Q_DECLARE_METATYPE(Change)

class TestSolverGlider : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        if (Solver* s = OpenWindow<Solver>())
            s->close();
    }

    // The wheel over the waiting solver acts on its glider while nothing changed;
    // once the glider, its moments or its units changed, no input writes anything.
    void inputAfterTheGliderChangedWritesNothing_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("nothing changed") << Change::None;
        QTest::newRow("another glider chosen") << Change::OtherGlider;
        QTest::newRow("its ballast deleted") << Change::MomentDeleted;
        QTest::newRow("units switched") << Change::Units;
        QTest::newRow("its glider deleted") << Change::GliderDeleted;
    }
    void inputAfterTheGliderChangedWritesNothing()
    {
        QFETCH(Change, change);
        ScriptedDialogs dialogs;
        const auto [first, second] = StartTwoGliders();
        Solver* s = OpenSolver();
        Choose(s, 0, 2);
        s->SliderControl->setValue(150);
        QCOMPARE(first->M[2]->Mass, *MassSolvers::VaryCG(*first, 85.0, 2));
        ActivateMain();
        ChangeInTheMainWindow(change);
        const QList<double> masses = DocumentMasses();
        const int position = s->SliderControl->value();
        Wheel(s->SliderControl, -1);
        Wheel(s->PopupSolve, -1);
        QVERIFY(!s->isActiveWindow());
        if (change == Change::None) {
            QVERIFY(s->SliderControl->value() != position);
            QVERIFY(DocumentMasses() != masses);
            return;
        }
        QCOMPARE(s->SliderControl->value(), position);
        QCOMPARE(DocumentMasses(), masses);
        // What reaches the handlers in code finds its indexes checked all the same.
        s->PopupSolve->setCurrentIndex(s->PopupSolve->count() - 1);
        s->SliderControl->setValue(0);
        s->EditField18->setText(QStringLiteral("75"));
        s->EditField18_LostFocus();
        QCOMPARE(DocumentMasses(), masses);
        QCOMPARE(second->M[2]->Mass, 10.0);
        s->PushButton1->click();
        QCOMPARE(second->M[2]->Mass, 10.0);
        if (change == Change::MomentDeleted)
            QCOMPARE(first->M.size(), std::size_t{2});
        else if (change != Change::GliderDeleted)
            QCOMPARE(first->M[2]->Mass, 10.0);
        QCOMPARE(dialogs.unexpected, 0);
    }

    // Cancel, the close box and Undo All take back the masses the solver wrote and
    // leave what the main window changed meanwhile.
    void cancelWithdrawsOnlyTheSolversMasses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("close box") << "close";
        QTest::newRow("Undo All") << "undo";
    }
    void cancelWithdrawsOnlyTheSolversMasses()
    {
        QFETCH(QString, how);
        Editor* w = StartWorkedGlider();
        const std::shared_ptr<Glider> glider = Globe::Gl;
        Solver* s = OpenSolver();
        Choose(s, 0, 2);
        s->SliderControl->setValue(200);
        QCOMPARE(MassOf(2), -300.0 / 7.0);
        ActivateMain();
        Type(w->NameField, QStringLiteral("Renamed"));
        Type(w->CGAfield, QStringLiteral("92"));
        w->BevelButton1->click();
        w->Listbox1->CloseOpenCell();
        w->PopupMenu2->setCurrentIndex(1);
        ActivateSolver(s);
        if (how == "cancel")
            s->PushButton1->click();
        else if (how == "close")
            s->close();
        else
            s->ResetButton->click();
        QCOMPARE(OpenWindow<Solver>() != nullptr, how == "undo");
        QCOMPARE(glider->Name, QStringLiteral("Renamed"));
        QCOMPARE(glider->CGAftLimit, 92.0);
        QCOMPARE(glider->M.size(), std::size_t{4});
        QCOMPARE(glider->Units, 1);
        QCOMPARE(glider->M[2]->Mass, 10.0);
        QCOMPARE(glider->M[1]->Mass, 180.0);
    }

    // A moment deleted meanwhile stays deleted, and a mass typed elsewhere after the
    // solver wrote it stays typed; a mass the solver writes again afterwards goes
    // back to the typed value.
    void cancelKeepsWhatOthersChangedSince_data()
    {
        QTest::addColumn<int>("variedRow");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QList<double>>("masses");
        QTest::newRow("ballast deleted") << 0 << "delete" << QList<double>{600.0, 180.0};
        QTest::newRow("ballast typed") << 0 << "type" << QList<double>{600.0, 180.0, 55.0};
        QTest::newRow("pilot varied, ballast typed") << 4 << "type" << QList<double>{600.0, 180.0, 55.0};
        QTest::newRow("ballast typed, then solved again") << 0 << "solve again"
                                                          << QList<double>{600.0, 180.0, 55.0};
    }
    void cancelKeepsWhatOthersChangedSince()
    {
        QFETCH(int, variedRow);
        QFETCH(QString, meanwhile);
        QFETCH(QList<double>, masses);
        ScriptedDialogs dialogs;
        Editor* w = StartWorkedGlider();
        Solver* s = OpenSolver();
        Choose(s, variedRow, 2);
        s->SliderControl->setValue(s->SliderControl->value() == 20 ? 30 : 20);
        QVERIFY(MassOf(2) != 10.0);
        ActivateMain();
        if (meanwhile == "delete") {
            DeleteMoment(w, 2);
        } else {
            Globe::Gl->M[2]->Mass = 55.0;
            w->InitializeWindow();
        }
        ActivateSolver(s);
        if (meanwhile == "solve again") {
            Choose(s, variedRow, 2);
            s->SliderControl->setValue(150);
            QVERIFY(MassOf(2) != 55.0);
        }
        s->PushButton1->click();
        QList<double> after;
        for (const auto& moment : Globe::Gl->M)
            after << moment->Mass;
        QCOMPARE(after, masses);
        QCOMPARE(dialogs.unexpected, 0);
    }

    // Each activation starts again at step 1 on the glider now current, with nothing
    // of the earlier glider or unit system on screen; what was written stays pending
    // and Cancel takes it back from every glider it went into.
    void activationStartsAgainOnTheCurrentGlider_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("lengthUnit");
        QTest::newRow("units switched") << Change::Units << "cm";
        QTest::newRow("another glider chosen") << Change::OtherGlider << "in";
        QTest::newRow("its glider deleted") << Change::GliderDeleted << "in";
    }
    void activationStartsAgainOnTheCurrentGlider()
    {
        QFETCH(Change, change);
        QFETCH(QString, lengthUnit);
        ScriptedDialogs dialogs;
        const auto [first, second] = StartTwoGliders();
        second->MaxGross = 0.0;  // a warning, so the lamp shows whose loading it judges
        Solver* s = OpenSolver();
        Choose(s, 0, 2);
        s->SliderControl->setValue(100);
        QCOMPARE(s->Indicator1->FillColor, s->Indicator1->FalseColor);
        ActivateMain();
        ChangeInTheMainWindow(change);
        ActivateSolver(s);
        QCOMPARE(StepTexts(s), QStringList(6));
        QVERIFY(s->PopupVary->isEnabled());
        QCOMPARE(s->PopupVary->currentIndex(), -1);
        QCOMPARE(s->PopupSolve->count(), 0);
        QCOMPARE(s->StaticText7->text(), QStringLiteral("Center of Gravity (%1)").arg(lengthUnit));
        QCOMPARE(s->Help->text(),
                 QStringLiteral("Step #1: select a variable from the left popup to change with the slider..."));
        const bool warns = Globe::Gl == second;
        QCOMPARE(s->Indicator1->FillColor, warns ? s->Indicator1->TrueColor : s->Indicator1->FalseColor);

        Choose(s, 0, 2);
        QCOMPARE(s->StaticText39->text(), lengthUnit);
        s->SliderControl->setValue(150);
        QCOMPARE(Globe::Gl->M[2]->Mass, *MassSolvers::VaryCG(*Globe::Gl, 85.0, 2));
        s->PushButton1->click();
        QCOMPARE(second->M[2]->Mass, 10.0);
        QCOMPARE(first->M[2]->Mass, change == Change::GliderDeleted ? 80.0 : 10.0);
    }

    // Save keeps what was written before an activation as well as after it.
    void saveKeepsEveryWrite()
    {
        const auto [first, second] = StartTwoGliders();
        Solver* s = OpenSolver();
        Choose(s, 0, 2);
        s->SliderControl->setValue(100);
        ActivateMain();
        ChangeInTheMainWindow(Change::OtherGlider);
        ActivateSolver(s);
        Choose(s, 0, 2);
        s->SliderControl->setValue(150);
        s->PushButton2->click();
        QCOMPARE(first->M[2]->Mass, 80.0);
        QCOMPARE(second->M[2]->Mass, *MassSolvers::VaryCG(*second, 85.0, 2));
    }
};

QUORVEL_APP_TEST_MAIN(TestSolverGlider)
#include "tst_solverglider.moc"

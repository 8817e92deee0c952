#include "app/qtdialogs.h"
#include "numbers/numbertext.h"
#include "support/scripteddialogs.h"
#include "support/activation.h"
#include "support/apptestmain.h"
#include "tests/windows/solver/solverfixture.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/editor/momentlist.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

// The solver beside the main window on a desktop, where the window manager decides
// which window is active: the wheel reaches the solver while the main window stays
// in front, each activation starts the solver again at step 1, and the solver's own
// message box takes the activation away and gives it back.
namespace {

using Solver = class SolverWindow;
using Editor = class EditGliderWindow;

enum class Change { None, OtherGlider, MomentDeleted };

// A notch of the wheel handed to the control's window as the window system hands
// it, at the control's middle; the window finds the control under it.
void WheelOver(QWidget* control, int notches)
{
    QWidget* window = control->window();
    const QPoint at = control->mapTo(window, control->rect().center());
    QWheelEvent event(at, window->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

// Brings the window to the front. Around a window it has just mapped the window
// manager may be left holding the other window for the active one while the
// keyboard is here, and then passes over every request for the other window:
// asking for this one first sets it right.
bool BringToFront(QWidget* window, QWidget* other)
{
    for (int round = 0; round < 3; ++round) {
        if (Activate(window))
            return true;
        Activate(other);
    }
    return false;
}

// The solver opened from the Tools menu and active, once the window manager is done
// with the new window: an activation it still owes the window may come after the
// next request, and each activation starts the solver again at step 1. So the
// activation goes to the main window and back first.
Solver* OpenSettledSolver()
{
    Solver* s = OpenSolver();
    Editor* w = EditGliderWindow();
    if (!s || !BringToFront(w, s) || !BringToFront(s, w))
        return nullptr;
    return s;
}

// The solver with the CG varied, the ballast solved and the slider moved, then the
// main window in front. Should the window manager hand the activation back to the
// solver once more, which starts it over, the steps are taken again.
Solver* SolveThenLeave()
{
    Solver* s = OpenSettledSolver();
    Editor* w = EditGliderWindow();
    for (int round = 0; s && round < 3; ++round) {
        Choose(s, 0, 2);
        s->SliderControl->setFocus();
        QTest::keyClick(s->SliderControl, Qt::Key_PageUp);
        if (BringToFront(w, s) && s->PopupSolve->currentIndex() != -1 && !s->isActiveWindow())
            return s;
        if (!BringToFront(s, w))
            return nullptr;
    }
    return nullptr;
}

// Presses Return on the message box the program shows, once it is in front.
class MessageAnswerer : public QObject {
public:
    MessageAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isActiveWindow())
                return;
            texts << box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        m_timer.start(20);
    }

    QStringList texts;

private:
    QTimer m_timer;
};

// What the main window shows of the glider: its values and every moment's row.
QStringList MainWindowTexts(Editor* w)
{
    QStringList texts{w->WeightText->text(), w->CGText->text(), w->CGPercentText->text(), w->WingLoadText->text(),
                      w->CGAfield->text()};
    for (int row = 0; row < w->Listbox1->rowCount(); ++row)
        texts << w->Listbox1->item(row, 3)->text();
    return texts;
}

// The program's own message boxes, for the life of the object.
class RealDialogs {
public:
    RealDialogs() { InstallDialogs(&m_dialogs); }
    ~RealDialogs() { InstallDialogs(nullptr); }

private:
    QtDialogs m_dialogs;
};

}

Q_DECLARE_METATYPE(Change)

class TestSolverInFront : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void cleanup()
    {
        if (Solver* s = OpenWindow<Solver>())
            s->close();
    }

    void aWheelOverTheWaitingSolver_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("nothing changed") << Change::None;
        QTest::newRow("another glider chosen") << Change::OtherGlider;
        QTest::newRow("its ballast deleted") << Change::MomentDeleted;
    }
    void aWheelOverTheWaitingSolver()
    {
        QFETCH(Change, change);
        const auto [first, second] = StartTwoGliders();
        Solver* s = SolveThenLeave();
        QVERIFY(s);
        const double solved = first->M[2]->Mass;
        QVERIFY(solved != 10.0);
        Editor* w = EditGliderWindow();
        if (change == Change::OtherGlider) {
            w->GliderPopup->setCurrentIndex(1);
        } else if (change == Change::MomentDeleted) {
            w->Listbox1->selectRow(2);
            w->BevelButton3->click();
        }
        const QList<double> masses = DocumentMasses();
        const int position = s->SliderControl->value();
        WheelOver(s->SliderControl, -1);
        WheelOver(s->PopupSolve, -1);
        QVERIFY(w->isActiveWindow());
        if (change == Change::None) {
            QVERIFY(s->SliderControl->value() != position);
            QVERIFY(first->M[2]->Mass != solved);
        } else {
            QCOMPARE(s->SliderControl->value(), position);
            QCOMPARE(DocumentMasses(), masses);
        }
        QVERIFY(Activate(s));
        QCOMPARE(s->PopupVary->itemText(3 + 0), QStringLiteral("Empty Glider Mass"));
        QCOMPARE(s->PopupVary->count(), 3 + static_cast<int>(Globe::Gl->M.size()));
        s->PushButton1->click();
        QCOMPARE(second->M[2]->Mass, 10.0);
        if (change != Change::MomentDeleted)
            QCOMPARE(first->M[2]->Mass, 10.0);
    }

    // The wheel over the solver while the main window stays in front: the main
    // window shows each mass as it is written, and what it shows is what Ctrl+S
    // writes. A limit changed in the main window is a change the solver did not
    // make: it is back at step 1 at once, with no range of the old limits on
    // screen, and the wheel changes nothing.
    void theMainWindowShowsWhatTheWheelWrites()
    {
        ScriptedDialogs files;
        StartWorkedGlider();
        Solver* s = SolveThenLeave();
        QVERIFY(s);
        Editor* w = EditGliderWindow();
        const QStringList before = MainWindowTexts(w);
        WheelOver(s->SliderControl, 2);
        QVERIFY(w->isActiveWindow());
        const QStringList shown = MainWindowTexts(w);
        QVERIFY(shown != before);
        w->InitializeWindow();
        QCOMPARE(MainWindowTexts(w), shown);
        const QString path = m_dir.filePath(QStringLiteral("wheel.wtr"));
        files.files << path;
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("<Mass>" + NumberText::Write(MassOf(2)).toUtf8() + "</Mass>"));

        w->CGAfield->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(w->CGAfield, "100");
        QTest::keyClick(w->CGAfield, Qt::Key_Return);
        QCOMPARE(s->PopupVary->currentIndex(), -1);
        for (QLabel* range : {s->mintext, s->MaxText})
            QCOMPARE(range->text(), QString());
        const QList<double> masses = DocumentMasses();
        const QStringList limited = MainWindowTexts(w);
        WheelOver(s->SliderControl, 2);
        QCOMPARE(DocumentMasses(), masses);
        QCOMPARE(MainWindowTexts(w), limited);
    }

    // Back from the main window after the units changed, the solver shows nothing
    // in the old units: it is at step 1 again, with the new unit labels.
    void comingBackAfterTheUnitsChanged()
    {
        StartWorkedGlider();
        Solver* s = SolveThenLeave();
        QVERIFY(s);
        QCOMPARE(s->StaticText39->text(), QStringLiteral("in"));
        EditGliderWindow()->PopupMenu2->setCurrentIndex(1);
        QVERIFY(Activate(s));
        for (const QString& text : {s->EditField18->text(), s->StaticText39->text(), s->mintext->text(),
                                    s->MaxText->text(), s->result->text(), s->StaticText40->text()})
            QCOMPARE(text, QString());
        QCOMPARE(s->StaticText7->text(), QStringLiteral("Center of Gravity (cm)"));
        QVERIFY(s->PopupVary->isEnabled());
        QCOMPARE(s->PopupVary->currentIndex(), -1);
        Choose(s, 0, 2);
        QCOMPARE(s->StaticText39->text(), QStringLiteral("cm"));
        QCOMPARE(s->MaxText->text(), QStringLiteral("228.6"));
    }

    // The solver's own message takes the activation away and gives it back: the
    // choices stay, and the full range is at the slider's command.
    void theSolversOwnMessage()
    {
        RealDialogs dialogs;
        MessageAnswerer answerer;
        Editor* w = StartWorkedGlider();
        Globe::Gl->MaxGross = 100.0;
        w->InitializeWindow();
        Solver* s = OpenSettledSolver();
        QVERIFY(s);
        Choose(s, 0, 2);
        QTest::mouseClick(s->Limiter, Qt::LeftButton, {}, QPoint(8, s->Limiter->height() / 2));
        QCOMPARE(answerer.texts,
                 QStringList{"All values of the slider have a warning.  Original full range will be used."});
        QVERIFY(QTest::qWaitFor([s] { return s->isActiveWindow(); }));
        QVERIFY(!s->Limiter->isChecked());
        QCOMPARE(s->PopupVary->currentIndex(), 0);
        QCOMPARE(s->PopupSolve->currentData().toInt(), 2);
        QCOMPARE(s->mintext->text(), QStringLiteral("70"));
        QCOMPARE(s->MaxText->text(), QStringLiteral("90"));
        QCOMPARE(s->SliderControl->value(), 200);
        s->SliderControl->setFocus();
        QTest::keyClick(s->SliderControl, Qt::Key_PageDown);
        QCOMPARE(s->SliderControl->value(), 180);
        QCOMPARE(MassOf(2), *MassSolvers::VaryCG(*Globe::Gl, s->GetSliderAsBase(), 2));
        QCOMPARE(s->CGText->text(), QStringLiteral("88"));
    }

    // Before any choice the range is empty: the message, the box cleared, nothing
    // moved, and the solver active again where the user was.
    void tickingBeforeAnyChoice()
    {
        RealDialogs dialogs;
        MessageAnswerer answerer;
        StartWorkedGlider();
        Solver* s = OpenSettledSolver();
        QVERIFY(s);
        QTest::mouseClick(s->Limiter, Qt::LeftButton, {}, QPoint(8, s->Limiter->height() / 2));
        QCOMPARE(answerer.texts,
                 QStringList{"All values of the slider have a warning.  Original full range will be used."});
        QVERIFY(QTest::qWaitFor([s] { return s->isActiveWindow(); }));
        QVERIFY(!s->Limiter->isChecked());
        QCOMPARE(MassOf(2), 10.0);
    }
};

QUORVEL_APP_TEST_MAIN(TestSolverInFront)
#include "tst_solverinfront.moc"

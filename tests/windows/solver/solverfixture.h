#pragma once

#include "controls/commitfield.h"
#include "model/globe.h"
#include "support/openwindow.h"
#include "support/startdocument.h"
#include "windows/solver/solverwindow.h"

#include <QComboBox>
#include <QSlider>
#include <QTest>

// The solver's worked glider: "Empty Glider" 600 lb at 100 in, a pilot 180 lb at
// 40 in (150 to 250 lb) and ballast 10 lb at 20 in without limits; CG limits 70 and
// 90 in, 1,000 lb gross, 110 sq ft.
inline void MakeWorkedGlider(Glider& glider, int units = 0)
{
    glider.Units = units;
    glider.CGForwardLimit = 70.0;
    glider.CGAftLimit = 90.0;
    glider.MaxGross = 1000.0;
    glider.WingArea = 110.0;
    Moment& empty = *glider.M.at(0);
    empty.Mass = 600.0;
    empty.Arm = 100.0;
    glider.AddMoment(QStringLiteral("Pilot"));
    glider.M.back()->Mass = 180.0;
    glider.M.back()->Arm = 40.0;
    glider.M.back()->MinMass = 150.0;
    glider.M.back()->MaxMass = 250.0;
    glider.AddMoment(QStringLiteral("Ballast"));
    glider.M.back()->Mass = 10.0;
    glider.M.back()->Arm = 20.0;
}

// A new document holding the worked glider, shown in the main window.
inline class EditGliderWindow* StartWorkedGlider(int units = 0)
{
    class EditGliderWindow* w = StartDocument();
    MakeWorkedGlider(*Globe::Gl, units);
    w->InitializeWindow();
    return w;
}

// "First" and "Second", each the worked glider, First current.
inline std::pair<std::shared_ptr<Glider>, std::shared_ptr<Glider>> StartTwoGliders()
{
    class EditGliderWindow* w = StartWorkedGlider();
    const std::shared_ptr<Glider> first = Globe::Gl;
    first->Name = QStringLiteral("First");
    Globe::AddGlider();
    MakeWorkedGlider(*Globe::Gl);
    Globe::Gl->Name = QStringLiteral("Second");
    const std::shared_ptr<Glider> second = Globe::Gl;
    Globe::SelectedGlider = 0;
    w->InitializeWindow();
    return {first, second};
}

// Every mass of every glider of the document, in document order.
inline QList<double> DocumentMasses()
{
    QList<double> masses;
    for (const auto& glider : Globe::GList)
        for (const auto& moment : glider->M)
            masses << moment->Mass;
    return masses;
}

// The solver as the Tools menu opens it, once it is the active window.
inline class SolverWindow* OpenSolver()
{
    App()->ToolsSolver_Action();
    class SolverWindow* solver = OpenWindow<class SolverWindow>();
    if (solver && !QTest::qWaitFor([solver] { return solver->isActiveWindow(); }))
        qWarning("the solver did not become active");
    return solver;
}

// The row of a menu whose tag names moment `index`.
inline int RowOfMoment(const QComboBox* popup, int index)
{
    return popup->findData(index);
}

// Steps 1 and 2 as the user takes them: the varied quantity's row, then the row of
// the solved moment.
inline void Choose(class SolverWindow* s, int variedRow, int solvedMoment)
{
    s->PopupVary->setCurrentIndex(variedRow);
    s->PopupSolve->setCurrentIndex(RowOfMoment(s->PopupSolve, solvedMoment));
}

// Types into the value field as the user does, ending with Return.
inline void TypeValue(class SolverWindow* s, const QString& text)
{
    s->EditField18->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(s->EditField18->hasSelectedText() || s->EditField18->text().isEmpty());
    QTest::keyClicks(s->EditField18, text);
    QTest::keyClick(s->EditField18, Qt::Key_Return);
}

inline double MassOf(int index)
{
    return Globe::Gl->M.at(static_cast<std::size_t>(index))->Mass;
}

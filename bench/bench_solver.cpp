// Times, through the real windows on the offscreen platform:
// - the solver window's warning-free range scan (201 slider steps, each a solve, a
//   refresh of the window's values and alert list, and the warning test) on a glider
//   of 20 moments, against the same 201 solves and alert lists without the window,
//   in the same run;
// - one notch of the mouse wheel over the solver's slider in a document of 10,000
//   gliders x 20 moments, with every tool window and the print preview open beside
//   the main window, which all follow the mass the notch writes, their repaints
//   included; against the same notch with the solver alone beside the main window.
// Exits with 1 when the scan takes 50 ms or more or repaints the window meanwhile,
// or when a notch with every window open takes 16 ms (a frame at 60 Hz) or more, or
// more than 3 times the notch with the solver alone.
#include "clubdocument.h"

#include "app/app.h"
#include "app/splash.h"
#include "app/startup.h"
#include "controls/commitfield.h"
#include "model/documentcommands.h"
#include "model/documentnotifier.h"
#include "model/globe.h"
#include "print/sheetcommands.h"
#include "rules/loadingrules.h"
#include "rules/masssolvers.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/graphs/graphwindow.h"
#include "windows/solver/solverwindow.h"
#include "windows/wheels/quickcgwindow.h"
#include "windows/wheels/wheelwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSlider>
#include <QTextStream>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace {

constexpr int kMoments = 20;
constexpr int kSolved = 19;  // a ballast at the nose

constexpr int kClubGliders = 10000;
constexpr int kNotches = 40;  // a round's, for each of the two setups
constexpr int kRounds = 5;

// Limits and CG range such that a stretch of the range is free of warnings.
void MakeGlider(Glider& glider)
{
    glider.CGForwardLimit = 70.0;
    glider.CGAftLimit = 90.0;
    glider.MaxGross = 1500.0;
    glider.WingArea = 110.0;
    glider.M[0]->Mass = 600.0;
    glider.M[0]->Arm = 100.0;
    for (int m = 1; m < kMoments; ++m) {
        glider.AddMoment(QStringLiteral("Item %1").arg(m));
        Moment& moment = *glider.M.back();
        moment.Mass = 10.0 + m;
        moment.Arm = 40.0 + 3.0 * m;
        moment.MaxMass = m % 3 == 0 ? 0.0 : 400.0;
        moment.Liquid = m % 5 == 4;
    }
    glider.M[kSolved]->Arm = 10.0;
}

template <typename Work>
double Milliseconds(Work work)
{
    double best = 1e300;
    QElapsedTimer total;
    total.start();
    for (int run = 0; run < 5 || (run < 100 && total.elapsed() < 1000); ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// Counts the paint events any widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// The solver with the CG varied and the bench glider's ballast solved.
class SolverWindow* SolverAtStep3()
{
    class SolverWindow* solver = SolverWindow();
    solver->Show();
    QCoreApplication::processEvents();
    solver->PopupVary->setCurrentIndex(0);
    solver->PopupSolve->setCurrentIndex(solver->PopupSolve->findData(kSolved));
    QCoreApplication::processEvents();
    return solver;
}

// One notch of the wheel over the slider, handed to its window as the window system
// hands it, and everything the notch sets off, the repaints included.
void Notch(class SolverWindow* solver, int direction)
{
    QSlider* slider = solver->SliderControl;
    const QPoint at = slider->mapTo(solver, slider->rect().center());
    QWheelEvent event(at, solver->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120 * direction), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(solver->windowHandle(), &event);
    QCoreApplication::processEvents();
}

// The times of notches, in milliseconds, the wheel turned back and forth so that the
// slider never stands at an end.
void TimeNotches(class SolverWindow* solver, std::vector<double>& times)
{
    solver->SliderControl->setValue(100);
    QCoreApplication::processEvents();
    for (int notch = 0; notch < kNotches; ++notch) {
        const int before = solver->SliderControl->value();
        QElapsedTimer timer;
        timer.start();
        Notch(solver, notch % 2 == 0 ? 1 : -1);
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (solver->SliderControl->value() == before)
            std::abort();
    }
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void CloseTheOtherWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != EditGliderWindow() && window != SolverWindow())
            window->close();
    QCoreApplication::processEvents();
}

// The club's document with the bench glider first and current, shown in the main
// window.
void MakeClubDocument()
{
    ClubDocument::Make(kClubGliders, kMoments);
    auto glider = std::make_shared<Glider>();
    glider->AddMoment(QStringLiteral("Empty Glider"));
    glider->M[0]->Type = 1;
    MakeGlider(*glider);
    Globe::GList.front() = glider;
    Globe::Gl = glider;
    TheDocumentNotifier().Announce(DocumentChange::Gliders | DocumentChange::CurrentGlider);
}

// Every other tool window beside the solver, each showing something: weights in the
// Quick CG, the loads of every item, a curve of the CG over an item's mass, and
// the print preview's sheet.
void OpenTheOtherToolWindows()
{
    PreviewSheet();
    class QuickCGWindow* quick = QuickCGWindow();
    quick->Show();
    quick->EditField14->ShowNumber(300.0);
    WheelWindow()->Show();
    class GraphWindow* graph = GraphWindow();
    graph->Show();
    QCoreApplication::processEvents();
    graph->PopupY->setCurrentIndex(0);
    graph->PopupX->setCurrentIndex(graph->PopupX->findText(QStringLiteral("Item 5")));
    QCoreApplication::processEvents();
}

// The scan's arithmetic alone: 201 targets, each solved, stored and judged.
void BareScan()
{
    Glider& glider = *Globe::Gl;
    for (int i = 0; i <= 200; ++i) {
        glider.M[kSolved]->Mass = *MassSolvers::VaryCG(glider, 70.0 + 20.0 * (i / 200.0), kSolved);
        if (LoadingRules::GenerateAlerts(glider).isEmpty() && MassSolvers::ThereAreAlerts(glider))
            std::abort();
    }
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    class App app(argc, argv);
    const WindowSeams seams;
    ApplicationAddMenuHandlers(app);
    App()->Event_Open();
    File::NewGliderFile();
    splash()->hide();
    MakeGlider(*Globe::Gl);
    EditGliderWindow()->InitializeWindow();
    class SolverWindow* solver = SolverAtStep3();

    PaintCounter counter;
    app.installEventFilter(&counter);
    const double scan = Milliseconds([solver] {
        solver->SliderMin = 70.0;
        solver->SliderMax = 90.0;
        solver->SetLimitedRange();
    });
    app.removeEventFilter(&counter);
    const double narrowedMin = solver->SliderMin;
    const double narrowedMax = solver->SliderMax;
    const double bare = Milliseconds(BareScan);
    solver->close();

    // The two setups take turns, so that what else the machine does weighs on both.
    MakeClubDocument();
    std::vector<double> aloneTimes;
    std::vector<double> everyWindowTimes;
    for (int round = 0; round < kRounds; ++round) {
        CloseTheOtherWindows();
        TimeNotches(SolverAtStep3(), aloneTimes);
        OpenTheOtherToolWindows();
        // Brought to the front, it starts again at step 1.
        TimeNotches(SolverAtStep3(), everyWindowTimes);
    }
    const double alone = Median(aloneTimes);
    const double everyWindow = Median(everyWindowTimes);

    QTextStream out(stdout);
    out << QStringLiteral("warning-free range scan, %1 moments: window %2 ms, bare solves and alert lists "
                          "%3 ms, window/bare %4; range %5..%6 in; repaints during the scans %7\n")
               .arg(kMoments)
               .arg(scan, 0, 'f', 3)
               .arg(bare, 0, 'f', 3)
               .arg(scan / bare, 0, 'f', 1)
               .arg(narrowedMin)
               .arg(narrowedMax)
               .arg(counter.paints);
    const bool scanMet = scan < 50.0 && counter.paints == 0 && narrowedMin < narrowedMax;
    out << "scan under 50 ms without a repaint: " << (scanMet ? "met" : "NOT MET") << '\n';
    out << QStringLiteral("wheel notch over the solver, %1 gliders x %2 moments, median of %3: every tool window "
                          "open %4 ms, the solver alone %5 ms, every window/solver alone %6\n")
               .arg(kClubGliders)
               .arg(kMoments)
               .arg(kNotches * kRounds)
               .arg(everyWindow, 0, 'f', 3)
               .arg(alone, 0, 'f', 3)
               .arg(everyWindow / alone, 0, 'f', 2);
    const bool notchMet = everyWindow < 16.0 && everyWindow <= 3.0 * alone;
    out << "notch under 16 ms and at most 3 times the solver alone: " << (notchMet ? "met" : "NOT MET") << '\n';
    return scanMet && notchMet ? 0 : 1;
}

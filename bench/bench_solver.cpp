// Times the solver window's warning-free range scan (201 slider steps, each a solve,
// a refresh of the window's values and alert list, and the warning test) on a glider
// of 20 moments, through the real window on the offscreen platform, against the same
// 201 solves and alert lists without the window, in the same run. Exits with 1 when
// the scan takes 50 ms or more, or when the window repaints during it.
#include "app/app.h"
#include "app/splash.h"
#include "app/startup.h"
#include "model/documentcommands.h"
#include "model/globe.h"
#include "rules/loadingrules.h"
#include "rules/masssolvers.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/solver/solverwindow.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>

namespace {

constexpr int kMoments = 20;
constexpr int kSolved = 19;  // a ballast at the nose

// Limits and CG range such that a stretch of the range is free of warnings.
void MakeGlider()
{
    Glider& glider = *Globe::Gl;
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
    MakeGlider();
    EditGliderWindow()->InitializeWindow();
    class SolverWindow* solver = SolverWindow();
    solver->Show();
    QCoreApplication::processEvents();
    solver->PopupVary->setCurrentIndex(0);
    solver->PopupSolve->setCurrentIndex(solver->PopupSolve->findData(kSolved));
    QCoreApplication::processEvents();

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
    const bool met = scan < 50.0 && counter.paints == 0 && narrowedMin < narrowedMax;
    out << "scan under 50 ms without a repaint: " << (met ? "met" : "NOT MET") << '\n';
    return met ? 0 : 1;
}

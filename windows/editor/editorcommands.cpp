#include "windows/editor/editorcommands.h"

#include "model/globe.h"
#include "windows/graphs/graphwindow.h"
#include "windows/solver/solverwindow.h"
#include "windows/wheels/quickcgwindow.h"
#include "windows/wheels/wheelwindow.h"

namespace EditorCommands {

namespace {

// A document without gliders has no current glider for a command to act on, and
// its menu items are disabled then; a tool window would otherwise work on a glider
// that is no longer in the document.
bool HasCurrentGlider()
{
    return Globe::GliderAtSelection() != nullptr;
}

}

void AddGlider()
{
    Globe::AddGlider();
}

void DeleteGlider()
{
    if (HasCurrentGlider())
        Globe::DeleteGlider(Globe::SelectedGlider);
}

void DuplicateGlider()
{
    if (HasCurrentGlider())
        Globe::DuplicateGlider(Globe::SelectedGlider);
}

void ShowQuickCG()
{
    QuickCGWindow()->Show();
}

void ShowSolver()
{
    if (HasCurrentGlider())
        SolverWindow()->Show();
}

void ShowGraphs()
{
    if (HasCurrentGlider())
        GraphWindow()->Show();
}

void ShowWheelLoads()
{
    if (HasCurrentGlider())
        WheelWindow()->Show();
}

}

#pragma once

// The commands that the main window's toolbar and the menus both offer, written once
// so that the two ways to a command check the same things. The windows follow the
// glider commands through the change they announce; the tool windows that work on
// the current glider open only when there is one.
namespace EditorCommands {

void AddGlider();
void DeleteGlider();
void DuplicateGlider();
void ShowQuickCG();
void ShowSolver();
void ShowGraphs();
void ShowWheelLoads();

}

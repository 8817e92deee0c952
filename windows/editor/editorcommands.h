#pragma once

// The commands that the main window's toolbar and the menus both offer, written once
// so that the two ways to a command check the same things. The glider commands
// rebuild the main window afterwards, also when they changed nothing; the tool
// windows that work on the current glider open only when there is one.
namespace EditorCommands {

void AddGlider();
void DeleteGlider();
void DuplicateGlider();
void ShowQuickCG();
void ShowSolver();
void ShowGraphs();
void ShowWheelLoads();

}

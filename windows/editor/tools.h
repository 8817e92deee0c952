#pragma once

#include <QToolBar>

class QAction;

// What a click on a toolbar item asks for.
enum class ToolCommand { None, AddGlider, DeleteGlider, DuplicateGlider, QuickCG, Solver, WheelLoad, Graph };

// The command of an item, found by its name without regard to case (the items
// "quickCGTool" and "loadTool" answer to "QuickCGTool" and "LoadTool"); None for
// the separator.
ToolCommand CommandOf(const QString& itemName);

// The main window's toolbar: the three glider commands, a separator and the four
// tool windows. A click reaches the main window, which acts on the item's name.
class Tools : public QToolBar {
    Q_OBJECT

public:
    explicit Tools(QWidget* parent);

    QAction* AddGliderTool;
    QAction* DeleteGliderTool;
    QAction* DupeGliderTool;
    QAction* ToolItem4;
    QAction* quickCGTool;
    QAction* SolverTool;
    QAction* GraphTool;
    QAction* loadTool;

private:
    QAction* AddItem(const char* name, const char* caption, const QPixmap& icon);
};

/*
 * Hands the tool windows the main window, which either call creates when none exists.
 */
#include "windows/editor/mainwindowhost.h"

#include "windows/editor/editgliderwindow.h"
#include "windows/editor/momentlist.h"

QWidget* MainWindowHost::MainWindow()
{
    return EditGliderWindow();
}

void MainWindowHost::FocusMomentsList()
{
    EditGliderWindow()->Listbox1->setFocus();
}

/*
 * Forwards the document commands to the main window and, one by one, to the open tool windows.
 */
#include "app/mainwindowview.h"

#include "windows/editor/editgliderwindow.h"
#include "windows/toolwindow.h"

// Asking can have a side effect: with no main window open, the accessor makes one.
bool MainWindowView::IsVisible()
{
    return EditGliderWindow()->isVisible();
}

void MainWindowView::Show()
{
    EditGliderWindow()->Show();
}

void MainWindowView::WithdrawToolChanges()
{
    for (ToolWindow* window : ToolWindow::OpenWindows())
        window->WithdrawUnaccepted();
}

void MainWindowView::ReapplyToolChanges()
{
    for (ToolWindow* window : ToolWindow::OpenWindows())
        window->ReapplyUnaccepted();
}

void MainWindowView::CloseToolWindows()
{
    for (ToolWindow* window : ToolWindow::OpenWindows())
        window->close();
}

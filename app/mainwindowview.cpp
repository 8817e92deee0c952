#include "app/mainwindowview.h"

#include "windows/editor/editgliderwindow.h"

bool MainWindowView::IsVisible()
{
    return EditGliderWindow()->isVisible();
}

void MainWindowView::Show()
{
    class EditGliderWindow* window = EditGliderWindow();
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindowView::InitializeWindow()
{
    EditGliderWindow()->InitializeWindow();
}

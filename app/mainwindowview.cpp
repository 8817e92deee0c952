#include "app/mainwindowview.h"

#include "windows/editor/editgliderwindow.h"

bool MainWindowView::IsVisible()
{
    return EditGliderWindow()->isVisible();
}

void MainWindowView::Show()
{
    EditGliderWindow()->Show();
}

void MainWindowView::InitializeWindow()
{
    EditGliderWindow()->InitializeWindow();
}

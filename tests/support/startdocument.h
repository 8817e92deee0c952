#pragma once

#include "app/app.h"
#include "app/splash.h"
#include "model/documentcommands.h"
#include "model/globe.h"
#include "support/activation.h"
#include "support/openwindow.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/toolwindow.h"

#include <QTest>

// Closes every tool window an earlier step or test left open, as its close box would.
inline void CloseOpenToolWindows()
{
    while (ToolWindow* window = OpenWindow<ToolWindow>())
        window->close();
}

// A new untitled document as at start-up, with the splash put away as the user
// would, no tool window left open by an earlier test, and the main window active.
inline class EditGliderWindow* StartDocument()
{
    CloseOpenToolWindows();
    Globe::GList.clear();
    Globe::SelectedGlider = -1;
    App()->Event_Open();
    // Also unbinds the file an earlier test saved to.
    File::NewGliderFile();
    splash()->hide();
    class EditGliderWindow* window = EditGliderWindow();
    if (!Activate(window))
        qWarning("the main window did not become active");
    return window;
}

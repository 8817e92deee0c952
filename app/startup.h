#pragma once

#include "app/mainwindowview.h"
#include "windows/editor/mainwindowhost.h"

#include <QStringList>

class App;

// The seams through which the lower layers reach the windows above them: the
// document commands reach the main window, and the tool windows stand beside it.
// Installed for the object's life.
class WindowSeams final {
public:
    WindowSeams();
    ~WindowSeams();
    WindowSeams(const WindowSeams&) = delete;
    WindowSeams& operator=(const WindowSeams&) = delete;

private:
    MainWindowView m_view;
    MainWindowHost m_host;
};

// Binds every menu item that has a command to its handler on the application object.
void ApplicationAddMenuHandlers(class App& app);

// The end of start-up, once the handlers are bound: makes the main window and
// raises the application's open event; a document named in the arguments is opened
// from the event loop, once the main window and the splash have been painted.
void Launch(class App& app, const QStringList& arguments);

// The program's body: starts up in its fixed order, raises the application's open
// event, hands over a document named on the command line and runs the event loop.
int Main(int argc, char** argv);

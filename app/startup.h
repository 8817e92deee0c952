#pragma once

#include <QStringList>

class App;

// Binds every menu item that has a command to its handler on the application object.
void ApplicationAddMenuHandlers(class App& app);

// The end of start-up, once the handlers are bound: makes the main window, raises
// the application's open event and opens a document named in the arguments.
void Launch(class App& app, const QStringList& arguments);

// The program's body: starts up in its fixed order, raises the application's open
// event, hands over a document named on the command line and runs the event loop.
int Main(int argc, char** argv);

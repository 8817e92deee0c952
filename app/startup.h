#pragma once

class App;

// Binds every menu item that has a command to its handler on the application object.
void ApplicationAddMenuHandlers(class App& app);

// The program's body: starts up in its fixed order, raises the application's open
// event, hands over a document named on the command line and runs the event loop.
int Main(int argc, char** argv);

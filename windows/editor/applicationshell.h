#pragma once

#include <QString>

// What the main window needs of the application around it: quitting, which its
// close asks for and which puts the save question first, and the documents dropped
// on it. The application object installs itself at start-up; until then a main
// window closes without a question and takes no document.
class ApplicationShell {
public:
    virtual ~ApplicationShell() = default;
    // True once a quit is under way and the windows are closing.
    virtual bool Quitting() const = 0;
    // Asks the save question and quits unless the user cancels; true when quitting.
    virtual bool RequestQuit() = 0;
    virtual void Event_OpenDocument(const QString& item) = 0;
};

ApplicationShell& TheApplicationShell();
// Not owned; pass nullptr to uninstall.
void InstallApplicationShell(ApplicationShell* shell);

#pragma once

class QPrinter;

// The page-setup and printer dialogs go through this interface: the program installs
// the Qt dialogs, and tests install answers from a script that print to a file.
// Both dialogs belong to no window, and each waits for the user's answer.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;

    // True for OK, which leaves the chosen page settings in the printer.
    virtual bool PageSetup(QPrinter& printer) = 0;
    // True when the user chose to print, with the printer set up as chosen.
    virtual bool Print(QPrinter& printer) = 0;
};

// The installed dialogs; until some are installed, every dialog is cancelled.
PrintDialogs& ThePrintDialogs();
// Not owned; pass nullptr to uninstall.
void InstallPrintDialogs(PrintDialogs* dialogs);

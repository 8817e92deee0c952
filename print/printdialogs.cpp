/*
 * Holds the print dialogs in use, starting with a fallback that declines both requests.
 */
#include "print/printdialogs.h"

#include "model/installable.h"

namespace {

class CancelAll final : public PrintDialogs {
public:
    bool PageSetup(QPrinter&) override { return false; }
    bool Print(QPrinter&) override { return false; }
};

// Defined before the holder, which is constructed from it.
CancelAll cancelAll;
Installable<PrintDialogs> installed(cancelAll);

}

PrintDialogs& ThePrintDialogs()
{
    return installed.Get();
}

void InstallPrintDialogs(PrintDialogs* dialogs)
{
    installed.Install(dialogs);
}

/*
 * Runs each of the platform's dialogs on the caller's printer and returns true only when the user
 * accepts it.
 */
#include "print/qtprintdialogs.h"

#include <QPageSetupDialog>
#include <QPrintDialog>

bool QtPrintDialogs::PageSetup(QPrinter& printer)
{
    QPageSetupDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrintDialogs::Print(QPrinter& printer)
{
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

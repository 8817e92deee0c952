#include "print/sheetcommands.h"

#include "print/printdialogsequence.h"
#include "print/printwindow.h"
#include "print/windowonpage.h"

#include <QPushButton>

namespace {

// Qt does not activate a window as it shows it, so the sheet is filled here.
class PrintWindow* FilledSheet()
{
    class PrintWindow* sheet = PrintWindow();
    sheet->show();
    sheet->Event_Activate();
    return sheet;
}

}

void PrintSheet()
{
    const std::unique_ptr<PrintPage> page = OpenPrintPage();
    if (!page)
        return;
    class PrintWindow* sheet = FilledSheet();
    sheet->CloseButton1->hide();
    DrawWindowOnPage(page->Painter(), *sheet, QSize(page->Width(), page->Height()));
    sheet->close();
}

void PreviewSheet()
{
    class PrintWindow* sheet = FilledSheet();
    sheet->raise();
    sheet->activateWindow();
    sheet->CloseButton1->show();
    sheet->CloseButton1->setFocus();
}

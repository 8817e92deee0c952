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
    // A print from the open preview takes it as it stands, and what the preview's
    // focus draws, a text cursor or a focus frame, is no part of the page.
    if (QWidget* focused = sheet->focusWidget())
        focused->clearFocus();
    sheet->CloseButton1->hide();
    DrawWindowOnPage(page->Painter(), *sheet->Page(), QSize(page->Width(), page->Height()));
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

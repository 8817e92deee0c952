#include "print/sheetcommands.h"

#include "print/pagepicture.h"
#include "print/printdialogsequence.h"
#include "print/printwindow.h"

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
    const QPicture picture = PagePicture::OfWindow(*sheet, QSize(page->Width(), page->Height()));
    PagePicture::Draw(page->Painter(), picture, QPoint(0, 0));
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

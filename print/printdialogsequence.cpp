#include "print/printdialogsequence.h"

#include "model/globe.h"
#include "print/pagesetuptext.h"
#include "print/printdialogs.h"

#include <QPrinter>

namespace {

// A page setup the printer cannot read is left as it is, until the user confirms
// another one.
std::unique_ptr<QPrinter> PrinterWithPageSetup()
{
    auto printer = std::make_unique<QPrinter>();
    PageSetupText::Read(Globe::PsSettings, *printer);
    return printer;
}

void AskPageSetup(QPrinter& printer)
{
    if (ThePrintDialogs().PageSetup(printer))
        Globe::PsSettings = PageSetupText::Write(printer);
}

}

void RunPageSetup()
{
    AskPageSetup(*PrinterWithPageSetup());
}

std::unique_ptr<PrintPage> OpenPrintPage()
{
    std::unique_ptr<QPrinter> printer = PrinterWithPageSetup();
    if (Globe::PsSettings.isEmpty())
        AskPageSetup(*printer);
    if (!ThePrintDialogs().Print(*printer))
        return nullptr;
    return PrintPage::Start(std::move(printer));
}

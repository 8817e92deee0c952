#include "print/printpage.h"

#include "model/dialogs.h"

#include <QDir>
#include <QPrinter>

namespace {

// Page units are points, so that what is drawn on a page is laid out in points.
constexpr int kPointsPerInch = 72;

QString Destination(const QPrinter& printer)
{
    if (!printer.outputFileName().isEmpty())
        return QDir::toNativeSeparators(printer.outputFileName());
    return printer.printerName();
}

}

PrintPage::PrintPage(std::unique_ptr<QPrinter> printer)
    : m_printer(std::move(printer))
{
}

// The painter, declared last, ends the page while the printer still stands.
PrintPage::~PrintPage() = default;

std::unique_ptr<PrintPage> PrintPage::Start(std::unique_ptr<QPrinter> printer)
{
    printer->setResolution(kPointsPerInch);
    std::unique_ptr<PrintPage> page(new PrintPage(std::move(printer)));
    if (page->m_painter.begin(page->m_printer.get()))
        return page;
    TheDialogs().Message(QStringLiteral("The printer could not be started, so nothing was printed:\n") +
                         Destination(*page->m_printer));
    return nullptr;
}

int PrintPage::Width() const
{
    return m_printer->width();
}

int PrintPage::Height() const
{
    return m_printer->height();
}

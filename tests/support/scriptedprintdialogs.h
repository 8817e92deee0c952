#pragma once

#include "print/printdialogs.h"

#include <QList>
#include <QPageLayout>
#include <QPrinter>
#include <QStringList>
#include <functional>

// Answers the page-setup and printer dialogs from a script and records which came
// up, and with what page layout, so tests never wait on a person. OK in the printer
// dialog prints to the PDF file named. Installs itself for its life.
class ScriptedPrintDialogs final : public PrintDialogs {
public:
    ScriptedPrintDialogs() { InstallPrintDialogs(this); }
    ~ScriptedPrintDialogs() override { InstallPrintDialogs(nullptr); }

    QStringList shown;                       // "page setup", "printer", in order
    QList<QPageLayout> opened;               // the printer's layout as each dialog came up
    QList<bool> answers;                     // OK (true) or Cancel, taken from the front
    std::function<void(QPrinter&)> pageSetupChoice;  // what the user sets before OK
    std::function<void(QPrinter&)> printerChoice;
    QString pdf;                             // where the printer dialog's OK prints
    int unexpected = 0;                      // dialogs with no scripted answer

    bool PageSetup(QPrinter& printer) override { return Answer(QStringLiteral("page setup"), printer, pageSetupChoice); }
    bool Print(QPrinter& printer) override
    {
        if (!Answer(QStringLiteral("printer"), printer, printerChoice))
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    }

private:
    bool Answer(const QString& dialog, QPrinter& printer, const std::function<void(QPrinter&)>& choice)
    {
        shown << dialog;
        opened << printer.pageLayout();
        if (answers.isEmpty()) {
            ++unexpected;
            return false;
        }
        const bool ok = answers.takeFirst();
        if (ok && choice)
            choice(printer);
        return ok;
    }
};

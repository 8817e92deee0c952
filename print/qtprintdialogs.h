#pragma once

#include "print/printdialogs.h"

// The platform's page-setup and printer dialogs. On Linux the page-setup dialog
// applies its settings to the printer only when run through exec().
class QtPrintDialogs final : public PrintDialogs {
public:
    bool PageSetup(QPrinter& printer) override;
    bool Print(QPrinter& printer) override;
};

#pragma once

#include "print/printpage.h"

#include <memory>

// The page-setup and printer dialogs, with the document's page setup
// (Globe::PsSettings). Only an OK in the page-setup dialog stores a page setup;
// what the user changes in the printer dialog lasts for that printout alone.

// The File menu's page setup: the dialog opens with the document's page setup.
void RunPageSetup();

// How every printout begins: the page-setup dialog while the document holds no page
// setup (its Cancel goes on with the printer's own settings), then the printer
// dialog. Nothing when the printer dialog is cancelled or the printer cannot start.
std::unique_ptr<PrintPage> OpenPrintPage();

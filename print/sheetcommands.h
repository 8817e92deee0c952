#pragma once

// The File menu's print and preview of the weight-and-balance sheet of the current
// glider. A document without gliders has its blank sheet: the design texts and the
// disclaimer.

// Prints the sheet as the preview shows it, without its Close button, at the top
// left of the page. Nothing is printed when the printer dialog is cancelled.
void PrintSheet();
// Shows the sheet with its Close button.
void PreviewSheet();

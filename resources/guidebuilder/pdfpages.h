#pragma once

#include <QString>
#include <QTextDocument>

// A4 with 20 mm margins, in the document's units (pixels at 96 per inch).
double A4ContentWidth();

// Writes the laid-out document to path as an A4 PDF, each page with a footer that
// names the guide and the page. False when the file cannot be written.
bool WritePdf(QTextDocument& document, const QString& path, const QString& title);

#pragma once

#include <QString>

class QPrinter;

// The document keeps its page setup as one line of text that this program writes
// and reads: the page size (its name, or its size in points), the orientation, the
// margins in their units, and the printer's name. The same layout always gives the
// same text, so an unchanged page setup leaves the document unchanged.
namespace PageSetupText {

QString Write(const QPrinter& printer);

// Puts the text's page layout and printer into the printer. A text this program
// cannot read, such as one written on another platform, changes nothing and
// returns false.
bool Read(const QString& text, QPrinter& printer);

}

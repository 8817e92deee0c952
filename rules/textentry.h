#pragma once

#include <QString>

// Whether a typed name, contest number or comment may be stored. A text holding one
// of the document's tags would not read back as typed, so it is refused with a
// message and the stored text stays.
bool AcceptTypedText(const QString& text);

// A number typed in the display units of `kind`, in base units. A text without a
// number reads as 0, and so does a number with no finite value in base units
// (1e308 kg is beyond any Double in pounds), so that nothing infinite is stored:
// the document would write it as a text that reads back as 0.
double TypedBaseValue(const QString& text, int kind);

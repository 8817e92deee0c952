#pragma once

#include <QString>

// Whether a typed name, contest number or comment may be stored. A text holding one
// of the document's tags would not read back as typed, so it is refused with a
// message and the stored text stays.
bool AcceptTypedText(const QString& text);

#pragma once

#include "model/documenttags.h"
#include "model/textout.h"

#include <cstdint>

// One element of each value form, written at the end of the document text.
namespace ElementText {

// The text unchanged, line breaks and all.
void WriteText(TextOut& out, Tag tag, QStringView value);
void WriteNumber(TextOut& out, Tag tag, double value);
void WriteWhole(TextOut& out, Tag tag, std::int32_t value);
void WriteBoolean(TextOut& out, Tag tag, bool value);

}

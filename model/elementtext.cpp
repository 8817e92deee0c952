#include "model/elementtext.h"

#include "numbers/numbertext.h"

namespace ElementText {

void WriteText(TextOut& out, Tag tag, QStringView value)
{
    out.Append(DocumentTags::OpeningText(tag));
    out.Append(value);
    out.Append(DocumentTags::ClosingText(tag));
}

void WriteNumber(TextOut& out, Tag tag, double value)
{
    out.Append(DocumentTags::OpeningText(tag));
    std::array<char, NumberText::MaxLength> buffer;
    out.AppendAscii(buffer.data(), NumberText::WriteLatin1(buffer, value));
    out.Append(DocumentTags::ClosingText(tag));
}

// A whole number has the same text as the Double of its value.
void WriteWhole(TextOut& out, Tag tag, std::int32_t value)
{
    WriteNumber(out, tag, value);
}

void WriteBoolean(TextOut& out, Tag tag, bool value)
{
    out.Append(DocumentTags::OpeningText(tag));
    out.Append(value ? QLatin1StringView("true") : QLatin1StringView("false"));
    out.Append(DocumentTags::ClosingText(tag));
}

}

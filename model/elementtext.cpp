/*
 * Writes each value between its tag's opening and closing text straight into the output, and turns
 * the bytes of a value back into its type. Whole numbers pass through the Double form both ways,
 * so they share one number syntax.
 */
#include "model/elementtext.h"

#include "numbers/numbertext.h"
#include "numbers/wholenumber.h"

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
    out.AppendWritten<NumberText::MaxLength>(
        [value](char* room) { return NumberText::WriteLatin1(room, value); });
    out.Append(DocumentTags::ClosingText(tag));
}

// A whole number has the same text as the Double of its value.
void WriteWhole(TextOut& out, Tag tag, std::int32_t value)
{
    WriteNumber(out, tag, value);
}

void WriteBoolean(TextOut& out, Tag tag, bool value)
{
    out.Append(DocumentTags::BooleanElement(tag, value));
}

double ReadNumber(QByteArrayView value)
{
    return NumberText::Read(QLatin1StringView(value));
}

std::int32_t ReadWhole(QByteArrayView value)
{
    // A double holds every 32-bit integer exactly, so the detour loses nothing; 3000000000 does
    // not fit and gives 0.
    return WholeNumber::Truncate(ReadNumber(value)).value_or(0);
}

bool ReadBoolean(QByteArrayView value)
{
    const QLatin1StringView text(value);
    return text.size() == 4 && text.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0;
}

}

#include "model/layoutreader.h"

#include "model/elementtext.h"


LayoutReader::LayoutReader(QByteArrayView text, TextBytes::Encoding encoding)
    : m_text(text)
    , m_encoding(encoding)
{
}

bool LayoutReader::Take(Tag tag, QByteArrayView& value)
{
    const qsizetype start = m_at;
    if (!Take(DocumentTags::OpeningText(tag)))
        return false;
    const qsizetype begin = m_at;
    m_at = TextBytes::NextAngle(m_text, m_at);
    value = m_text.sliced(begin, m_at - begin);
    if (Take(DocumentTags::ClosingText(tag)))
        return true;
    m_at = start;
    return false;
}

// A number ends before the "<" that ends its value, so the leading number of the text
// from the value on is the value's: read so, its digits are taken eight at a time up
// to the end of the value.
QByteArrayView LayoutReader::From(QByteArrayView value) const
{
    return m_text.sliced(value.data() - m_text.data());
}

template <typename Convert>
bool LayoutReader::ReadValue(Tag tag, Convert convert)
{
    QByteArrayView text;
    if (!Take(tag, text))
        return false;
    convert(text);
    return true;
}

bool LayoutReader::Read(Tag tag, QString& value)
{
    return ReadValue(tag, [&](QByteArrayView text) { value = Decoded(text); });
}

bool LayoutReader::Read(Tag tag, double& value)
{
    return ReadValue(tag, [&](QByteArrayView text) { value = ElementText::ReadNumber(From(text)); });
}

bool LayoutReader::Read(Tag tag, std::int32_t& value)
{
    return ReadValue(tag, [&](QByteArrayView text) { value = ElementText::ReadWhole(From(text)); });
}

bool LayoutReader::Read(Tag tag, bool& value)
{
    return ReadValue(tag, [&](QByteArrayView text) { value = ElementText::ReadBoolean(text); });
}

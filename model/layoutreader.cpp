#include "model/layoutreader.h"

#include "model/elementtext.h"

#include <cstring>

LayoutReader::LayoutReader(QByteArrayView text, TextBytes::Encoding encoding)
    : m_text(text)
    , m_encoding(encoding)
{
}

bool LayoutReader::Take(QLatin1StringView expected)
{
    if (m_text.size() - m_at < expected.size()
        || std::memcmp(m_text.data() + m_at, expected.data(), expected.size()) != 0)
        return false;
    m_at += expected.size();
    return true;
}

bool LayoutReader::Take(char expected)
{
    if (m_at == m_text.size() || m_text[m_at] != expected)
        return false;
    ++m_at;
    return true;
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

bool LayoutReader::Read(Tag tag, QString& value)
{
    QByteArrayView text;
    if (!Take(tag, text))
        return false;
    value = Decoded(text);
    return true;
}

bool LayoutReader::Read(Tag tag, double& value)
{
    QByteArrayView text;
    if (!Take(tag, text))
        return false;
    value = ElementText::ReadNumber(text);
    return true;
}

bool LayoutReader::Read(Tag tag, std::int32_t& value)
{
    QByteArrayView text;
    if (!Take(tag, text))
        return false;
    value = ElementText::ReadWhole(text);
    return true;
}

bool LayoutReader::Read(Tag tag, bool& value)
{
    QByteArrayView text;
    if (!Take(tag, text))
        return false;
    value = ElementText::ReadBoolean(text);
    return true;
}

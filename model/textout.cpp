#include "model/textout.h"

#include "model/hugepages.h"

#include <algorithm>

TextOut TextOut::Building(qsizetype expectedLength)
{
    TextOut out(false);
    out.Resize(std::max<qsizetype>(expectedLength, 256));
    return out;
}

TextOut TextOut::ComparingWith(QByteArrayView reference)
{
    TextOut out(true);
    out.m_reference = reference;
    return out;
}

// Nearly every fragment is ASCII, which is its own UTF-8: copied or compared a
// character a byte, without encoding it first.
void TextOut::Append(QStringView fragment)
{
    if (m_comparing ? CompareAscii(fragment) : CopyAscii(fragment))
        return;
    const QByteArray utf8 = fragment.toUtf8();
    AppendAscii(utf8.constData(), utf8.size());
}

// False, with nothing copied, when the fragment is not all ASCII.
bool TextOut::CopyAscii(QStringView fragment)
{
    const qsizetype size = fragment.size();
    if (m_bytes.size() - m_length < size)
        Grow(size);
    const char16_t* chars = fragment.utf16();
    char16_t all = 0;
    for (qsizetype i = 0; i < size; ++i) {
        all |= chars[i];
        m_data[m_length + i] = static_cast<char>(chars[i]);
    }
    if (all >= 0x80)
        return false;
    m_length += size;
    return true;
}

// False, with nothing compared, when the fragment is not all ASCII.
bool TextOut::CompareAscii(QStringView fragment)
{
    if (!m_equal)
        return true;
    const qsizetype size = fragment.size();
    const char16_t* chars = fragment.utf16();
    const char* expected = m_reference.data() + m_length;
    const qsizetype common = std::min(size, m_reference.size() - m_length);
    char16_t all = 0;
    bool same = common == size;
    for (qsizetype i = 0; i < common; ++i) {
        all |= chars[i];
        same = same && chars[i] == static_cast<unsigned char>(expected[i]);
    }
    for (qsizetype i = common; i < size; ++i)
        all |= chars[i];
    if (all >= 0x80)
        return false;
    m_equal = same;
    m_length += size;
    return true;
}

void TextOut::Grow(qsizetype needed)
{
    Resize(std::max(m_bytes.size() * 2, m_length + needed));
}

// Reserving first allocates the size asked for; resizing alone would round it up.
void TextOut::Resize(qsizetype size)
{
    m_bytes.reserve(size);
    PreferHugePages(m_bytes.constData(), m_bytes.capacity());
    m_bytes.resize(size);
    m_data = m_bytes.data();
}

QByteArray TextOut::Bytes()
{
    m_bytes.resize(m_length);
    // Room kept for the next text costs a copy to give back, worth it only when large.
    if (m_bytes.capacity() > m_length + m_length / 4)
        m_bytes.squeeze();
    return std::move(m_bytes);
}

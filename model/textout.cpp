#include "model/textout.h"

#include <algorithm>
#include <array>

TextOut TextOut::Building(qsizetype expectedLength)
{
    TextOut out(false);
    out.Resize(std::max<qsizetype>(expectedLength, 256));
    return out;
}

TextOut TextOut::ComparingWith(QStringView reference)
{
    TextOut out(true);
    out.m_reference = reference;
    return out;
}

void TextOut::AppendLatin1(const char* data, qsizetype size)
{
    std::array<char16_t, 64> wide;
    while (size > 0) {
        const qsizetype part = std::min<qsizetype>(size, wide.size());
        std::transform(data, data + part, wide.begin(),
                       [](char c) { return char16_t(static_cast<unsigned char>(c)); });
        Append(QStringView(wide.data(), part));
        data += part;
        size -= part;
    }
}

void TextOut::Grow(qsizetype needed)
{
    Resize(std::max(m_text.size() * 2, m_length + needed));
}

// Reserving first allocates the size asked for; resizing alone would round it up to
// a power of two.
void TextOut::Resize(qsizetype size)
{
    m_text.reserve(size);
    m_text.resize(size);
    m_data = reinterpret_cast<char16_t*>(m_text.data());
}

QString TextOut::Text()
{
    m_text.resize(m_length);
    // Room kept for the next text costs a copy to give back, worth it only when large.
    if (m_text.capacity() > m_length + m_length / 4)
        m_text.squeeze();
    return std::move(m_text);
}

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QtEndian>
#include <bit>
#include <cstdint>
#include <cstring>

// A document text read as the file's bytes, in UTF-8 or Latin-1, without making the
// wider text: "<", "/" and ">" are single bytes in both, and no byte of a longer
// UTF-8 sequence equals one of them, so tag texts are found among the bytes.
namespace TextBytes {

enum class Encoding { Utf8, Latin1 };

// A value may begin with U+FEFF, which fromUtf8 would take for a byte order mark
// and drop: such a value is decoded keeping it.
inline QString Decoded(QByteArrayView part, Encoding encoding)
{
    if (encoding == Encoding::Latin1)
        return QString::fromLatin1(part);
    if (!part.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(part);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(part);
}

// Where the next "<" from `at` stands; the text's size for none. A value lasts some
// ten bytes, too few for a call of memchr to pay: looked for a word at a time.
[[gnu::always_inline]] inline qsizetype NextAngle(QByteArrayView text, qsizetype at)
{
    constexpr std::uint64_t kLow = 0x7F7F7F7F7F7F7F7F;
    constexpr std::uint64_t kAngles = 0x3C3C3C3C3C3C3C3C;
    const qsizetype size = text.size();
    const auto bytes = reinterpret_cast<const uchar*>(text.data());
    for (; size - at >= 8; at += 8) {
        const std::uint64_t x = qFromLittleEndian<std::uint64_t>(bytes + at) ^ kAngles;
        // The high bit of exactly the bytes that were "<".
        const std::uint64_t angles = ~(((x & kLow) + kLow) | x | kLow);
        if (angles != 0)
            return at + std::countr_zero(angles) / 8;
    }
    while (at < size && bytes[at] != '<')
        ++at;
    return at;
}

// Nearly every fragment compared is a tag text or a number, of a few bytes: compared
// in words of fixed size, overlapping, rather than by a call each.
template <typename Word>
bool SameWords(const char* a, const char* b, qsizetype size)
{
    Word first[2];
    Word last[2];
    std::memcpy(&first[0], a, sizeof(Word));
    std::memcpy(&first[1], b, sizeof(Word));
    std::memcpy(&last[0], a + size - sizeof(Word), sizeof(Word));
    std::memcpy(&last[1], b + size - sizeof(Word), sizeof(Word));
    return first[0] == first[1] && last[0] == last[1];
}

inline bool SameBytes(const char* a, const char* b, qsizetype size)
{
    if (size > 32)
        return std::memcmp(a, b, size) == 0;
    if (size > 16)
        return SameWords<std::uint64_t>(a, b, 16)
            && SameWords<std::uint64_t>(a + size - 16, b + size - 16, 16);
    if (size >= 8)
        return SameWords<std::uint64_t>(a, b, size);
    if (size >= 4)
        return SameWords<std::uint32_t>(a, b, size);
    return size == 0 || (a[0] == b[0] && a[size / 2] == b[size / 2] && a[size - 1] == b[size - 1]);
}

}

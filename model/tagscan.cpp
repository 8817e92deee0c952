#include "model/tagscan.h"

#include "model/hugepages.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <limits>

namespace {

using Iterator = std::span<const std::uint32_t>::iterator;

// The first element not below the value, searched from the front in growing steps:
// cheap when it stands near the front, as the next closing text usually does.
Iterator GallopTo(Iterator first, Iterator last, qsizetype value)
{
    for (qsizetype step = 1;; step *= 2) {
        if (last - first <= step)
            return std::lower_bound(first, last, value);
        if (*(first + step) >= value)
            return std::lower_bound(first, first + step, value);
        first += step + 1;
    }
}

// Bytes of a word equal to the byte: the high bit of the first such byte is set
// exactly; later ones may be set wrongly, as a borrow carries upward.
std::uint64_t BytesEqual(std::uint64_t word, unsigned char byte)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    const std::uint64_t x = word ^ (kOnes * byte);
    return (x - kOnes) & ~x & (kOnes * 0x80);
}

// Where the first flagged byte of the two words stands; 16 for none.
int FirstFlagged(std::uint64_t low, std::uint64_t high)
{
    if (low != 0)
        return std::countr_zero(low) / 8;
    return high != 0 ? 8 + std::countr_zero(high) / 8 : 16;
}

// A mask of the bytes of a word before the n-th, for any n.
std::uint64_t BytesBefore(int n)
{
    if (n <= 0)
        return 0;
    return n >= 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * n)) - 1;
}

// Half the memory of wider indices, for a limit no file reaches: it takes a text of
// 20 GB, and the tag texts after that many are not read.
constexpr qsizetype kMostTokens = std::numeric_limits<std::uint32_t>::max();

int Group(Tag tag, bool closing)
{
    return 2 * static_cast<int>(tag) + (closing ? 1 : 0);
}

}

QString TagScan::Decoded(QByteArrayView part) const
{
    return TextBytes::Decoded(part, m_encoding);
}

// The common case read two words at a time: a name of ASCII characters ending in ">"
// within the 16 bytes at `at`. False for anything else, which the careful reading
// decides.
// Inlined: it runs for every tag text.
[[gnu::always_inline]] inline bool TagScan::ReadAsciiName(qsizetype at,
                                                          DocumentTags::NameKey& name) const
{
    if (m_text.size() - at < 16)
        return false;
    const auto bytes = reinterpret_cast<const uchar*>(m_text.data() + at);
    const std::uint64_t low = qFromLittleEndian<std::uint64_t>(bytes);
    const std::uint64_t high = qFromLittleEndian<std::uint64_t>(bytes + 8);
    const int length = FirstFlagged(BytesEqual(low, '>'), BytesEqual(high, '>'));
    if (length > DocumentTags::LongestName)
        return false;
    const std::uint64_t lowMask = BytesBefore(length);
    const std::uint64_t highMask = BytesBefore(length - 8);
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    if (((low & lowMask) | (high & highMask)) & kHighBits
        || FirstFlagged(BytesEqual(low, '<'), BytesEqual(high, '<')) < length)
        return false;
    // Small letters have the 0x20 bit; no other character becomes a letter by it.
    constexpr std::uint64_t kSmall = 0x2020202020202020;
    name = {(low | kSmall) & lowMask, (high | kSmall) & highMask, length};
    return true;
}

// Records the tag text that begins at this "<", if any, and returns where to look
// for the next "<". No tag text holds a second "<", so none is missed. Inlined into
// the scan's loop, as is the common case it calls.
[[gnu::always_inline]] inline qsizetype TagScan::RecordAt(qsizetype angle)
{
    qsizetype at = angle + 1;
    const bool closing = at < m_text.size() && m_text[at] == '/';
    if (closing)
        ++at;
    DocumentTags::NameKey name;
    if (ReadAsciiName(at, name)) {
        at += name.length;
    } else {
        bool found = false;
        at = ReadName(at, name, found);
        if (!found)
            return at;
    }
    if (const auto tag = DocumentTags::Find(name); tag && qsizetype(m_tokens.size()) < kMostTokens) {
        m_tokens.emplace_back(closing ? angle : at + 1, *tag, closing);
        ++m_groupStarts[Group(*tag, closing) + 1];
    }
    return at + 1;
}

// The careful reading, a character at a time up to the ">" after at most the longest
// name, decoding UTF-8 so that the letters outside ASCII that fold onto a tag's
// letters are found as in the decoded text. Returns where it stopped: the ">" when
// `found`, otherwise a place no later than the next "<".
[[gnu::noinline]] qsizetype TagScan::ReadName(qsizetype at, DocumentTags::NameKey& name,
                                              bool& found) const
{
    const qsizetype size = m_text.size();
    bool letters = true;
    found = false;
    for (int characters = 0; at < size && characters <= DocumentTags::LongestName; ++characters) {
        const auto c = static_cast<uchar>(m_text[at]);
        if (c == '>') {
            found = letters;
            return at;
        }
        if (c == '<')
            return at;
        char32_t point = c;
        qsizetype length = 1;
        if (c >= 0x80 && m_encoding == Encoding::Utf8) {
            length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            if (size - at < length)
                return size;
            point = c & (0x3F >> (length - 1));
            for (qsizetype next = 1; next < length; ++next)
                point = point << 6 | (static_cast<uchar>(m_text[at + next]) & 0x3F);
        }
        letters = letters && point <= 0xFFFF && name.Add(static_cast<char16_t>(point));
        at += length;
    }
    return at;
}

TagScan::TagScan(QByteArrayView text, Encoding encoding)
    : m_text(text)
    , m_encoding(encoding)
{
    // A dense document holds a tag text in about every twelve characters.
    m_tokens.reserve(text.size() / 8);
    PreferHugePages(m_tokens.data(), m_tokens.capacity() * sizeof(Token));
    qsizetype at = TextBytes::NextAngle(m_text, 0);
    while (at < m_text.size())
        at = TextBytes::NextAngle(m_text, RecordAt(at));
    GroupByTag();
}

// The tokens of each group are counted as they are found; places their indices.
void TagScan::GroupByTag()
{
    for (std::size_t group = 1; group < m_groupStarts.size(); ++group)
        m_groupStarts[group] += m_groupStarts[group - 1];
    m_grouped.reserve(m_tokens.size());
    PreferHugePages(m_grouped.data(), m_grouped.capacity() * sizeof(Index));
    m_grouped.resize(m_tokens.size());
    auto next = m_groupStarts;
    for (qsizetype index = 0; index < static_cast<qsizetype>(m_tokens.size()); ++index)
        m_grouped[next[Group(m_tokens[index].TagOf(), m_tokens[index].Closing())]++] = Index(index);
}

TagScan::Indices TagScan::Of(Tag tag, bool closing) const
{
    const int group = Group(tag, closing);
    const qsizetype start = m_groupStarts[group];
    return Indices(m_grouped).subspan(start, m_groupStarts[group + 1] - start);
}

TagScan::Range TagScan::Whole() const
{
    return {0, m_text.size(), 0, static_cast<qsizetype>(m_tokens.size())};
}

TagScan::Indices::iterator TagScan::FirstOpening(Tag tag, Range within) const
{
    const Indices openings = Of(tag, false);
    return std::lower_bound(openings.begin(), openings.end(), within.firstToken);
}

qsizetype TagScan::Count(Tag tag, Range within) const
{
    const auto first = FirstOpening(tag, within);
    return std::lower_bound(first, Of(tag, false).end(), within.endToken) - first;
}

// The value of the opening token's element, its closing token searched from `from`.
TagScan::Range TagScan::ValueOf(Tag tag, qsizetype opening, Indices::iterator& from,
                                Range within) const
{
    const Indices closings = Of(tag, true);
    from = GallopTo(from, closings.end(), opening);
    const bool closed = from != closings.end() && *from < within.endToken;
    return ValueFrom(opening, closed ? qsizetype(*from) : -1);
}

TagScan::Range TagScan::ValueFrom(qsizetype opening, qsizetype closing) const
{
    const qsizetype begin = m_tokens[opening].Position();
    if (closing < 0)
        return {begin, begin, opening + 1, opening + 1};
    return {begin, m_tokens[closing].Position(), opening + 1, closing};
}

TagScan::Range TagScan::Value(Tag tag, Range within, qsizetype n) const
{
    const auto first = FirstOpening(tag, within);
    if (n < 0 || n >= Of(tag, false).end() - first || *(first + n) >= within.endToken)
        return {};
    auto from = Of(tag, true).begin();
    return ValueOf(tag, *(first + n), from, within);
}

#include "model/tagscan.h"

#include <algorithm>

namespace {

using Iterator = std::span<const qsizetype>::iterator;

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

// The common case read without a branch per character: a name of ASCII characters
// ending in ">" within the `Width` characters readable at `chars`. False for anything
// else, which a wider look or the careful reading decides. Every field of a moment
// has a name of at most seven letters.
template <int Width>
bool ReadAsciiName(const char16_t* chars, DocumentTags::NameKey& key)
{
    static_assert(Width <= 16, "a key holds 16 letters");
    int length = Width;
    for (int at = Width - 1; at >= 0; --at)
        length = chars[at] == u'>' ? at : length;
    bool unusual = false;
    std::uint64_t words[2] = {0, 0};
    for (int at = 0; at < Width; ++at) {
        const char16_t c = at < length ? chars[at] : 0;
        unusual = unusual || c == u'<' || c >= 0x80;
        // Small letters have the 0x20 bit; no other character becomes a letter by it.
        const std::uint64_t folded = at < length ? (c | 0x20) : 0;
        words[at / 8] |= folded << (at % 8 * 8);
    }
    if (length == Width || length > DocumentTags::LongestName || unusual)
        return false;
    key = {words[0], words[1], length};
    return true;
}

int Group(Tag tag, bool closing)
{
    return 2 * static_cast<int>(tag) + (closing ? 1 : 0);
}

}

TagScan::TagScan(QStringView text)
    : m_text(text)
{
    // A dense document holds a tag text in about every twelve characters.
    m_tokens.reserve(text.size() / 8);
    const qsizetype size = m_text.size();
    qsizetype at = 0;
    while (true) {
        while (at < size && m_text[at] != u'<')
            ++at;
        if (at == size)
            break;
        at = RecordAt(at);
    }
    GroupByTag();
}

// Records the tag text that begins at this "<", if any, and returns where to look
// for the next "<". No tag text holds a second "<", so none is missed.
qsizetype TagScan::RecordAt(qsizetype angle)
{
    const qsizetype size = m_text.size();
    qsizetype at = angle + 1;
    const bool closing = at < size && m_text[at] == u'/';
    if (closing)
        ++at;
    DocumentTags::NameKey name;
    const auto chars = reinterpret_cast<const char16_t*>(m_text.utf16());
    const bool fast = (size - at >= 8 && ReadAsciiName<8>(chars + at, name))
        || (size - at >= 16 && ReadAsciiName<16>(chars + at, name));
    if (fast) {
        at += name.length;
    } else {
        const qsizetype limit = std::min(size, at + DocumentTags::LongestName + 1);
        const qsizetype nameStart = at;
        while (at < limit && m_text[at] != u'>' && m_text[at] != u'<')
            ++at;
        if (at == limit || m_text[at] == u'<')
            return at;
        for (qsizetype letter = nameStart; letter < at; ++letter)
            if (!name.Add(m_text[letter].unicode()))
                return at + 1;
    }
    if (const auto tag = DocumentTags::Find(name))
        m_tokens.emplace_back(closing ? angle : at + 1, *tag, closing);
    return at + 1;
}

// Counts the tokens of each group, then places their indices: one pass each.
void TagScan::GroupByTag()
{
    for (const Token& token : m_tokens)
        ++m_groupStarts[Group(token.TagOf(), token.Closing()) + 1];
    for (std::size_t group = 1; group < m_groupStarts.size(); ++group)
        m_groupStarts[group] += m_groupStarts[group - 1];
    m_grouped.resize(m_tokens.size());
    auto next = m_groupStarts;
    for (qsizetype index = 0; index < static_cast<qsizetype>(m_tokens.size()); ++index)
        m_grouped[next[Group(m_tokens[index].TagOf(), m_tokens[index].Closing())]++] = index;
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
    return ValueFrom(opening, closed ? *from : -1);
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

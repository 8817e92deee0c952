#pragma once

#include "model/documenttags.h"
#include "model/textbytes.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

// Every opening and closing text of the document's tags in a text, found in one
// pass, so that no element lookup searches the text again. The answers are those of
// a search from the start of a range: the n-th opening text of a tag inside it and
// the first closing text of that tag after it, both wholly inside the range.
// Tag texts never overlap: a tag text holds one "<", its first character.
// The elements found among the bytes and their values are those of the decoded text.
class TagScan final {
public:
    using Encoding = TextBytes::Encoding;

    // One opening or closing text, packed in a word.
    class Token {
    public:
        Token(qsizetype position, Tag tag, bool closing)
            : m_bits(std::uint64_t(position) << 8 | std::uint64_t(tag) << 1 | (closing ? 1 : 0))
        {
        }
        // An opening text: just past it. A closing text: where it begins.
        qsizetype Position() const { return static_cast<qsizetype>(m_bits >> 8); }
        Tag TagOf() const { return static_cast<Tag>(m_bits >> 1 & 0x7F); }
        bool Closing() const { return m_bits & 1; }

    private:
        std::uint64_t m_bits;
    };

    // A stretch of the text, and the tokens that lie wholly inside it.
    struct Range {
        qsizetype begin = 0;
        qsizetype end = 0;
        qsizetype firstToken = 0;
        qsizetype endToken = 0;
    };

    // The text must outlive the scan. UTF-8 must be valid.
    TagScan(QByteArrayView text, Encoding encoding);

    Range Whole() const;
    QByteArrayView Text(Range range) const { return Text(range.begin, range.end); }
    QByteArrayView Text(qsizetype begin, qsizetype end) const
    {
        return m_text.sliced(begin, end - begin);
    }
    Encoding TextEncoding() const { return m_encoding; }
    // Part of the text, decoded.
    QString Decoded(QByteArrayView part) const;
    const Token& At(qsizetype token) const { return m_tokens[token]; }
    // Whether the text holds any opening or closing text of a tag.
    bool Any() const { return !m_tokens.empty(); }
    // How many opening texts of the tag lie inside the range.
    qsizetype Count(Tag tag, Range within) const;
    // The value of the n-th element (counted from 0) of the tag inside the range; an
    // empty range when there is no such opening text or no closing text after it.
    Range Value(Tag tag, Range within, qsizetype n = 0) const;
    // Calls `visit` with the value of the element of each opening text inside the
    // range, in order, until it returns false.
    template <typename Visit>
    void ForEachValue(Tag tag, Range within, Visit visit) const
    {
        const auto first = FirstOpening(tag, within);
        const auto last = first + Count(tag, within);
        // Each element's closing text stands at or after the one before.
        auto from = Of(tag, true).begin();
        for (auto opening = first; opening != last; ++opening)
            if (!visit(ValueOf(tag, *opening, from, within)))
                return;
    }
    // The value between an opening token and a closing token; empty, just past the
    // opening text, when the closing token is -1.
    Range ValueFrom(qsizetype opening, qsizetype closing) const;

private:
    // A scan keeps at most 2^32 - 1 tokens, so their indices fit 32 bits.
    using Index = std::uint32_t;
    using Indices = std::span<const Index>;
    qsizetype RecordAt(qsizetype angle);
    bool ReadAsciiName(qsizetype at, DocumentTags::NameKey& name) const;
    qsizetype ReadName(qsizetype at, DocumentTags::NameKey& name, bool& found) const;
    void GroupByTag();
    Indices Of(Tag tag, bool closing) const;
    Indices::iterator FirstOpening(Tag tag, Range within) const;
    Range ValueOf(Tag tag, qsizetype opening, Indices::iterator& from, Range within) const;

    QByteArrayView m_text;
    Encoding m_encoding;
    std::vector<Token> m_tokens;  // in the order of the text
    // The indices of m_tokens grouped by tag and kind (opening texts first), each
    // group ascending and starting at m_groupStarts[2 x tag + closing].
    std::vector<Index> m_grouped;
    std::array<qsizetype, 2 * DocumentTags::Count + 1> m_groupStarts{};
};

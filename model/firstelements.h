#pragma once

#include "model/readbudget.h"
#include "model/tagscan.h"

#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>

// The first element of every tag inside one range of a scanned text, as a search
// from the start of the range finds it, with its value read in each value form. A
// missing element reads as the empty text: 0, false or an empty name. Finding the
// elements and reading each value cost against the budget; once it is spent, every
// value reads as missing.
class FirstElements final {
public:
    // A set of tags, a bit each.
    static_assert(DocumentTags::Count <= 32);
    using Tags = std::uint32_t;
    static constexpr Tags Set(std::initializer_list<Tag> tags)
    {
        Tags set = 0;
        for (const Tag tag : tags)
            set |= Tags(1) << static_cast<int>(tag);
        return set;
    }

    // Only the tags in `read` may be read: the search stops once each has its value.
    FirstElements(const TagScan& scan, TagScan::Range within, ReadBudget& budget, Tags read);

    // In the value forms of ElementText.
    QString ReadText(Tag tag) const;
    double ReadNumber(Tag tag) const;
    std::int32_t ReadWhole(Tag tag) const;
    bool ReadBoolean(Tag tag) const;

private:
    // Returns the tokens walked.
    qsizetype FindInOnePass(Tags read);
    QByteArrayView Text(Tag tag) const;
    // The value's text once its reading is paid for; empty when the budget is spent.
    QByteArrayView Read(Tag tag) const;

    const TagScan& m_scan;
    TagScan::Range m_within;
    ReadBudget& m_budget;
    bool m_onePass;  // short ranges: every tag's first element found at once
    // In one pass, per tag: whether an opening text was found and whether a closing
    // text after it, and where the value begins and ends (only once found).
    std::array<bool, DocumentTags::Count> m_opened{};
    std::array<bool, DocumentTags::Count> m_closed{};
    std::array<qsizetype, DocumentTags::Count> m_begin;
    std::array<qsizetype, DocumentTags::Count> m_end;
};

#include "model/firstelements.h"

#include "model/elementtext.h"

#include <algorithm>

namespace {
// A glider with its moments holds some hundreds of tokens. Longer ranges are searched
// tag by tag when asked, so that ranges overlapping by the thousand in a damaged file
// cost a few lookups each rather than a pass each.
constexpr qsizetype kOnePassTokens = 1024;
}

FirstElements::FirstElements(const TagScan& scan, TagScan::Range within, ReadBudget& budget,
                             Tags read)
    : m_scan(scan)
    , m_within(within)
    , m_budget(budget)
    , m_onePass(within.endToken - within.firstToken <= kOnePassTokens)
{
    // A search tag by tag costs about as much as one pass of the longest range.
    m_budget.SpendWalk(m_onePass ? FindInOnePass(read) : kOnePassTokens);
}

qsizetype FirstElements::FindInOnePass(Tags read)
{
    Tags unread = read;
    qsizetype index = m_within.firstToken;
    for (; index < m_within.endToken && unread != 0; ++index) {
        const TagScan::Token token = m_scan.At(index);
        const int tag = static_cast<int>(token.TagOf());
        if (!token.Closing() && !m_opened[tag]) {
            m_opened[tag] = true;
            m_begin[tag] = m_end[tag] = token.Position();
        } else if (token.Closing() && m_opened[tag] && !m_closed[tag]) {
            m_closed[tag] = true;
            m_end[tag] = token.Position();
            unread &= ~(Tags(1) << tag);
        }
    }
    return index - m_within.firstToken;
}

QByteArrayView FirstElements::Text(Tag tag) const
{
    if (!m_onePass)
        return m_scan.Text(m_scan.Value(tag, m_within));
    const int index = static_cast<int>(tag);
    if (!m_opened[index])
        return {};
    return m_scan.Text(m_begin[index], m_end[index]);
}

// A long number is walked twice: once to find where it ends, once to convert it.
QByteArrayView FirstElements::Read(Tag tag) const
{
    const QByteArrayView text = Text(tag);
    return m_budget.SpendRead(2 * text.size()) ? text : QByteArrayView();
}

QString FirstElements::ReadText(Tag tag) const
{
    const QByteArrayView text = Text(tag);
    return m_budget.SpendCopy(text.size()) ? m_scan.Decoded(text) : QString();
}

double FirstElements::ReadNumber(Tag tag) const
{
    return ElementText::ReadNumber(Read(tag));
}

std::int32_t FirstElements::ReadWhole(Tag tag) const
{
    return ElementText::ReadWhole(Read(tag));
}

bool FirstElements::ReadBoolean(Tag tag) const
{
    return ElementText::ReadBoolean(Read(tag));
}

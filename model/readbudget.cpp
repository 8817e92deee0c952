#include "model/readbudget.h"

namespace {
// About 10 MB of moments and 20 MB of text beyond what a sound text makes.
constexpr qsizetype kSpareMoments = 100'000;
constexpr qsizetype kSpareCharacters = 10'000'000;
}

ReadBudget::ReadBudget(const TagScan& scan)
    : m_moments(scan.Count(Tag::Moment, scan.Whole()) + kSpareMoments)
    , m_characters(scan.Whole().end + kSpareCharacters)
{
}

bool ReadBudget::Spend(qsizetype moments, qsizetype characters)
{
    m_moments -= moments;
    m_characters -= characters;
    return !Spent();
}

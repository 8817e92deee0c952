#pragma once

#include "model/tagscan.h"

// What reading one text may make. An element whose closing text is missing reaches
// to the next closing text of its tag, so damaged elements overlap and are read
// more than once: a crafted text of some kilobytes would make moments and names by
// the million. A sound text makes at most one moment per Moment opening text and
// copies each character of it once at most; the budget allows that and a wide
// margin for damage, and reading stops once it is spent.
class ReadBudget final {
public:
    explicit ReadBudget(const TagScan& scan);

    // Counts what one more value costs; false once the budget is spent.
    bool Spend(qsizetype moments, qsizetype characters);
    bool Spent() const { return m_moments < 0 || m_characters < 0; }

private:
    qsizetype m_moments;
    qsizetype m_characters;
};

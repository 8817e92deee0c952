#pragma once

#include <QtGlobal>

// What reading one text may make and walk. An element whose closing text is missing
// reaches to the next closing text of its tag, so damaged elements overlap and are
// read more than once: a crafted text of some kilobytes would make moments and names
// by the million, or read one number of a million digits once for every element
// overlapping it. A sound text makes about its own size in gliders, moments and
// names, and reads each value once; the budget allows that many times over, and
// reading stops once it is spent, so that the memory and the work of reading any
// text stay within a small multiple of its size.
class ReadBudget final {
public:
    // For a text of so many bytes.
    explicit ReadBudget(qsizetype textBytes);

    // Each counts what reading does; false once the budget is spent.
    // Gliders or moments made, of the size of their class.
    bool SpendObjects(qsizetype count, qsizetype size);
    // Tokens walked to find a record's fields.
    bool SpendWalk(qsizetype tokens);
    // A value read: its characters walked, and kept in a copy when a text.
    bool SpendRead(qsizetype characters);
    bool SpendCopy(qsizetype characters);
    bool Spent() const { return m_bytes < 0 || m_steps < 0; }

private:
    bool Spend(qsizetype bytes, qsizetype steps);

    qsizetype m_bytes;  // memory reading may still make
    qsizetype m_steps;  // characters and tokens it may still walk
};

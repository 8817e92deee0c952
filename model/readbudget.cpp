#include "model/readbudget.h"

#include <QString>

namespace {
// Per byte of the text, with a spare whatever its size, so that a small text damaged
// in many places still reads in full. With the text itself and its scan, the
// memory of reading stays under 30 bytes per byte of the file beyond the spare.
constexpr qsizetype kBytesPerTextByte = 8;
constexpr qsizetype kStepsPerTextByte = 4;
constexpr qsizetype kSpareBytes = 1'000'000;
constexpr qsizetype kSpareSteps = 1'000'000;
// An object shared by pointer: its control block, the allocation's own header and
// its place in a list that doubles as it grows.
constexpr qsizetype kSharedObjectBytes = 64;
// A copied text's header and the end of its allocation.
constexpr qsizetype kTextBytes = sizeof(QString) + 16;
}

ReadBudget::ReadBudget(qsizetype textBytes)
    : m_bytes(kBytesPerTextByte * textBytes + kSpareBytes)
    , m_steps(kStepsPerTextByte * textBytes + kSpareSteps)
{
}

bool ReadBudget::Spend(qsizetype bytes, qsizetype steps)
{
    m_bytes -= bytes;
    m_steps -= steps;
    return !Spent();
}

bool ReadBudget::SpendObjects(qsizetype count, qsizetype size)
{
    return Spend(count * (size + kSharedObjectBytes), 0);
}

bool ReadBudget::SpendWalk(qsizetype tokens)
{
    return Spend(0, tokens);
}

bool ReadBudget::SpendRead(qsizetype characters)
{
    return Spend(0, characters);
}

bool ReadBudget::SpendCopy(qsizetype characters)
{
    return Spend(characters == 0 ? 0 : kTextBytes + characters * qsizetype(sizeof(QChar)),
                 characters);
}

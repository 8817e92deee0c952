/*
 * Keeps a selection that names a moment, moves any other to the first, and sets -1 for an empty
 * list.
 */
#include "rules/momentselection.h"

void PutMomentIndexInRange(Glider& glider)
{
    const auto count = static_cast<std::int64_t>(glider.M.size());
    if (count == 0)
        glider.MomentIndex = -1;
    else if (glider.MomentIndex < 0 || glider.MomentIndex >= count)
        glider.MomentIndex = 0;
}

/*
 * Cuts Doubles to signed 32-bit integers, testing the range before each cast; both limits are
 * exact in a Double.
 */
#include "numbers/wholenumber.h"

#include <cmath>
#include <limits>

namespace WholeNumber {

namespace {
constexpr double kLowest = std::numeric_limits<std::int32_t>::lowest();
constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
}

std::optional<std::int32_t> Truncate(double value)
{
    const double cut = std::trunc(value);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(cut >= kLowest && cut <= kHighest))
        return std::nullopt;
    return static_cast<std::int32_t>(cut);
}

std::int32_t TruncateClamped(double value)
{
    if (std::isnan(value))
        return 0;
    const double cut = std::trunc(value);
    if (cut <= kLowest)
        return std::numeric_limits<std::int32_t>::lowest();
    if (cut >= kHighest)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(cut);
}

}

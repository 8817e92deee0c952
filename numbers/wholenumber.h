#pragma once

#include <cstdint>
#include <optional>

// Every conversion of a real number to a whole number in the program cuts toward
// zero into a signed 32-bit integer. A plain C++ cast is undefined for a value that
// does not fit, so the callers go through here and decide what such a value gives.
namespace WholeNumber {

// The value cut toward zero, or nothing when it is NaN, infinite or outside the
// signed 32-bit range.
std::optional<std::int32_t> Truncate(double value);

// For pixel and gauge arithmetic: the value cut toward zero and held to the 32-bit
// range; NaN gives 0.
std::int32_t TruncateClamped(double value);

}

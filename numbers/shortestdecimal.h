#pragma once

#include <optional>

// The shortest plain decimal text of a Double, as std::to_chars writes it in fixed
// form, made with exact 64- and 128-bit whole-number arithmetic for the values most
// documents hold: of a magnitude from about 0.002 up to 2^53, not a power of two.
// Several times faster than to_chars; it leaves every other value to it.
namespace ShortestDecimal {

// Writes the text of a value within reach into `out`, which has room for 48
// characters, and returns its length; nothing for a value out of reach.
std::optional<int> Write(char* out, double value);

}

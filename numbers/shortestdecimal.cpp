#include "numbers/shortestdecimal.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace ShortestDecimal {

namespace {

using Wide = unsigned __int128;

constexpr std::array<std::uint64_t, 20> MakePowers()
{
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (auto& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}
constexpr auto kPowers = MakePowers();

// The power of ten fits 64 bits: the value lies at or above 2^-9, and the shifts
// below stay under 64.
constexpr int kMostScale = 19;

// The whole part of x / 2^shift, which fits 64 bits, for a shift of 1 to 63: two
// word shifts, where a shift of the wide number would first test its size.
std::uint64_t ShiftedDown(Wide x, int shift)
{
    const auto low = static_cast<std::uint64_t>(x);
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return low >> shift | high << (64 - shift);
}

// The round-trip interval of a value scaled by a power of ten: every whole number
// from `low` to `high` reads back as the value. `whole` and `remainder` are the
// scaled value itself, its remainder in units of 2^-shift.
struct Scaled {
    std::uint64_t low, high, whole;
    std::uint64_t remainder, half;  // half: 2^(shift - 1)
};

// The value is significand x 2^exponent; the interval reaches half a unit in the last
// place either side, its ends included when the significand is even, as reading
// rounds a tie to the even significand.
std::optional<Scaled> Scale(std::uint64_t significand, int exponent, int scale)
{
    const int shift = 1 - exponent;  // the interval's ends are odd multiples of 2^(exponent-1)
    const std::uint64_t power = kPowers[scale];
    const std::uint64_t mask = (std::uint64_t(1) << shift) - 1;
    const Wide value = Wide(2 * significand) * power;
    const Wide low = value - power;
    const Wide high = value + power;
    const bool endsIncluded = significand % 2 == 0;
    Scaled scaled;
    scaled.low = ShiftedDown(low, shift)
        + ((static_cast<std::uint64_t>(low) & mask) != 0 || !endsIncluded);
    scaled.high = ShiftedDown(high, shift)
        - ((static_cast<std::uint64_t>(high) & mask) == 0 && !endsIncluded);
    scaled.whole = ShiftedDown(value, shift);
    scaled.remainder = static_cast<std::uint64_t>(value) & mask;
    scaled.half = std::uint64_t(1) << (shift - 1);
    if (scaled.low > scaled.high)
        return std::nullopt;
    return scaled;
}

// The digits to keep: the whole number in the interval with the most trailing zeros
// (the fewest digits), and of the two such numbers around the value the nearer, a
// tie going to the even last digit. Returns it divided by 10^dropped.
std::uint64_t Shortest(const Scaled& scaled, int& dropped)
{
    dropped = 0;
    // Divided by ten a step at a time, a division the compiler makes a multiplication;
    // the scaled value lies below 10^18, so no more than 17 digits are ever dropped.
    for (std::uint64_t low = scaled.low, high = scaled.high; dropped < 18; ++dropped) {
        low = (low + 9) / 10;
        high /= 10;
        if (low > high)
            break;
    }
    const std::uint64_t power = kPowers[dropped];
    const std::uint64_t below = scaled.whole / power;
    // Which of below and below + 1, times the power, lies nearer the value: twice the
    // value's distance above the lower one against the step, exactly.
    const std::int64_t twiceLeft =
        static_cast<std::int64_t>(power) - 2 * static_cast<std::int64_t>(scaled.whole - below * power);
    bool down;
    if (twiceLeft >= 2)
        down = true;
    else if (twiceLeft < 0)
        down = false;
    else if (twiceLeft == 1 && scaled.remainder != scaled.half)
        down = scaled.remainder < scaled.half;
    else if (twiceLeft == 0 && scaled.remainder != 0)
        down = false;
    else
        down = below % 2 == 0;
    const std::uint64_t chosen = down ? below : below + 1;
    const bool inside = chosen * power >= scaled.low && chosen * power <= scaled.high;
    return inside ? chosen : (down ? below + 1 : below);
}

constexpr std::array<char, 200> MakePairs()
{
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}
constexpr auto kPairs = MakePairs();

int DigitCount(std::uint64_t value)
{
    const int estimate = std::bit_width(value) * 1233 >> 12;
    return estimate - (value < kPowers[estimate]) + 1;
}

// The eight decimal digits of a value below 10^8, leading zeros and all, computed in
// the lanes of one word: two halves of four digits, then four pairs, then eight
// digits, each lane divided by a multiplication.
void WriteEightDigits(char* out, std::uint32_t value)
{
    const std::uint64_t halves = value / 10000 | std::uint64_t(value % 10000) << 32;
    const std::uint64_t hundreds = (halves * 10486 >> 20) & 0x0000007F0000007F;
    const std::uint64_t pairs = hundreds | (halves - 100 * hundreds) << 16;
    const std::uint64_t tens = (pairs * 103 >> 10) & 0x000F000F000F000F;
    const std::uint64_t digits = tens | (pairs - 10 * tens) << 8;
    const std::uint64_t text = digits + 0x3030303030303030;
    std::memcpy(out, &text, 8);
}

// The digits of a positive value below 10^18, written to end at out + 18; returns
// how many there are.
int WriteDigits(char* out, std::uint64_t value)
{
    constexpr std::uint64_t kEightDigits = 100'000'000;
    const std::uint64_t low = value % kEightDigits;
    const std::uint64_t rest = value / kEightDigits;
    std::memcpy(out, &kPairs[2 * (rest / kEightDigits)], 2);
    WriteEightDigits(out + 2, static_cast<std::uint32_t>(rest % kEightDigits));
    WriteEightDigits(out + 10, static_cast<std::uint32_t>(low));
    return DigitCount(value);
}

// digits x 10^-decimals in plain form. Copies and fills in blocks of fixed size,
// which the compiler makes a few moves; `out` has room for them.
int WriteFixed(char* out, std::uint64_t digits, int decimals)
{
    char digitsText[40]{};
    const int count = WriteDigits(digitsText, digits);
    const char* text = digitsText + 18 - count;
    if (decimals <= 0) {
        std::memcpy(out, text, 20);
        std::memset(out + count, '0', 24);
        return count - decimals;
    }
    if (decimals < count) {
        const int whole = count - decimals;
        std::memcpy(out, text, 20);
        out[whole] = '.';
        std::memcpy(out + whole + 1, text + whole, 20);
        return count + 1;
    }
    std::memset(out, '0', 24);
    out[1] = '.';
    std::memcpy(out + 2 + decimals - count, text, 20);
    return 2 + decimals;
}

}

std::optional<int> Write(char* out, double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    const bool negative = bits >> 63;
    const int exponent = biased - 1075;
    // Whole numbers from 2^53 have ends on whole numbers, powers of two an interval
    // narrower below than above, subnormals no hidden bit: all left to to_chars.
    if (biased == 0 || fraction == 0 || exponent >= 0)
        return std::nullopt;
    const std::uint64_t significand = fraction | std::uint64_t(1) << 52;
    // 10^(digits - 1) <= value for this many whole digits, or one fewer: scaled to
    // 17 or 18 digits, enough for the interval to hold whole numbers.
    const int digits = ((exponent + 52) * 78913 >> 18) + 1;
    const int scale = 17 - digits;
    if (scale > kMostScale)
        return std::nullopt;
    const auto scaled = Scale(significand, exponent, scale);
    if (!scaled)
        return std::nullopt;
    int dropped = 0;
    const std::uint64_t kept = Shortest(*scaled, dropped);
    int length = 0;
    if (negative)
        out[length++] = '-';
    return length + WriteFixed(out + length, kept, scale - dropped);
}

}

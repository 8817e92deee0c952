#pragma once

#include <QLatin1StringView>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

// The tags of the document text. Tags are matched without regard to case, as
// stored files rely on: the minimum mass is written "MInMass" and found as MinMass.
enum class Tag : unsigned char {
    DocumentVersion, Compatibility, Version, Glider, PageSetup, Moment,
    // A glider's own fields.
    CallSign, CGAftLimit, CGForwardLimit, CGEnvelope, Description, EmptyMainWeight,
    EmptyNoseWeight, EmptyTailWeight, MainWheelArm, MaxGross, MomentIndex, Name,
    TailDragger, NoseWheelArm, TailWheelArm, Units, WingArea, Locked,
    // A moment's fields besides Name and Locked.
    Arm, Liquid, Mass, MaxMass, MinMass, Type,
};

namespace DocumentTags {

inline constexpr int Count = static_cast<int>(Tag::Type) + 1;
// No tag has more letters; a longer name between "<" and ">" is no tag.
inline constexpr qsizetype LongestName = 15;

// The tag as the writer spells it.
QLatin1String Spelling(Tag tag);
// The tag whose name equals the text, the case of letters ignored as Qt's
// case-insensitive comparisons ignore it (by Unicode case folding).
std::optional<Tag> Find(QStringView name);

// "<" + tag + ">" and "</" + tag + ">", as written; made once, at compile time, as
// they are written for every value.
struct TagText {
    std::array<char, LongestName + 3> chars{};
    qsizetype length = 0;
};
extern const std::array<TagText, Count> kOpeningTexts;
extern const std::array<TagText, Count> kClosingTexts;
inline QLatin1StringView OpeningText(Tag tag)
{
    const TagText& text = kOpeningTexts[static_cast<int>(tag)];
    return QLatin1StringView(text.chars.data(), text.length);
}
inline QLatin1StringView ClosingText(Tag tag)
{
    const TagText& text = kClosingTexts[static_cast<int>(tag)];
    return QLatin1StringView(text.chars.data(), text.length);
}

// A whole element holding "true" or "false", made at compile time too: a boolean's
// element never changes but for its value.
struct BooleanElementText {
    std::array<char, 2 * (LongestName + 3) + 5> chars{};
    qsizetype length = 0;
};
extern const std::array<std::array<BooleanElementText, Count>, 2> kBooleanElements;
inline QLatin1StringView BooleanElement(Tag tag, bool value)
{
    const BooleanElementText& text = kBooleanElements[value ? 1 : 0][static_cast<int>(tag)];
    return QLatin1StringView(text.chars.data(), text.length);
}

// A name folded to small letters, a byte a letter, packed into two words: the form in
// which names are compared with the tags' names.
struct NameKey {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    qsizetype length = 0;

    // False when no tag name goes on so: too long, or a character that folds to
    // nothing in ASCII.
    constexpr bool Add(char16_t c)
    {
        if (length == LongestName)
            return false;
        // A few letters outside ASCII fold onto ASCII ones (the Kelvin sign onto k).
        const char32_t folded = c < 0x80 ? AsciiLower(c) : FoldWide(c);
        if (folded >= 0x80)
            return false;
        (length < 8 ? low : high) |= std::uint64_t(folded) << (length % 8 * 8);
        ++length;
        return true;
    }

    static constexpr char16_t AsciiLower(char16_t c)
    {
        return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
    }
    static char32_t FoldWide(char16_t c);
};

// Each tag's key has a slot of its own in a table of 64, so a lookup is one
// comparison. The multiplier was picked for that; a check where the table is made
// holds it to it. The first eight letters tell the tags apart.
struct Slot {
    NameKey key;  // length 0 for an empty slot: no tag has an empty name
    Tag tag = Tag::Name;
};
inline constexpr int kSlotBits = 6;
constexpr int SlotOf(const NameKey& key)
{
    return static_cast<int>(key.low * 0xDEE0A843BFE98F8D >> (64 - kSlotBits));
}
extern const std::array<Slot, 1 << kSlotBits> kSlots;

// The tag whose name has this key, if any. Called for every tag text of a document.
inline std::optional<Tag> Find(const NameKey& key)
{
    const Slot& slot = kSlots[SlotOf(key)];
    if (slot.key.length == key.length && slot.key.low == key.low && slot.key.high == key.high
        && key.length > 0)
        return slot.tag;
    return std::nullopt;
}

}

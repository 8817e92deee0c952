/*
 * Derives the tables behind the document's tags from one list of spellings: the opening and
 * closing texts, the boolean elements and the slots for lookup. A name to be found is folded and
 * packed by the same NameKey::Add that made the keys in the table, so matching compares integers
 * instead of letters. Static assertions stop the build when a spelling is too long or two tags
 * fall into one slot.
 */
#include "model/documenttags.h"

#include <QString>
#include <array>
#include <string_view>

namespace DocumentTags {

namespace {

// In the order of the enumeration.
constexpr std::array<std::string_view, Count> kSpellings{
    "documentversion", "compatibility", "version", "Glider", "pagesetup", "Moment",
    "CallSign", "CGAftLimit", "CGForwardLimit", "CGEnvelope", "Description",
    "EmptyMainWeight", "EmptyNoseWeight", "EmptyTailWeight", "MainWheelArm", "MaxGross",
    "MomentIndex", "Name", "TailDragger", "NoseWheelArm", "TailWheelArm", "Units",
    "WingArea", "Locked", "Arm", "Liquid", "Mass", "MaxMass", "MInMass", "Type",
};

constexpr bool AllNamesFit()
{
    for (const std::string_view spelling : kSpellings)
        if (spelling.size() > LongestName)
            return false;
    return true;
}
// A name is packed into 16 bytes.
static_assert(AllNamesFit() && LongestName <= 16);

// Packs the folded letters from the lowest byte up: "Mass" gives low 0x7373616D and length 4.
// Add's result can be ignored, as AllNamesFit has checked the lengths. A letter outside ASCII
// would reach FoldWide, which is not constexpr, and fail to compile.
constexpr NameKey KeyOf(std::string_view spelling)
{
    NameKey key;
    for (const char c : spelling)
        key.Add(static_cast<unsigned char>(c));
    return key;
}

constexpr std::array<Slot, 1 << kSlotBits> MakeSlots()
{
    std::array<Slot, 1 << kSlotBits> table{};
    for (int i = 0; i < Count; ++i) {
        const NameKey key = KeyOf(kSpellings[i]);
        // A tag that hashes to a taken slot overwrites the earlier one without notice;
        // EveryTagHasItsSlot finds the loss afterwards.
        table[SlotOf(key)] = {key, static_cast<Tag>(i)};
    }
    return table;
}

constexpr auto kSlotTable = MakeSlots();

constexpr bool EveryTagHasItsSlot()
{
    for (int i = 0; i < Count; ++i)
        if (kSlotTable[SlotOf(KeyOf(kSpellings[i]))].tag != static_cast<Tag>(i))
            return false;
    return true;
}
static_assert(EveryTagHasItsSlot(), "two tags share a slot: pick another multiplier");

// The longest result, a closing text with a name of 15 letters, takes 2 + 15 + 1 = 18 characters
// and fills chars completely. No terminator is stored, so readers must go by length.
constexpr std::array<TagText, Count> MakeTexts(std::string_view before)
{
    std::array<TagText, Count> texts{};
    for (int i = 0; i < Count; ++i) {
        TagText& text = texts[i];
        for (const char c : before)
            text.chars[text.length++] = c;
        for (const char c : kSpellings[i])
            text.chars[text.length++] = c;
        text.chars[text.length++] = '>';
    }
    return texts;
}

// At most 17 + 5 + 18 = 40 characters, for "false" in a tag of 15 letters; chars has room for 41.
constexpr std::array<BooleanElementText, Count> MakeBooleanElements(std::string_view value)
{
    std::array<BooleanElementText, Count> elements{};
    for (int i = 0; i < Count; ++i) {
        BooleanElementText& element = elements[i];
        const auto add = [&element](std::string_view part) {
            for (const char c : part)
                element.chars[element.length++] = c;
        };
        add("<");
        add(kSpellings[i]);
        add(">");
        add(value);
        add("</");
        add(kSpellings[i]);
        add(">");
    }
    return elements;
}

}

char32_t NameKey::FoldWide(char16_t c)
{
    return QChar::toCaseFolded(char32_t(c));
}

const std::array<Slot, 1 << kSlotBits> kSlots = kSlotTable;

QLatin1String Spelling(Tag tag)
{
    const std::string_view spelling = kSpellings[static_cast<int>(tag)];
    return QLatin1String(spelling.data(), static_cast<qsizetype>(spelling.size()));
}

std::optional<Tag> Find(QStringView name)
{
    NameKey key;
    // A sixteenth character, or one that does not fold into ASCII, ends the search early. An empty
    // name passes through and is turned down by the key lookup.
    for (const QChar c : name)
        if (!key.Add(c.unicode()))
            return std::nullopt;
    return Find(key);
}

const std::array<TagText, Count> kOpeningTexts = MakeTexts("<");
const std::array<TagText, Count> kClosingTexts = MakeTexts("</");
// BooleanElement indexes this by the value, so false has to come first.
const std::array<std::array<BooleanElementText, Count>, 2> kBooleanElements = {
    MakeBooleanElements("false"), MakeBooleanElements("true")};

}

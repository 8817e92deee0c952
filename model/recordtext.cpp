/*
 * Turns gliders and moments into tagged text and back, with one field list per record type driving
 * both directions. Writing puts a glider's own fields first, then a carriage return, then each
 * moment between its tags. The reading behind ReadString looks elements up by tag in a scan and is
 * limited by a budget; the laid-out reading takes the writer's exact sequence from the front and
 * gives up at the first mismatch.
 */
#include "model/recordtext.h"

#include "model/elementtext.h"
#include "model/firstelements.h"
#include "model/glider.h"
#include "model/layoutreader.h"

using namespace ElementText;

namespace RecordText {

namespace {

// A glider's fields in the order the text holds them, each with its tag: the writer
// and both readers go through this list.
template <typename G, typename Visit>
void ForEachField(G& glider, Visit visit)
{
    visit(Tag::CallSign, glider.CallSign);
    visit(Tag::CGAftLimit, glider.CGAftLimit);
    visit(Tag::CGForwardLimit, glider.CGForwardLimit);
    visit(Tag::CGEnvelope, glider.CGEnvelope);
    visit(Tag::Description, glider.Description);
    visit(Tag::EmptyMainWeight, glider.EmptyMainWeight);
    visit(Tag::EmptyNoseWeight, glider.EmptyNoseWeight);
    visit(Tag::EmptyTailWeight, glider.EmptyTailWeight);
    visit(Tag::MainWheelArm, glider.MainWheelArm);
    visit(Tag::MaxGross, glider.MaxGross);
    visit(Tag::MomentIndex, glider.MomentIndex);
    visit(Tag::Name, glider.Name);
    visit(Tag::TailDragger, glider.TailDragger);
    visit(Tag::NoseWheelArm, glider.NoseWheelArm);
    visit(Tag::TailWheelArm, glider.TailWheelArm);
    visit(Tag::Units, glider.Units);
    visit(Tag::WingArea, glider.WingArea);
    visit(Tag::Locked, glider.Locked);
}

// The record type is a template parameter so that a const moment can be written and a mutable one
// read through the same list. Reordering the calls changes both the written text and what
// ReadMomentAsLaidOut accepts.
template <typename M, typename Visit>
void ForEachMomentField(M& moment, Visit visit)
{
    visit(Tag::Name, moment.Name);
    visit(Tag::Arm, moment.Arm);
    visit(Tag::Liquid, moment.Liquid);
    visit(Tag::Mass, moment.Mass);
    visit(Tag::MaxMass, moment.MaxMass);
    visit(Tag::MinMass, moment.MinMass);
    visit(Tag::Type, moment.Type);
    visit(Tag::Locked, moment.Locked);
}

// Collects the tags by visiting a default-made record and ignoring its values, so a field added to
// a list reaches its tag set without a second edit.
template <typename Record, typename ForEach>
FirstElements::Tags TagsOf(ForEach forEach)
{
    Record record;
    FirstElements::Tags tags = 0;
    forEach(record, [&](Tag tag, const auto&) { tags |= FirstElements::Set({tag}); });
    return tags;
}

const FirstElements::Tags kGliderTags = TagsOf<Glider>([](Glider& glider, auto visit) {
    ForEachField(glider, visit);
});
const FirstElements::Tags kMomentTags = TagsOf<Moment>([](Moment& moment, auto visit) {
    ForEachMomentField(moment, visit);
});

// The field's type picks the overload, so changing a field from std::int32_t to double also
// changes how it is written.
void Write(TextOut& out, Tag tag, const QString& value)
{
    WriteText(out, tag, value);
}

void Write(TextOut& out, Tag tag, double value)
{
    WriteNumber(out, tag, value);
}

void Write(TextOut& out, Tag tag, std::int32_t value)
{
    WriteWhole(out, tag, value);
}

void Write(TextOut& out, Tag tag, bool value)
{
    WriteBoolean(out, tag, value);
}

void Read(const FirstElements& first, Tag tag, QString& value)
{
    value = first.ReadText(tag);
}

void Read(const FirstElements& first, Tag tag, double& value)
{
    value = first.ReadNumber(tag);
}

void Read(const FirstElements& first, Tag tag, std::int32_t& value)
{
    value = first.ReadWhole(tag);
}

void Read(const FirstElements& first, Tag tag, bool& value)
{
    value = first.ReadBoolean(tag);
}

bool ReadMomentAsLaidOut(Moment& moment, LayoutReader& in)
{
    bool read = in.Take(DocumentTags::OpeningText(Tag::Moment));
    // The visit cannot be cut short, so after the first failure the && skips the remaining reads.
    ForEachMomentField(moment, [&](Tag tag, auto& value) { read = read && in.Read(tag, value); });
    return read && in.Take(DocumentTags::ClosingText(Tag::Moment)) && in.Take('\r');
}

}

// Writes the value alone, without the Glider tags that ReadGliderAsLaidOut takes around it. The
// pointers in M must not be null.
void WriteGlider(TextOut& out, const Glider& glider)
{
    ForEachField(glider, [&](Tag tag, const auto& value) { Write(out, tag, value); });
    out.Append(u'\r');
    for (const auto& moment : glider.M) {
        out.Append(DocumentTags::OpeningText(Tag::Moment));
        WriteMoment(out, *moment);
        out.Append(DocumentTags::ClosingText(Tag::Moment));
        out.Append(u'\r');
    }
}

void WriteMoment(TextOut& out, const Moment& moment)
{
    ForEachMomentField(moment, [&](Tag tag, const auto& value) { Write(out, tag, value); });
}

void ReadGlider(Glider& glider, const TagScan& scan, TagScan::Range value, ReadBudget& budget)
{
    const FirstElements first(scan, value, budget, kGliderTags);
    ForEachField(glider, [&](Tag tag, auto& field) { Read(first, tag, field); });
    // The list is replaced, not added to, and stays empty when the budget refuses the moments.
    glider.M.clear();
    // Every opening text in the value makes a moment: overlapping gliders that would
    // make too many are stopped before the first.
    if (!budget.SpendObjects(scan.Count(Tag::Moment, value), sizeof(Moment)))
        return;
    scan.ForEachValue(Tag::Moment, value, [&](TagScan::Range momentValue) {
        auto moment = std::make_shared<Moment>();
        ReadMoment(*moment, scan, momentValue, budget);
        // A moment during whose reading the budget ran out is dropped; those added before it stay
        // in the glider.
        if (budget.Spent())
            return false;
        glider.M.push_back(std::move(moment));
        return true;
    });
}

void ReadMoment(Moment& moment, const TagScan& scan, TagScan::Range value, ReadBudget& budget)
{
    const FirstElements first(scan, value, budget, kMomentTags);
    ForEachMomentField(moment, [&](Tag tag, auto& field) { Read(first, tag, field); });
}

// Appends to M without clearing it, unlike ReadGlider, so the glider has to come in without
// moments.
bool ReadGliderAsLaidOut(Glider& glider, LayoutReader& in)
{
    bool read = in.Take(DocumentTags::OpeningText(Tag::Glider));
    ForEachField(glider, [&](Tag tag, auto& value) { read = read && in.Read(tag, value); });
    if (!read || !in.Take('\r'))
        return false;
    // The closing text is tried before each moment, so a glider without moments passes at once;
    // anything that is neither it nor a whole moment ends the loop with false.
    while (!in.Take(DocumentTags::ClosingText(Tag::Glider))) {
        auto moment = std::make_shared<Moment>();
        if (!ReadMomentAsLaidOut(*moment, in))
            return false;
        glider.M.push_back(std::move(moment));
    }
    return true;
}

}

QString Glider::writeString() const
{
    TextOut out = TextOut::Building(0);
    RecordText::WriteGlider(out, *this);
    return QString::fromUtf8(out.Bytes());
}

void Glider::ReadString(const QString& text)
{
    // Held in a local because the scan only views these bytes and must not outlive them.
    const QByteArray utf8 = text.toUtf8();
    const TagScan scan(utf8, TagScan::Encoding::Utf8);
    ReadBudget budget(utf8.size());
    RecordText::ReadGlider(*this, scan, scan.Whole(), budget);
}

QString Moment::WriteString() const
{
    TextOut out = TextOut::Building(0);
    RecordText::WriteMoment(out, *this);
    return QString::fromUtf8(out.Bytes());
}

void Moment::ReadString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const TagScan scan(utf8, TagScan::Encoding::Utf8);
    ReadBudget budget(utf8.size());
    RecordText::ReadMoment(*this, scan, scan.Whole(), budget);
}

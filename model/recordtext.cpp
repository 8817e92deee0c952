#include "model/recordtext.h"

#include "model/elementtext.h"
#include "model/firstelements.h"
#include "model/glider.h"

using namespace ElementText;

namespace RecordText {

namespace {

constexpr FirstElements::Tags kGliderTags = FirstElements::Set({
    Tag::CallSign, Tag::CGAftLimit, Tag::CGForwardLimit, Tag::CGEnvelope, Tag::Description,
    Tag::EmptyMainWeight, Tag::EmptyNoseWeight, Tag::EmptyTailWeight, Tag::MainWheelArm,
    Tag::MaxGross, Tag::MomentIndex, Tag::Name, Tag::TailDragger, Tag::NoseWheelArm,
    Tag::TailWheelArm, Tag::Units, Tag::WingArea, Tag::Locked});
constexpr FirstElements::Tags kMomentTags = FirstElements::Set({
    Tag::Name, Tag::Arm, Tag::Liquid, Tag::Mass, Tag::MaxMass, Tag::MinMass, Tag::Type,
    Tag::Locked});

}

void WriteGlider(TextOut& out, const Glider& glider)
{
    WriteText(out, Tag::CallSign, glider.CallSign);
    WriteNumber(out, Tag::CGAftLimit, glider.CGAftLimit);
    WriteNumber(out, Tag::CGForwardLimit, glider.CGForwardLimit);
    WriteBoolean(out, Tag::CGEnvelope, glider.CGEnvelope);
    WriteText(out, Tag::Description, glider.Description);
    WriteNumber(out, Tag::EmptyMainWeight, glider.EmptyMainWeight);
    WriteNumber(out, Tag::EmptyNoseWeight, glider.EmptyNoseWeight);
    WriteNumber(out, Tag::EmptyTailWeight, glider.EmptyTailWeight);
    WriteNumber(out, Tag::MainWheelArm, glider.MainWheelArm);
    WriteNumber(out, Tag::MaxGross, glider.MaxGross);
    WriteWhole(out, Tag::MomentIndex, glider.MomentIndex);
    WriteText(out, Tag::Name, glider.Name);
    WriteBoolean(out, Tag::TailDragger, glider.TailDragger);
    WriteNumber(out, Tag::NoseWheelArm, glider.NoseWheelArm);
    WriteNumber(out, Tag::TailWheelArm, glider.TailWheelArm);
    WriteWhole(out, Tag::Units, glider.Units);
    WriteNumber(out, Tag::WingArea, glider.WingArea);
    WriteBoolean(out, Tag::Locked, glider.Locked);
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
    WriteText(out, Tag::Name, moment.Name);
    WriteNumber(out, Tag::Arm, moment.Arm);
    WriteBoolean(out, Tag::Liquid, moment.Liquid);
    WriteNumber(out, Tag::Mass, moment.Mass);
    WriteNumber(out, Tag::MaxMass, moment.MaxMass);
    WriteNumber(out, Tag::MinMass, moment.MinMass);
    WriteWhole(out, Tag::Type, moment.Type);
    WriteBoolean(out, Tag::Locked, moment.Locked);
}

void ReadGlider(Glider& glider, const TagScan& scan, TagScan::Range value, ReadBudget& budget)
{
    const FirstElements first(scan, value, budget, kGliderTags);
    glider.CallSign = first.ReadText(Tag::CallSign);
    glider.CGAftLimit = first.ReadNumber(Tag::CGAftLimit);
    glider.CGForwardLimit = first.ReadNumber(Tag::CGForwardLimit);
    glider.CGEnvelope = first.ReadBoolean(Tag::CGEnvelope);
    glider.Description = first.ReadText(Tag::Description);
    glider.EmptyMainWeight = first.ReadNumber(Tag::EmptyMainWeight);
    glider.EmptyNoseWeight = first.ReadNumber(Tag::EmptyNoseWeight);
    glider.EmptyTailWeight = first.ReadNumber(Tag::EmptyTailWeight);
    glider.MainWheelArm = first.ReadNumber(Tag::MainWheelArm);
    glider.MaxGross = first.ReadNumber(Tag::MaxGross);
    glider.MomentIndex = first.ReadWhole(Tag::MomentIndex);
    glider.Name = first.ReadText(Tag::Name);
    glider.TailDragger = first.ReadBoolean(Tag::TailDragger);
    glider.NoseWheelArm = first.ReadNumber(Tag::NoseWheelArm);
    glider.TailWheelArm = first.ReadNumber(Tag::TailWheelArm);
    glider.Units = first.ReadWhole(Tag::Units);
    glider.WingArea = first.ReadNumber(Tag::WingArea);
    glider.Locked = first.ReadBoolean(Tag::Locked);
    glider.M.clear();
    // Every opening text in the value makes a moment: overlapping gliders that would
    // make too many are stopped before the first.
    if (!budget.SpendObjects(scan.Count(Tag::Moment, value), sizeof(Moment)))
        return;
    scan.ForEachValue(Tag::Moment, value, [&](TagScan::Range momentValue) {
        auto moment = std::make_shared<Moment>();
        ReadMoment(*moment, scan, momentValue, budget);
        if (budget.Spent())
            return false;
        glider.M.push_back(std::move(moment));
        return true;
    });
}

void ReadMoment(Moment& moment, const TagScan& scan, TagScan::Range value, ReadBudget& budget)
{
    const FirstElements first(scan, value, budget, kMomentTags);
    moment.Name = first.ReadText(Tag::Name);
    moment.Arm = first.ReadNumber(Tag::Arm);
    moment.Liquid = first.ReadBoolean(Tag::Liquid);
    moment.Mass = first.ReadNumber(Tag::Mass);
    moment.MaxMass = first.ReadNumber(Tag::MaxMass);
    moment.MinMass = first.ReadNumber(Tag::MinMass);
    moment.Type = first.ReadWhole(Tag::Type);
    moment.Locked = first.ReadBoolean(Tag::Locked);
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

/*
 * Turns document text into gliders by repeated searching. The text is cut into one piece for each
 * glider, and each glider's piece into one for each moment; small helpers then look up a tag in a
 * piece and convert what they find to text, number, whole number or truth value. Nothing is kept
 * between lookups, so the order of the fields does not matter.
 */
#pragma once

#include "model/documenttext.h"
#include "model/glider.h"
#include "numbers/numbertext.h"
#include "numbers/wholenumber.h"

#include <memory>
#include <vector>

// The reading of gliders and moments taken literally: every element found afresh
// from the start of its text with File::Extract, every count made with
// File::StringCount. Slow on large texts, and the reference that the one-pass
// reader must agree with on any text.
namespace LiteralReader {

inline QString Text(const char16_t* tag, const QString& source)
{
    return File::Extract(QStringView(tag), source, 1);
}

inline double Number(const char16_t* tag, const QString& source)
{
    return NumberText::Read(Text(tag, source));
}

// Goes through the reading as a double first; where truncation yields no value the result is 0.
inline std::int32_t Whole(const char16_t* tag, const QString& source)
{
    return WholeNumber::Truncate(Number(tag, source)).value_or(0);
}

// Only "true", in upper or lower case, is true; "1" or an empty text reads as false.
inline bool Boolean(const char16_t* tag, const QString& source)
{
    return Text(tag, source).compare(u"true", Qt::CaseInsensitive) == 0;
}

inline void ReadMoment(Moment& moment, const QString& text)
{
    moment.Name = Text(u"Name", text);
    moment.Arm = Number(u"Arm", text);
    moment.Liquid = Boolean(u"Liquid", text);
    moment.Mass = Number(u"Mass", text);
    moment.MaxMass = Number(u"MaxMass", text);
    moment.MinMass = Number(u"MinMass", text);
    moment.Type = Whole(u"Type", text);
    moment.Locked = Boolean(u"Locked", text);
}

inline void ReadGlider(Glider& glider, const QString& text)
{
    glider.CallSign = Text(u"CallSign", text);
    glider.CGAftLimit = Number(u"CGAftLimit", text);
    glider.CGForwardLimit = Number(u"CGForwardLimit", text);
    glider.CGEnvelope = Boolean(u"CGEnvelope", text);
    glider.Description = Text(u"Description", text);
    glider.EmptyMainWeight = Number(u"EmptyMainWeight", text);
    glider.EmptyNoseWeight = Number(u"EmptyNoseWeight", text);
    glider.EmptyTailWeight = Number(u"EmptyTailWeight", text);
    glider.MainWheelArm = Number(u"MainWheelArm", text);
    glider.MaxGross = Number(u"MaxGross", text);
    // Stored as read, without a check against the number of moments read below.
    glider.MomentIndex = Whole(u"MomentIndex", text);
    glider.Name = Text(u"Name", text);
    glider.TailDragger = Boolean(u"TailDragger", text);
    glider.NoseWheelArm = Number(u"NoseWheelArm", text);
    glider.TailWheelArm = Number(u"TailWheelArm", text);
    glider.Units = Whole(u"Units", text);
    glider.WingArea = Number(u"WingArea", text);
    glider.Locked = Boolean(u"Locked", text);
    // Moments the glider already held are dropped, so reading replaces them instead of adding to
    // them.
    glider.M.clear();
    const int moments = File::StringCount(u"Moment", text);
    for (int i = 1; i <= moments; ++i) {
        glider.M.push_back(std::make_shared<Moment>());
        // Occurrences count from 1. Passing only this moment's text keeps its lookups from
        // reaching a neighbouring moment's values.
        ReadMoment(*glider.M.back(), File::Extract(u"Moment", text, i));
    }
}

// The gliders come back in the order of the text, and a text without any gives an empty list.
inline std::vector<std::shared_ptr<Glider>> ReadGliders(const QString& text)
{
    std::vector<std::shared_ptr<Glider>> gliders;
    const int count = File::StringCount(u"Glider", text);
    for (int i = 1; i <= count; ++i) {
        gliders.push_back(std::make_shared<Glider>());
        ReadGlider(*gliders.back(), File::Extract(u"Glider", text, i));
    }
    return gliders;
}

}

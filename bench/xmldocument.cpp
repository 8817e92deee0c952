/*
 * Turns gliders into an XML document and back. Write sends each glider through WriteGlider, which
 * puts the moments after the glider's own fields; Read walks the tokens in one pass and hands each
 * field to the moment that is open, or else to the latest glider. The element names are the only
 * link between the two directions, so a field added or renamed in a writer needs the same name in
 * the matching reader, or its value is silently dropped.
 */
#include "xmldocument.h"

#include "numbers/numbertext.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace XmlDocument {

namespace {

void Number(QXmlStreamWriter& xml, const QString& name, double value)
{
    xml.writeTextElement(name, NumberText::Write(value));
}

void Whole(QXmlStreamWriter& xml, const QString& name, int value)
{
    xml.writeTextElement(name, QString::number(value));
}

void Boolean(QXmlStreamWriter& xml, const QString& name, bool value)
{
    xml.writeTextElement(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void WriteMoment(QXmlStreamWriter& xml, const Moment& moment)
{
    xml.writeStartElement(QStringLiteral("Moment"));
    xml.writeTextElement(QStringLiteral("Name"), moment.Name);
    Number(xml, QStringLiteral("Arm"), moment.Arm);
    Boolean(xml, QStringLiteral("Liquid"), moment.Liquid);
    Number(xml, QStringLiteral("Mass"), moment.Mass);
    Number(xml, QStringLiteral("MaxMass"), moment.MaxMass);
    Number(xml, QStringLiteral("MinMass"), moment.MinMass);
    Whole(xml, QStringLiteral("Type"), moment.Type);
    Boolean(xml, QStringLiteral("Locked"), moment.Locked);
    xml.writeEndElement();
}

void WriteGlider(QXmlStreamWriter& xml, const Glider& glider)
{
    xml.writeStartElement(QStringLiteral("Glider"));
    xml.writeTextElement(QStringLiteral("CallSign"), glider.CallSign);
    Number(xml, QStringLiteral("CGAftLimit"), glider.CGAftLimit);
    Number(xml, QStringLiteral("CGForwardLimit"), glider.CGForwardLimit);
    Boolean(xml, QStringLiteral("CGEnvelope"), glider.CGEnvelope);
    xml.writeTextElement(QStringLiteral("Description"), glider.Description);
    Number(xml, QStringLiteral("EmptyMainWeight"), glider.EmptyMainWeight);
    Number(xml, QStringLiteral("EmptyNoseWeight"), glider.EmptyNoseWeight);
    Number(xml, QStringLiteral("EmptyTailWeight"), glider.EmptyTailWeight);
    Number(xml, QStringLiteral("MainWheelArm"), glider.MainWheelArm);
    Number(xml, QStringLiteral("MaxGross"), glider.MaxGross);
    Whole(xml, QStringLiteral("MomentIndex"), glider.MomentIndex);
    xml.writeTextElement(QStringLiteral("Name"), glider.Name);
    Boolean(xml, QStringLiteral("TailDragger"), glider.TailDragger);
    Number(xml, QStringLiteral("NoseWheelArm"), glider.NoseWheelArm);
    Number(xml, QStringLiteral("TailWheelArm"), glider.TailWheelArm);
    Whole(xml, QStringLiteral("Units"), glider.Units);
    Number(xml, QStringLiteral("WingArea"), glider.WingArea);
    Boolean(xml, QStringLiteral("Locked"), glider.Locked);
    // Moments stand inside their glider's element, and both kinds have a Name and a Locked, so
    // Read depends on this nesting to tell whose field it meets.
    for (const auto& moment : glider.M)
        WriteMoment(xml, *moment);
    xml.writeEndElement();
}

bool IsTrue(QStringView text)
{
    // Anything but the word true is false, whatever the case of its letters: "TRUE" counts as
    // true, "1" and an empty element do not.
    return text.compare(u"true", Qt::CaseInsensitive) == 0;
}

// The name is compared before the text is read: reading moves the stream on.
void ReadMomentField(Moment& moment, QStringView name, QXmlStreamReader& xml)
{
    // Fields may come in any order, and a repeated one overwrites the earlier value. A name that
    // matches nothing leaves the stream where it is, and Read's loop steps on through that
    // element.
    if (name == u"Name")
        moment.Name = xml.readElementText();
    else if (name == u"Arm")
        moment.Arm = NumberText::Read(xml.readElementText());
    else if (name == u"Liquid")
        moment.Liquid = IsTrue(xml.readElementText());
    else if (name == u"Mass")
        moment.Mass = NumberText::Read(xml.readElementText());
    else if (name == u"MaxMass")
        moment.MaxMass = NumberText::Read(xml.readElementText());
    else if (name == u"MinMass")
        moment.MinMass = NumberText::Read(xml.readElementText());
    else if (name == u"Type")
        moment.Type = static_cast<int>(NumberText::Read(xml.readElementText()));
    else if (name == u"Locked")
        moment.Locked = IsTrue(xml.readElementText());
}

void ReadGliderField(Glider& glider, QStringView name, QXmlStreamReader& xml)
{
    // readElementText goes on to the field's own end tag, so Read's loop does not meet that tag. A
    // child element inside a field is an error, which ends the reading.
    if (name == u"CallSign")
        glider.CallSign = xml.readElementText();
    else if (name == u"CGAftLimit")
        glider.CGAftLimit = NumberText::Read(xml.readElementText());
    else if (name == u"CGForwardLimit")
        glider.CGForwardLimit = NumberText::Read(xml.readElementText());
    else if (name == u"CGEnvelope")
        glider.CGEnvelope = IsTrue(xml.readElementText());
    else if (name == u"Description")
        glider.Description = xml.readElementText();
    else if (name == u"EmptyMainWeight")
        glider.EmptyMainWeight = NumberText::Read(xml.readElementText());
    else if (name == u"EmptyNoseWeight")
        glider.EmptyNoseWeight = NumberText::Read(xml.readElementText());
    else if (name == u"EmptyTailWeight")
        glider.EmptyTailWeight = NumberText::Read(xml.readElementText());
    else if (name == u"MainWheelArm")
        glider.MainWheelArm = NumberText::Read(xml.readElementText());
    else if (name == u"MaxGross")
        glider.MaxGross = NumberText::Read(xml.readElementText());
    else if (name == u"MomentIndex")
        glider.MomentIndex = static_cast<int>(NumberText::Read(xml.readElementText()));
    else if (name == u"Name")
        glider.Name = xml.readElementText();
    else if (name == u"TailDragger")
        glider.TailDragger = IsTrue(xml.readElementText());
    else if (name == u"NoseWheelArm")
        glider.NoseWheelArm = NumberText::Read(xml.readElementText());
    else if (name == u"TailWheelArm")
        glider.TailWheelArm = NumberText::Read(xml.readElementText());
    else if (name == u"Units")
        glider.Units = static_cast<int>(NumberText::Read(xml.readElementText()));
    else if (name == u"WingArea")
        glider.WingArea = NumberText::Read(xml.readElementText());
    else if (name == u"Locked")
        glider.Locked = IsTrue(xml.readElementText());
}

}

QByteArray Write(const Gliders& gliders, const QString& pageSetup)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("document"));
    xml.writeTextElement(QStringLiteral("documentversion"), QStringLiteral("1.0.1"));
    xml.writeStartElement(QStringLiteral("compatibility"));
    xml.writeTextElement(QStringLiteral("version"), QStringLiteral("1.0.0"));
    xml.writeTextElement(QStringLiteral("version"), QStringLiteral("1.0.1"));
    xml.writeEndElement();
    for (const auto& glider : gliders)
        WriteGlider(xml, *glider);
    // Base64 carries the text intact even if it holds characters that XML does not allow: "A4"
    // becomes "QTQ=". An empty setup writes no element.
    if (!pageSetup.isEmpty())
        xml.writeTextElement(QStringLiteral("pagesetup"), QString::fromLatin1(pageSetup.toUtf8().toBase64()));
    // Also closes the document element, which is still open here.
    xml.writeEndDocument();
    return bytes;
}

Gliders Read(const QByteArray& bytes, QString& pageSetup)
{
    Gliders gliders;
    std::shared_ptr<Moment> moment;
    QXmlStreamReader xml(bytes);
    // atEnd is also true after a parse error, so damaged XML yields the gliders read up to that
    // point, the last perhaps incomplete, and the caller is not told.
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        // Once a moment has ended, fields belong to the glider again; without the reset, a glider
        // field that follows would be put into the moment.
        if (token == QXmlStreamReader::EndElement && xml.name() == u"Moment")
            moment.reset();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"Glider") {
            gliders.push_back(std::make_shared<Glider>());
        } else if (name == u"Moment") {
            moment = std::make_shared<Moment>();
            // The glider's list and the local pointer share one object, so fields read later
            // through the pointer appear in the glider. Fields the document omits keep the values
            // a new Moment starts with.
            gliders.back()->M.push_back(moment);
        } else if (name == u"pagesetup") {
            // Tested ahead of the field branches, because the element follows the gliders and
            // would otherwise go to ReadGliderField, which does not know it. Without the element,
            // the caller's pageSetup stays as it was.
            pageSetup = QString::fromUtf8(QByteArray::fromBase64(xml.readElementText().toLatin1()));
        } else if (moment) {
            ReadMomentField(*moment, name, xml);
        } else if (!gliders.empty()) {
            // Elements ahead of the first glider, such as documentversion, reach no branch, since
            // there is no glider yet to take them.
            ReadGliderField(*gliders.back(), name, xml);
        }
    }
    return gliders;
}

}

#include "model/documenttext.h"

#include "model/dialogs.h"
#include "model/elementtext.h"
#include "model/globe.h"
#include "model/readbudget.h"
#include "model/recordtext.h"
#include "model/tagscan.h"
#include "model/textout.h"
#include "model/version.h"

#include <QByteArray>
#include <optional>

namespace File {

bool Importing = false;
bool Exporting = false;

namespace {

using Gliders = std::vector<std::shared_ptr<Glider>>;

const QString kNewerButCompatible = QStringLiteral(
    "This document is newer than the application opening it.  The document is compatible, "
    "but saving it may remove advanced information not supported by this version of Quorvel.");
const QString kOlder = QStringLiteral(
    "This document was created by an older version of Quorvel.  An attempt will be made to "
    "open it.  If successful, please save the document to bring it up to this application's "
    "revision level.");
const QString kBeta = QStringLiteral(
    "This document is a beta revision and is not compatible with this version of Quorvel, "
    "and therefor cannot be opened.");
const QString kAddEmptyGlider = QStringLiteral(
    "This software version requires each glider to have one moment named 'Empty Glider' "
    "that serves as the foundation for other moments.  If one does not exist, would you like "
    "to like to have one added so the file can be opened?");
const QString kLacksEmptyGlider = QStringLiteral(
    "This file cannot be opened because at least one glider does not have a moment named "
    "'Empty Glider'.");
const QString kIncompatible = QStringLiteral(
    "This document is not compatible with this version of Quorvel, and cannot be opened.");

const QString kDamaged = QStringLiteral("This document is damaged and cannot be opened.");

const QString kEmptyGlider = QStringLiteral("Empty Glider");
const QString kRepairedVersion = QStringLiteral("1.0.0");

bool SameText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString OpeningText(QStringView tag)
{
    return QLatin1Char('<') + tag.toString() + QLatin1Char('>');
}

QString ClosingText(QStringView tag)
{
    return QLatin1String("</") + tag.toString() + QLatin1Char('>');
}

void WriteGliderAt(TextOut& out, int index)
{
    if (index < 0 || index >= static_cast<int>(Globe::GList.size()))
        return;
    out.Append(DocumentTags::OpeningText(Tag::Glider));
    RecordText::WriteGlider(out, *Globe::GList[index]);
    out.Append(DocumentTags::ClosingText(Tag::Glider));
}

void WriteAllGlidersTo(TextOut& out)
{
    for (int index = 0; index < static_cast<int>(Globe::GList.size()); ++index)
        WriteGliderAt(out, index);
}

void WriteCompatibilityTo(TextOut& out)
{
    out.Append(DocumentTags::OpeningText(Tag::Compatibility));
    ElementText::WriteText(out, Tag::Version, u"1.0.0");
    ElementText::WriteText(out, Tag::Version, u"1.0.1");
    out.Append(DocumentTags::ClosingText(Tag::Compatibility));
}

void WritePageSetupTo(TextOut& out)
{
    const QByteArray base64 = Globe::PsSettings.toUtf8().toBase64();
    out.Append(DocumentTags::OpeningText(Tag::PageSetup));
    out.AppendLatin1(base64.constData(), base64.size());
    out.Append(DocumentTags::ClosingText(Tag::PageSetup));
}

void WriteDocumentTo(TextOut& out)
{
    ElementText::WriteText(out, Tag::DocumentVersion, RunningVersion());
    out.Append(u'\r');
    WriteCompatibilityTo(out);
    out.Append(u'\r');
    if (Exporting) {
        WriteGliderAt(out, Globe::SelectedGlider);
    } else {
        WriteAllGlidersTo(out);
        if (!Globe::PsSettings.isEmpty()) {
            out.Append(u'\r');
            WritePageSetupTo(out);
        }
    }
    Exporting = false;
}

// Nothing when the text is too damaged to read within its budget.
std::optional<Gliders> ReadGliders(const TagScan& scan)
{
    Gliders gliders;
    ReadBudget budget(scan);
    for (const TagScan::Range value : scan.Values(Tag::Glider, scan.Whole())) {
        auto glider = std::make_shared<Glider>();
        RecordText::ReadGlider(*glider, scan, value, budget);
        if (budget.Spent())
            return std::nullopt;
        gliders.push_back(std::move(glider));
    }
    return gliders;
}

void TakeGliders(Gliders gliders)
{
    if (!Importing)
        Globe::GList.clear();
    Importing = false;
    for (auto& glider : gliders)
        Globe::GList.push_back(std::move(glider));
}

void TakePageSetup(const TagScan& scan)
{
    const QStringView value = scan.Text(scan.Value(Tag::PageSetup, scan.Whole()));
    if (value.isEmpty())
        return;
    const auto decoded = QByteArray::fromBase64Encoding(value.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // A damaged page setup is treated as none, so the one in force stays.
    if (decoded)
        Globe::PsSettings = QString::fromUtf8(*decoded);
}

bool Refuse(const QString& message)
{
    TheDialogs().Message(message);
    Importing = false;
    return false;
}

bool Take(std::optional<Gliders> gliders, const TagScan& scan)
{
    if (!gliders)
        return Refuse(kDamaged);
    TakeGliders(std::move(*gliders));
    TakePageSetup(scan);
    return true;
}

bool ListsRunningVersion(const TagScan& scan)
{
    const TagScan::Range compatibility = scan.Value(Tag::Compatibility, scan.Whole());
    for (const TagScan::Range version : scan.Values(Tag::Version, compatibility))
        if (SameText(scan.Text(version), RunningVersion()))
            return true;
    return false;
}

std::shared_ptr<Moment> FirstNamedEmptyGlider(const Glider& glider)
{
    for (const auto& moment : glider.M)
        if (SameText(moment->Name, kEmptyGlider))
            return moment;
    return nullptr;
}

void AddEmptyGlider(Glider& glider)
{
    glider.AddMoment(kEmptyGlider);
    glider.MomentIndex = static_cast<std::int32_t>(glider.M.size()) - 1;
    glider.M.back()->Type = 1;
}

// A 1.0.0 document did not mark the Empty Glider moment. Only the gliders of the
// file are repaired; the document's own are none of its business.
bool RepairVersion100(const TagScan& scan)
{
    const Dialogs::Answer answer =
        TheDialogs().Ask(kAddEmptyGlider, Dialogs::Buttons::YesNoCancel, Dialogs::Icon::None);
    if (answer == Dialogs::Answer::Cancel) {
        Importing = false;
        return false;
    }
    std::optional<Gliders> gliders = ReadGliders(scan);
    if (!gliders)
        return Refuse(kDamaged);
    for (const auto& glider : *gliders) {
        if (const auto emptyGlider = FirstNamedEmptyGlider(*glider))
            emptyGlider->Type = 1;
        else if (answer == Dialogs::Answer::Yes)
            AddEmptyGlider(*glider);
        else
            return Refuse(kLacksEmptyGlider);
    }
    return Take(std::move(gliders), scan);
}

}

QString Encapsulate(QStringView tag, QStringView value)
{
    return OpeningText(tag) + value.toString() + ClosingText(tag);
}

QString Extract(QStringView tag, QStringView source, int n)
{
    if (n < 1)
        return {};
    const QString opening = OpeningText(tag);
    const QString closing = ClosingText(tag);
    qsizetype at = 0;
    for (int i = 0; i < n; ++i) {
        const qsizetype found = source.indexOf(opening, at, Qt::CaseInsensitive);
        if (found < 0)
            return {};
        at = found + opening.size();
    }
    const qsizetype end = source.indexOf(closing, at, Qt::CaseInsensitive);
    return end < 0 ? QString() : source.sliced(at, end - at).toString();
}

int StringCount(QStringView tag, QStringView source)
{
    const QString opening = OpeningText(tag);
    int count = 0;
    for (qsizetype at = source.indexOf(opening, 0, Qt::CaseInsensitive); at >= 0;
         at = source.indexOf(opening, at + opening.size(), Qt::CaseInsensitive))
        ++count;
    return count;
}

QString RunningVersion()
{
    return QStringLiteral("%1.%2.%3").arg(Version::Major).arg(Version::Minor).arg(Version::Bug);
}

QString WriteCompatibility()
{
    TextOut out = TextOut::Building(0);
    WriteCompatibilityTo(out);
    return out.Text();
}

QString WriteGlider(int index)
{
    TextOut out = TextOut::Building(0);
    WriteGliderAt(out, index);
    return out.Text();
}

QString WriteAllGliders()
{
    TextOut out = TextOut::Building(0);
    WriteAllGlidersTo(out);
    return out.Text();
}

QString WriteDocument()
{
    // The text is made often and hardly changes in length: room for the last one's
    // length spares copying it while it grows.
    static qsizetype lastLength = 0;
    TextOut out = TextOut::Building(lastLength + lastLength / 16);
    WriteDocumentTo(out);
    QString text = out.Text();
    lastLength = text.size();
    return text;
}

bool DocumentTextEquals(QStringView text)
{
    TextOut out = TextOut::ComparingWith(text);
    WriteDocumentTo(out);
    return out.Equal();
}

bool ReadDocument(const QString& text)
{
    const TagScan scan(text);
    const QStringView version = scan.Text(scan.Value(Tag::DocumentVersion, scan.Whole()));
    if (SameText(version, RunningVersion()))
        return Take(ReadGliders(scan), scan);
    if (ListsRunningVersion(scan)) {
        TheDialogs().Message(kNewerButCompatible);
        return Take(ReadGliders(scan), scan);
    }
    TheDialogs().Message(kOlder);
    if (version.isEmpty())
        return Refuse(kBeta);
    if (SameText(version, kRepairedVersion))
        return RepairVersion100(scan);
    return Refuse(kIncompatible);
}

bool ReadAllGliders(const QString& text)
{
    auto gliders = ReadGliders(TagScan(text));
    if (!gliders) {
        Importing = false;
        return false;
    }
    TakeGliders(std::move(*gliders));
    return true;
}

void ReadPageSetup(const QString& text)
{
    TakePageSetup(TagScan(text));
}

}

namespace DocumentText {

bool HoldsTagText(QStringView text)
{
    return TagScan(text).Any();
}

QString TagTextRefusal()
{
    return QStringLiteral(
        "Names, contest numbers and comments cannot hold the tags of the document file, such "
        "as \"<Name>\" or \"</Moment>\".  Please type the text without them.");
}

}

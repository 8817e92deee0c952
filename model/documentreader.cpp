// Reading the document text: the version check, the repair of first-release
// documents, and taking the gliders and page setup into the document.
#include "model/documenttext.h"

#include "model/dialogs.h"
#include "model/documentfile.h"
#include "model/globe.h"
#include "model/readbudget.h"
#include "model/recordtext.h"
#include "model/tagscan.h"

#include <QByteArray>
#include <optional>

namespace File {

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

// Versions are ASCII, which no other character matches in any case: a value of
// another length is another text, and is not decoded.
bool SameText(const TagScan& scan, QByteArrayView value, const QString& version)
{
    return value.size() == version.size() && SameText(scan.Decoded(value), version);
}

// Nothing when the text is too damaged to read within its budget.
std::optional<Gliders> ReadGliders(const TagScan& scan)
{
    Gliders gliders;
    ReadBudget budget(scan.Whole().end);
    // Every opening text makes a glider: a text of openings alone is refused at once.
    const qsizetype count = scan.Count(Tag::Glider, scan.Whole());
    if (!budget.SpendObjects(count, sizeof(Glider)))
        return std::nullopt;
    scan.ForEachValue(Tag::Glider, scan.Whole(), [&](TagScan::Range value) {
        auto glider = std::make_shared<Glider>();
        RecordText::ReadGlider(*glider, scan, value, budget);
        gliders.push_back(std::move(glider));
        return !budget.Spent();
    });
    if (budget.Spent())
        return std::nullopt;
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
    const QByteArrayView value = scan.Text(scan.Value(Tag::PageSetup, scan.Whole()));
    if (value.isEmpty())
        return;
    // A character outside ASCII is no base64 in any encoding.
    const auto decoded = QByteArray::fromBase64Encoding(value.toByteArray(),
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
    const QString running = RunningVersion();
    bool listed = false;
    scan.ForEachValue(Tag::Version, compatibility, [&](TagScan::Range version) {
        listed = SameText(scan, scan.Text(version), running);
        return !listed;
    });
    return listed;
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

bool ReadScanned(const TagScan& scan)
{
    const QByteArrayView version = scan.Text(scan.Value(Tag::DocumentVersion, scan.Whole()));
    if (SameText(scan, version, RunningVersion()))
        return Take(ReadGliders(scan), scan);
    if (ListsRunningVersion(scan)) {
        TheDialogs().Message(kNewerButCompatible);
        return Take(ReadGliders(scan), scan);
    }
    TheDialogs().Message(kOlder);
    if (version.isEmpty())
        return Refuse(kBeta);
    if (SameText(scan, version, kRepairedVersion))
        return RepairVersion100(scan);
    return Refuse(kIncompatible);
}

bool ReadAllScanned(const TagScan& scan)
{
    auto gliders = ReadGliders(scan);
    if (!gliders) {
        Importing = false;
        return false;
    }
    TakeGliders(std::move(*gliders));
    return true;
}

TagScan ScanOfFile(const QByteArray& fileBytes)
{
    const DocumentFile::Content content = DocumentFile::ContentOf(fileBytes);
    return TagScan(content.text, content.latin1 ? TagScan::Encoding::Latin1 : TagScan::Encoding::Utf8);
}

}

bool ReadDocument(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return ReadScanned(TagScan(utf8, TagScan::Encoding::Utf8));
}

bool ReadDocumentFile(const QByteArray& fileBytes)
{
    return ReadScanned(ScanOfFile(fileBytes));
}

bool ReadAllGliders(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return ReadAllScanned(TagScan(utf8, TagScan::Encoding::Utf8));
}

bool ReadAllGlidersOfFile(const QByteArray& fileBytes)
{
    return ReadAllScanned(ScanOfFile(fileBytes));
}

void ReadPageSetup(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    TakePageSetup(TagScan(utf8, TagScan::Encoding::Utf8));
}

}

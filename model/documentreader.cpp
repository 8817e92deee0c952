// Reading the document text: the version check, the repair of first-release
// documents, and taking the gliders and page setup into the document.
#include "model/documenttext.h"

#include "model/dialogs.h"
#include "model/documentparts.h"
#include "model/documentfile.h"
#include "model/globe.h"
#include "model/tagscan.h"

#include <QByteArray>
#include <optional>

namespace File {

namespace {

using Gliders = DocumentParts::Gliders;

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
// The one version whose documents are repaired when they do not list the running version; others
// without it are refused.
const QString kRepairedVersion = QStringLiteral("1.0.0");

bool SameText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Replaces the document's gliders, or appends to them when Importing is set. The flag serves a
// single read and is cleared here, so it has to be set anew before each import.
void TakeGliders(Gliders gliders)
{
    if (!Importing)
        Globe::GList.clear();
    Importing = false;
    for (auto& glider : gliders)
        Globe::GList.push_back(std::move(glider));
}

// Reverses WritePageSetupTo: the value is the base64 form of the settings' UTF-8 text. An empty
// value changes nothing.
void TakePageSetup(QByteArrayView value)
{
    if (value.isEmpty())
        return;
    // A character outside ASCII is no base64 in any encoding.
    const auto decoded = QByteArray::fromBase64Encoding(value.toByteArray(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // A damaged page setup is treated as none, so the one in force stays.
    if (decoded)
        Globe::PsSettings = QString::fromUtf8(*decoded);
}

// Ends a failed read and returns false for the caller to pass on. Importing must be cleared here
// too: left set, it would make the next read append its gliders instead of replacing the list.
bool Refuse(const QString& message)
{
    TheDialogs().Message(message);
    Importing = false;
    return false;
}

bool Take(DocumentParts& parts)
{
    // Tested before anything is changed, so a damaged text leaves both the glider list and the
    // page setup alone.
    if (!parts.gliders)
        return Refuse(kDamaged);
    TakeGliders(std::move(*parts.gliders));
    TakePageSetup(parts.pageSetup);
    return true;
}

// The first match in the order of M wins, and capitals do not matter: a moment named "EMPTY
// GLIDER" is found too. Null when there is none.
std::shared_ptr<Moment> FirstNamedEmptyGlider(const Glider& glider)
{
    for (const auto& moment : glider.M)
        if (SameText(moment->Name, kEmptyGlider))
            return moment;
    return nullptr;
}

// Relies on AddMoment putting the new moment last in M: with three moments before the call,
// MomentIndex becomes 3 and back() is the moment that gets marked.
void AddEmptyGlider(Glider& glider)
{
    glider.AddMoment(kEmptyGlider);
    glider.MomentIndex = static_cast<std::int32_t>(glider.M.size()) - 1;
    glider.M.back()->Type = 1;
}

// A 1.0.0 document did not mark the Empty Glider moment. Only the gliders of the
// file are repaired; the document's own are none of its business.
bool RepairVersion100(DocumentParts& parts)
{
    // Asked before the gliders are looked at, so the question appears even when each has its
    // moment. Answering No still opens such a document; it is refused only at a glider that lacks
    // one.
    const Dialogs::Answer answer =
        TheDialogs().Ask(kAddEmptyGlider, Dialogs::Buttons::YesNoCancel, Dialogs::Icon::None);
    if (answer == Dialogs::Answer::Cancel) {
        Importing = false;
        return false;
    }
    if (!parts.gliders)
        return Refuse(kDamaged);
    // Changes only the gliders held in parts. A refusal halfway drops them together with the
    // repairs already made, and Globe::GList is not touched before Take.
    for (const auto& glider : *parts.gliders) {
        if (const auto emptyGlider = FirstNamedEmptyGlider(*glider))
            emptyGlider->Type = 1;
        else if (answer == Dialogs::Answer::Yes)
            AddEmptyGlider(*glider);
        else
            return Refuse(kLacksEmptyGlider);
    }
    return Take(parts);
}

// Goes from the best match to the worst: the same version, a version list that names the running
// one, a 1.0.0 document to repair, and refusal for the rest. The views in parts point into the
// caller's text, which has to live until this returns.
bool ReadParts(DocumentParts parts)
{
    if (parts.VersionIs(RunningVersion()))
        return Take(parts);
    if (parts.listsRunningVersion) {
        TheDialogs().Message(kNewerButCompatible);
        return Take(parts);
    }
    // Shown before the outcome is known, so a document refused below brings up two messages, one
    // after the other.
    TheDialogs().Message(kOlder);
    if (parts.version.isEmpty())
        return Refuse(kBeta);
    if (parts.VersionIs(kRepairedVersion))
        return RepairVersion100(parts);
    return Refuse(kIncompatible);
}

// Takes the gliders without a version check, a message or the page setup. A damaged text just
// gives false, with Importing cleared and the list as it was.
bool ReadAllParts(DocumentParts parts)
{
    if (!parts.gliders) {
        Importing = false;
        return false;
    }
    TakeGliders(std::move(*parts.gliders));
    return true;
}

// The bytes are read in the encoding they have, without converting Latin-1 first. The views in the
// result point into fileBytes, which must outlive them.
DocumentParts PartsOfFile(const QByteArray& fileBytes)
{
    const DocumentFile::Content content = DocumentFile::ContentOf(fileBytes);
    return DocumentParts::Of(content.text, content.latin1 ? TextBytes::Encoding::Latin1
                                                          : TextBytes::Encoding::Utf8);
}

}

bool ReadDocument(const QString& text)
{
    // Held in a local because the parts keep views into it while ReadParts runs.
    const QByteArray utf8 = text.toUtf8();
    return ReadParts(DocumentParts::Of(utf8, TextBytes::Encoding::Utf8));
}

bool ReadDocumentFile(const QByteArray& fileBytes)
{
    return ReadParts(PartsOfFile(fileBytes));
}

bool ReadAllGliders(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return ReadAllParts(DocumentParts::Of(utf8, TextBytes::Encoding::Utf8));
}

bool ReadAllGlidersOfFile(const QByteArray& fileBytes)
{
    return ReadAllParts(PartsOfFile(fileBytes));
}

// Looks for the page setup element alone and reads no gliders. A text with an empty or undecodable
// one leaves the settings in force.
void ReadPageSetup(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const TagScan scan(utf8, TagScan::Encoding::Utf8);
    TakePageSetup(scan.Text(scan.Value(Tag::PageSetup, scan.Whole())));
}

}

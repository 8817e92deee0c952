/*
 * Writes the document text from the gliders and page setup in Globe, and offers string helpers for
 * single elements. The writers append to a TextOut, which either builds the bytes or compares them
 * with given ones, so WriteDocumentTo serves both saving and the test for changes. Importing and
 * Exporting are set ahead of one operation and cleared by it.
 */
#include "model/documenttext.h"

#include "model/elementtext.h"
#include "model/globe.h"
#include "model/recordtext.h"
#include "model/tagscan.h"
#include "model/textout.h"
#include "model/version.h"

#include <QByteArray>

namespace File {

// Makes the next read of gliders append to the list. That read clears it whether it succeeds,
// fails or is cancelled.
bool Importing = false;
// Makes the next WriteDocumentTo write the selected glider alone, without the page setup.
// DocumentTextEquals runs that function too, so a comparison between setting the flag and writing
// would use it up.
bool Exporting = false;

namespace {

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
    // An index outside the list writes nothing, so an export with no valid selection gives a
    // document without gliders.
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
    // ReadParts takes a document of another version without repair only when it finds its own
    // version in this list.
    ElementText::WriteText(out, Tag::Version, u"1.0.0");
    ElementText::WriteText(out, Tag::Version, u"1.0.1");
    out.Append(DocumentTags::ClosingText(Tag::Compatibility));
}

void WritePageSetupTo(TextOut& out)
{
    // Base64 contains no "<", so whatever the settings hold, they cannot be mistaken for a tag.
    const QByteArray base64 = Globe::PsSettings.toUtf8().toBase64();
    out.Append(DocumentTags::OpeningText(Tag::PageSetup));
    out.AppendAscii(base64.constData(), base64.size());
    out.Append(DocumentTags::ClosingText(Tag::PageSetup));
}

// The order and the line breaks are those DocumentParts::AsLaidOut expects. Changing them here
// alone would send the program's own files to the scan, and a text saved in the earlier layout
// would no longer equal the one written now.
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

}

QString Encapsulate(QStringView tag, QStringView value)
{
    return OpeningText(tag) + value.toString() + ClosingText(tag);
}

// Finds the n-th opening text, counted from 1, and returns what stands before the next closing
// text: for "<Arm>1</Arm><Arm>2</Arm>" and n = 2 that is "2". Nesting is not followed, so an
// element inside another of the same tag ends the outer one early. A missing opening or closing
// text gives a null string.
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

// Counts opening texts, closed or not: "<Arm>1</Arm><Arm>" counts as 2, though Extract returns
// nothing for the second.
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
    return QString::fromUtf8(out.Bytes());
}

QString WriteGlider(int index)
{
    TextOut out = TextOut::Building(0);
    WriteGliderAt(out, index);
    return QString::fromUtf8(out.Bytes());
}

QString WriteAllGliders()
{
    TextOut out = TextOut::Building(0);
    WriteAllGlidersTo(out);
    return QString::fromUtf8(out.Bytes());
}

QByteArray WriteDocumentUtf8()
{
    // The text is made often and hardly changes in length: room for the last one's
    // length spares copying it while it grows.
    static qsizetype lastLength = 0;
    // The extra sixteenth leaves room for small growth: after a text of 16000 bytes, 17000 are
    // asked for.
    TextOut out = TextOut::Building(lastLength + lastLength / 16);
    WriteDocumentTo(out);
    QByteArray bytes = out.Bytes();
    lastLength = bytes.size();
    return bytes;
}

QString WriteDocument()
{
    return QString::fromUtf8(WriteDocumentUtf8());
}

// Runs the same writer as saving does, so the comparison follows any change in the layout by
// itself.
bool DocumentTextEquals(QByteArrayView utf8)
{
    TextOut out = TextOut::ComparingWith(utf8);
    WriteDocumentTo(out);
    return out.Equal();
}

}

namespace DocumentText {

// Uses the scan that also reads documents, so text typed by the user is judged by the same rules
// for what a tag is.
bool HoldsTagText(QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    return TagScan(utf8, TagScan::Encoding::Utf8).Any();
}

QString TagTextRefusal()
{
    return QStringLiteral(
        "Names, contest numbers and comments cannot hold the tags of the document file, such "
        "as \"<Name>\" or \"</Moment>\".  Please type the text without them.");
}

}

#include "model/documentparts.h"

#include "model/documenttext.h"
#include "model/layoutreader.h"
#include "model/readbudget.h"
#include "model/recordtext.h"
#include "model/tagscan.h"

namespace {

// Versions are ASCII, which no other character matches in any case: a value of
// another length is another text, and is not decoded.
bool SameVersion(QByteArrayView value, TextBytes::Encoding encoding, const QString& version)
{
    return value.size() == version.size()
        && TextBytes::Decoded(value, encoding).compare(version, Qt::CaseInsensitive) == 0;
}

bool TakeLine(LayoutReader& in, Tag tag, QByteArrayView& value)
{
    return in.Take(tag, value) && in.Take('\r');
}

bool TakeCompatibility(LayoutReader& in, DocumentParts& parts)
{
    if (!in.Take(DocumentTags::OpeningText(Tag::Compatibility)))
        return false;
    const QString running = File::RunningVersion();
    QByteArrayView version;
    while (in.Take(Tag::Version, version))
        parts.listsRunningVersion =
            parts.listsRunningVersion || SameVersion(version, parts.encoding, running);
    return in.Take(DocumentTags::ClosingText(Tag::Compatibility)) && in.Take('\r');
}

bool TakeGliders(LayoutReader& in, DocumentParts::Gliders& gliders)
{
    while (!in.AtEnd() && !in.Take('\r')) {
        auto glider = std::make_shared<Glider>();
        if (!RecordText::ReadGliderAsLaidOut(*glider, in))
            return false;
        gliders.push_back(std::move(glider));
    }
    return true;
}

// The page setup stands last, after a line break that only it follows.
bool TakePageSetup(LayoutReader& in, DocumentParts& parts)
{
    return in.AtEnd() || (in.Take(Tag::PageSetup, parts.pageSetup) && in.AtEnd());
}

std::optional<DocumentParts::Gliders> ReadGliders(const TagScan& scan)
{
    DocumentParts::Gliders gliders;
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

bool ListsRunningVersion(const TagScan& scan)
{
    const TagScan::Range compatibility = scan.Value(Tag::Compatibility, scan.Whole());
    const QString running = File::RunningVersion();
    bool listed = false;
    scan.ForEachValue(Tag::Version, compatibility, [&](TagScan::Range version) {
        listed = SameVersion(scan.Text(version), scan.TextEncoding(), running);
        return !listed;
    });
    return listed;
}

}

DocumentParts DocumentParts::Of(QByteArrayView text, TextBytes::Encoding encoding)
{
    if (auto parts = AsLaidOut(text, encoding))
        return std::move(*parts);
    return Scanned(text, encoding);
}

// A text of this layout holds the writer's tag texts alone, each in its place, so
// the first element of each tag is the one read here. Its gliders and moments are
// each at least some hundred bytes long, and each value is read once: reading it
// stays well within the budget a scan would give it.
std::optional<DocumentParts> DocumentParts::AsLaidOut(QByteArrayView text,
                                                      TextBytes::Encoding encoding)
{
    DocumentParts parts;
    parts.encoding = encoding;
    LayoutReader in(text, encoding);
    Gliders gliders;
    if (!TakeLine(in, Tag::DocumentVersion, parts.version) || !TakeCompatibility(in, parts)
        || !TakeGliders(in, gliders) || !TakePageSetup(in, parts))
        return std::nullopt;
    parts.gliders = std::move(gliders);
    return parts;
}

DocumentParts DocumentParts::Scanned(QByteArrayView text, TextBytes::Encoding encoding)
{
    const TagScan scan(text, encoding);
    DocumentParts parts;
    parts.encoding = encoding;
    parts.version = scan.Text(scan.Value(Tag::DocumentVersion, scan.Whole()));
    parts.listsRunningVersion = ListsRunningVersion(scan);
    parts.gliders = ReadGliders(scan);
    parts.pageSetup = scan.Text(scan.Value(Tag::PageSetup, scan.Whole()));
    return parts;
}

bool DocumentParts::VersionIs(const QString& other) const
{
    return SameVersion(version, encoding, other);
}

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The document as one tagged text: the version that wrote it, the versions that can
// read it, every glider with its moments, and the page setup. An element is
// "<tag>value</tag>", values are written unchanged, and tags are found without
// regard to the case of letters. The only separators are single carriage returns.
namespace File {

extern bool Importing;  // the running open adds the gliders read to the document's own
extern bool Exporting;  // the next document text holds the current glider alone

QString Encapsulate(QStringView tag, QStringView value);
// The value of the n-th element of the tag (n counted from 1): the text after its
// n-th opening text up to the first closing text after that; empty when either is
// missing. Openings are counted from the start of the source without overlap.
QString Extract(QStringView tag, QStringView source, int n);
// How many opening texts of the tag the source holds.
int StringCount(QStringView tag, QStringView source);

// The document text, or while Exporting is set the export text (the current glider
// alone, no page setup); clears Exporting. The same state always gives the same text.
QString WriteDocument();
// WriteDocument's text in UTF-8, as the file holds it, made without the wider text.
QByteArray WriteDocumentUtf8();
// Whether WriteDocumentUtf8 would give exactly these bytes, found without making them;
// clears Exporting as WriteDocument does.
bool DocumentTextEquals(QByteArrayView utf8);
QString WriteCompatibility();
QString WriteAllGliders();
// Empty when no glider stands at the index.
QString WriteGlider(int index);

// Checks the version (with its messages), then takes the gliders, replacing the
// document's own or, while Importing is set, after them, and the page setup when the
// text has one. Gliders are read into a list of their own, so a refused text
// changes nothing; returns whether the text was taken. Clears Importing.
// A text so damaged that its overlapping elements would make moments or names far
// beyond its size is refused too.
bool ReadDocument(const QString& text);
// The same for the bytes of a file, read as DocumentFile::Decode reads them without
// making the decoded text.
bool ReadDocumentFile(const QByteArray& fileBytes);
// Takes every glider of the text as ReadDocument does, with no version check and
// no message; false, taking nothing, for a text so damaged.
bool ReadAllGliders(const QString& text);
bool ReadAllGlidersOfFile(const QByteArray& fileBytes);
// Takes the text's page setup when it has one that decodes; otherwise keeps it.
void ReadPageSetup(const QString& text);

// The version of this program, as "1.0.1".
QString RunningVersion();

}

// Text values holding a tag text would be read back cut or shifted, and could
// change the number of gliders or moments read: the editor refuses them.
namespace DocumentText {

// Whether the text holds the opening or closing text of one of the document's tags
// ("</Name>", "<moment>"), in any case.
bool HoldsTagText(QStringView text);
// The message shown when a typed name, contest number or comment is refused.
QString TagTextRefusal();

}

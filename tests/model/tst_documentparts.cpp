/*
 * Checks that a document's bytes split into the same parts whichever way they are read. Texts
 * written from the global document must be accepted by AsLaidOut and match Scanned; texts altered
 * afterwards must be turned down by AsLaidOut, and Of must then agree with lookups made by
 * File::Extract and LiteralReader. The data functions build their rows from Globe's state, so each
 * row depends on what was set just before its text was written.
 */
#include "model/documentparts.h"
#include "model/documenttext.h"
#include "model/globe.h"
#include "support/literalreader.h"
#include "support/sampledocument.h"

#include <QTest>

namespace {

using Encoding = TextBytes::Encoding;

// Compares gliders by their written text, since two readings never share pointers. No list and an
// empty list look the same here, which is why has_value is compared separately.
QStringList Texts(const std::optional<DocumentParts::Gliders>& gliders)
{
    QStringList texts;
    for (const auto& glider : gliders.value_or(DocumentParts::Gliders{}))
        texts << glider->writeString();
    return texts;
}

// A failed QCOMPARE returns from this helper alone. The test is still marked as failed, but code
// after the call would go on, so the call stands last in its test.
void CompareParts(const DocumentParts& read, const DocumentParts& scanned)
{
    QCOMPARE(read.version, scanned.version);
    QCOMPARE(read.listsRunningVersion, scanned.listsRunningVersion);
    QCOMPARE(read.gliders.has_value(), scanned.gliders.has_value());
    QCOMPARE(Texts(read.gliders), Texts(scanned.gliders));
    QCOMPARE(read.pageSetup, scanned.pageSetup);
}

// The parts as the element lookups taken literally find them in the text.
void CompareWithTheLiteralLookups(const DocumentParts& read, const QByteArray& text)
{
    const QString source = QString::fromUtf8(text);
    QCOMPARE(QString::fromUtf8(read.version), File::Extract(u"documentversion", source, 1));
    const QString compatibility = File::Extract(u"compatibility", source, 1);
    // The lookups count from 1. One match among the listed versions is enough, whatever its place
    // and capitals.
    bool listed = false;
    for (int i = 1; i <= File::StringCount(u"version", compatibility); ++i)
        listed = listed
            || File::Extract(u"version", compatibility, i).compare(File::RunningVersion(), Qt::CaseInsensitive) == 0;
    QCOMPARE(read.listsRunningVersion, listed);
    QVERIFY(read.gliders.has_value());
    QCOMPARE(Texts(read.gliders), Texts(LiteralReader::ReadGliders(source)));
    QCOMPARE(QString::fromUtf8(read.pageSetup), File::Extract(u"pagesetup", source, 1));
}

// Writes whatever the globals hold at the moment of the call.
QByteArray Written()
{
    return File::WriteDocumentUtf8();
}

QByteArray WrittenSample()
{
    SampleDocument::Make();
    return Written();
}

}

// A text laid out as the program writes it is read from the front, without a scan;
// both ways must give the same parts for every text, or a file would open
// differently depending on how it was laid out.
class TestDocumentParts : public QObject {
    Q_OBJECT

private slots:
    void writtenTextsAreReadFromTheFront_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("latin1");
        QTest::newRow("sample") << WrittenSample() << false;
        SampleDocument::Make();
        for (int i = 0; i < 80; ++i)
            Globe::GList[0]->AddMoment(QStringLiteral("Ballast %1").arg(i));
        QTest::newRow("a glider longer than one pass") << Written() << false;
        SampleDocument::Make();
        Globe::PsSettings.clear();
        QTest::newRow("no page setup") << Written() << false;
        // The row before cleared the page setup, so one is set again here: a document without
        // gliders but with a setup.
        Globe::GList.clear();
        Globe::PsSettings = QStringLiteral("A4");
        QTest::newRow("no gliders") << Written() << false;
        SampleDocument::Make();
        // The flag lasts for one write, which clears it, so the rows after this one hold whole
        // documents again.
        File::Exporting = true;
        QTest::newRow("an export") << Written() << false;
        SampleDocument::Make();
        // A ">" in a name does not hinder the reading from the front; a "<" does, as the first row
        // of the other test shows.
        Globe::GList[0]->Name = QStringLiteral("Ka\u00ef 8 > K6");
        Globe::GList[0]->M[0]->Mass = 1e-300;
        Globe::GList[0]->M[1]->Arm = -1e300;
        QTest::newRow("wide letters, extreme numbers") << Written() << false;
        // Letters that Latin-1 lacks may be lost in the conversion. That does no harm, because
        // both readings get the same bytes.
        QTest::newRow("Latin-1") << QString::fromUtf8(Written()).toLatin1() << true;
    }
    void writtenTextsAreReadFromTheFront()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, latin1);
        const Encoding encoding = latin1 ? Encoding::Latin1 : Encoding::Utf8;
        const auto read = DocumentParts::AsLaidOut(text, encoding);
        QVERIFY(read);
        CompareParts(*read, DocumentParts::Scanned(text, encoding));
    }

    void otherTextsAreScanned_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Rows work on copies because replace edits in place, and it changes each occurrence, not
        // just the first.
        const QByteArray sample = WrittenSample();
        QTest::newRow("a name holding \"<\"") << QByteArray(sample).replace("ASK 21", "A<SK");
        QTest::newRow("a tag in another case") << QByteArray(sample).replace("<Mass>", "<mass>");
        QTest::newRow("lines ended by CR LF") << QByteArray(sample).replace("\r", "\r\n");
        QTest::newRow("a field missing") << QByteArray(sample).replace("<Name>ASK 21</Name>", "");
        QTest::newRow("a field more") << QByteArray(sample).replace("<Locked>", "<Name>X</Name><Locked>");
        QTest::newRow("an unclosed moment") << QByteArray(sample).replace("</Moment>", "");
        QTest::newRow("text after the page setup") << sample + "<Glider></Glider>";
        // A lookup takes the first element of a name, so the version read must be 9 and not the
        // one the program wrote.
        QTest::newRow("a second version first")
            << "<documentversion>9</documentversion>" + sample;
        QTest::newRow("cut short") << sample.left(sample.size() / 2);
    }
    void otherTextsAreScanned()
    {
        QFETCH(QByteArray, text);
        // AsLaidOut must return nothing as soon as the layout differs, rather than a partial
        // result. Of can then fall back on the scan.
        QVERIFY(!DocumentParts::AsLaidOut(text, Encoding::Utf8));
        CompareWithTheLiteralLookups(DocumentParts::Of(text, Encoding::Utf8), text);
    }
};

QTEST_APPLESS_MAIN(TestDocumentParts)
#include "tst_documentparts.moc"

/*
 * Checks the document's text form both ways, from the element lookups (File::Extract,
 * File::StringCount) up to whole documents with their versions, repairs and page setup, and the
 * decoding of bytes beneath it. Tests fill the globals from SampleDocument or a fixture, write or
 * read through File, and compare the texts; damaged texts are compared with LiteralReader.
 * ReadDocument talks to the user through dialogs, so answers are scripted before the call.
 * File::Importing and File::Exporting are set before a single call, which clears them again.
 */
#include "model/documentfile.h"
#include "model/documenttext.h"
#include "model/globe.h"
#include "support/literalreader.h"
#include "support/sampledocument.h"
#include "support/scripteddialogs.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Expected when the file has another version but lists the running one as compatible. The document
// is still taken.
const QString kM1 = QStringLiteral(
    "This document is newer than the application opening it.  The document is compatible, "
    "but saving it may remove advanced information not supported by this version of Quorvel.");
// Comes first for a file that does not list the running version. In these tests a second message
// follows, which decides what happens.
const QString kM2 = QStringLiteral(
    "This document was created by an older version of Quorvel.  An attempt will be made to "
    "open it.  If successful, please save the document to bring it up to this application's "
    "revision level.");
// Follows kM2 when the text has no version, including text that is no document at all.
const QString kM3 = QStringLiteral(
    "This document is a beta revision and is not compatible with this version of Quorvel, "
    "and therefor cannot be opened.");
// The question for version 1.0.0. Yes adds the missing moments, No goes on if each glider has one,
// and Cancel refuses the file. It is compared letter for letter, so it must match the program's
// text exactly.
const QString kM4 = QStringLiteral(
    "This software version requires each glider to have one moment named 'Empty Glider' "
    "that serves as the foundation for other moments.  If one does not exist, would you like "
    "to like to have one added so the file can be opened?");
// Shown after No to kM4 when some glider lacks the moment; the file is then refused.
const QString kM5 = QStringLiteral(
    "This file cannot be opened because at least one glider does not have a moment named "
    "'Empty Glider'.");
// Follows kM2 for a file that has a version, but neither 1.0.0 nor one compatible with the running
// program.
const QString kM6 = QStringLiteral(
    "This document is not compatible with this version of Quorvel, and cannot be opened.");

// Gives the decoded text, so tests compare characters and not the file's encoding. A missing
// fixture ends the run through qFatal, since QVERIFY cannot be used in a function that returns a
// value.
QString Fixture(const QString& name)
{
    QString reason;
    const auto bytes = DocumentFile::Read(QStringLiteral(DOCUMENTS_DIR "/") + name, reason);
    if (!bytes)
        qFatal("fixture %s: %s", qPrintable(name), qPrintable(reason));
    return DocumentFile::Decode(*bytes);
}

// A document of one glider named "Read" and a page setup "file setup".
QString Document(const QString& version, const QStringList& versions)
{
    // Keeps the order in which the program writes the parts: version, compatible versions,
    // gliders, page setup. The glider holds its name and no moments.
    QString compatibility;
    for (const QString& listed : versions)
        compatibility += File::Encapsulate(u"version", listed);
    return File::Encapsulate(u"documentversion", version) + u'\r'
        + File::Encapsulate(u"compatibility", compatibility) + u'\r'
        + File::Encapsulate(u"Glider", u"<Name>Read</Name>\r") + u'\r'
        + File::Encapsulate(u"pagesetup", QString::fromLatin1(QByteArray("file setup").toBase64()));
}

// Written text makes gliders comparable by content, where the pointers of two readings would
// differ.
QStringList Texts(const std::vector<std::shared_ptr<Glider>>& gliders)
{
    QStringList texts;
    for (const auto& glider : gliders)
        texts << glider->writeString();
    return texts;
}

// Tag texts as damage or users might leave them: any case, and the letters outside
// ASCII that fold onto the tags' letters.
QString RandomTagText(QRandomGenerator& random)
{
    // The last two names miss a tag by one letter and must be read as plain text. The others are
    // tags.
    static const QStringList names = {
        "documentversion", "compatibility", "version", "Glider", "pagesetup", "Moment",
        "CallSign", "Description", "MomentIndex", "Name", "Locked", "Arm", "Liquid",
        "Mass", "MaxMass", "MInMass", "Type", "Units", "TailDragger", "Nam", "Gliders"};
    QString name = names[random.bounded(names.size())];
    for (QChar& c : name) {
        // About one letter in four changes its case first. The swaps below look at the result, so
        // they apply to letters that are small by then.
        if (random.bounded(4) == 0)
            c = c.isUpper() ? c.toLower() : c.toUpper();
        // The Kelvin sign, and below it the long s, count as k and s when case is ignored. A
        // reader that folded ASCII letters alone would miss such tags.
        if (c == u'k' && random.bounded(3) == 0)
            c = QChar(0x212A);
        if (c == u's' && random.bounded(3) == 0)
            c = QChar(0x017F);
    }
    return (random.bounded(2) ? QStringLiteral("<") : QStringLiteral("</")) + name + u'>';
}

// Two pieces in three are tag texts. The rest are fragments that open, close or break an element,
// or plain values.
QString RandomPiece(QRandomGenerator& random)
{
    static const QStringList odd = {"<", ">", "</", "\r", "true", "-1.5e3", "<<Name>", "\u00e9"};
    return random.bounded(3) ? RandomTagText(random) : odd[random.bounded(odd.size())];
}

QString Mutate(QString text, QRandomGenerator& random)
{
    // The upper bound is excluded, so a text gets one to seven edits.
    for (int edits = random.bounded(1, 8); edits > 0; --edits) {
        // The added 1 allows the position after the last character, so a piece can also go at the
        // end.
        const qsizetype at = random.bounded(text.size() + 1);
        // At most 59 characters, cut to what is left. At the very end the length is 0, and
        // removing or copying then does nothing.
        const qsizetype length = std::min<qsizetype>(random.bounded(1, 60), text.size() - at);
        switch (random.bounded(3)) {
        case 0:
            text.insert(at, RandomPiece(random));
            break;
        case 1:
            text.remove(at, length);
            break;
        default:
            // Copies a stretch to another place, which doubles elements or puts one inside
            // another, tags included.
            text.insert(random.bounded(text.size() + 1), text.mid(at, length));
        }
    }
    return text;
}

// A glider with more tokens than one pass takes at once.
QString LargeGliderDocument()
{
    // Leaves the large glider in the globals, so a caller that wants the plain sample has to write
    // it before this or make it again.
    SampleDocument::Make();
    for (int i = 0; i < 80; ++i)
        Globe::GList[0]->AddMoment(QStringLiteral("Ballast %1").arg(i));
    return File::WriteDocument();
}

}

class TestDocumentText : public QObject {
    Q_OBJECT

private slots:
    // A test that fails midway can leave a flag set, and the next read or write would then act as
    // an import or an export. The document is not reset here; tests make or clear their own.
    void init()
    {
        File::Importing = false;
        File::Exporting = false;
    }

    // Ties the written form to a stored file: any change in the order, the numbers or the line
    // ends shows up here.
    void writesTheSampleAsTheFixture()
    {
        SampleDocument::Make();
        QCOMPARE(File::WriteDocument(), Fixture("current.wtr"));
    }

    void readingAndWritingAgainGivesTheSameText()
    {
        SampleDocument::Make();
        const QString text = File::WriteDocument();
        // Emptied first, so that the gliders and the setup written below can come from the reading
        // alone.
        Globe::GList.clear();
        Globe::PsSettings.clear();
        ScriptedDialogs dialogs;
        QVERIFY(File::ReadDocument(text));
        QCOMPARE(File::WriteDocument(), text);
        // A document that the running version wrote must open without any message.
        QCOMPARE(dialogs.shown, QStringList());
    }

    void readsEveryFieldOfTheFixture()
    {
        Globe::GList.clear();
        QVERIFY(File::ReadDocument(Fixture("current.wtr")));
        QCOMPARE(SampleDocument::Names(),
                 (QStringList{"ASK 21", "LS4 \u00abM\u00fcller\u00bb \u6ed1\u7fd4\u673a"}));
        const Glider& club = *Globe::GList[0];
        QCOMPARE(club.Description, QStringLiteral("Club two-seater.\rWeighed 2023-04-01."));
        QCOMPARE(club.Units, 1);
        QCOMPARE(club.MomentIndex, 1);
        QCOMPARE(club.M.size(), std::size_t(3));
        const Moment& pilot = *club.M[1];
        // The factor turns kilograms into the pounds that the model holds. QCOMPARE allows doubles
        // a tiny relative difference, so rounding in the text does no harm.
        QCOMPARE(pilot.MinMass, 70 * SampleDocument::kPoundsPerKilogram);
        QCOMPARE(pilot.MaxMass, 110 * SampleDocument::kPoundsPerKilogram);
        QCOMPARE(pilot.Arm, -50.0);
        QVERIFY(club.M[2]->Liquid && club.M[2]->Locked);
        QCOMPARE(club.M[0]->Type, 1);
        const Glider& solo = *Globe::GList[1];
        QVERIFY(solo.M.empty());
        // Without moments there is none to point to, and the index is -1 instead of 0.
        QCOMPARE(solo.MomentIndex, -1);
        QVERIFY(solo.CGEnvelope && solo.Locked && !solo.TailDragger);
        QCOMPARE(solo.EmptyNoseWeight, -0.5);
        QCOMPARE(Globe::PsSettings, QStringLiteral("A4 portrait\nmargins 10 mm \u00b1 1"));
    }

    void gliderWithoutMomentsEndsAfterItsLockedElement()
    {
        Glider glider;
        QVERIFY(glider.writeString().endsWith(QStringLiteral("<Locked>false</Locked>\r")));
        glider.AddMoment(QStringLiteral("Pilot"));
        // The text read holds no moments, and the one added above must go: reading replaces the
        // list instead of adding to it.
        glider.ReadString(Glider().writeString());
        QVERIFY(glider.M.empty());
    }

    void exportHoldsTheCurrentGliderAloneOnce()
    {
        SampleDocument::Make();
        // Sets the index alone, which is enough for the export to choose the second glider.
        Globe::SelectedGlider = 1;
        File::Exporting = true;
        const QString exported = File::WriteDocument();
        // The write itself clears the flag, so the next write below holds both gliders and the
        // page setup again.
        QVERIFY(!File::Exporting);
        QCOMPARE(File::StringCount(u"Glider", exported), 1);
        QCOMPARE(File::StringCount(u"pagesetup", exported), 0);
        QVERIFY(exported.startsWith(File::Encapsulate(u"documentversion", u"1.0.1") + u'\r'
                                    + File::WriteCompatibility() + u'\r'));
        QVERIFY(exported.endsWith(File::WriteGlider(1)));
        const QString next = File::WriteDocument();
        QCOMPARE(File::StringCount(u"Glider", next), 2);
        QCOMPARE(File::StringCount(u"pagesetup", next), 1);
    }

    void pageSetupOnlyWhenThereIsOne()
    {
        SampleDocument::Make();
        Globe::PsSettings.clear();
        const QString text = File::WriteDocument();
        // Without a setup the text ends with the last glider; no empty element is written.
        QVERIFY(text.endsWith(File::WriteGlider(1)));
        Globe::PsSettings = QStringLiteral("kept");
        // Reading leaves the setup in force when the text has none. It is the Open command that
        // clears it, not the reader.
        File::ReadDocument(text);
        QCOMPARE(Globe::PsSettings, QStringLiteral("kept"));
    }

    void damagedPageSetupKeepsTheOneInForce()
    {
        Globe::PsSettings = QStringLiteral("kept");
        // Blanks and "!" are not base64 characters. Such a value must be dropped as a whole, not
        // decoded as far as it goes.
        File::ReadPageSetup(QStringLiteral("<pagesetup>not base64 at all!</pagesetup>"));
        QCOMPARE(Globe::PsSettings, QStringLiteral("kept"));
        // A valid value in the same place is taken, and the tag is found in capitals too.
        File::ReadPageSetup(QStringLiteral("<PAGESETUP>bmV3</PAGESETUP>"));
        QCOMPARE(Globe::PsSettings, QStringLiteral("new"));
    }

    // The word "true" in any capitals reads as true and everything else tried here as false.
    // Blanks are not trimmed, and 1 or "yes" do not count.
    void booleans_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("read");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("capitals") << "TRUE" << true;
        QTest::newRow("mixed") << "tRuE" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank before") << " true" << false;
        QTest::newRow("one") << "1" << false;
        QTest::newRow("yes") << "yes" << false;
    }
    void booleans()
    {
        QFETCH(QString, value);
        QFETCH(bool, read);
        Moment moment;
        moment.ReadString(File::Encapsulate(u"Liquid", value) + File::Encapsulate(u"LOCKED", value));
        QCOMPARE(moment.Liquid, read);
        QCOMPARE(moment.Locked, read);
    }

    void missingElementsReadAsNothing()
    {
        Moment moment;
        // The old values show that reading overwrites: a field whose element is missing becomes
        // empty, zero or false and does not keep what it had.
        moment.Name = QStringLiteral("old");
        moment.Mass = 5;
        moment.Liquid = true;
        moment.ReadString(QStringLiteral("<Arm>12.5</Arm><Type>1.9</Type><Mass>abc</Mass>"));
        QCOMPARE(moment.Name, QString());
        QCOMPARE(moment.Arm, 12.5);
        // A whole number is cut at the decimal point, so 1.9 reads as 1 and is not rounded to 2.
        QCOMPARE(moment.Type, 1);
        QCOMPARE(moment.Mass, 0.0);
        QVERIFY(!moment.Liquid);
    }

    // The lookup finds the nth opening text, counted from 1, and ends at the first closing text
    // after it, without regard to nesting. An element that is missing, unclosed or asked for with
    // n = 0 gives an empty string, the same as an empty element.
    void extract_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("value");
        QTest::newRow("first") << "a" << "<a>1</a><a>2</a>" << 1 << "1";
        QTest::newRow("second") << "a" << "<a>1</a><a>2</a>" << 2 << "2";
        QTest::newRow("beyond") << "a" << "<a>1</a><a>2</a>" << 3 << "";
        QTest::newRow("none before the first") << "a" << "<a>1</a>" << 0 << "";
        QTest::newRow("case of the tag") << "Name" << "<nAME>x</NAME>" << 1 << "x";
        QTest::newRow("no closing text") << "a" << "<a>1" << 1 << "";
        QTest::newRow("closing before opening") << "a" << "</a><a>1</a>" << 1 << "1";
        // The first opening runs to the first closing text, past the second opening: "1<a>2". The
        // "3" is lost to both lookups.
        QTest::newRow("ends at the first closing") << "a" << "<a>1<a>2</a>3</a>" << 1 << "1<a>2";
        // The second opening ends at that same closing text and gives "2", so one closing text
        // serves two elements.
        QTest::newRow("second shares the closing") << "a" << "<a>1<a>2</a>3</a>" << 2 << "2";
        QTest::newRow("inside another element") << "b" << "<a><b>x</b></a>" << 1 << "x";
        QTest::newRow("empty value") << "a" << "<a></a>" << 1 << "";
        QTest::newRow("line breaks kept") << "a" << "<a>\r1\n</a>" << 1 << "\r1\n";
        // Tags are compared with Unicode case folding, so the Kelvin sign matches the k of
        // "Locked".
        QTest::newRow("kelvin sign folds to k") << "Locked" << "<Loc\u212Aed>true</locked>" << 1 << "true";
    }
    void extract()
    {
        QFETCH(QString, tag);
        QFETCH(QString, source);
        QFETCH(int, n);
        QFETCH(QString, value);
        QCOMPARE(File::Extract(tag, source, n), value);
    }

    // Three openings in different capitals give 3. Closing texts are not counted, and neither is
    // the longer name "Moments".
    void stringCountCountsOpeningTextsAlone()
    {
        QCOMPARE(File::StringCount(u"Moment", u"<Moment></Moment><MOMENT><moment>"), 3);
        QCOMPARE(File::StringCount(u"Moment", u"</Moment><Moments>"), 0);
    }

    // The glider has no name or lock of its own, so the lookup through its whole text meets those
    // of the first moment and takes them. Both moments are still read in their own right.
    void gliderFieldsComeFromTheFirstElementInItsText()
    {
        Glider glider;
        glider.ReadString(QStringLiteral("<Units>1</Units>\r<Moment><Name>Pilot</Name><Locked>true</Locked>"
                                         "</Moment>\r<Moment><Name>Second</Name></Moment>\r"));
        QCOMPARE(glider.Name, QStringLiteral("Pilot"));
        QVERIFY(glider.Locked);
        QCOMPARE(glider.M.size(), std::size_t(2));
        QCOMPARE(glider.M[1]->Name, QStringLiteral("Second"));
    }

    // Two opening texts make two gliders. The second has no closing text, so its element is empty
    // and the name "B" is not read.
    void unclosedGliderKeepsItsStartValues()
    {
        File::ReadAllGliders(QStringLiteral("<Glider><Name>A</Name></Glider><Glider><Name>B</Name>"));
        QCOMPARE(SampleDocument::Names(), (QStringList{"A", ""}));
    }

    void readerAgreesWithTheLiteralDefinition()
    {
        // The fixed seed gives the same texts in each run, so a failure can be repeated.
        QRandomGenerator random(20231);
        SampleDocument::Make();
        // The braces are evaluated from left to right, so the plain sample is written before
        // LargeGliderDocument adds its moments to the globals.
        const QStringList bases = {File::WriteDocument(), LargeGliderDocument(),
                                   Fixture("version-1.0.0.wtr")};
        // The three bases take turns, which gives each of them 100 damaged texts.
        for (int round = 0; round < 300; ++round) {
            const QString text = Mutate(bases[round % bases.size()], random);
            File::ReadAllGliders(text);
            const QStringList read = Texts(Globe::GList);
            const QStringList literal = Texts(LiteralReader::ReadGliders(text));
            // The two lists show how the gliders differ but not the text that caused it, so that
            // text is printed as well.
            if (read != literal)
                qWarning().noquote() << "text:" << text;
            QCOMPARE(read, literal);
        }
    }

    // An opening text without its closing text reaches to the next closing text, so
    // damaged elements overlap and are read again and again. Past a wide margin the
    // text is refused, where reading it would exhaust memory or read the same digits
    // over and over; a little damage reads as the lookups say. Each row's literal
    // reading makes or walks some hundred times the text's size.
    void overlapBeyondReasonIsRefused_data()
    {
        QTest::addColumn<QString>("gliders");
        // Carries the running version, so that ReadDocument gets past the version check and the
        // refusal comes from the overlap.
        const QString version = File::Encapsulate(u"documentversion", u"1.0.1");
        const QString digits = QStringLiteral("7").repeated(4000);
        // Each of the 400 openings reaches to the single closing text at the end and holds all 400
        // moments, which would make 160,000 moments.
        QTest::newRow("moments") << version + QStringLiteral("<Glider>").repeated(400)
                + QStringLiteral("<Moment></Moment>").repeated(400) + QStringLiteral("</Glider>");
        // Each glider's description reaches to the one closing text and so holds at least the
        // 5,000 letters: 3,000 times that is 15 million characters.
        QTest::newRow("texts") << version + QStringLiteral("<Glider><Description>").repeated(3000)
                + QStringLiteral("x").repeated(5000) + QStringLiteral("</Description></Glider>");
        // The 3,000 gliders would each read the same 4,000 digits, 12 million in all. The next row
        // does the same with moments inside one glider.
        QTest::newRow("one number read by every unclosed glider") << version
                + QStringLiteral("<Glider>").repeated(3000) + File::Encapsulate(u"WingArea", digits)
                + QStringLiteral("</Glider>");
        QTest::newRow("one number read by every unclosed moment") << version
                + QStringLiteral("<Glider>") + QStringLiteral("<Moment>").repeated(3000)
                + File::Encapsulate(u"Mass", digits) + QStringLiteral("</Moment></Glider>");
        // No closing text exists, so the 20,000 elements are empty, but a plain lookup would
        // search to the end of the text for each of them.
        QTest::newRow("glider openings alone") << version + QStringLiteral("<Glider>").repeated(20000);
    }
    void overlapBeyondReasonIsRefused()
    {
        QFETCH(QString, gliders);
        SampleDocument::Make();
        const QString before = File::WriteDocument();
        ScriptedDialogs dialogs;
        QVERIFY(!File::ReadDocument(gliders));
        QCOMPARE(dialogs.shown, QStringList{"This document is damaged and cannot be opened."});
        // Called without ReadDocument, the reader must refuse as well, report it in its result and
        // leave the list as it was.
        QVERIFY(!File::ReadAllGliders(gliders));
        QCOMPARE(File::WriteDocument(), before);
        // Two openings share one closing text here, so two gliders are read and both hold the
        // moment. That little overlap is still accepted.
        QVERIFY(File::ReadAllGliders(QStringLiteral("<Glider><Glider><Moment></Moment></Glider>")));
        QCOMPARE(Globe::GList.size(), std::size_t(2));
        QCOMPARE(Globe::GList[0]->M.size(), std::size_t(1));
    }

    // The column shown lists the messages in the order expected, and taken is the result of
    // ReadDocument. The program writes version 1.0.1, and a file is compatible when its list holds
    // that version.
    void versionPaths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("taken");
        const QStringList none;
        QTest::newRow("running version") << Document("1.0.1", {"1.0.0", "1.0.1"}) << none << true;
        QTest::newRow("newer, listing this one") << Document("1.2", {"1.0.0", "1.0.1", "1.2"})
                                                 << QStringList{kM1} << true;
        // The match may stand anywhere in the list, and the file's own version need not be listed.
        QTest::newRow("listed after others") << Document("2.0", {"0.9", "1.0.1"}) << QStringList{kM1}
                                             << true;
        // The version is looked at after the compatibility list: 1.0.0 in the list does not make
        // this a 1.0.0 document.
        QTest::newRow("empty version") << Document("", {"1.0.0"}) << QStringList{kM2, kM3} << false;
        QTest::newRow("no document at all") << Fixture("notes.txt") << QStringList{kM2, kM3} << false;
        QTest::newRow("another version") << Document("0.9", {"0.9"}) << QStringList{kM2, kM6} << false;
        QTest::newRow("1.0.0, cancelled") << Document("1.0.0", {"1.0.0"}) << QStringList{kM2, kM4}
                                          << false;
    }
    void versionPaths()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        QFETCH(bool, taken);
        // Opening and importing must show the same messages and reach the same decision. What
        // differs is whether the document's own gliders stay.
        for (const bool importing : {false, true}) {
            SampleDocument::Make();
            Globe::PsSettings = QStringLiteral("own setup");
            const QStringList own = SampleDocument::Names();
            ScriptedDialogs dialogs;
            // Of these rows, the 1.0.0 one alone is expected to ask kM4 and so to use the Cancel.
            dialogs.answers = {Dialogs::Answer::Cancel};
            File::Importing = importing;
            QCOMPARE(File::ReadDocument(text), taken);
            QCOMPARE(dialogs.shown, shown);
            QVERIFY(!File::Importing);
            const QStringList read = importing ? own + QStringList{"Read"} : QStringList{"Read"};
            QCOMPARE(SampleDocument::Names(), taken ? read : own);
            // A document that is taken brings its page setup along, on an import too. A refused
            // one must not change the setup.
            QCOMPARE(Globe::PsSettings, taken ? QStringLiteral("file setup") : QStringLiteral("own setup"));
        }
    }

    void documentWithoutGlidersEmptiesAnOpenAndAddsNothingToAnImport()
    {
        const QString empty = File::Encapsulate(u"documentversion", u"1.0.1");
        SampleDocument::Make();
        File::Importing = true;
        QVERIFY(File::ReadDocument(empty));
        QCOMPARE(Globe::GList.size(), std::size_t(2));
        // The first reading cleared Importing, so this same text now counts as an open and
        // replaces the two gliders with none.
        QVERIFY(File::ReadDocument(empty));
        QVERIFY(Globe::GList.empty());
    }

    // After the repair each glider has an "Empty Glider" moment with Type 1, and MomentIndex
    // points to it. In the second glider it stands at the end of the list, behind the moment
    // already there.
    void repairAnsweredYesAddsTheMissingMoments()
    {
        Globe::GList.clear();
        ScriptedDialogs dialogs;
        dialogs.answers = {Dialogs::Answer::Yes};
        QVERIFY(File::ReadDocument(Fixture("version-1.0.0.wtr")));
        QCOMPARE(dialogs.shown, (QStringList{kM2, kM4}));
        const Glider& ka8 = *Globe::GList[0];
        QCOMPARE(ka8.M.size(), std::size_t(2));
        QCOMPARE(ka8.M[1]->Type, 1);
        QCOMPARE(ka8.M[0]->Type, 0);
        QCOMPARE(ka8.MomentIndex, 1);
        const Glider& baby = *Globe::GList[1];
        QCOMPARE(baby.M.size(), std::size_t(2));
        QCOMPARE(baby.M[1]->Name, QStringLiteral("Empty Glider"));
        QCOMPARE(baby.M[1]->Type, 1);
        QCOMPARE(baby.MomentIndex, 1);
    }

    // No refuses the file only if a moment is missing. Here each glider has one, so the file is
    // taken and the types are still set.
    void repairAnsweredNoMarksTheFirstEmptyGliderOfEach()
    {
        Globe::GList.clear();
        ScriptedDialogs dialogs;
        dialogs.answers = {Dialogs::Answer::No};
        QVERIFY(File::ReadDocument(Fixture("version-1.0.0-complete.wtr")));
        QCOMPARE(dialogs.shown, (QStringList{kM2, kM4}));
        const Glider& ka8 = *Globe::GList[0];
        QCOMPARE(ka8.M[1]->Type, 1);
        // The mark goes to the first match alone; the moment after it keeps Type 0.
        QCOMPARE(ka8.M[2]->Type, 0);
        QCOMPARE(Globe::GList[1]->M[0]->Type, 1);
    }

    // The refusal leaves the open document whole, the user's gliders with it, on an
    // import too.
    void repairRefusedChangesNothing()
    {
        for (const bool importing : {false, true}) {
            SampleDocument::Make();
            const QString before = File::WriteDocument();
            ScriptedDialogs dialogs;
            dialogs.answers = {Dialogs::Answer::No};
            File::Importing = importing;
            QVERIFY(!File::ReadDocument(Fixture("version-1.0.0.wtr")));
            QCOMPARE(dialogs.shown, (QStringList{kM2, kM4, kM5}));
            // WriteDocument covers the gliders and the page setup, so nothing read before the
            // refusal may have reached the globals.
            QCOMPARE(File::WriteDocument(), before);
            QVERIFY(!File::Importing);
        }
    }

    void importRepairsTheFilesGlidersOnly()
    {
        SampleDocument::Make();
        // Gives the user's second glider a moment but no "Empty Glider". A repair that ran over
        // the whole list would add one there and change the text taken below.
        Globe::GList[1]->AddMoment(QStringLiteral("Ballast"));
        const QString own = File::WriteAllGliders();
        ScriptedDialogs dialogs;
        dialogs.answers = {Dialogs::Answer::Yes};
        File::Importing = true;
        QVERIFY(File::ReadDocument(Fixture("version-1.0.0.wtr")));
        QCOMPARE(Globe::GList.size(), std::size_t(4));
        // The document's own gliders must still come first and read exactly as before the import.
        QVERIFY(File::WriteAllGliders().startsWith(own));
        QCOMPARE(Globe::GList[3]->M.back()->Name, QStringLiteral("Empty Glider"));
    }

    // A tag text is "<" or "</", a full tag name in any capitals, and ">" right after it. One
    // letter less or more, a blank or a slash before the ">" makes it harmless to the reader.
    void holdsTagText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("holds");
        QTest::newRow("closing name") << "</Name>" << true;
        QTest::newRow("moment in small letters") << "a <moment> b" << true;
        QTest::newRow("glider in capitals") << "<GLIDER>" << true;
        QTest::newRow("inside a comment") << "line\r</Description>more" << true;
        QTest::newRow("min mass either way") << "<minmass>" << true;
        QTest::newRow("kelvin sign") << "</Loc\u212Aed>" << true;
        QTest::newRow("version") << "<version>" << true;
        QTest::newRow("short of a tag") << "<Nam>" << false;
        QTest::newRow("longer than a tag") << "<Gliders>" << false;
        QTest::newRow("blank inside") << "< Name>" << false;
        QTest::newRow("unclosed") << "<Name" << false;
        QTest::newRow("no opening bracket") << "Name>" << false;
        QTest::newRow("empty brackets") << "<>" << false;
        QTest::newRow("self-closing") << "<Glider/>" << false;
        QTest::newRow("escaped") << "&lt;Name&gt;" << false;
        QTest::newRow("angle brackets around other words") << "a <b> c > d < e" << false;
    }
    void holdsTagText()
    {
        QFETCH(QString, text);
        QFETCH(bool, holds);
        QCOMPARE(DocumentText::HoldsTagText(text), holds);
    }

    // What the editor lets through reads back exactly, and leaves the number of
    // gliders and moments as it was.
    void textsWithoutTagTextsReadBackExactly()
    {
        // Near misses of tag texts, single brackets, line ends, wide letters and byte order marks.
        // The marks must survive inside a name, although DocumentFile::Decode drops one at the
        // start of a file.
        const QStringList texts = {"<Nam>", "<Gliders>", "< Name>", "<Name", "Name>", "<>", "a<b>c",
                                   "<Glider/>", "&lt;Moment&gt;", "x<", ">x", "</", "<\r/Name>",
                                   "line one\rline two\nthree", "\u00e9\u6ed1 \U0001F6E9",
                                   "\uFEFF\uFEFFKa 8", "\uFEFFa<b"};
        for (const QString& text : texts) {
            // Confirms that the text is one the check lets through, since the promise of reading
            // back exactly holds for those alone.
            QVERIFY(!DocumentText::HoldsTagText(text));
            SampleDocument::Make();
            Glider& glider = *Globe::GList[0];
            glider.Name = text;
            glider.CallSign = text;
            glider.Description = text;
            glider.M[0]->Name = text;
            const QString written = File::WriteDocument();
            // The reference glider points into this list and must not be used after the clear. The
            // reading makes new gliders, so the result is fetched anew below.
            Globe::GList.clear();
            QVERIFY(File::ReadDocument(written));
            // A text mistaken for a tag would add or drop elements, so the counts are compared
            // before the fields.
            QCOMPARE(Globe::GList.size(), std::size_t(2));
            const Glider& read = *Globe::GList[0];
            QCOMPARE(read.M.size(), std::size_t(3));
            QCOMPARE(read.Name, text);
            QCOMPARE(read.CallSign, text);
            QCOMPARE(read.Description, text);
            QCOMPARE(read.M[0]->Name, text);
            // Writing again must give the same text, which also covers the fields not compared one
            // by one.
            QCOMPARE(File::WriteDocument(), written);
        }
    }

    void refusalMessageNamesWhatIsRefused()
    {
        QVERIFY(DocumentText::TagTextRefusal().contains(QStringLiteral("</Moment>")));
    }

    // Bytes that are valid UTF-8 throughout are read as such; a single fault makes the whole text
    // Latin-1, one character for each byte.
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << QByteArray("M\xc3\xbcller") << QStringLiteral("M\u00fcller");
        QTest::newRow("Latin-1") << QByteArray("M\xfcller") << QStringLiteral("M\u00fcller");
        // The last byte opens a two-byte character that never ends, so it is read as the Latin-1
        // letter with that code.
        QTest::newRow("cut off at the end") << QByteArray("ab\xc3") << QStringLiteral("ab\u00c3");
        // UTF-8 does not allow surrogates, so these three bytes become three characters and not
        // one.
        QTest::newRow("surrogate in UTF-8") << QByteArray("\xed\xa0\x80") << QStringLiteral("\u00ed\u00a0\u0080");
        // The mark is dropped and does not become the first character of the text.
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbfok") << QStringLiteral("ok");
        QTest::newRow("ASCII") << QByteArray("<Name>A</Name>\r") << QStringLiteral("<Name>A</Name>\r");
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DocumentFile::Decode(bytes), text);
    }

    // The two bytes for the umlaut show the encoding. No byte order mark is put in front, and the
    // line end stays a lone CR.
    void writesUtf8()
    {
        QCOMPARE(DocumentFile::Encode(QStringLiteral("M\u00fcller\r")), QByteArray("M\xc3\xbcller\r"));
    }

    // Names with umlauts come out right in the glider and in its moment, and the encoding alone
    // brings up no message.
    void readsALatin1Document()
    {
        ScriptedDialogs dialogs;
        QVERIFY(File::ReadDocument(Fixture("latin1.wtr")));
        QCOMPARE(Globe::GList[0]->Name, QStringLiteral("Rh\u00f6nlerche"));
        QCOMPARE(Globe::GList[0]->M[1]->Name, QStringLiteral("Pilot M\u00fcller"));
        QCOMPARE(dialogs.shown, QStringList());
    }
};

QTEST_APPLESS_MAIN(TestDocumentText)
#include "tst_documenttext.moc"

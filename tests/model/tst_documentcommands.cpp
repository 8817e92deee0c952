/*
 * Runs the document commands through File's static functions (new, open, import, save, save as,
 * export and drop) and checks what they leave in the globals: Globe's gliders, selection and page
 * setup, File::f and File::LastSaved. A test first brings the document into a known state, then
 * scripts the dialogs' file names and answers through ScriptedDialogs, runs the command and
 * compares. RecordingView counts what the command announces or asks of the window. Where a command
 * must change nothing, a State taken before it is compared with one taken after. Because the
 * globals outlive a test function, init starts a new document before each one and before each data
 * row.
 */
#include "model/documentcommands.h"
#include "model/documentfile.h"
#include "model/documenttext.h"
#include "model/filetypes.h"
#include "model/globe.h"
#include "support/recordingview.h"
#include "support/sampledocument.h"
#include "support/scripteddialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Answer = Dialogs::Answer;

// Compared whole with what the dialogs showed, so a change of wording in the program has to be
// made here too.
const QString kSaveQuestion = QStringLiteral("do you want to save changes first?");

// A file that cannot be opened gives an empty array, the same as an empty file, so a comparison
// with a written document then fails.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the document holds and where it stands, to show that a command left it so.
struct State {
    // Written from the live globals, so a rename that was never saved shows here, while the field
    // saved keeps the text of the last save.
    QString text;
    QString file;
    QByteArray saved;
    QString pageSetup;
    // The index alone; the pointer Globe::Gl is not part of the comparison, so tests that replace
    // the document check it themselves.
    int selected;
    QStringList names;
    // Compares member by member. A new field joins the comparison by itself, but Now has to fill
    // it, and toString has to name it if a failure should show it.
    bool operator==(const State&) const = default;
};

// The values are matched to State's members by position, so both orders must change together.
// WriteDocument obeys File::Exporting: with the flag set it would give the current glider alone.
State Now()
{
    return {File::WriteDocument(), File::f,          File::LastSaved,
            Globe::PsSettings,     Globe::SelectedGlider, SampleDocument::Names()};
}

// QCOMPARE finds this through the argument's namespace, so it must stay beside State; without it a
// failure would not show the two values. The returned array comes from QTest::toString and is
// freed by the caller, here QCOMPARE.
char* toString(const State& state)
{
    const QString shown = QStringLiteral("file %1, page setup %2, selected %3, %4, gliders %5");
    // The path and the page setup go in with one call, so that a percent sign and digit inside the
    // path are not taken for the place of the page setup.
    return QTest::toString(shown.arg(state.file, state.pageSetup)
                               .arg(state.selected)
                               .arg(state.text.toUtf8() == state.saved ? "saved" : "unsaved")
                               .arg(state.names.join(u", ")));
}

}

// One temporary folder serves all test functions and goes away with the object. Files left by one
// test are still there for the next, which is why fixtures are copied anew before use.
class TestDocumentCommands : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Builds the path and creates nothing. The name may hold a folder that does not exist, which
    // the tests of failed saves rely on.
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // A copy of a fixture in the test's folder, safe to open and save over.
    QString Copied(const QString& fixture) const
    {
        const QString path = Path(fixture);
        // QFile::copy does not overwrite, so a copy left by an earlier test or pass, perhaps saved
        // over since, has to go first.
        QFile::remove(path);
        QFile::copy(QStringLiteral(DOCUMENTS_DIR "/") + fixture, path);
        // The copy takes over the fixture's permissions. If the fixtures are read-only, saving
        // over the copy would fail without this.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    // The sample document saved as "sample.wtr": titled, nothing unsaved.
    QString SavedSample()
    {
        // MakeNew makes the document untitled before Make fills in the sample's gliders and page
        // setup. Callers run this helper before they create their own view and dialogs, so the
        // save made here is not counted among theirs.
        SampleDocument::MakeNew();
        SampleDocument::Make();
        ScriptedDialogs dialogs;
        // SaveAs adds the extension to a name typed without one, so the path returned ends in
        // "sample.wtr".
        dialogs.files = {Path("sample")};
        File::SaveAs();
        return File::f;
    }

private slots:
    void init()
    {
        // A failure in init makes Qt Test skip the test function, so no test runs with paths in a
        // folder that was not created.
        QVERIFY(m_dir.isValid());
        // Many tests script no answers. They depend on this document having no unsaved changes, or
        // a command would first ask about saving.
        SampleDocument::MakeNew();
    }

    // The order matters to the dialogs: an open dialog gets the whole list, a save dialog gets
    // balance() alone, as the tests of open and save check.
    void dialogsOfferTheGliderTypeToSaveAndPlainTextToOpen()
    {
        FileTypes::Initialize();
        QCOMPARE(FileTypes::balance(), QStringLiteral("Glider Quorvel File (*.wtr)"));
        QCOMPARE(FileTypes::All(), (QStringList{"Glider Quorvel File (*.wtr)", "text/plain (*.text *.txt)"}));
    }

    void newFileAfterAnOpenIsUntitledAndKeepsThePageSetup()
    {
        RecordingView view;
        ScriptedDialogs dialogs;
        dialogs.files = {Copied("current.wtr")};
        File::Open();
        File::NewGliderFile();
        QCOMPARE(SampleDocument::Names(), QStringList{"New glider"});
        QCOMPARE(Globe::SelectedGlider, 0);
        QVERIFY(File::f.isEmpty());
        // This setup came with current.wtr. A new document drops the gliders and the file name but
        // takes over the page setup.
        QCOMPARE(Globe::PsSettings, QStringLiteral("A4 portrait\nmargins 10 mm \u00b1 1"));
        QVERIFY(!File::NeedToSave());
        // The open and the new document, each one change.
        QCOMPARE(view.announced, 2);
        QCOMPARE(dialogs.shown, QStringList());
        // An untitled document has no file to write to, so Save must open a dialog. It runs last,
        // after the counts of announcements and messages have been checked.
        File::Save();
        QCOMPARE(dialogs.suggested, QStringList{"Untitled"});
    }

    void newFileAnsweredCancelChangesNothing()
    {
        SavedSample();
        // Changes the model directly, with no command told about it. The document counts as
        // changed because its written text now differs from LastSaved.
        Globe::Gl->Name = QStringLiteral("renamed");
        // Taken after the rename, so the comparison also shows that the unsaved name survived the
        // cancelled command.
        const State before = Now();
        RecordingView view;
        ScriptedDialogs dialogs;
        dialogs.answers = {Answer::Cancel};
        File::NewGliderFile();
        QCOMPARE(Now(), before);
        QCOMPARE(dialogs.shown, QStringList{kSaveQuestion});
        QCOMPARE(view.announced, 0);
    }

    void openTakesTheFileAndCountsAsSaved()
    {
        // With a hidden window the open has to show it, so shown is 1; a window already visible is
        // left alone and shown stays 0.
        for (const bool visible : {true, false}) {
            // The first pass left current.wtr open, so the second needs a new document to show
            // that its result is its own.
            SampleDocument::MakeNew();
            RecordingView view;
            view.visible = visible;
            ScriptedDialogs dialogs;
            const QString path = Copied("current.wtr");
            dialogs.files = {path};
            File::Open();
            QCOMPARE(dialogs.filters, QList<QStringList>{FileTypes::All()});
            QCOMPARE(SampleDocument::Names().size(), 2);
            QCOMPARE(File::f, path);
            // LastSaved holds the text as the program would encode it, not the file's raw bytes. A
            // Latin-1 file or one with a byte order mark would differ from it byte for byte.
            QCOMPARE(File::LastSaved, DocumentFile::Encode(DocumentFile::Decode(Bytes(path))));
            QCOMPARE(Globe::SelectedGlider, 0);
            QCOMPARE(Globe::Gl, Globe::GList[0]);
            QCOMPARE(Globe::PsSettings, QStringLiteral("A4 portrait\nmargins 10 mm \u00b1 1"));
            QVERIFY(!File::NeedToSave());
            QCOMPARE(view.announced, 1);
            // One announcement carries all three flags together, and the comparison also fails if
            // a further flag is set.
            QCOMPARE(view.changes, DocumentChange::Gliders | DocumentChange::CurrentGlider | DocumentChange::File);
            QCOMPARE(view.shown, visible ? 0 : 1);
        }
    }

    // Open clears the setup when the file has none, whereas a dropped document that lacks one
    // keeps the setup in force.
    void openOfADocumentWithoutPageSetupClearsIt()
    {
        Globe::PsSettings = QStringLiteral("old");
        // Makes the changed page setup count as saved; otherwise Open would ask about unsaved
        // changes before it reached its dialog.
        File::LastSaved = File::WriteDocumentUtf8();
        ScriptedDialogs dialogs;
        dialogs.files = {Copied("latin1.wtr")};
        File::Open();
        QCOMPARE(Globe::PsSettings, QString());
        QCOMPARE(SampleDocument::Names(), QStringList{"Rh\u00f6nlerche"});
    }

    void openWithUnsavedChangesAnsweredCancelShowsNoDialog()
    {
        Globe::Gl->Name = QStringLiteral("renamed");
        const State before = Now();
        ScriptedDialogs dialogs;
        dialogs.answers = {Answer::Cancel};
        File::Open();
        // Each file dialog adds one entry to filters, so an empty list shows that the question
        // came before the dialog and that Cancel ended the command there.
        QCOMPARE(dialogs.filters.size(), 0);
        QCOMPARE(Now(), before);
    }

    // A cancelled open or import keeps the document's file and its page setup.
    void cancelledOpenOrImportKeepsFileAndPageSetup()
    {
        SavedSample();
        const State before = Now();
        RecordingView view;
        ScriptedDialogs dialogs;
        // An empty name stands for a cancelled dialog: the first is for Open, the second for
        // Import.
        dialogs.files = {"", ""};
        File::Open();
        File::Import();
        QCOMPARE(Now(), before);
        QVERIFY(!File::Importing);
        QCOMPARE(view.announced + view.shown, 0);
    }

    // A file refused or unreadable does not become the document's file: a later save
    // must not write the document over it.
    void fileThatIsNotTakenChangesNothing_data()
    {
        QTest::addColumn<QString>("fixture");
        // Counts the messages apart from Open's question about saving. Plain text gives two, the
        // notice of an older version and the refusal. Version 1.0.0 gives the notice and the
        // question about the missing moment, and after No the refusal as a third. A missing file
        // gives its error alone.
        QTest::addColumn<int>("messages");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::newRow("plain text") << "notes.txt" << 2 << QList<Answer>{};
        QTest::newRow("1.0.0 lacking a moment, answered No") << "version-1.0.0.wtr" << 3
                                                              << QList<Answer>{Answer::No};
        QTest::newRow("1.0.0, answered Cancel") << "version-1.0.0.wtr" << 2 << QList<Answer>{Answer::Cancel};
        QTest::newRow("missing file") << "missing.wtr" << 1 << QList<Answer>{};
    }
    void fileThatIsNotTakenChangesNothing()
    {
        QFETCH(QString, fixture);
        QFETCH(int, messages);
        QFETCH(QList<Answer>, answers);
        // The commands are static functions, so plain pointers to them can be called and also
        // compared, which decides below what each one is expected to ask.
        for (const auto command : {&File::Open, &File::Import}) {
            // Made again for each command, so that Import starts from the same saved sample as
            // Open did.
            const QString own = SavedSample();
            Globe::Gl->Name = QStringLiteral("unsaved");
            const State before = Now();
            RecordingView view;
            ScriptedDialogs dialogs;
            dialogs.answers = answers;
            // Open asks about the unsaved glider first, so its No must stand before the answers
            // meant for the file. For the Cancel row Open is given No, Cancel and Import just
            // Cancel, since Import does not ask about saving.
            if (command == &File::Open)
                dialogs.answers.prepend(Answer::No);
            dialogs.files = {Copied(fixture)};
            // The file has to be absent when the command runs, whether or not Copied found a
            // fixture of that name.
            if (fixture == "missing.wtr")
                QFile::remove(dialogs.files.front());
            command();
            QCOMPARE(Now(), before);
            // For plain text Open shows three messages and Import two; with the save question
            // taken off, both give 2.
            QCOMPARE(dialogs.shown.size() - (command == &File::Open ? 1 : 0), messages);
            // The document's own file still holds the last saved text, without the name "unsaved".
            QCOMPARE(Bytes(own), DocumentFile::Encode(before.saved));
            QVERIFY(!File::Importing);
        }
    }

    // No file of this name is ever made in the folder. The message gives the file's name without
    // its folder, followed by the reason.
    void unreadableFileIsReportedWithItsReason()
    {
        ScriptedDialogs dialogs;
        dialogs.files = {Path("nowhere.wtr")};
        File::Open();
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(dialogs.shown[0].startsWith(QStringLiteral("Could not open \"nowhere.wtr\".  ")));
        QVERIFY(dialogs.shown[0].size() > 30);
    }

    // The change shows in the question being asked, not in the result: NeedToSave returns false
    // here because the answer is No, which lets a command go on. Of the two messages, the first
    // belongs to the open.
    void newerCompatibleDocumentCountsAsChanged()
    {
        ScriptedDialogs dialogs;
        dialogs.files = {Copied("version-1.1.0.wtr")};
        dialogs.answers = {Answer::No};
        File::Open();
        QCOMPARE(SampleDocument::Names(), QStringList{"Discus"});
        QVERIFY(!File::NeedToSave());
        QCOMPARE(dialogs.shown.size(), 2);
        QCOMPARE(dialogs.shown.back(), kSaveQuestion);
    }

    void importAppendsKeepsTheFileAndSelectsTheFirst()
    {
        // Import must behave alike with and without a file of its own, so the saved sample and a
        // new untitled document are both tried.
        for (const bool titled : {false, true}) {
            if (titled)
                SavedSample();
            else
                SampleDocument::MakeNew();
            // Starts from the last glider, index 1 in the sample, so that index 0 afterwards is
            // the import's doing.
            Globe::SelectedGlider = Globe::GList.size() - 1;
            // Import adds to the document instead of replacing it, so this unsaved change brings
            // up no question and stays in the list.
            Globe::Gl->Name = QStringLiteral("unsaved");
            const QString file = File::f;
            const QStringList own = SampleDocument::Names();
            RecordingView view;
            ScriptedDialogs dialogs;
            const QString imported = Copied("latin1.wtr");
            dialogs.files = {imported};
            File::Import();
            QCOMPARE(dialogs.shown, QStringList());
            QCOMPARE(SampleDocument::Names(), own + QStringList{"Rh\u00f6nlerche"});
            QCOMPARE(Globe::SelectedGlider, 0);
            QCOMPARE(Globe::Gl, Globe::GList[0]);
            QCOMPARE(File::f, file);
            // The imported file's text becomes the last saved one, not that of the combined
            // document. The two differ by the document's own gliders, so the result counts as
            // changed.
            QCOMPARE(File::LastSaved, DocumentFile::Encode(DocumentFile::Decode(Bytes(imported))));
            // The imported file has no page setup, and even the saved sample, which had one, ends
            // up without.
            QCOMPARE(Globe::PsSettings, QString());
            QVERIFY(!File::Importing);
            QCOMPARE(view.announced, 1);
        }
    }

    void saveOfAnUntitledDocumentAsksForAFile()
    {
        RecordingView view;
        ScriptedDialogs dialogs;
        dialogs.files = {Path("club")};
        File::Save();
        // A save dialog offers the glider type alone, unlike an open dialog, which offers plain
        // text as well.
        QCOMPARE(dialogs.filters, QList<QStringList>{{FileTypes::balance()}});
        QCOMPARE(dialogs.suggested, QStringList{"Untitled"});
        QCOMPARE(File::f, Path("club.wtr"));
        QCOMPARE(Bytes(File::f), DocumentFile::Encode(File::WriteDocument()));
        QCOMPARE(File::LastSaved, File::WriteDocumentUtf8());
        QCOMPARE(view.announced, 1);
        // The gliders did not change, so the announcement names the file alone.
        QCOMPARE(view.changes, DocumentChange::File);
    }

    // The extension is added to a name that has none; one the user typed is not replaced or
    // followed by ".wtr".
    void saveAsKeepsATypedExtension()
    {
        ScriptedDialogs dialogs;
        dialogs.files = {Path("club.glider")};
        File::SaveAs();
        QCOMPARE(File::f, Path("club.glider"));
        QVERIFY(QFile::exists(File::f));
    }

    void saveWritesTheDocumentsFileWithoutRebuilding()
    {
        const QString path = SavedSample();
        // Without a change the file would already match and the test could not tell whether Save
        // wrote anything.
        Globe::Gl->CallSign = QStringLiteral("XY");
        RecordingView view;
        ScriptedDialogs dialogs;
        File::Save();
        QCOMPARE(dialogs.unexpected, 0);
        QCOMPARE(Bytes(path), DocumentFile::Encode(File::WriteDocument()));
        QVERIFY(!File::NeedToSave());
        // The file's name stays the same, so there is nothing for the view to rebuild. The first
        // save of an untitled document does announce, because it gives the document a file.
        QCOMPARE(view.announced, 0);
    }

    // A cancelled Save As keeps the document's file.
    void cancelledSaveAsKeepsTheFile()
    {
        const QString path = SavedSample();
        ScriptedDialogs dialogs;
        dialogs.files = {""};
        File::SaveAs();
        QCOMPARE(File::f, path);
    }

    // The snapshot is taken once the text is written: a failed save does not count
    // as done.
    void failedSaveReportsAndKeepsTheDocumentUnsaved()
    {
        const QString path = SavedSample();
        Globe::Gl->Name = QStringLiteral("unsaved");
        const State before = Now();
        // A folder that bears the target's name makes the write fail, as does the missing folder
        // of the other target. These are two different reasons for a failed save.
        QDir(m_dir.path()).mkdir("folder.wtr");
        for (const QString& target : {Path("no folder/club.wtr"), Path("folder.wtr")}) {
            ScriptedDialogs dialogs;
            dialogs.files = {target};
            File::SaveAs();
            // Covers File::f and LastSaved too, so SaveAs may take neither the new name nor the
            // new text before the write has succeeded.
            QCOMPARE(Now(), before);
            QCOMPARE(dialogs.shown.size(), 1);
            QVERIFY(dialogs.shown[0].startsWith(QStringLiteral("Could not save")));
        }
        QCOMPARE(Bytes(path), DocumentFile::Encode(before.saved));
        // Puts the unwritable path in place as the document's own file, so that Save goes straight
        // to the write without a dialog.
        File::f = Path("no folder/club.wtr");
        ScriptedDialogs dialogs;
        File::Save();
        // LastSaved is compared alone, since the test itself has just changed File::f and a whole
        // State would differ.
        QCOMPARE(File::LastSaved, before.saved);
        QCOMPARE(dialogs.shown.size(), 1);
    }

    // An empty rename leaves the document unchanged. The column stop is the result expected from
    // NeedToSave, true when the calling command must not go on; saved tells whether LastSaved
    // matches the document afterwards. The two are separate: after No the command goes on although
    // the changes are unsaved.
    void needToSave_data()
    {
        QTest::addColumn<QString>("rename");
        QTest::addColumn<bool>("titled");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("saved");
        const QList<Answer> yes{Answer::Yes};
        QTest::newRow("no change asks nothing") << "" << true << QList<Answer>{} << QStringList{} << false << true;
        // The saved name is "ask 21", so this rename differs in its capitals alone and must still
        // bring up the question.
        QTest::newRow("capitals count") << "ASK 21" << true << QList<Answer>{Answer::No} << QStringList{}
                                        << false << false;
        QTest::newRow("No") << "Other" << true << QList<Answer>{Answer::No} << QStringList{} << false << false;
        QTest::newRow("Cancel") << "Other" << true << QList<Answer>{Answer::Cancel} << QStringList{} << true
                                << false;
        QTest::newRow("Yes saves") << "Other" << true << yes << QStringList{} << false << true;
        // Without a file of its own, Yes leads to a save dialog, for which a name has to be
        // scripted. The titled row above needs none.
        QTest::newRow("Yes, untitled, saved") << "Other" << false << yes << QStringList{"new"} << false << true;
        QTest::newRow("Yes, save dialog cancelled") << "Other" << false << yes << QStringList{""} << true
                                                    << false;
        QTest::newRow("Yes, save failed") << "Other" << false << yes << QStringList{"no folder/x"} << true
                                          << false;
    }
    void needToSave()
    {
        QFETCH(QString, rename);
        QFETCH(bool, titled);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, files);
        QFETCH(bool, stop);
        QFETCH(bool, saved);
        if (titled)
            SavedSample();
        else
            SampleDocument::Make();
        // Sets the saved state by hand: the name goes in first and LastSaved is taken from it, so
        // that the rename below is the one difference.
        Globe::Gl->Name = QStringLiteral("ask 21");
        File::LastSaved = File::WriteDocumentUtf8();
        if (!rename.isEmpty())
            Globe::Gl->Name = rename;
        ScriptedDialogs dialogs;
        dialogs.answers = answers;
        // An empty name must stay empty to mean a cancelled dialog, as Path would turn it into the
        // folder's path.
        for (const QString& file : files)
            dialogs.files << (file.isEmpty() ? file : Path(file));
        QCOMPARE(File::NeedToSave(), stop);
        // value(0) gives an empty string when nothing was shown. For the failed save it looks at
        // the question alone, not at the error that follows.
        QCOMPARE(dialogs.shown.value(0), rename.isEmpty() ? QString() : kSaveQuestion);
        QCOMPARE(File::LastSaved == File::WriteDocumentUtf8(), saved);
        QCOMPARE(dialogs.unexpected, 0);
    }

    // Yes to the question and then no save stops the command: the changes are kept.
    void newAndOpenStopWhenTheAskedForSaveDidNotHappen()
    {
        for (const auto command : {&File::NewGliderFile, &File::Open}) {
            SampleDocument::MakeNew();
            Globe::Gl->Name = QStringLiteral("unsaved");
            const State before = Now();
            ScriptedDialogs dialogs;
            dialogs.answers = {Answer::Yes};
            // The document is untitled, so Yes opens a save dialog, and the empty name cancels it.
            dialogs.files = {""};
            command();
            QCOMPARE(Now(), before);
            // That one dialog is the save's. Open must not go on to its own dialog once the save
            // did not happen.
            QCOMPARE(dialogs.filters.size(), 1);
        }
    }

    void exportWritesTheCurrentGliderAlone()
    {
        const QString path = SavedSample();
        // The index and the pointer to the current glider are kept separately, so both have to be
        // set to select the second one.
        Globe::SelectedGlider = 1;
        Globe::Gl = Globe::GList[1];
        const State before = Now();
        RecordingView view;
        ScriptedDialogs dialogs;
        dialogs.files = {Path("solo")};
        File::Export();
        // An export leaves File::f and LastSaved alone, so "solo.wtr" does not become the
        // document's file.
        QCOMPARE(Now(), before);
        QCOMPARE(view.announced, 0);
        const QString exported = DocumentFile::Decode(Bytes(Path("solo.wtr")));
        QCOMPARE(File::StringCount(u"Glider", exported), 1);
        QCOMPARE(File::StringCount(u"pagesetup", exported), 0);
        QVERIFY(exported.endsWith(File::WriteGlider(1)));
        // A save after the export must write both gliders to the document's own file, which would
        // fail if the command left the export in force.
        File::Save();
        QCOMPARE(File::StringCount(u"Glider", DocumentFile::Decode(Bytes(path))), 2);
    }

    void cancelledExportChangesNothing()
    {
        SavedSample();
        const State before = Now();
        RecordingView view;
        ScriptedDialogs dialogs;
        dialogs.files = {""};
        File::Export();
        // If the cancelled export left Exporting set, WriteDocument inside Now would give one
        // glider and the texts would already differ here.
        QCOMPARE(Now(), before);
        QVERIFY(!File::Exporting);
        QCOMPARE(view.announced, 0);
    }

    // The save question sees the document without what the tool windows wrote;
    // they close only once another document is taken, and otherwise write it again
    // and stay, with what the user did in them.
    void toolWindowsCloseOnlyForADocumentTaken_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("closed");
        // An empty file name stands for a cancelled dialog. In this row the dialog is not reached,
        // and for New there is none.
        QTest::newRow("Open cancelled at the question") << "open" << QList<Answer>{Answer::Cancel} << "" << false;
        QTest::newRow("Open cancelled in its dialog") << "open" << QList<Answer>{Answer::No} << "" << false;
        QTest::newRow("Open of a file missing") << "open" << QList<Answer>{Answer::No} << "missing.wtr" << false;
        QTest::newRow("Open of a damaged file") << "open" << QList<Answer>{Answer::No} << "notes.txt" << false;
        QTest::newRow("Open of a document") << "open" << QList<Answer>{Answer::No} << "current.wtr" << true;
        // The sample has its own file, so Yes saves without a dialog and the one scripted name is
        // left for Open.
        QTest::newRow("Open after saving") << "open" << QList<Answer>{Answer::Yes} << "current.wtr" << true;
        QTest::newRow("dropped file missing") << "drop" << QList<Answer>{Answer::No} << "missing.wtr" << false;
        QTest::newRow("dropped document") << "drop" << QList<Answer>{Answer::No} << "current.wtr" << true;
        QTest::newRow("New") << "new" << QList<Answer>{Answer::No} << "" << true;
    }
    void toolWindowsCloseOnlyForADocumentTaken()
    {
        QFETCH(QString, command);
        QFETCH(QList<Answer>, answers);
        QFETCH(QString, file);
        QFETCH(bool, closed);
        SavedSample();
        Globe::Gl->Name = QStringLiteral("unsaved");
        RecordingView view;
        ScriptedDialogs dialogs;
        dialogs.answers = answers;
        const QString path = file.isEmpty() ? QString() : Copied(file);
        if (file == QStringLiteral("missing.wtr"))
            QFile::remove(path);
        if (command == QStringLiteral("open"))
            dialogs.files << path;
        // A drop hands over its path in File::f, where DragOpen looks for it, so the test writes
        // it there instead of scripting a dialog.
        if (command == QStringLiteral("drop"))
            File::f = path;
        if (command == QStringLiteral("new"))
            File::NewGliderFile();
        else if (command == QStringLiteral("open"))
            File::Open();
        else
            File::DragOpen();
        // What the tool windows wrote is taken back once in each row. After that exactly one of
        // two things follows: they close, or they write it again and stay.
        QCOMPARE(view.withdrawn, 1);
        QCOMPARE(view.closed, closed ? 1 : 0);
        QCOMPARE(view.reapplied, closed ? 0 : 1);
    }

    // File::f is empty after init, so there is nothing to open. The unsaved glider brings up no
    // question, which shows that the command ends before it would ask.
    void dragOpenWithoutAFileDoesNothing()
    {
        Globe::Gl->Name = QStringLiteral("unsaved");
        const State before = Now();
        ScriptedDialogs dialogs;
        File::DragOpen();
        QCOMPARE(Now(), before);
        QCOMPARE(dialogs.shown, QStringList());
    }

    void dragOpenTakesTheFileAndKeepsAPageSetupItLacks()
    {
        Globe::PsSettings = QStringLiteral("in force");
        // The page setup set above now counts as saved, so the drop goes ahead without a question.
        File::LastSaved = File::WriteDocumentUtf8();
        RecordingView view;
        // Like Open, a drop has to show a hidden window once the document is taken.
        view.visible = false;
        ScriptedDialogs dialogs;
        const QString path = Copied("latin1.wtr");
        File::f = path;
        File::DragOpen();
        QCOMPARE(SampleDocument::Names(), QStringList{"Rh\u00f6nlerche"});
        QCOMPARE(File::f, path);
        QCOMPARE(Globe::PsSettings, QStringLiteral("in force"));
        QCOMPARE(Globe::SelectedGlider, 0);
        QCOMPARE(view.shown, 1);
        QCOMPARE(dialogs.shown, QStringList());
    }

    // A dropped document replaces one with unsaved changes only after the question.
    void dragOpenAsksBeforeReplacingUnsavedChanges()
    {
        const QString own = SavedSample();
        Globe::Gl->Name = QStringLiteral("unsaved");
        const State before = Now();
        ScriptedDialogs dialogs;
        dialogs.answers = {Answer::Cancel};
        File::f = Copied("latin1.wtr");
        File::DragOpen();
        // The State holds the document's own path, although File::f named the dropped file when
        // the command began. DragOpen therefore has to put the old path back when it is cancelled.
        QCOMPARE(Now(), before);
        QCOMPARE(dialogs.shown, QStringList{kSaveQuestion});
        dialogs.answers = {Answer::Yes};
        // The cancelled drop restored File::f, so the second drop has to set it again.
        File::f = Copied("latin1.wtr");
        File::DragOpen();
        // Yes must save to the document's own file, not to the dropped one that File::f named at
        // that moment. The dropped file becomes the document's file after that.
        QVERIFY(DocumentFile::Decode(Bytes(own)).contains(QStringLiteral("<Name>unsaved</Name>")));
        QCOMPARE(File::f, Path("latin1.wtr"));
    }

    void dragOpenOfAFileNotTakenKeepsTheDocumentsFile()
    {
        const QString own = SavedSample();
        const State before = Now();
        // One file is read and refused, the other cannot be read at all; both must lead back to
        // the old path. Nothing is unsaved, so no answers are scripted.
        for (const QString& dropped : {Copied("notes.txt"), Path("missing.wtr")}) {
            ScriptedDialogs dialogs;
            File::f = dropped;
            File::DragOpen();
            QCOMPARE(Now(), before);
            QCOMPARE(File::f, own);
        }
    }
};

// Runs the slots without creating an application object, so code tested here cannot count on one.
// The moc file is included below because the class with Q_OBJECT is declared in this source file.
QTEST_APPLESS_MAIN(TestDocumentCommands)
#include "tst_documentcommands.moc"

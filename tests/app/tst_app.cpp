/*
 * Drives start-up, error reporting and the menu commands of the running application, then compares
 * the global document state, the windows and the recorded messages with what is expected. The
 * cases share one App(), one Globe and one File, so each start-up case first empties Globe::GList,
 * and those that call Launch also delete both windows. A ScriptedDialogs object is created before
 * the code that might show a message, and its shown list is read afterwards. Launch finishes part
 * of its work from the event loop, which is why its results are awaited with QTRY_COMPARE.
 */
#include "app/splash.h"
#include "app/startup.h"
#include "model/documentcommands.h"
#include "model/documenttext.h"
#include "model/globe.h"
#include "support/apptestmain.h"
#include "support/firstframes.h"
#include "support/sampledocument.h"
#include "support/scripteddialogs.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/editor/momentlist.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

// Throws from its event handler whatever the test asks for.
class Thrower : public QObject {
public:
    // Must be set before the first event arrives, because calling an empty std::function throws
    // std::bad_function_call instead of the error under test.
    std::function<void()> raise;

protected:
    bool event(QEvent*) override
    {
        raise();
        return true;
    }
};

}

class TestApp : public QObject {
    Q_OBJECT

private slots:
    void openEventBuildsTheFirstDocument()
    {
        ScriptedDialogs dialogs;
        Globe::GList.clear();
        App()->Event_Open();
        QCOMPARE(Globe::Disclaimer,
                 QStringLiteral("This product is for entertainment purposes only, and should not be used for official "
                                "weight and balance calculations or records.  Morlane makes no claims or warrantees "
                                "about the accuracy of information contained within, or derived from this program.  It "
                                "is the sole responsibility of the pilot in command to determine a safe and accurate "
                                "center of gravity for the aircraft to be flown."));
        QVERIFY(Globe::U);
        QCOMPARE(Globe::GList.size(), std::size_t(1));
        QCOMPARE(Globe::Gl->Name, QStringLiteral("New glider"));
        // The remembered saved text must equal what the document writes now, so an untouched new
        // document differs in nothing from its saved state.
        QCOMPARE(File::LastSaved, File::WriteDocumentUtf8());
        QVERIFY(EditGliderWindow()->isVisible());
        QVERIFY(dialogs.shown.isEmpty());
    }

    // A document named on the command line that cannot be opened: its message comes
    // over a complete main window and splash, with no placeholder text in sight.
    void aLaunchDocumentThatCannotBeOpenedShowsItsMessageOverACompleteWindow()
    {
        ScriptedDialogs dialogs;
        QStringList placeholders;
        // The placeholders are collected at the moment the message appears. Looking after Launch
        // would miss text that was filled in only later.
        dialogs.onShow = [&placeholders] { placeholders = Placeholders(); };
        // Without these deletions the windows left by an earlier case would still be there,
        // already complete, and the check for placeholders would prove nothing.
        delete EditGliderWindow();
        delete splash();
        Globe::GList.clear();
        Launch(*App(), {QStringLiteral("quorvel"), QStringLiteral("/nonexistent/missing.wtr")});
        QTRY_COMPARE(dialogs.shown.size(), 1);
        // The message gives the file name without its folder, and the untitled document stays in
        // place after the failure.
        QVERIFY(dialogs.shown[0].startsWith(QStringLiteral("Could not open \"missing.wtr\".")));
        QCOMPARE(placeholders, QStringList{});
        QCOMPARE(Globe::Gl->Name, QStringLiteral("New glider"));
    }

    // The windows come up with the untitled document, complete, and the document
    // named on the command line replaces it once they have been painted: reading a
    // large one keeps no window blank.
    void aLaunchDocumentIsReadOnceTheWindowsHaveBeenPainted()
    {
        ScriptedDialogs dialogs;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("club.wtr"));
        SampleDocument::Make();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(File::WriteDocumentUtf8());
        // Closing flushes the buffered bytes, so that Launch reads the whole document from disk.
        file.close();
        delete EditGliderWindow();
        delete splash();
        Globe::GList.clear();
        // Has to exist before Launch, or the first frames would be painted with nothing recording
        // them.
        const FirstFrames frames;
        Launch(*App(), {QStringLiteral("quorvel"), path});
        QTRY_COMPARE(File::f, path);
        // The expected value is an optional that holds an empty string: the frame was recorded,
        // and no file was open then. An optional without a value would compare unequal and fail.
        QCOMPARE(frames.mainWindowFile, std::optional<QString>(QString()));
        QCOMPARE(frames.splashFile, std::optional<QString>(QString()));
        QCOMPARE(frames.placeholders, QStringList{});
        const class EditGliderWindow* w = EditGliderWindow();
        QCOMPARE(w->GliderPopup->count(), 2);
        QCOMPARE(w->GliderPopup->currentText(), QStringLiteral("ASK 21 (K7)"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Edit Glider File: club.wtr"));
        QVERIFY(!File::NeedToSave());
        QVERIFY(dialogs.shown.isEmpty());
    }

    void unhandledErrorsAreReportedAndTheProgramRunsOn_data()
    {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("shown");
        QTest::newRow("with a message") << true << "Error encountered: wing fell off";
        QTest::newRow("without a message") << false << "Error encountered: ";
    }
    void unhandledErrorsAreReportedAndTheProgramRunsOn()
    {
        QFETCH(bool, standard);
        QFETCH(QString, shown);
        ScriptedDialogs dialogs;
        Thrower thrower;
        thrower.raise = [standard] {
            if (standard)
                throw std::runtime_error("wing fell off");
            // An int carries no message text, so this row expects the report to end after its
            // fixed prefix.
            throw 42;
        };
        // The posted event is owned by Qt and must be on the heap. It is delivered inside
        // processEvents, so the exception starts under the event loop, as it would from a real
        // handler.
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        QCOMPARE(dialogs.shown, QStringList{shown});
        QVERIFY(!App()->Quitting());
    }

    void saveItemsAreAlwaysEnabled()
    {
        App()->UpdateMenuItems();
        for (const char* name : {"FileSave", "FileSaveAs", "FileExport"})
            QVERIFY2(App()->MenuItem(QLatin1String(name))->isEnabled(), name);
    }

    void editCommandsActOnTheFocusedField()
    {
        QWidget window;
        auto* field = new QLineEdit(QStringLiteral("Discus"), &window);
        window.show();
        window.activateWindow();
        // A field gets the application's focus only in an active window, and the edit commands
        // look for the focused field.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        // Starts with no selection, so the selected text checked below can only come from the menu
        // command.
        field->deselect();
        App()->MenuItem(QStringLiteral("EditSelectAll"))->trigger();
        QCOMPARE(field->selectedText(), QStringLiteral("Discus"));
        App()->MenuItem(QStringLiteral("EditClear"))->trigger();
        QCOMPARE(field->text(), QString());
        // Undo must bring the text back, so clearing has to go through the field's undo history.
        // QLineEdit::setText would wipe that history.
        App()->MenuItem(QStringLiteral("EditUndo"))->trigger();
        QCOMPARE(field->text(), QStringLiteral("Discus"));
    }
};

QUORVEL_APP_TEST_MAIN(TestApp)
#include "tst_app.moc"

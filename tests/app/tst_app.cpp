#include "app/splash.h"
#include "app/startup.h"
#include "model/documentcommands.h"
#include "model/documenttext.h"
#include "model/globe.h"
#include "support/apptestmain.h"
#include "support/scripteddialogs.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/editor/momentlist.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QLineEdit>
#include <stdexcept>

namespace {

// Throws from its event handler whatever the test asks for.
class Thrower : public QObject {
public:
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
        dialogs.onShow = [&placeholders] {
            const class EditGliderWindow* w = EditGliderWindow();
            for (const QLabel* label : w->findChildren<QLabel*>())
                if (label->text() == QLatin1String("Untitled") || label->text() == QLatin1String("un"))
                    placeholders << label->text();
            if (w->Listbox1->model()->headerData(1, Qt::Horizontal).toString() != QLatin1String("Name"))
                placeholders << QStringLiteral("list headings");
            if (w->windowTitle() != QLatin1String("Edit Glider"))
                placeholders << w->windowTitle();
            if (splash()->version->text() != QLatin1String("Version 1.0.1"))
                placeholders << splash()->version->text();
        };
        delete EditGliderWindow();
        delete splash();
        Globe::GList.clear();
        Launch(*App(), {QStringLiteral("quorvel"), QStringLiteral("/nonexistent/missing.wtr")});
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(dialogs.shown[0].startsWith(QStringLiteral("Could not open \"missing.wtr\".")));
        QCOMPARE(placeholders, QStringList{});
        QCOMPARE(Globe::Gl->Name, QStringLiteral("New glider"));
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
            throw 42;
        };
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
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        field->deselect();
        App()->MenuItem(QStringLiteral("EditSelectAll"))->trigger();
        QCOMPARE(field->selectedText(), QStringLiteral("Discus"));
        App()->MenuItem(QStringLiteral("EditClear"))->trigger();
        QCOMPARE(field->text(), QString());
        App()->MenuItem(QStringLiteral("EditUndo"))->trigger();
        QCOMPARE(field->text(), QStringLiteral("Discus"));
    }
};

QUORVEL_APP_TEST_MAIN(TestApp)
#include "tst_app.moc"

#include "app/disclaimer.h"
#include "model/documentcommands.h"
#include "model/documenttext.h"
#include "model/globe.h"
#include "support/apptestmain.h"
#include "support/scripteddialogs.h"
#include "windows/editor/editgliderwindow.h"

#include <QAction>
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
        QCOMPARE(Globe::Disclaimer, kDisclaimer);
        QVERIFY(Globe::Disclaimer.contains(QStringLiteral("records.  Morlane makes")));
        QVERIFY(Globe::U);
        QCOMPARE(Globe::GList.size(), std::size_t(1));
        QCOMPARE(Globe::Gl->Name, QStringLiteral("New glider"));
        QCOMPARE(File::LastSaved, File::WriteDocument());
        QVERIFY(EditGliderWindow()->isVisible());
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
        for (const char* name : {"FileSave", "FileSaveAs", "FilePrint", "FileExport"})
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

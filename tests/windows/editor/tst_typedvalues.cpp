/*
 * Drives the editor window with simulated clicks and keys, leaving an entry half typed and then
 * issuing a command. One group of tests types into a Mass cell of the moment list and goes on to
 * quit, close, save or clone; the other types into the maximum gross field and presses a button.
 * Each then reads the model through the Globe statics, where the typed number must have arrived.
 * Answers for dialogs are queued before the command that opens them.
 */
#include "controls/commitfield.h"
#include "model/documentcommands.h"
#include "model/documenttext.h"
#include "model/globe.h"
#include "support/apptestmain.h"
#include "support/scripteddialogs.h"
#include "support/startdocument.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/editor/momentlist.h"
#include "windows/editor/tools.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

// A value the user typed is never lost: every command, from a menu, a shortcut, the
// toolbar or a button of the window, first commits the entry being typed in.
namespace {

using Window = class EditGliderWindow;

const QString kSaveQuestion = QStringLiteral("do you want to save changes first?");

// The glider with a second moment, "Pilot", whose Mass cell holds 999 typed and
// not yet committed.
Window* TypeIntoAMassCell()
{
    // The moment goes straight into the model, so InitializeWindow() has to follow before the list
    // has a row to click.
    Window* w = StartDocument();
    Globe::Gl->AddMoment(QStringLiteral("Pilot"));
    Globe::Gl->M.back()->Mass = 80.0;
    w->InitializeWindow();
    // Row 1 is the second moment, and column 3 holds its Mass.
    const QRect cell = w->Listbox1->visualItemRect(w->Listbox1->item(1, 3));
    QTest::mouseClick(w->Listbox1->viewport(), Qt::LeftButton, {}, cell.center());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // QVERIFY can't be used in a function that returns a value, so a missing editor only warns
    // here; the callers' check for 999 then fails, as Mass is still 80.
    if (!editor)
        qWarning("no cell editor has the focus");
    else
        QTest::keyClicks(editor, "999");
    return w;
}

// A toolbar item's button or a button of the window, by name.
QWidget* Button(Window* w, const QString& name)
{
    // Toolbar items are matched by the name of their action, not of their widget. Any other name
    // is looked up among the window's push buttons, giving null if there is none.
    for (QAction* item : w->Tools1->actions())
        if (item->objectName() == name)
            return w->Tools1->widgetForAction(item);
    return w->findChild<QPushButton*>(name);
}

}

class TestTypedValues : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void anOpenCellReachesTheSaveQuestion_data()
    {
        QTest::addColumn<bool>("byShortcut");
        QTest::newRow("Ctrl+Q") << true;
        QTest::newRow("the window's close button") << false;
    }
    void anOpenCellReachesTheSaveQuestion()
    {
        QFETCH(bool, byShortcut);
        ScriptedDialogs dialogs;
        Window* w = TypeIntoAMassCell();
        // Cancel keeps the window and its document open, so the committed mass can still be read
        // afterwards.
        dialogs.answers << Dialogs::Answer::Cancel;
        if (byShortcut)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        else
            w->close();
        QCOMPARE(dialogs.shown, QStringList{kSaveQuestion});
        QCOMPARE(Globe::Gl->M[1]->Mass, 999.0);
        QVERIFY(!App()->Quitting());
        QVERIFY(w->isVisible());
    }

    void anOpenCellReachesTheSavedFile()
    {
        ScriptedDialogs dialogs;
        TypeIntoAMassCell();
        // Queued first because the file dialog is answered while keyClick() is still running.
        dialogs.files << m_dir.filePath(QStringLiteral("typed.wtr"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Globe::Gl->M[1]->Mass, 999.0);
        QCOMPARE(File::f, m_dir.filePath(QStringLiteral("typed.wtr")));
        QVERIFY(!File::NeedToSave());
        QCOMPARE(File::LastSaved, File::WriteDocumentUtf8());
        QVERIFY(File::LastSaved.contains("<Mass>999</Mass>"));
    }

    void anOpenCellReachesAMenuCommand()
    {
        ScriptedDialogs dialogs;
        TypeIntoAMassCell();
        // trigger() does nothing on a disabled action, so the menu items are brought up to date
        // first.
        App()->UpdateMenuItems();
        App()->MenuItem(QStringLiteral("GlidersClone"))->trigger();
        QCOMPARE(Globe::GList.size(), std::size_t(2));
        QCOMPARE(Globe::GList[0]->M[1]->Mass, 999.0);
        // A clone taken before the commit would hold 80 here.
        QCOMPARE(Globe::GList[1]->M[1]->Mass, 999.0);
    }

    void aTypedFieldReachesEveryButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("gliders");
        QTest::newRow("toolbar Add") << "AddGliderTool" << 2;
        QTest::newRow("toolbar Duplicate") << "DupeGliderTool" << 2;
        QTest::newRow("toolbar Quick CG") << "quickCGTool" << 1;
        QTest::newRow("toolbar Solver") << "SolverTool" << 1;
        QTest::newRow("toolbar Graph") << "GraphTool" << 1;
        QTest::newRow("toolbar Wheel Load") << "loadTool" << 1;
        QTest::newRow("Create New Moment") << "BevelButton1" << 1;
        QTest::newRow("Add list of moments") << "BevelButton5" << 1;
        QTest::newRow("Calculate Moment") << "CalcButton" << 1;
        QTest::newRow("Delete Selected Moment") << "BevelButton3" << 1;
    }
    void aTypedFieldReachesEveryButton()
    {
        QFETCH(QString, button);
        QFETCH(int, gliders);
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        Globe::Gl->AddMoment(QStringLiteral("Pilot"));
        Globe::Gl->MomentIndex = 1;
        w->InitializeWindow();
        w->Listbox1->setFocus();
        QTest::mouseClick(w->MaxGrossField, Qt::LeftButton);
        // Typing replaces selected text, so the keys wait for the selection; otherwise 555 could
        // be mixed with the old digits.
        QTRY_VERIFY(w->MaxGrossField->hasSelectedText());
        QTest::keyClicks(w->MaxGrossField, "555");
        QWidget* target = Button(w, button);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(Globe::GList.size(), std::size_t(gliders));
        // The first glider must hold 555 whichever button was pressed. A second one holds 555
        // after Duplicate, which copies the committed value, and 0 after Add.
        for (const auto& glider : Globe::GList)
            QCOMPARE(glider->MaxGross, glider == Globe::GList.front() || button == QLatin1String("DupeGliderTool") ? 555.0 : 0.0);
        QVERIFY(dialogs.shown.isEmpty());
    }
};

QUORVEL_APP_TEST_MAIN(TestTypedValues)
#include "tst_typedvalues.moc"

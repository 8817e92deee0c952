#include "controls/commitfield.h"
#include "model/documentcommands.h"
#include "model/globe.h"
#include "support/activation.h"
#include "support/apptestmain.h"
#include "support/openwindow.h"
#include "support/scripteddialogs.h"
#include "support/startdocument.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/editor/momentlist.h"
#include "windows/moments/momentwindow.h"
#include "windows/wheels/quickcgwindow.h"
#include "windows/wheels/wheelwindow.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

// The tool windows as a desktop shows them, with a window manager that activates
// one window at a time: the menus and their shortcuts reach the document from every
// window that leaves the others usable, and the keyboard acts on what has the focus.
namespace {

using Window = class EditGliderWindow;

const QString kSaveQuestion = QStringLiteral("do you want to save changes first?");

// A document whose glider has a pilot of 80 lbs, and 555 typed into the main
// window's Max Gross Wt. field and not yet committed.
Window* TypeIntoTheMainWindow()
{
    Window* w = StartDocument();
    Globe::Gl->AddMoment(QStringLiteral("Pilot"));
    Globe::Gl->M.back()->Mass = 80.0;
    w->InitializeWindow();
    w->MaxGrossField->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(w->MaxGrossField, "555");
    return w;
}

// The tool window a Tools item opens, once it is in front.
ToolWindow* OpenFromToolsMenu(const QString& item)
{
    App()->UpdateMenuItems();
    App()->MenuItem(item)->trigger();
    ToolWindow* tool = OpenWindow<ToolWindow>();
    if (tool && !QTest::qWaitFor([tool] { return tool->isActiveWindow(); }))
        qWarning("the tool window did not become active");
    return tool;
}

void PressInFront(QKeyCombination keys)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
}

QStringList MenuTitles(const QMenuBar& bar)
{
    QStringList titles;
    for (const QAction* menu : bar.actions())
        titles << menu->text();
    return titles;
}

bool Enabled(const char* item)
{
    return App()->MenuItem(QLatin1String(item))->isEnabled();
}

}

class TestToolWindowsInFront : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void menusReachTheDocument_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("Quick CG") << "ToolsQuickCG";
        QTest::newRow("wheel loads") << "ToolsWheelLoads";
        QTest::newRow("solver") << "ToolsSolver";
        QTest::newRow("graph") << "ToolsGraphs";
    }
    void menusReachTheDocument()
    {
        QFETCH(QString, item);
        ScriptedDialogs dialogs;
        TypeIntoTheMainWindow();
        ToolWindow* tool = OpenFromToolsMenu(item);
        QVERIFY(tool);

        const auto* bar = tool->findChild<QMenuBar*>();
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(MenuTitles(*bar), (QStringList{"&File", "&Edit", "&Glider", "&Tools", "&Help"}));
        QCOMPARE(tool->Content()->y(), bar->height());
        QCOMPARE(tool->height(), bar->height() + tool->Content()->height());

        for (const char* name : {"GlidersDelete", "GlidersClone", "ToolsSolver", "ToolsGraphs", "ToolsWheelLoads"})
            QVERIFY2(!Enabled(name), name);
        for (const char* name : {"GlidersAdd", "ToolsQuickCG", "FileSave", "FileSaveAs", "FileExport", "FilePrint"})
            QVERIFY2(Enabled(name), name);

        const QString path = m_dir.filePath(item + QStringLiteral(".wtr"));
        dialogs.files << path;
        PressInFront(Qt::CTRL | Qt::Key_S);
        QCOMPARE(File::f, path);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("<MaxGross>555</MaxGross>"));

        Globe::Gl->Name = QStringLiteral("Renamed");
        dialogs.answers << Dialogs::Answer::Cancel;
        PressInFront(Qt::CTRL | Qt::Key_Q);
        QCOMPARE(dialogs.shown, QStringList{kSaveQuestion});
        QVERIFY(!App()->Quitting());
        QVERIFY(tool->isVisible());
        QCOMPARE(dialogs.unexpected, 0);
    }

    // A weight typed in the Quick CG and not yet committed counts for a command
    // chosen by its shortcut there, as in the main window.
    void aValueTypedInAToolWindowReachesItsShortcut()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        auto* quick = static_cast<class QuickCGWindow*>(OpenFromToolsMenu(QStringLiteral("ToolsQuickCG")));
        QVERIFY(quick);
        quick->EditField14->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(quick->EditField14, "500");
        dialogs.files << m_dir.filePath(QStringLiteral("quick.wtr"));
        PressInFront(Qt::CTRL | Qt::Key_S);
        QCOMPARE(quick->EmptyMainWeight, 500.0);
        QVERIFY(!File::NeedToSave());
    }

    // Every tool window offers the window manager's minimise button, which puts it
    // away and brings it back as it was.
    void everyToolWindowMinimises_data()
    {
        QTest::addColumn<QString>("command");
        for (const char* command :
             {"CalcButton", "BevelButton5", "ToolsQuickCG", "ToolsWheelLoads", "ToolsSolver", "ToolsGraphs"})
            QTest::newRow(command) << command;
    }
    void everyToolWindowMinimises()
    {
        QFETCH(QString, command);
        Window* w = StartDocument();
        Globe::Gl->AddMoment(QStringLiteral("Pilot"));
        Globe::Gl->MomentIndex = 1;
        w->InitializeWindow();
        if (command == QStringLiteral("CalcButton"))
            QTest::mouseClick(w->CalcButton, Qt::LeftButton);
        else if (command == QStringLiteral("BevelButton5"))
            QTest::mouseClick(w->BevelButton5, Qt::LeftButton);
        else
            OpenFromToolsMenu(command);
        ToolWindow* tool = OpenWindow<ToolWindow>();
        QVERIFY(tool);
        QVERIFY(tool->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(Activate(tool));
        tool->showMinimized();
        QTRY_VERIFY(tool->isMinimized());
        tool->showNormal();
        QVERIFY(Activate(tool));
        QVERIFY(!tool->isMinimized());
        tool->close();
        QTRY_VERIFY(!OpenWindow<ToolWindow>());
    }

    // The moment calculator is modal: it holds the menus back with the other
    // windows, and has no bar of its own.
    void aModalWindowHasNoMenuBar()
    {
        Window* w = StartDocument();
        QTest::mouseClick(w->CalcButton, Qt::LeftButton);
        auto* calculator = OpenWindow<class MomentWindow>();
        QVERIFY(calculator);
        QVERIFY(QTest::qWaitFor([calculator] { return calculator->isActiveWindow(); }));
        QVERIFY(!calculator->findChild<QMenuBar*>());
        QCOMPARE(calculator->size(), calculator->Content()->size());
        calculator->PushButton2->click();
    }

    // Return on a focused button presses that button, not the default one: Cancel
    // withdraws the calculation that Save would have kept.
    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<bool>("calculateFirst");
        QTest::newRow("Cancel after Calculate") << true;
        QTest::newRow("Cancel before Calculate") << false;
    }
    void returnPressesTheFocusedButton()
    {
        QFETCH(bool, calculateFirst);
        Window* w = StartDocument();
        Globe::Gl->TailDragger = true;
        Globe::Gl->M[0]->Mass = 100.0;
        Globe::Gl->M[0]->Arm = 20.0;
        w->InitializeWindow();
        QTest::mouseClick(w->CalcButton, Qt::LeftButton);
        auto* calculator = OpenWindow<class MomentWindow>();
        QVERIFY(calculator);
        QVERIFY(QTest::qWaitFor([calculator] { return calculator->isActiveWindow(); }));
        // The main and tail weighings, then their arms.
        for (const char* text : {"540", "30", "10", "180"}) {
            auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(field);
            QTRY_VERIFY(field->hasSelectedText() || field->text().isEmpty());
            QTest::keyClicks(field, QLatin1String(text));
            QTest::keyClick(field, Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), calculator->PushButton1);
        if (calculateFirst) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(calculator->SaveButton->isDefault());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), calculator->PushButton2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!OpenWindow<class MomentWindow>());
        QCOMPARE(Globe::Gl->M[0]->Mass, 100.0);
        QCOMPARE(Globe::Gl->M[0]->Arm, 20.0);
    }

    // The wheel-loads window shows the loading anew each time it comes back to the
    // front, after a change in the main window.
    void theWheelLoadsFollowTheMainWindow()
    {
        Window* w = StartDocument();
        Glider& glider = *Globe::Gl;
        glider.MainWheelArm = 10.0;
        glider.TailWheelArm = 200.0;
        glider.M[0]->Mass = 500.0;
        glider.M[0]->Arm = 20.0;
        w->InitializeWindow();
        auto* wheels = static_cast<class WheelWindow*>(OpenFromToolsMenu(QStringLiteral("ToolsWheelLoads")));
        QVERIFY(wheels);
        QCOMPARE(wheels->Listbox1->item(0, 2)->text(), QStringLiteral("500.0 lbs"));
        QVERIFY(Activate(w));
        const QRect cell = w->Listbox1->visualItemRect(w->Listbox1->item(0, 3));
        QTest::mouseClick(w->Listbox1->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::keyClicks(QApplication::focusWidget(), "600");
        QVERIFY(Activate(wheels));
        QCOMPARE(Globe::Gl->M[0]->Mass, 600.0);
        QCOMPARE(wheels->Listbox1->item(0, 2)->text(), QStringLiteral("600.0 lbs"));
    }
};

QUORVEL_APP_TEST_MAIN(TestToolWindowsInFront)
#include "tst_toolwindowsinfront.moc"

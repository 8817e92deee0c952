#include "controls/bargraph.h"
#include "controls/commitfield.h"
#include "model/documentcommands.h"
#include "model/documenttext.h"
#include "model/globe.h"
#include "support/apptestmain.h"
#include "support/scripteddialogs.h"
#include "support/startdocument.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/editor/momentlist.h"

#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

namespace {

std::shared_ptr<Moment> AddMoment(Glider& glider, const QString& name, double mass, double arm)
{
    glider.AddMoment(name);
    glider.M.back()->Mass = mass;
    glider.M.back()->Arm = arm;
    return glider.M.back();
}

QStringList ColumnTexts(const QTableWidget& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row)
        texts << list.item(row, column)->text();
    return texts;
}

QStringList PopupRows(const QComboBox& popup)
{
    QStringList rows;
    for (int i = 0; i < popup.count(); ++i)
        rows << popup.itemText(i);
    return rows;
}

const char* const kGliderItems[] = {"GlidersDelete", "GlidersClone", "ToolsSolver", "ToolsWheelLoads", "ToolsGraphs"};

}

class TestEditGliderWindow : public QObject {
    Q_OBJECT

private slots:
    void startUpState()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        QCOMPARE(w->windowTitle(), QStringLiteral("Edit Glider"));
        QCOMPARE(PopupRows(*w->GliderPopup), QStringList{"New glider"});
        QCOMPARE(ColumnTexts(*w->AlertBox, 0),
                 (QStringList{"Caution--Center of Gravity has no limits set",
                              "Caution--Empty Glider weight has no limits set"}));
        QCOMPARE(ColumnTexts(*w->Listbox1, 1), QStringList{"Empty Glider"});
        QVERIFY(!w->Listbox1->item(0, 2)->data(Qt::CheckStateRole).isValid());
        QCOMPARE(w->CalcButton->text(), QStringLiteral("Calculate from weighing(s): Empty Glider"));
        QCOMPARE(w->CGPercentText->text(), QStringLiteral("0 %"));
        QCOMPARE(w->StaticText5->text(), QStringLiteral("All up Weight (lbs)"));
        QVERIFY(!w->noseCheckBox->isChecked());
        QCOMPARE(File::WriteDocument(), File::LastSaved);
        QVERIFY(dialogs.shown.isEmpty());
    }

    void switchingGlidersSwitchesUnits()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        Globe::AddGlider();
        Globe::Gl->Units = 1;
        Globe::Gl->CGForwardLimit = 100.0;
        AddMoment(*Globe::Gl, QStringLiteral("Pilot"), 100.0, 100.0);
        w->InitializeWindow();
        QCOMPARE(w->utext->text(), QStringLiteral("cm"));
        QCOMPARE(w->CGFfield->text(), QStringLiteral("254"));
        QCOMPARE(w->StaticText7->text(), QStringLiteral("Center of Gravity (cm)"));
        QCOMPARE(w->StaticText6->text(), QStringLiteral("Wing Loading (kpm)"));
        QCOMPARE(w->WeightText->text(), QStringLiteral("45.36"));
        w->GliderPopup->setFocus();
        QTest::keyClick(w->GliderPopup, Qt::Key_Up);
        QCOMPARE(Globe::SelectedGlider, 0);
        QCOMPARE(w->PopupMenu2->currentIndex(), 0);
        QCOMPARE(w->utext12->text(), QStringLiteral("lbs"));
        QCOMPARE(w->utext11->text(), QStringLiteral("sq ft"));
        QCOMPARE(w->StaticText5->text(), QStringLiteral("All up Weight (lbs)"));
        QCOMPARE(Globe::GList[1]->Units, 1);
        QVERIFY(w->Listbox1->hasFocus());
    }

    void momentCells()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        auto tank = AddMoment(*Globe::Gl, QStringLiteral("Wing tanks"), 100.0, 100.0);
        tank->Liquid = true;
        AddMoment(*Globe::Gl, QStringLiteral("Pilot"), 170.0, -2.46);
        w->InitializeWindow();
        QCOMPARE(ColumnTexts(*w->Listbox1, 0), (QStringList{"0", "1", "2"}));
        QCOMPARE(ColumnTexts(*w->Listbox1, 3), (QStringList{"0.0 lbs", "12.0 gal", "170.0 lbs"}));
        QCOMPARE(ColumnTexts(*w->Listbox1, 4), (QStringList{"0.0 in", "100.0 in", "-2.5 in"}));
        QCOMPARE(w->Listbox1->item(1, 2)->checkState(), Qt::Checked);
        QCOMPARE(w->Listbox1->item(2, 2)->checkState(), Qt::Unchecked);
        Globe::Gl->Units = 1;
        w->InitializeWindow();
        QCOMPARE(ColumnTexts(*w->Listbox1, 4), (QStringList{"0.0 cm", "254.0 cm", "-6.2 cm"}));
        QCOMPARE(ColumnTexts(*w->Listbox1, 3), (QStringList{"0.0 kg", "45.4 ltr", "77.1 kg"}));
    }

    void momentIndexIsPutInRange_data()
    {
        QTest::addColumn<int>("moments");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("shown");
        QTest::newRow("beyond the moments") << 3 << 7 << 0;
        QTest::newRow("none with moments") << 3 << -1 << 0;
        QTest::newRow("below -1") << 3 << -5 << 0;
        QTest::newRow("in range") << 3 << 2 << 2;
        QTest::newRow("no moments") << 0 << 0 << -1;
    }
    void momentIndexIsPutInRange()
    {
        QFETCH(int, moments);
        QFETCH(int, index);
        QFETCH(int, shown);
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        Glider& glider = *Globe::Gl;
        glider.M.clear();
        for (int i = 0; i < moments; ++i)
            AddMoment(glider, QStringLiteral("M%1").arg(i), 1.0, 1.0);
        glider.MomentIndex = index;
        w->InitializeWindow();
        QCOMPARE(glider.MomentIndex, shown);
        const auto selected = w->Listbox1->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), shown == -1 ? 0 : 1);
        QCOMPARE(w->CalcButton->text(), shown == -1 ? QStringLiteral("Calculate Moment")
                                                    : QStringLiteral("Calculate from weighing(s): M%1").arg(shown));
    }

    void displaysFollowTheModel()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        Glider& glider = *Globe::Gl;
        glider.CGForwardLimit = 0.0;
        glider.CGAftLimit = 100.0;
        glider.WingArea = 150.0;
        glider.MaxGross = 2000.0;
        glider.M[0]->Mass = 1000.0;
        glider.M[0]->Arm = 37.0;
        glider.M[0]->MaxMass = 1100.0;
        glider.TailDragger = true;
        glider.NoseWheelArm = 12.0;
        glider.EmptyNoseWeight = 30.0;
        glider.CallSign = QStringLiteral("K7");
        w->InitializeWindow();
        QCOMPARE(w->CGText->text(), QStringLiteral("37"));
        QCOMPARE(w->CGPercentText->text(), QStringLiteral("37 %"));
        QCOMPARE(w->BarGraph1->BarWidth, 37);
        QCOMPARE(w->WingLoadText->text(), QStringLiteral("6.66"));
        QCOMPARE(w->WeightText->text(), QStringLiteral("1000"));
        QCOMPARE(PopupRows(*w->GliderPopup), QStringList{"New glider (K7)"});
        QCOMPARE(w->AlertBox->rowCount(), 0);
        QCOMPARE(glider.NoseWheelArm, 0.0);
        QCOMPARE(glider.EmptyNoseWeight, 0.0);
    }

    void titleNamesTheFile()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        File::f = QStringLiteral("/tmp/club/ASK21.wtr");
        w->InitializeWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("Edit Glider File: ASK21.wtr"));
        File::f.clear();
    }

    void emptyDocumentHidesTheGroupsAndDisablesItems()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        Globe::GList.clear();
        Globe::SelectedGlider = -1;
        w->InitializeWindow();
        App()->UpdateMenuItems();
        QVERIFY(!w->GroupBox1->isVisible() && !w->GroupBox2->isVisible() && !w->GroupBox3->isVisible());
        QVERIFY(!w->GliderPopup->isVisible() && !w->StaticText40->isVisible());
        for (const char* name : kGliderItems)
            QVERIFY2(!App()->MenuItem(QLatin1String(name))->isEnabled(), name);
        QVERIFY(App()->MenuItem(QStringLiteral("GlidersAdd"))->isEnabled());
        QVERIFY(App()->MenuItem(QStringLiteral("ToolsQuickCG"))->isEnabled());
        QVERIFY(App()->MenuItem(QStringLiteral("FileSave"))->isEnabled());

        App()->MenuItem(QStringLiteral("GlidersAdd"))->trigger();
        QVERIFY(w->GroupBox1->isVisible() && w->GliderPopup->isVisible());
        for (const char* name : kGliderItems)
            QVERIFY2(App()->MenuItem(QLatin1String(name))->isEnabled(), name);
    }

    void gliderCommandsRebuildTheWindow()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        App()->MenuItem(QStringLiteral("GlidersClone"))->trigger();
        QCOMPARE(PopupRows(*w->GliderPopup), (QStringList{"New glider", "copy of New glider"}));
        QCOMPARE(w->GliderPopup->currentIndex(), 1);
        App()->MenuItem(QStringLiteral("GlidersDelete"))->trigger();
        QCOMPARE(PopupRows(*w->GliderPopup), QStringList{"New glider"});
        App()->MenuItem(QStringLiteral("GlidersDelete"))->trigger();
        QCOMPARE(dialogs.shown, QStringList{"Cannot delete the only remaining glider."});
        QCOMPARE(Globe::SelectedGlider, 0);
        QCOMPARE(w->GliderPopup->currentIndex(), 0);
        QVERIFY(w->GroupBox1->isVisible());
    }

    void menus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("new") << "FileNewFile" << "New File" << QKeySequence(Qt::CTRL | Qt::Key_N);
        QTest::newRow("open") << "FileOpen" << "Open" << QKeySequence(Qt::CTRL | Qt::Key_O);
        QTest::newRow("save") << "FileSave" << "Save" << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("save as") << "FileSaveAs" << "Save As..." << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        QTest::newRow("page setup") << "FilePageSetup" << "Page Setup..." << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
        QTest::newRow("print") << "FilePrint" << "Print..." << QKeySequence(Qt::CTRL | Qt::Key_P);
        QTest::newRow("quit") << "FileQuit" << "&Quit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
        QTest::newRow("export") << "FileExport" << "Export Glider..." << QKeySequence();
        QTest::newRow("preview") << "FilePrintPreview" << "Print Preview..." << QKeySequence();
        QTest::newRow("select all") << "EditSelectAll" << "Select &All" << QKeySequence(Qt::CTRL | Qt::Key_A);
        QTest::newRow("wheel loads") << "ToolsWheelLoads" << "Find Wheel Loads" << QKeySequence();
        QTest::newRow("about") << "HelpAboutQuorvel" << "About Quorvel" << QKeySequence();
    }
    void menus()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        const QAction* item = App()->MenuItem(name);
        QVERIFY(item);
        QCOMPARE(item->text(), caption);
        QCOMPARE(item->shortcut(), shortcut);
    }

    void menuBarOrder()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        QStringList menus;
        for (const QAction* menu : w->menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus, (QStringList{"&File", "&Edit", "&Glider", "&Tools", "&Help"}));
    }

    void shortcutsReachTheirHandlers()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        App()->UpdateMenuItems();
        QSignalSpy saveAs(App()->MenuItem(QStringLiteral("FileSaveAs")), &QAction::triggered);
        QSignalSpy save(App()->MenuItem(QStringLiteral("FileSave")), &QAction::triggered);
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(saveAs.count(), 1);
        QCOMPARE(save.count(), 0);
    }

    void closingWithChangesAnsweredCancelKeepsTheWindow()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        Globe::Gl->Name = QStringLiteral("ASK 21");
        dialogs.answers << Dialogs::Answer::Cancel;
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QCOMPARE(EditGliderWindow(), w);
        QCOMPARE(dialogs.shown, QStringList{"do you want to save changes first?"});
        QVERIFY(!App()->Quitting());
    }

    void aTypedValueReachesTheSaveQuestion()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        w->NameField->setFocus();
        QTRY_VERIFY(w->NameField->hasSelectedText());
        QTest::keyClicks(w->NameField, "Duo");
        dialogs.answers << Dialogs::Answer::Cancel;
        QVERIFY(!App()->RequestQuit());
        QCOMPARE(Globe::Gl->Name, QStringLiteral("Duo"));
        QCOMPARE(dialogs.shown, QStringList{"do you want to save changes first?"});
    }

    void quitWithoutChangesAsksNothing()
    {
        ScriptedDialogs dialogs;
        StartDocument();
        QVERIFY(App()->RequestQuit());
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(App()->Quitting());
    }
};

QUORVEL_APP_TEST_MAIN(TestEditGliderWindow)
#include "tst_editgliderwindow.moc"

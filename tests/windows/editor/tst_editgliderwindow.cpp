/*
 * Checks what the main window shows for a given document, and how its menus, closing and quitting
 * behave. Most tests write values straight into Globe, call InitializeWindow to rebuild the window
 * from them, and compare the texts. Menu items are enabled separately, by App()->UpdateMenuItems,
 * so tests that empty the document by hand call both. One table, kMenuBar, describes the menu bar
 * and feeds both the check of its entries and the count that rules out extra ones.
 */
#include "controls/bargraph.h"
#include "controls/commitfield.h"
#include "model/documentcommands.h"
#include "model/documenttext.h"
#include "model/globe.h"
#include "support/apptestmain.h"
#include "support/cutofftexts.h"
#include "support/scripteddialogs.h"
#include "support/startdocument.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/editor/momentlist.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

namespace {

// Fills in the moment that the glider has just appended, in pounds and inches. The shared pointer
// it returns lets a test set more, such as Liquid, before InitializeWindow shows the result.
std::shared_ptr<Moment> AddMoment(Glider& glider, const QString& name, double mass, double arm)
{
    glider.AddMoment(name);
    glider.M.back()->Mass = mass;
    glider.M.back()->Arm = arm;
    return glider.M.back();
}

// Every row needs an item in the chosen column, as each one is read without a check for null.
QStringList ColumnTexts(const QTableWidget& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row)
        texts << list.item(row, column)->text();
    return texts;
}

// Gives the rows as the closed popup holds them. These can lag behind the model until the window
// is rebuilt or the list is opened.
QStringList PopupRows(const QComboBox& popup)
{
    QStringList rows;
    for (int i = 0; i < popup.count(); ++i)
        rows << popup.itemText(i);
    return rows;
}

// Items that need a glider to work on. They are the ones with false as the last value in kMenuBar,
// so a change to one table belongs in the other too.
const char* const kGliderItems[] = {"GlidersDelete", "GlidersClone", "ToolsSolver", "ToolsWheelLoads", "ToolsGraphs"};

// One expected entry of the menu bar. Menus and positions count from 0, and separators take up a
// position like items do.
struct MenuRow {
    int menu;
    int position;  // -1: the menu itself
    // The object name. For a menu itself it is that of the QMenu, not of the action that stands
    // for it in the bar.
    const char* name;
    const char* caption;  // "-" for a separator
    const char* shortcut;
    // Whether the entry is enabled while the document has a glider; the next field is for a
    // document without one.
    bool withGliders;
    bool withoutGliders;
};

// The rows follow the order on screen, and the positions are written out, so inserting an entry
// means renumbering those after it in its menu. Names must differ from one another, because they
// also label the test rows.
const MenuRow kMenuBar[] = {
    {0, -1, "FileMenu", "&File", "", true, true},
    {0, 0, "FileNewFile", "New File", "Ctrl+N", true, true},
    {0, 1, "FileOpen", "Open", "Ctrl+O", true, true},
    {0, 2, "UntitledSeparator1", "-", "", true, true},
    {0, 3, "FileSave", "Save", "Ctrl+S", true, true},
    {0, 4, "FileSaveAs", "Save As...", "Ctrl+Shift+S", true, true},
    {0, 5, "UntitledSeparator", "-", "", true, true},
    {0, 6, "FileExport", "Export Glider...", "", true, true},
    {0, 7, "FileImport", "Import...", "", true, true},
    {0, 8, "UntitledSeparator0", "-", "", true, true},
    {0, 9, "FilePageSetup", "Page Setup...", "Ctrl+Shift+P", true, true},
    {0, 10, "FilePrint", "Print...", "Ctrl+P", true, true},
    {0, 11, "FilePrintPreview", "Print Preview...", "", true, true},
    {0, 12, "UntitledSeparator3", "-", "", true, true},
    {0, 13, "FileQuit", "&Quit", "Ctrl+Q", true, true},
    {1, -1, "EditMenu", "&Edit", "", true, true},
    {1, 0, "EditUndo", "&Undo", "Ctrl+Z", true, true},
    {1, 1, "UntitledMenu1", "-", "", true, true},
    {1, 2, "EditCut", "Cu&t", "Ctrl+X", true, true},
    {1, 3, "EditCopy", "&Copy", "Ctrl+C", true, true},
    {1, 4, "EditPaste", "&Paste", "Ctrl+V", true, true},
    {1, 5, "EditClear", "&Delete", "", true, true},
    {1, 6, "UntitledMenu0", "-", "", true, true},
    {1, 7, "EditSelectAll", "Select &All", "Ctrl+A", true, true},
    {2, -1, "GlidersMenu", "&Glider", "", true, true},
    {2, 0, "GlidersAdd", "Add", "", true, true},
    {2, 1, "GlidersDelete", "Delete", "", true, false},
    {2, 2, "GlidersClone", "Duplicate", "", true, false},
    {3, -1, "ToolsMenu", "&Tools", "", true, true},
    {3, 0, "ToolsQuickCG", "Quick CG", "", true, true},
    {3, 1, "ToolsSolver", "Solver", "", true, false},
    {3, 2, "ToolsGraphs", "Graphs", "", true, false},
    {3, 3, "ToolsWheelLoads", "Find Wheel Loads", "", true, false},
    {4, -1, "HelpMenu", "&Help", "", true, true},
    {4, 0, "HelpGettingStarted", "User guide", "", true, true},
    {4, 1, "HelpSendFeedback", "Send Feedback", "", true, true},
    {4, 2, "HelpQuorvelWebsite", "Quorvel Website", "", true, true},
    {4, 3, "UntitledSeparator4", "-", "", true, true},
    {4, 4, "HelpAboutQuorvel", "About Quorvel", "", true, true},
};

// The menu itself at position -1, else its entry at that position.
const QAction* EntryAt(const QMainWindow& window, int menu, int position)
{
    // An index past the end gives null, so a menu that is missing or too short fails the caller's
    // check instead of reading beyond the list.
    const QList<QAction*> menus = window.menuBar()->actions();
    if (menu >= menus.size())
        return nullptr;
    if (position < 0)
        return menus[menu];
    const QList<QAction*> entries = menus[menu]->menu()->actions();
    return position < entries.size() ? entries[position] : nullptr;
}

}

class TestEditGliderWindow : public QObject {
    Q_OBJECT

private slots:
    // A new document has one glider with one moment and no limits set, hence the two cautions and
    // a percentage of 0.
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
        // The text written now equals the one remembered as saved, so an untouched new document
        // does not count as changed.
        QCOMPARE(File::WriteDocumentUtf8(), File::LastSaved);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Units belong to the glider, so choosing another glider must change the labels, the unit
    // popup and the numbers together. The second glider is metric: 100 in reads 254 and 100 lb
    // reads 45.36.
    void switchingGlidersSwitchesUnits()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        // The added glider becomes the current one, so the changes below apply to it and the first
        // glider keeps pounds and inches.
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
        // The unit popup was set to 0 for the glider now shown; that must not be written back to
        // the one just left.
        QCOMPARE(Globe::GList[1]->Units, 1);
        QVERIFY(w->Listbox1->hasFocus());
    }

    // The list opened from the popup shows the gliders as they are when it opens,
    // and the glider picked there becomes the current one.
    void aGliderPickedFromTheOpenedListBecomesCurrent()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        App()->MenuItem(QStringLiteral("GlidersAdd"))->trigger();
        App()->MenuItem(QStringLiteral("GlidersAdd"))->trigger();
        // Changed behind the window's back, with no InitializeWindow, so the closed popup still
        // has the old text. Opening the list has to fetch the names again.
        Globe::GList[1]->Name = QStringLiteral("Duo");
        Globe::GList[1]->CallSign = QStringLiteral("K7");
        w->GliderPopup->setFocus();
        QTest::keyClick(w->GliderPopup, Qt::Key_F4);
        QAbstractItemView* list = w->GliderPopup->view();
        QTRY_VERIFY(list->isVisible());
        QStringList rows;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            rows << list->model()->index(row, 0).data().toString();
        QCOMPARE(rows, (QStringList{"New glider", "Duo (K7)", "New glider"}));
        // Two gliders were added and the last one is current, so the list opens on row 2. Up and
        // Return then pick row 1.
        QCOMPARE(list->currentIndex().row(), 2);
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(Globe::SelectedGlider, 1);
        QCOMPARE(Globe::Gl, Globe::GList[1]);
        QCOMPARE(w->NameField->text(), QStringLiteral("Duo"));
        QCOMPARE(w->GliderPopup->currentText(), QStringLiteral("Duo (K7)"));
        QVERIFY(w->Listbox1->hasFocus());
    }

    // Cells have one decimal and a unit. Liquids show volume: 100 lb is about 11.98 gal, shown as
    // 12.0, and in metric 45.36 kg shows as 45.4 ltr, one litre to the kilogram.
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
        // Converted from the stored value and not from the text shown before: -2.46 in is -6.248
        // cm, which gives -6.2, whereas the rounded -2.5 in would be -6.35 cm.
        QCOMPARE(ColumnTexts(*w->Listbox1, 4), (QStringList{"0.0 cm", "254.0 cm", "-6.2 cm"}));
        QCOMPARE(ColumnTexts(*w->Listbox1, 3), (QStringList{"0.0 kg", "45.4 ltr", "77.1 kg"}));
    }

    // A value too large for its place reads "too large", in the labels, the fields and
    // the list alike; a real glider's shows as it always has, and nothing is cut.
    void valuesTooLargeToShow_data()
    {
        QTest::addColumn<double>("mass");  // pounds, also the maximum gross weight
        QTest::addColumn<double>("arm");   // inches
        QTest::addColumn<double>("wingArea");
        QTest::addColumn<QStringList>("values");  // all-up weight, CG, CG percent, wing loading, gross weight
        QTest::addColumn<QStringList>("cells");   // mass, arm
        const QString tooLarge = QStringLiteral("too large");
        // The widest ordinary case, which must still be shown in full: the fields keep two
        // decimals and the cell one. The wing loading is 12345.67 / 150, about 82.30.
        QTest::newRow("five whole digits, two decimals")
            << 12345.67 << 100.0 << 150.0 << QStringList{"12345.67", "100", "100 %", "82.3", "12345.67"}
            << QStringList{"12345.7 lbs", "100.0 in"};
        // The mass cancels out of the center of gravity, so that stays at 100 in and remains
        // readable; what grows with the mass does not.
        QTest::newRow("a weighing of 1e300 lbs")
            << 1e300 << 100.0 << 150.0 << QStringList{tooLarge, "100", "100 %", tooLarge, tooLarge}
            << QStringList{tooLarge, "100.0 in"};
        // Ordinary weights can still give an enormous quotient: 1000 / 1e-300 is 1e303, so only
        // the wing loading is affected.
        QTest::newRow("a wing area of 1e-300")
            << 1000.0 << 100.0 << 1e-300 << QStringList{"1000", "100", "100 %", tooLarge, "1000"}
            << QStringList{"1000.0 lbs", "100.0 in"};
        // Here the arm is out of range, which spoils the center of gravity and its percentage and
        // leaves weight and wing loading alone. 1000 / 150 shows as 6.66, so further decimals are
        // dropped and not rounded.
        QTest::newRow("an arm of -1e300 cm")
            << 1000.0 << -1e300 / 2.54 << 150.0 << QStringList{"1000", tooLarge, tooLarge, "6.66", "1000"}
            << QStringList{"1000.0 lbs", tooLarge};
    }
    void valuesTooLargeToShow()
    {
        QFETCH(double, mass);
        QFETCH(double, arm);
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        Glider& glider = *Globe::Gl;
        // The empty glider is the sole moment, so its mass is the all-up weight and its arm is the
        // center of gravity.
        glider.M[0]->Mass = mass;
        glider.M[0]->Arm = arm;
        glider.MaxGross = mass;
        QFETCH(double, wingArea);
        glider.WingArea = wingArea;
        // With the aft limit at 100 in, an arm of 100 lies exactly on it, which explains the 100 %
        // in the rows.
        glider.CGAftLimit = 100.0;
        w->InitializeWindow();
        QTEST((QStringList{w->WeightText->text(), w->CGText->text(), w->CGPercentText->text(), w->WingLoadText->text(),
                           w->MaxGrossField->text()}),
              "values");
        QTEST((QStringList{w->Listbox1->item(0, 3)->text(), w->Listbox1->item(0, 4)->text()}), "cells");
        // Even the longest texts must fit their widgets; an empty list means that none in this
        // group was reported as cut off.
        QCOMPARE(CutOffTexts(*w->GroupBox2), QStringList{});
    }

    // An index outside the moments goes to the first one, whether too large or negative. With no
    // moments at all it becomes -1, even if it was 0, and an index in range is kept.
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
        // InitializeWindow writes the corrected index back into the glider, so code that runs
        // later can use it as it stands.
        QCOMPARE(glider.MomentIndex, shown);
        const auto selected = w->Listbox1->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), shown == -1 ? 0 : 1);
        // The button names the current moment, and falls back to a general caption when there is
        // none.
        QCOMPARE(w->CalcButton->text(), shown == -1 ? QStringLiteral("Calculate Moment")
                                                    : QStringLiteral("Calculate from weighing(s): M%1").arg(shown));
    }

    // The numbers are chosen to be easy to follow: an arm of 37 between limits 0 and 100 gives 37
    // % and a bar 37 wide, and 1000 / 150 reads 6.66.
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
        // A tail dragger has no nose wheel, so rebuilding the window must reset the two values set
        // next to zero in the model as well.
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
        // 1000 lb is under both the gross limit of 2000 and the moment's own 1100, and 37 in is
        // inside the limits, so no alert is left.
        QCOMPARE(w->AlertBox->rowCount(), 0);
        QCOMPARE(glider.NoseWheelArm, 0.0);
        QCOMPARE(glider.EmptyNoseWeight, 0.0);
    }

    // The title takes the last part of the path and leaves out the folders.
    void titleNamesTheFile()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        File::f = QStringLiteral("/tmp/club/ASK21.wtr");
        w->InitializeWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("Edit Glider File: ASK21.wtr"));
        // Puts the file name back to none, so the made-up path does not outlive this test.
        File::f.clear();
    }

    // Without gliders there is nothing to edit, so the groups and the glider popup disappear and
    // the items that act on a glider are disabled, while adding, saving and Quick CG stay
    // available.
    void emptyDocumentHidesTheGroupsAndDisablesItems()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        Globe::GList.clear();
        // The selected index has to be cleared along with the list, or it would still point at a
        // glider that is gone.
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

        // Adding a glider brings back the groups and the items by itself; the test calls neither
        // InitializeWindow nor UpdateMenuItems after it.
        App()->MenuItem(QStringLiteral("GlidersAdd"))->trigger();
        QVERIFY(w->GroupBox1->isVisible() && w->GliderPopup->isVisible());
        for (const char* name : kGliderItems)
            QVERIFY2(App()->MenuItem(QLatin1String(name))->isEnabled(), name);
    }

    // Duplicating selects the copy, so the first Delete removes the copy and returns to the
    // original. The second is refused, since a document edited this way keeps at least one glider,
    // and the message is the only effect.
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

    // Every entry of the menu bar in order: the menus, their items and separators,
    // with captions, shortcuts and enabling with and without gliders.
    void menuBar_data()
    {
        // The table's plain strings are turned into the types that the test compares. An empty
        // shortcut becomes an empty key sequence, which equals that of an action without one.
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("withGliders");
        QTest::addColumn<bool>("withoutGliders");
        for (const MenuRow& row : kMenuBar)
            QTest::newRow(row.name) << row.menu << row.position << QString::fromLatin1(row.name)
                                    << QString::fromLatin1(row.caption) << QKeySequence(QLatin1String(row.shortcut))
                                    << row.withGliders << row.withoutGliders;
    }
    // Each row runs on a fresh document and looks at its entry twice, first with the one glider
    // and then with none.
    void menuBar()
    {
        QFETCH(int, menu);
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, withGliders);
        QFETCH(bool, withoutGliders);
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        const QAction* entry = EntryAt(*w, menu, position);
        QVERIFY(entry);
        const bool separator = caption == QLatin1String("-");
        QCOMPARE(entry->isSeparator(), separator);
        // A menu in the bar is reached through its action, but carries its name on the menu
        // object, hence the two ways to ask.
        QCOMPARE(position < 0 ? entry->menu()->objectName() : entry->objectName(), name);
        if (!separator)
            QCOMPARE(entry->text(), caption);
        QCOMPARE(entry->shortcut(), shortcut);
        // Enabling is brought up to date by this call, so it is needed before each of the two
        // checks.
        App()->UpdateMenuItems();
        QCOMPARE(entry->isEnabled(), withGliders);
        Globe::GList.clear();
        Globe::SelectedGlider = -1;
        w->InitializeWindow();
        App()->UpdateMenuItems();
        QCOMPARE(entry->isEnabled(), withoutGliders);
    }

    // The row-by-row test looks up only the entries it knows and would miss an additional one at
    // the end of a menu. Counting closes that gap: rows at position -1 are menus and are left out,
    // the others are added up for each menu.
    void menuBarHoldsNothingElse()
    {
        ScriptedDialogs dialogs;
        class EditGliderWindow* w = StartDocument();
        // One counter for each of the five menus; a further menu in kMenuBar needs a larger list,
        // as the table's menu number is used as the index.
        QList<int> entries(5, 0);
        for (const MenuRow& row : kMenuBar)
            if (row.position >= 0)
                ++entries[row.menu];
        const QList<QAction*> menus = w->menuBar()->actions();
        QCOMPARE(menus.size(), entries.size());
        for (qsizetype menu = 0; menu < menus.size(); ++menu)
            QCOMPARE(menus[menu]->menu()->actions().size(), entries[menu]);
    }

    // Ctrl+Shift+S contains the keys of Ctrl+S, so the test makes sure that Save As fires once and
    // plain Save stays quiet.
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

    // The changed name makes the document differ from the one last saved, so closing asks. Cancel
    // has to stop everything: close returns false, the same window stays visible and the
    // application is not quitting.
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

    // The name is still being typed when quitting is requested. It must be committed before the
    // document is compared with the saved one; otherwise nothing would seem changed, no question
    // would come up and the text would be lost.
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

    // Nothing differs from the saved state, so quitting goes straight through. This leaves
    // Quitting() true, and as the last slot declared it runs after the tests that need an
    // application still in use.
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

/*
 * Drives the moment-lists window from the main window and checks what it does to the current
 * glider. Each test starts a document, opens the lists through the main window's button, picks an
 * entry or presses a key, then reads the outcome from the glider in Globe::Gl and from the main
 * window's list. That glider is shared global state, so StartDocument has to run before the lists
 * are opened or the moments read. Closing is waited for before results are compared.
 */
#include "controls/commitfield.h"
#include "model/globe.h"
#include "support/apptestmain.h"
#include "support/cutofftexts.h"
#include "support/openwindow.h"
#include "support/startdocument.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/editor/momentlist.h"
#include "windows/moments/addmomentswindow.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

// The moment-lists window, opened from the main window's "Add list of moments" and
// driven with keys and clicks as a user would.
namespace {

using Window = class EditGliderWindow;
using Lists = class AddMomentsWindow;

// Presses "Add list of moments", with the main window's focus away from its list.
Lists* Open(Window* w)
{
    // Puts the focus somewhere other than Listbox1, so the later checks that Listbox1 has it prove
    // that leaving the lists window moved it there.
    w->NameField->setFocus();
    QTest::mouseClick(w->BevelButton5, Qt::LeftButton);
    Lists* lists = OpenWindow<Lists>();
    // Waits for activation and for rows, because callers read the table and send keys straight
    // away. A timeout only warns and still returns the window; null comes back if none opened.
    if (lists && !QTest::qWaitFor([lists] { return lists->isActiveWindow() && lists->list->rowCount() > 0; }))
        qWarning("the moment lists did not become active");
    return lists;
}

QStringList Rows(const QTableWidget* list)
{
    QStringList rows;
    for (int row = 0; row < list->rowCount(); ++row)
        rows << list->item(row, 0)->text();
    return rows;
}

// Each moment's name, with " (water)" for a liquid one.
QStringList Moments()
{
    // Reads the current glider's model rather than a table, so the result does not depend on the
    // main window having refreshed. The suffix lets one string comparison check both name and
    // liquid flag.
    QStringList moments;
    for (const auto& moment : Globe::Gl->M)
        moments << moment->Name + (moment->Liquid ? QStringLiteral(" (water)") : QString());
    return moments;
}

// Chooses the entry in the pop-up as the keyboard does.
void Choose(QComboBox* popup, int entry)
{
    popup->setFocus();
    // Home makes the entry count from the first row whatever was chosen before: entry 4 is Home
    // and then four times Down.
    QTest::keyClick(popup, Qt::Key_Home);
    for (int i = 0; i < entry; ++i)
        QTest::keyClick(popup, Qt::Key_Down);
}

}

class TestAddMomentsWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and data row, so a window left open by a failed
    // check cannot be found by the next one's OpenWindow.
    void cleanup()
    {
        if (Lists* lists = OpenWindow<Lists>())
            lists->close();
    }

    void opensOnTheFirstList()
    {
        Lists* lists = Open(StartDocument());
        QVERIFY(lists);
        QCOMPARE(lists->windowTitle(), QStringLiteral("Untitled"));
        QCOMPARE(lists->size(), QSize(315, 325));
        QCOMPARE(lists->PopupMenu1->currentText(), QStringLiteral("Single Seat-no water"));
        QCOMPARE(lists->list->horizontalHeaderItem(0)->text(), QStringLiteral("Moments to be added:"));
        QCOMPARE(Rows(lists->list), (QStringList{"Pilot", "Forward Ballast"}));
        QVERIFY(lists->PushButton1->isDefault());
        QCOMPARE(CutOffTexts(*lists), QStringList{});
    }

    void eachListIsAddedWhole_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("0") << 0 << "Single Seat-no water" << QStringList{"Pilot", "Forward Ballast"};
        QTest::newRow("1") << 1 << "Single Seat-Wing only water"
                           << QStringList{"Pilot", "Forward Ballast", "Wing Water Tank (water)"};
        QTest::newRow("2") << 2 << "Single Seat-Wing and tail water"
                           << QStringList{"Pilot", "Forward Ballast", "Wing Water Tank (water)",
                                          "Tail Water Tank (water)"};
        QTest::newRow("3") << 3 << "Double Seat-no water" << QStringList{"Forward Ballast", "Forward Pilot", "Aft Pilot"};
        QTest::newRow("4") << 4 << "Double Seat-Wing only water"
                           << QStringList{"Forward Ballast", "Forward Pilot", "Aft Pilot", "Wing Water Tank (water)"};
        QTest::newRow("5") << 5 << "Double Seat-Wing and tail water"
                           << QStringList{"Forward Ballast", "Forward Pilot", "Aft Pilot", "Wing Water Tank (water)",
                                          "Tail Water Tank (water)"};
    }
    void eachListIsAddedWhole()
    {
        QFETCH(int, entry);
        QFETCH(QString, text);
        QFETCH(QStringList, added);
        Window* w = StartDocument();
        Lists* lists = Open(w);
        Choose(lists->PopupMenu1, entry);
        QCOMPARE(lists->PopupMenu1->currentText(), text);
        QCOMPARE(Rows(lists->list).size(), added.size());
        // A row selected in the list changes nothing: every row is added.
        lists->list->selectRow(added.size() - 1);
        QTest::mouseClick(lists->PushButton1, Qt::LeftButton);
        QTRY_VERIFY(!OpenWindow<Lists>());
        QCOMPARE(Moments(), QStringList{"Empty Glider"} + added);
        // The first added moment becomes the selected one: Empty Glider holds index 0, so the
        // added ones start at 1.
        QCOMPARE(Globe::Gl->MomentIndex, 1);
        // A window's focusWidget() names the child that gets the focus once the window is active,
        // so this holds before the activation below.
        QCOMPARE(w->focusWidget(), w->Listbox1);
        // The window manager activates the main window, which lists and selects them.
        w->activateWindow();
        // One more than was added, for Empty Glider: the last data row adds five moments and
        // expects six rows.
        QTRY_COMPARE(w->Listbox1->rowCount(), added.size() + 1);
        QCOMPARE(w->Listbox1->selectionModel()->selectedRows().first().row(), 1);
    }

    void aGliderWithoutMomentsSelectsTheFirstAdded()
    {
        Window* w = StartDocument();
        Globe::Gl->M.clear();
        w->InitializeWindow();
        // With no moments the index is -1, so the first added one must land on 0 below, not on 1
        // as in the other tests.
        QCOMPARE(Globe::Gl->MomentIndex, -1);
        Lists* lists = Open(w);
        QTest::keyClick(lists->PopupMenu1, Qt::Key_Return);
        QTRY_VERIFY(!OpenWindow<Lists>());
        QCOMPARE(Moments(), (QStringList{"Pilot", "Forward Ballast"}));
        QCOMPARE(Globe::Gl->MomentIndex, 0);
    }

    void theSameListTwiceAddsItsNamesTwice()
    {
        Window* w = StartDocument();
        for (int time = 0; time < 2; ++time) {
            Lists* lists = Open(w);
            QTest::keyClick(lists->list, Qt::Key_Return);
            // The first window must be gone before the next pass, or OpenWindow could return it
            // instead of a new one.
            QTRY_VERIFY(!OpenWindow<Lists>());
        }
        QCOMPARE(Moments(), (QStringList{"Empty Glider", "Pilot", "Forward Ballast", "Pilot", "Forward Ballast"}));
        // The selection moves to the start of the latest batch: Empty Glider is 0, the first pass
        // fills 1 and 2, the second starts at 3.
        QCOMPARE(Globe::Gl->MomentIndex, 3);
    }

    void comingBackShowsTheFirstListAgain()
    {
        Window* w = StartDocument();
        Lists* lists = Open(w);
        // Entry 4 has four rows and the first list two, so the return to the first list shows in
        // the table as well as in the pop-up.
        Choose(lists->PopupMenu1, 4);
        QCOMPARE(Rows(lists->list).size(), 4);
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        lists->activateWindow();
        QTRY_VERIFY(lists->isActiveWindow());
        QCOMPARE(lists->PopupMenu1->currentIndex(), 0);
        QCOMPARE(Rows(lists->list), (QStringList{"Pilot", "Forward Ballast"}));
    }

    // Cancel and the window manager's close leave the glider as it was; Escape
    // presses neither button.
    void leavingWithoutAddChangesNothing_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("the window manager's close") << true;
    }
    void leavingWithoutAddChangesNothing()
    {
        QFETCH(bool, byCloseBox);
        Window* w = StartDocument();
        Lists* lists = Open(w);
        QTest::keyClick(lists->list, Qt::Key_Escape);
        // Comparing the pointer shows that the same window is still open after Escape, not merely
        // that one is.
        QCOMPARE(OpenWindow<Lists>(), lists);
        if (byCloseBox)
            lists->close();
        else
            QTest::mouseClick(lists->PushButton2, Qt::LeftButton);
        QTRY_VERIFY(!OpenWindow<Lists>());
        QCOMPARE(Moments(), QStringList{"Empty Glider"});
        QCOMPARE(Globe::Gl->MomentIndex, 0);
        QCOMPARE(w->focusWidget(), w->Listbox1);
    }
};

QUORVEL_APP_TEST_MAIN(TestAddMomentsWindow)
#include "tst_addmomentswindow.moc"

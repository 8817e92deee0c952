/*
 * Drives the main window with simulated clicks and keys, then checks both the document in
 * Globe::Gl and what the window shows. Tests create a ScriptedDialogs first, so questions are
 * answered from a queue and listed in shown, and then call StartDocument for a fresh untitled
 * document. Masses and arms are stored in pounds and inches whatever Units says; conversion
 * happens on display and on entry. Values written straight into the model reach the fields and the
 * list through InitializeWindow, so that call comes between setting up and clicking. A new
 * document already holds the empty glider as row 0, which makes the first added moment row 1.
 */
#include "controls/commitfield.h"
#include "controls/committextarea.h"
#include "model/documentcommands.h"
#include "model/documenttext.h"
#include "model/globe.h"
#include "support/apptestmain.h"
#include "support/scripteddialogs.h"
#include "support/startdocument.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/editor/momentlist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Window = class EditGliderWindow;

// Relies on Gl->AddMoment appending, since it fills in whatever is last in M afterwards. Mass is
// in pounds and arm in inches, also for a metric glider. The window is not refreshed, and the
// current moment stays where it was.
std::shared_ptr<Moment> AddMoment(const QString& name, double mass, double arm)
{
    Globe::Gl->AddMoment(name);
    Globe::Gl->M.back()->Mass = mass;
    Globe::Gl->M.back()->Arm = arm;
    return Globe::Gl->M.back();
}

// Gives the field the focus as a click would, and waits for its text to be selected.
void Enter(QWidget* field)
{
    // Typing replaces a selection, so keys sent before the old text is selected would be mixed
    // into it. An empty field has nothing to select, hence the second condition. If the wait
    // fails, the macro returns from this helper only; the calling test goes on, already marked as
    // failed.
    field->setFocus(Qt::MouseFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(field))
        QTRY_VERIFY(line->hasSelectedText() || line->text().isEmpty());
}

// Columns used by the tests: 1 name, 2 water check box, 3 mass, 4 arm, 5 minimum mass, 6 maximum
// mass. The item must exist, as its rectangle is asked for without a check.
void ClickCell(MomentList* list, int row, int column)
{
    // visualItemRect answers in viewport coordinates, so the click has to go to the viewport and
    // not to the list, whose origin may differ by headers and frame.
    const QRect cell = list->visualItemRect(list->item(row, column));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

// Finds the editor as the focused child of the viewport and gives null when there is none or it is
// not a line edit. Ask again after a Tab, because the editing moves on to another cell.
QLineEdit* OpenEditor(MomentList* list)
{
    return qobject_cast<QLineEdit*>(list->viewport()->focusWidget());
}

// Gives -1 both for no selected row and for more than one, so a comparison with a real row also
// proves that the selection is single.
int HighlightedRow(const MomentList* list)
{
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.first().row() : -1;
}

// Reads the document rather than the list widget, so a deletion that changed only the display
// would be noticed.
QStringList MomentNames()
{
    QStringList names;
    for (const auto& moment : Globe::Gl->M)
        names << moment->Name;
    return names;
}

// Takes the messages from column 0 in display order. Tests look for single messages with contains,
// because a new document has cautions of its own.
QStringList Alerts(const Window& w)
{
    QStringList rows;
    for (int row = 0; row < w.AlertBox->rowCount(); ++row)
        rows << w.AlertBox->item(row, 0)->text();
    return rows;
}

}

// Qt Test runs the private slots in the order they are declared; a slot with a partner ending in
// _data runs once for each row that the partner adds.
class TestEditGliderEdits : public QObject {
    Q_OBJECT

private slots:
    // Limits typed in centimetres must be stored in inches: 300 cm becomes about 118.11 in and 254
    // cm becomes 100 in. Return commits the field and moves the focus on.
    void metricCGLimitOnReturn()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        // The empty glider of a new document has no mass, so this moment alone puts the center of
        // gravity at 110 in.
        AddMoment(QStringLiteral("Pilot"), 100.0, 110.0);
        // Index 1 is metric and index 0 is pounds and inches. Setting it on the popup runs the
        // same switch as a choice by the user, which the next check confirms in the model.
        w->PopupMenu2->setCurrentIndex(1);
        QCOMPARE(Globe::Gl->Units, 1);
        Enter(w->CGAfield);
        QTest::keyClicks(w->CGAfield, "300");
        QTest::keyClick(w->CGAfield, Qt::Key_Return);
        Enter(w->CGFfield);
        QTest::keyClicks(w->CGFfield, "254");
        QTest::keyClick(w->CGFfield, Qt::Key_Return);
        // 254 / 2.54 = 100. The percentage further down follows from the stored inches: (110 -
        // 100) / (118.11 - 100) is 0.552, shown as 55 %.
        QCOMPARE(Globe::Gl->CGForwardLimit, 100.0);
        QCOMPARE(w->CGFfield->text(), QStringLiteral("254"));
        QVERIFY(w->CGAfield->hasFocus());
        // CG 110 in between 100 in and 300 cm (118.11 in).
        QCOMPARE(w->CGPercentText->text(), QStringLiteral("55 %"));
        QVERIFY(!Alerts(*w).contains(QStringLiteral("Caution--Center of Gravity has no limits set")));
    }

    // Switching units changes the display and leaves the number in inches alone: 100 is shown as
    // 254 and then as 100 again. Converting the stored value itself would let rounding creep in
    // with repeated switches.
    void unitSwitchConvertsNothingStored()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        Globe::Gl->CGForwardLimit = 100.0;
        w->InitializeWindow();
        w->PopupMenu2->setCurrentIndex(1);
        QCOMPARE(w->CGFfield->text(), QStringLiteral("254"));
        QCOMPARE(w->utext->text(), QStringLiteral("cm"));
        w->PopupMenu2->setCurrentIndex(0);
        QCOMPARE(w->CGFfield->text(), QStringLiteral("100"));
        QCOMPARE(Globe::Gl->CGForwardLimit, 100.0);
    }

    // A number still being typed belongs to the units in force when it was typed. Pressing the
    // mouse on the units popup has to commit it first; committed after the switch, 100 would be
    // taken as centimetres and stored as about 39.37 in.
    void popupMouseDownCommitsInTheOldUnits()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        Enter(w->CGFfield);
        QTest::keyClicks(w->CGFfield, "100");
        QTest::mousePress(w->PopupMenu2, Qt::LeftButton);
        // The press opens the popup's list, which takes the activation. It is closed and the
        // window waited for, so that the following steps act on an active window again.
        w->PopupMenu2->hidePopup();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(Globe::Gl->CGForwardLimit, 100.0);
        w->PopupMenu2->setCurrentIndex(1);
        QCOMPARE(w->CGFfield->text(), QStringLiteral("254"));
    }

    // A field shows a rounded value, so leaving it must not store its text. 100 lb is about 45.359
    // kg and reads 45.36; converted back, that would give about 100.002 lb.
    void leavingUneditedFieldsKeepsTheStoredValues()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        Globe::Gl->MaxGross = 100.0;
        Globe::Gl->Units = 1;
        w->InitializeWindow();
        // Taken after the units are set, so that later differences can come only from walking
        // through the fields.
        File::LastSaved = File::WriteDocumentUtf8();
        QCOMPARE(w->MaxGrossField->text(), QStringLiteral("45.36"));
        Enter(w->NameField);
        // Each Tab goes to whatever has the focus by then, so the walk passes through the window's
        // own tab order, entering and leaving fields without typing.
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Enter(w->MaxGrossField);
        QTest::keyClick(w->MaxGrossField, Qt::Key_Return);
        QCOMPARE(Globe::Gl->MaxGross, 100.0);
        // Comparing the whole written document catches a changed value in other fields too, not
        // just in the maximum gross weight.
        QCOMPARE(File::WriteDocumentUtf8(), File::LastSaved);
    }

    // A field or a cell that reads "too large" stores nothing when left untouched, and
    // takes a number typed over it.
    void tooLargeTextsKeepTheStoredValue()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        // 1e300 is a valid finite double but far too long to print. Reading the words shown in its
        // place as a number would give zero and destroy the value.
        Globe::Gl->MaxGross = 1e300;
        AddMoment(QStringLiteral("Ballast"), 1e300, 50.0);
        w->InitializeWindow();
        QCOMPARE(w->MaxGrossField->text(), QStringLiteral("too large"));
        Enter(w->MaxGrossField);
        QTest::keyClick(w->MaxGrossField, Qt::Key_Return);
        QCOMPARE(Globe::Gl->MaxGross, 1e300);
        ClickCell(w->Listbox1, 1, 3);
        QCOMPARE(OpenEditor(w->Listbox1)->text(), QStringLiteral("too large"));
        QTest::keyClick(OpenEditor(w->Listbox1), Qt::Key_Return);
        // Return may close the cell only once events are handled, so the test waits for that
        // before it reads the model.
        QTRY_VERIFY(!w->Listbox1->HasOpenCell());
        QCOMPARE(Globe::Gl->M[1]->Mass, 1e300);
        QCOMPARE(w->Listbox1->item(1, 3)->text(), QStringLiteral("too large"));
        Enter(w->MaxGrossField);
        QTest::keyClicks(w->MaxGrossField, "1000");
        QTest::keyClick(w->MaxGrossField, Qt::Key_Return);
        QCOMPARE(Globe::Gl->MaxGross, 1000.0);
    }

    // The popup row is built from the name, plus the contest number in brackets once there is one:
    // "Duo", then "Duo (K7)". Both Return and Tab commit. The number is typed without a click
    // because Return has already moved the focus there.
    void nameAndContestNumberRenameThePopupRow()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        Enter(w->NameField);
        QTest::keyClicks(w->NameField, "Duo");
        QTest::keyClick(w->NameField, Qt::Key_Return);
        QCOMPARE(w->GliderPopup->itemText(0), QStringLiteral("Duo"));
        QVERIFY(w->CallSignField->hasFocus());
        QTest::keyClicks(w->CallSignField, "K7");
        QTest::keyClick(w->CallSignField, Qt::Key_Tab);
        QCOMPARE(w->GliderPopup->itemText(0), QStringLiteral("Duo (K7)"));
        QCOMPARE(Globe::Gl->CallSign, QStringLiteral("K7"));
    }

    // Text that holds no number counts as zero instead of restoring the old value. The mass of 500
    // lb lies under the old maximum of 1000 and over the new one of 0, so the warning shows that
    // the alerts were worked out again.
    void textWithoutANumberStoresZero()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        Globe::Gl->MaxGross = 1000.0;
        Globe::Gl->M[0]->Mass = 500.0;
        w->InitializeWindow();
        Enter(w->MaxGrossField);
        QTest::keyClicks(w->MaxGrossField, "heavy");
        QTest::keyClick(w->MaxGrossField, Qt::Key_Return);
        QCOMPARE(Globe::Gl->MaxGross, 0.0);
        QVERIFY(Alerts(*w).contains(QStringLiteral("WARNING--Max Gross weight exceeded")));
    }

    // 1e308 fits in a double, but as kilograms it becomes about 2.2e308 lb, beyond the largest
    // double of about 1.8e308. The infinite result is stored as 0, which keeps the written
    // document readable as a number.
    void aNumberBeyondTheBaseUnitsStoresZero()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        Globe::Gl->Units = 1;
        Globe::Gl->MaxGross = 1000.0;
        w->InitializeWindow();
        Enter(w->MaxGrossField);
        QTest::keyClicks(w->MaxGrossField, "1e308");
        QTest::keyClick(w->MaxGrossField, Qt::Key_Return);
        QCOMPARE(Globe::Gl->MaxGross, 0.0);
        QVERIFY(File::WriteDocument().contains(QStringLiteral("<MaxGross>0</MaxGross>")));
    }

    // The document is written with tags, so a name that contains one of them could break its
    // structure. Such a text is refused with one message and the old name comes back, in a field
    // as well as in a cell. Angle brackets as such are allowed: "Duo <2>" is stored.
    void textsHoldingDocumentTagsAreRefused()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        Enter(w->NameField);
        QTest::keyClicks(w->NameField, "Duo</name>");
        QTest::keyClick(w->NameField, Qt::Key_Return);
        QCOMPARE(Globe::Gl->Name, QStringLiteral("New glider"));
        QCOMPARE(w->NameField->text(), QStringLiteral("New glider"));
        QCOMPARE(dialogs.shown.size(), 1);
        // Another cell is open when the new moment is created, so the editor found afterwards must
        // be the one for the new moment's name and not this one.
        ClickCell(w->Listbox1, 0, 3);
        QTest::mouseClick(w->BevelButton1, Qt::LeftButton);
        QTest::keyClicks(OpenEditor(w->Listbox1), "<Moment>");
        QTest::keyClick(OpenEditor(w->Listbox1), Qt::Key_Return);
        QTRY_VERIFY(!w->Listbox1->HasOpenCell());
        QCOMPARE(Globe::Gl->M.back()->Name, QStringLiteral("New Moment"));
        QCOMPARE(dialogs.shown.size(), 2);
        Enter(w->NameField);
        QTest::keyClicks(w->NameField, "Duo <2>");
        QTest::keyClick(w->NameField, Qt::Key_Return);
        QCOMPARE(Globe::Gl->Name, QStringLiteral("Duo <2>"));
    }

    // Comments reach Description when the focus leaves the box, so entering the name field is the
    // step that commits them here.
    void commentsCommitOnLeaving()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        w->Comments->setFocus();
        QTest::keyClicks(w->Comments, "Weighed 2026");
        Enter(w->NameField);
        QCOMPARE(Globe::Gl->Description, QStringLiteral("Weighed 2026"));
    }

    // The two answers must lead to opposite outcomes: OK goes through with the change to a tail
    // dragger, and Cancel keeps the nose wheel with its numbers.
    void noseWheelQuestion_data()
    {
        QTest::addColumn<Dialogs::Answer>("answer");
        QTest::addColumn<bool>("tailDragger");
        QTest::newRow("OK") << Dialogs::Answer::Ok << true;
        QTest::newRow("Cancel") << Dialogs::Answer::Cancel << false;
    }
    // The check box shows the opposite of TailDragger. Turning it on loses nothing and asks
    // nothing; turning it off wipes the nose wheel values, so that asks first.
    void noseWheelQuestion()
    {
        QFETCH(Dialogs::Answer, answer);
        QFETCH(bool, tailDragger);
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        QTest::mouseClick(w->noseCheckBox, Qt::LeftButton);
        QVERIFY(!Globe::Gl->TailDragger);
        QVERIFY(w->noseCheckBox->isChecked());
        QVERIFY(dialogs.shown.isEmpty());
        // Values other than zero, so that wiping and keeping them can be told apart afterwards.
        Globe::Gl->NoseWheelArm = -40.0;
        Globe::Gl->EmptyNoseWeight = 30.0;
        // Queued before the click, because the click is what brings up the question.
        dialogs.answers << answer;
        QTest::mouseClick(w->noseCheckBox, Qt::LeftButton);
        QCOMPARE(dialogs.shown, QStringList{"This will set the nose wheel mass and moment arm to zero."});
        QCOMPARE(Globe::Gl->TailDragger, tailDragger);
        // After Cancel the box must be checked again, although the click had already unchecked it;
        // otherwise it would disagree with the model.
        QCOMPARE(w->noseCheckBox->isChecked(), !tailDragger);
        QCOMPARE(Globe::Gl->NoseWheelArm, tailDragger ? 0.0 : -40.0);
        QCOMPARE(Globe::Gl->EmptyNoseWeight, tailDragger ? 0.0 : 30.0);
    }

    // A liquid is stored by mass but edited by volume, at 8.345404 lb to the gallon: 83.45404 lb
    // opens as 10, and typing 20 stores 166.90808 lb. The editor holds the bare number, fully
    // selected, while the closed cell adds the unit.
    void liquidCellOpensAsAVolume()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        AddMoment(QStringLiteral("Wing tanks"), 83.45404, 90.0)->Liquid = true;
        w->InitializeWindow();
        ClickCell(w->Listbox1, 1, 3);
        QLineEdit* editor = OpenEditor(w->Listbox1);
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("10"));
        QCOMPARE(editor->selectedText(), QStringLiteral("10"));
        QCOMPARE(Globe::Gl->MomentIndex, 1);
        QTest::keyClicks(editor, "20");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(Globe::Gl->M[1]->Mass, 166.90808);
        QCOMPARE(w->Listbox1->item(1, 3)->text(), QStringLiteral("20.0 gal"));
    }

    // The limits in the list are converted like the masses: 50 kg is stored as about 110.23 lb.
    void metricMinimumMass()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        AddMoment(QStringLiteral("Pilot"), 0.0, 0.0);
        Globe::Gl->Units = 1;
        w->InitializeWindow();
        ClickCell(w->Listbox1, 1, 5);
        QTest::keyClicks(OpenEditor(w->Listbox1), "50");
        QTest::keyClick(OpenEditor(w->Listbox1), Qt::Key_Return);
        QTRY_COMPARE(Globe::Gl->M[1]->MinMass, 110.2311262320781);
    }

    // Tab commits a cell and opens the next one in the row; after the last cell it closes the
    // editor and does not go on to another row.
    void tabWalksTheRowCommittingEachCell()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        AddMoment(QStringLiteral("Seat"), 0.0, 0.0);
        w->InitializeWindow();
        ClickCell(w->Listbox1, 1, 1);
        const QStringList typed{"Pilot", "80", "10", "55", "110"};
        // Column 2 is missing because it holds the water check box, which has no text to edit.
        const int walk[] = {1, 3, 4, 5, 6};
        for (int step = 0; step < 5; ++step) {
            // Fetched again at every step, since the previous Tab has left the cell that the old
            // pointer belonged to.
            QLineEdit* editor = OpenEditor(w->Listbox1);
            QVERIFY2(editor, qPrintable(QStringLiteral("no cell open at step %1").arg(step)));
            QCOMPARE(w->Listbox1->currentColumn(), walk[step]);
            QTest::keyClicks(editor, typed[step]);
            QTest::keyClick(editor, Qt::Key_Tab);
        }
        QVERIFY(!w->Listbox1->HasOpenCell());
        const Moment& pilot = *Globe::Gl->M[1];
        QCOMPARE(pilot.Name, QStringLiteral("Pilot"));
        QCOMPARE(pilot.Mass, 80.0);
        QCOMPARE(pilot.Arm, 10.0);
        QCOMPARE(pilot.MinMass, 55.0);
        QCOMPARE(pilot.MaxMass, 110.0);
        QCOMPARE(w->Listbox1->item(1, 6)->text(), QStringLiteral("110.0 lbs"));
        // The button names the current moment, so committing the new name has to update it as
        // well.
        QCOMPARE(w->CalcButton->text(), QStringLiteral("Calculate from weighing(s): Pilot"));
    }

    // The cell shows the arm in centimetres, rounded; storing that text would change 12.3456. Tab
    // leaves the arm, Return leaves the minimum mass it opened, and neither may write anything.
    void leavingACellUntouchedKeepsItsValue()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        AddMoment(QStringLiteral("Ballast"), 100.0, 12.3456);
        Globe::Gl->Units = 1;
        w->InitializeWindow();
        ClickCell(w->Listbox1, 1, 4);
        QTest::keyClick(OpenEditor(w->Listbox1), Qt::Key_Tab);
        QTest::keyClick(OpenEditor(w->Listbox1), Qt::Key_Return);
        QTRY_VERIFY(!w->Listbox1->HasOpenCell());
        QCOMPARE(Globe::Gl->M[1]->Arm, 12.3456);
        QCOMPARE(Globe::Gl->M[1]->MinMass, 0.0);
    }

    // Cells follow the same rule as the fields: text without a number stores 0 and does not bring
    // back the old 50.
    void textWithoutANumberInACellStoresZero()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        AddMoment(QStringLiteral("Ballast"), 10.0, 50.0);
        w->InitializeWindow();
        ClickCell(w->Listbox1, 1, 4);
        QTest::keyClicks(OpenEditor(w->Listbox1), "aft");
        QTest::keyClick(OpenEditor(w->Listbox1), Qt::Key_Return);
        QTRY_VERIFY(!w->Listbox1->HasOpenCell());
        QCOMPARE(Globe::Gl->M[1]->Arm, 0.0);
    }

    // Same overflow as in a field: 1e308 kg has no finite value in pounds, so the cell stores 0
    // and not infinity.
    void aNumberBeyondTheBaseUnitsInACellStoresZero()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        Globe::Gl->Units = 1;
        AddMoment(QStringLiteral("Ballast"), 10.0, 50.0);
        w->InitializeWindow();
        ClickCell(w->Listbox1, 1, 3);
        QTest::keyClicks(OpenEditor(w->Listbox1), "1e308");
        QTest::keyClick(OpenEditor(w->Listbox1), Qt::Key_Return);
        QTRY_VERIFY(!w->Listbox1->HasOpenCell());
        QCOMPARE(Globe::Gl->M[1]->Mass, 0.0);
    }

    // The empty glider's name opens no editor and its row has no water box, but its mass can be
    // edited.
    void emptyGliderNameAndWaterAreProtected()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        AddMoment(QStringLiteral("Pilot"), 80.0, 10.0);
        w->InitializeWindow();
        QCOMPARE(Globe::Gl->MomentIndex, 0);
        // Makes the other row current first, so that the click on row 0 has to move the current
        // moment back as well as refuse to open the name.
        ClickCell(w->Listbox1, 1, 3);
        QTest::keyClick(OpenEditor(w->Listbox1), Qt::Key_Escape);
        ClickCell(w->Listbox1, 0, 1);
        QVERIFY(!w->Listbox1->HasOpenCell());
        QCOMPARE(Globe::Gl->MomentIndex, 0);
        QCOMPARE(w->CalcButton->text(), QStringLiteral("Calculate from weighing(s): Empty Glider"));
        QVERIFY(!w->Listbox1->item(0, 2)->data(Qt::CheckStateRole).isValid());
        ClickCell(w->Listbox1, 0, 3);
        QVERIFY(w->Listbox1->HasOpenCell());
    }

    // Marking a moment as liquid changes how the stored pounds are shown, not the pounds: 83.45404
    // lb turns into 10.0 gal. The caution then speaks of volume instead of weight.
    void waterToggleKeepsTheMass()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        AddMoment(QStringLiteral("Tail tank"), 83.45404, 200.0);
        w->InitializeWindow();
        const QRect box = w->Listbox1->visualItemRect(w->Listbox1->item(1, 2));
        QTest::mouseClick(w->Listbox1->viewport(), Qt::LeftButton, {}, box.center());
        QVERIFY(Globe::Gl->M[1]->Liquid);
        QCOMPARE(Globe::Gl->M[1]->Mass, 83.45404);
        QCOMPARE(w->Listbox1->item(1, 3)->text(), QStringLiteral("10.0 gal"));
        QVERIFY(Alerts(*w).contains(QStringLiteral("Caution--Tail tank volume has no limits set")));
    }

    // The three moments are rows 0 to 2. Up on the first and Down on the last leave the current
    // moment alone; the selection does not wrap round.
    void arrowKeysStopAtTheEnds()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        AddMoment(QStringLiteral("Pilot"), 80.0, 10.0);
        AddMoment(QStringLiteral("Ballast"), 5.0, 10.0);
        w->InitializeWindow();
        w->Listbox1->setFocus();
        QTest::keyClick(w->Listbox1, Qt::Key_Up);
        QCOMPARE(Globe::Gl->MomentIndex, 0);
        QTest::keyClick(w->Listbox1, Qt::Key_Down);
        QTest::keyClick(w->Listbox1, Qt::Key_Down);
        QCOMPARE(Globe::Gl->MomentIndex, 2);
        QCOMPARE(w->Listbox1->selectionModel()->selectedRows().first().row(), 2);
        QTest::keyClick(w->Listbox1, Qt::Key_Down);
        QCOMPARE(Globe::Gl->MomentIndex, 2);
        QCOMPARE(w->CalcButton->text(), QStringLiteral("Calculate from weighing(s): Ballast"));
        QTest::keyClick(w->Listbox1, Qt::Key_Up);
        QCOMPARE(Globe::Gl->MomentIndex, 1);
        QCOMPARE(w->Listbox1->selectionModel()->selectedRows().first().row(), 1);
    }

    // Whatever moves the highlight moves the current moment with it: the calculator
    // names the highlighted moment and Delete removes that one.
    void highlightedRowIsTheCurrentMoment_data()
    {
        // The action is "click", "code" or the name of a key sequence, and empty for none; typed
        // is sent after it. Rows count from 0, so the five names are 0 to 4.
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("highlighted");
        QTest::newRow("a cell clicked open, then Escape") << 0 << "click" << "" << 2;
        QTest::newRow("type-ahead") << 0 << "" << "d" << 3;
        // The click leaves the current cell in the mass column of row 2, yet the letter must be
        // looked up among the names. The search goes on past the end: from Cid, "b" arrives at Ben
        // in row 1.
        QTest::newRow("type-ahead after a click in a number") << 0 << "click" << "b" << 1;
        QTest::newRow("PageDown") << 0 << "PgDown" << "" << 4;
        QTest::newRow("PageUp") << 3 << "PgUp" << "" << 0;
        QTest::newRow("Home") << 3 << "Home" << "" << 0;
        QTest::newRow("End") << 1 << "End" << "" << 4;
        QTest::newRow("Ctrl+End") << 1 << "Ctrl+End" << "" << 4;
        QTest::newRow("Ctrl+Home") << 3 << "Ctrl+Home" << "" << 0;
        QTest::newRow("Down") << 1 << "Down" << "" << 2;
        QTest::newRow("Up") << 1 << "Up" << "" << 0;
        QTest::newRow("selection made in code") << 0 << "code" << "" << 3;
    }
    void highlightedRowIsTheCurrentMoment()
    {
        QFETCH(int, start);
        QFETCH(QString, action);
        QFETCH(QString, typed);
        QFETCH(int, highlighted);
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        // Removing the empty glider leaves five names with different first letters, so one letter
        // has one match, and Delete can remove whichever row is current, row 0 included.
        Globe::Gl->M.clear();
        const QStringList names{"Ann", "Ben", "Cid", "Dan", "Eve"};
        for (const QString& name : names)
            AddMoment(name, 1.0, 1.0);
        Globe::Gl->MomentIndex = start;
        w->InitializeWindow();
        w->Listbox1->setFocus();
        if (action == QLatin1String("click")) {
            ClickCell(w->Listbox1, 2, 3);
            // Escape closes the editor without storing anything and leaves its row highlighted.
            QTest::keyClick(OpenEditor(w->Listbox1), Qt::Key_Escape);
        } else if (action == QLatin1String("code")) {
            w->Listbox1->selectRow(highlighted);
        } else if (!action.isEmpty()) {
            QTest::keySequence(w->Listbox1, QKeySequence(action));
        }
        if (!typed.isEmpty()) {
            // A pause first, so that the letters start a search of their own.
            QTest::qWait(QApplication::keyboardInputInterval());
            QTest::keyClicks(w->Listbox1, typed);
        }
        QCOMPARE(HighlightedRow(w->Listbox1), highlighted);
        QCOMPARE(Globe::Gl->MomentIndex, highlighted);
        QCOMPARE(w->CalcButton->text(), QStringLiteral("Calculate from weighing(s): ") + names[highlighted]);
        // This button deletes the current moment. If the index in the model lagged behind the
        // highlight, a different name would be gone from the list below.
        QTest::mouseClick(w->BevelButton3, Qt::LeftButton);
        QStringList remaining = names;
        remaining.removeAt(highlighted);
        QCOMPARE(MomentNames(), remaining);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // With no cell open, Tab and Shift+Tab leave the list along the window's tab
    // order, so the alerts and the glider popup are reached by keyboard.
    void tabLeavesTheListWhenNoCellIsOpen()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        AddMoment(QStringLiteral("Pilot"), 80.0, 10.0);
        AddMoment(QStringLiteral("Ballast"), 5.0, 10.0);
        Globe::Gl->MomentIndex = 1;
        w->InitializeWindow();
        w->Listbox1->setFocus();
        // Two steps forward reach the popup, then three steps back pass the alerts and the list
        // and end at the comments, so the list is both left and entered by keyboard.
        const QList<std::pair<Qt::KeyboardModifiers, QWidget*>> walk{
            {Qt::NoModifier, w->AlertBox}, {Qt::NoModifier, w->GliderPopup}, {Qt::ShiftModifier, w->AlertBox},
            {Qt::ShiftModifier, w->Listbox1}, {Qt::ShiftModifier, w->Comments}};
        for (const auto& [modifiers, next] : walk) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Passing through the list with Tab must not move the current moment.
        QCOMPARE(Globe::Gl->MomentIndex, 1);
        QCOMPARE(HighlightedRow(w->Listbox1), 1);
    }

    // The new moment is appended, becomes current and opens with its name selected, so typing
    // replaces "New Moment" at once. Three moments exist before the click, so it is number 3.
    void createNewMoment()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        AddMoment(QStringLiteral("Pilot"), 80.0, 10.0);
        AddMoment(QStringLiteral("Ballast"), 5.0, 10.0);
        w->InitializeWindow();
        QTest::mouseClick(w->BevelButton1, Qt::LeftButton);
        QCOMPARE(Globe::Gl->M.size(), std::size_t(4));
        QCOMPARE(Globe::Gl->MomentIndex, 3);
        QCOMPARE(Globe::Gl->M[3]->Type, 0);
        QCOMPARE(w->Listbox1->selectionModel()->selectedRows().first().row(), 3);
        QLineEdit* editor = OpenEditor(w->Listbox1);
        QVERIFY(editor);
        QCOMPARE(editor->selectedText(), QStringLiteral("New Moment"));
        // Compares pointers: the window must hold the very moment that is in the document, not a
        // copy.
        QCOMPARE(w->Mom, Globe::Gl->M[3]);
        QVERIFY(Alerts(*w).contains(QStringLiteral("Caution--New Moment weight has no limits set")));
        QTest::keyClicks(editor, "Water");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(Globe::Gl->M[3]->Name, QStringLiteral("Water"));
    }

    // After a deletion the index stays put, so the following moment moves into it: deleting A at 1
    // leaves B current at 1. Deleting the last one, at 3, steps back to 2. The empty glider is
    // refused with a message.
    void deleteSelectedMoment_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("remaining");
        QTest::addColumn<int>("currentAfter");
        QTest::addColumn<QStringList>("messages");
        const QStringList all{"Empty Glider", "A", "B", "C"};
        QTest::newRow("the empty glider") << 0 << all << 0 << QStringList{"The Empty Glider Moment cannot be removed"};
        QTest::newRow("in the middle") << 1 << QStringList{"Empty Glider", "B", "C"} << 1 << QStringList{};
        QTest::newRow("the last") << 3 << QStringList{"Empty Glider", "A", "B"} << 2 << QStringList{};
    }
    void deleteSelectedMoment()
    {
        QFETCH(int, current);
        QFETCH(QStringList, remaining);
        QFETCH(int, currentAfter);
        QFETCH(QStringList, messages);
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        for (const char* name : {"A", "B", "C"})
            AddMoment(QLatin1String(name), 1.0, 1.0);
        Globe::Gl->MomentIndex = current;
        w->InitializeWindow();
        QTest::mouseClick(w->BevelButton3, Qt::LeftButton);
        QStringList names;
        for (const auto& moment : Globe::Gl->M)
            names << moment->Name;
        QCOMPARE(names, remaining);
        QCOMPARE(Globe::Gl->MomentIndex, currentAfter);
        QCOMPARE(dialogs.shown, messages);
        QCOMPARE(w->Listbox1->selectionModel()->selectedRows().first().row(), currentAfter);
    }

    // With no moments, -1 stands for no current moment. Delete and the calculator button must then
    // do nothing, without a message and without reading from the empty list.
    void deleteWithoutMomentsSelectsNone()
    {
        ScriptedDialogs dialogs;
        Window* w = StartDocument();
        Globe::Gl->M.clear();
        w->InitializeWindow();
        QTest::mouseClick(w->BevelButton3, Qt::LeftButton);
        QCOMPARE(Globe::Gl->MomentIndex, -1);
        QVERIFY(w->Listbox1->hasFocus());
        QTest::mouseClick(w->CalcButton, Qt::LeftButton);
        QVERIFY(dialogs.shown.isEmpty());
    }
};

// The include that follows brings in the meta-object code for the test class, which is needed
// because a Q_OBJECT class is defined in a source file here and not in a header.
QUORVEL_APP_TEST_MAIN(TestEditGliderEdits)
#include "tst_editglideredits.moc"

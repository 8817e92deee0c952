/*
 * Runs the wheel-loads window against gliders built directly in the global model and compares the
 * text, ticks and geometry of its widgets with expected results. A test fills the current glider
 * through the start helpers, calls InitializeWindow so the main window takes up the edited model,
 * then opens the window with a toolbar click and reads its controls. Masses and arms go into the
 * model in pounds and inches whatever the display units, so metric expectations are conversions of
 * the same numbers. Signal spies count recalculations, and saved document strings show that
 * looking at loads writes nothing back. The model is global state shared by the tests, which is
 * why they start a document anew before using it.
 */
#include "controls/bargraph.h"
#include "model/documentnotifier.h"
#include "model/globe.h"
#include "support/apptestmain.h"
#include "support/cutofftexts.h"
#include "support/openwindow.h"
#include "support/startdocument.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/editor/momentlist.h"
#include "windows/editor/tools.h"
#include "windows/wheels/wheelwindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

// The wheel-loads window, opened from the toolbar or the Tools menu and driven with
// keys and clicks as a user would.
namespace {

using Window = class EditGliderWindow;
using Wheels = class WheelWindow;

// The main wheel's field carries this text in place of a load whenever the loads can't be worked
// out: CG beyond the wheels, no mass at all, or arms and masses that give no usable number.
const QString kOutside = QStringLiteral("CG is outside wheelbase!");

// Mass is in pounds and arm in inches, negative arms lying ahead of the datum. The main window
// isn't told, so callers run InitializeWindow once their moments are in.
void AddMoment(Glider& glider, const QString& name, double mass, double arm, bool liquid = false)
{
    if (liquid)
        glider.AddLiquidMoment(name);
    else
        glider.AddMoment(name);
    // Both kinds of moment are appended to the same list, so the last entry is the one just added.
    glider.M.back()->Mass = mass;
    glider.M.back()->Arm = arm;
}

// A new glider in `units` whose arms grow toward the tail: nose -40, main 10, tail
// 200 inches; CG limits 0 and 40 inches. Its Empty Glider moment has no mass.
Window* StartGlider(int units = 0, bool tailDragger = false)
{
    Window* w = StartDocument();
    // Globe::Gl is read only after StartDocument, since the glider to fill is the one current in
    // the new document.
    Glider& glider = *Globe::Gl;
    glider.Name = QStringLiteral("Duo");
    glider.Units = units;
    glider.TailDragger = tailDragger;
    glider.NoseWheelArm = tailDragger ? 0.0 : -40.0;
    glider.MainWheelArm = 10.0;
    glider.TailWheelArm = 200.0;
    glider.CGForwardLimit = 0.0;
    glider.CGAftLimit = 40.0;
    w->InitializeWindow();
    return w;
}

// A glider of 500 lb at 20 in, with a pilot of 200 lb at -10 in and 180 lb of water
// at 12 in.
Window* StartLoadedGlider(int units = 0, bool tailDragger = false)
{
    Window* w = StartGlider(units, tailDragger);
    Glider& glider = *Globe::Gl;
    // The callsign joins the name in the window's heading, which then reads "Duo - D2".
    glider.CallSign = QStringLiteral("D2");
    // M[0] is the Empty Glider moment a new glider already has. Together with the two below it
    // gives 10000 - 2000 + 2160 = 10160 lb in over 880 lb, a CG of 11.55 in.
    glider.M[0]->Mass = 500.0;
    glider.M[0]->Arm = 20.0;
    AddMoment(glider, QStringLiteral("Pilot"), 200.0, -10.0);
    AddMoment(glider, QStringLiteral("Wing Water"), 180.0, 12.0, true);
    // StartGlider has already initialised the window once, before these moments existed, so it has
    // to be done again.
    w->InitializeWindow();
    return w;
}

// Returns null if the click opened no window. Failed activation gives only a warning here, yet
// tests that send keys or check the focus depend on the window being active.
Wheels* OpenFromToolbar(Window* w)
{
    QTest::mouseClick(w->Tools1->widgetForAction(w->Tools1->loadTool), Qt::LeftButton);
    Wheels* wheels = OpenWindow<Wheels>();
    if (wheels && !Activate(wheels))
        qWarning("the wheel-loads window did not become active");
    return wheels;
}

// Reads a column from top to bottom. Every cell in it must hold an item, as the pointer is used
// unchecked.
QStringList Column(const QTableWidget* list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts << list->item(row, column)->text();
    return texts;
}

// The check box sits in the name cell, column 1, so the tick state is read from there.
QList<bool> Ticks(const QTableWidget* list)
{
    QList<bool> ticks;
    for (int row = 0; row < list->rowCount(); ++row)
        ticks << (list->item(row, 1)->checkState() == Qt::Checked);
    return ticks;
}

// Space on the row's name, as the user ticks with the keyboard.
void Toggle(Wheels* wheels, int row)
{
    // The key goes to the list's current cell, so the cell with the check box must be made current
    // first.
    wheels->Listbox1->setFocus();
    wheels->Listbox1->setCurrentCell(row, 1);
    QTest::keyClick(wheels->Listbox1, Qt::Key_Space);
}

// Order is main, tail, nose, the same as in the "loads" column of the outcomes table.
QStringList Loads(const Wheels* wheels)
{
    return {wheels->Main->text(), wheels->Tail->text(), wheels->Nose->text()};
}

}

// Qt Test calls each private slot as a test, and a slot with the same name plus "_data" supplies
// its rows.
class TestWheelWindow : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Qt Test runs this after every test and every data row, even a failed one. A window left
        // open would be reused with its old ticks by the next request, so it is closed here.
        if (Wheels* wheels = OpenWindow<Wheels>())
            wheels->close();
    }

    // Arms are listed nose, main, tail. The CG of 11.545 in is 28.9% of the way from the limit at
    // 0 to the one at 40, and the expected 28 shows that the percentage is cut, not rounded.
    // Metric rows hold the same glider: 500 lb is 226.8 kg, -40 in is -101.6 cm.
    void opensWithEveryMomentTicked_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QStringList>("masses");
        QTest::addColumn<QStringList>("arms");
        QTest::addColumn<QString>("cg");
        QTest::newRow("imperial") << 0 << QStringList{"500.0 lbs", "200.0 lbs", "180.0 lbs"}
                                  << QStringList{"-40", "10", "200"} << "11.55 in (28% Aft)";
        QTest::newRow("metric") << 1 << QStringList{"226.8 kg", "90.7 kg", "81.6 kg"}
                                << QStringList{"-101.6", "25.4", "508"} << "29.33 cm (28% Aft)";
    }
    void opensWithEveryMomentTicked()
    {
        QFETCH(int, units);
        QFETCH(QStringList, masses);
        QFETCH(QStringList, arms);
        Window* w = StartLoadedGlider(units);
        // Taken before the window opens, so the comparison at the end catches any write to the
        // model made by opening it.
        const QString document = Globe::Gl->writeString();
        Wheels* wheels = OpenFromToolbar(w);
        QVERIFY(wheels);
        QCOMPARE(wheels->windowTitle(), QStringLiteral("Wheel Loads"));
        QCOMPARE(wheels->Content()->size(), QSize(816, 562));
        QCOMPARE(wheels->Name->text(), QStringLiteral("Duo - D2"));
        const QTableWidget* list = wheels->Listbox1;
        // Column 0 is hidden but still filled with the moment's index as text, checked below.
        QVERIFY(list->isColumnHidden(0));
        QCOMPARE(list->horizontalHeaderItem(1)->text(), QStringLiteral("Name"));
        QCOMPARE(list->horizontalHeaderItem(2)->text(), QStringLiteral("Mass"));
        QCOMPARE(Column(list, 0), (QStringList{"0", "1", "2"}));
        QCOMPARE(Column(list, 1), (QStringList{"Empty Glider", "Pilot", "Wing Water"}));
        // The water counts with its mass, and shows it.
        QTEST(Column(list, 2), "masses");
        QCOMPARE(Ticks(list), (QList<bool>{true, true, true}));
        QTEST((QStringList{wheels->Nosefield->text(), wheels->MainField->text(), wheels->TailField->text()}), "arms");
        QCOMPARE(wheels->utext121->text(), units == 0 ? QStringLiteral("in") : QStringLiteral("cm"));
        // QTEST looks up the expected value in the named column of the current data row, so no
        // QFETCH is needed for it.
        QTEST(wheels->CofG->text(), "cg");
        // The bar's width is the percentage itself, the same whole number as in the CG text.
        QCOMPARE(wheels->BarGraph1->BarWidth, 28);
        QVERIFY(wheels->Nose->isVisible());
        QCOMPARE(CutOffTexts(*wheels), QStringList{});
        QCOMPARE(Globe::Gl->writeString(), document);
    }

    // The layout of a tail-dragger hides the nose wheel's column and moves nothing.
    void aTailDraggerHidesTheNoseWheel()
    {
        Wheels* wide = OpenFromToolbar(StartLoadedGlider());
        // Geometry is relative to the content widget, so the position of the window on the screen
        // doesn't matter. Both lists follow the order of the children, which pairs each control
        // with its counterpart.
        QList<QRect> before;
        for (const QWidget* control : wide->Content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            before << control->geometry();
        // Must close before the second opening; otherwise the same window could answer again and
        // the comparison would prove little.
        wide->close();
        Wheels* wheels = OpenFromToolbar(StartLoadedGlider(0, true));
        QCOMPARE(wheels->Content()->size(), QSize(816, 562));
        QList<QRect> after;
        for (const QWidget* control : wheels->Content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            after << control->geometry();
        QCOMPARE(after, before);
        // The type is spelled out so that pointers to different widget classes convert to one
        // common base.
        for (QWidget* hidden : std::initializer_list<QWidget*>{wheels->Nosefield, wheels->utextnose, wheels->Nose})
            QVERIFY(!hidden->isVisible());
        QCOMPARE(CutOffTexts(*wheels), QStringList{});
    }

    // One loading of 800 lb at the CG, alone or on a new glider.
    void outcomes_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<bool>("newGlider");
        QTest::addColumn<bool>("tailDragger");
        QTest::addColumn<double>("cg");
        QTest::addColumn<QStringList>("loads");  // main, tail, nose; a null nose keeps its text
        QTest::addColumn<QString>("cgText");
        QTest::addColumn<int>("bar");
        const QString none;
        // A null string, unlike "", which is empty but not null. The test tells them apart with
        // isNull: null means the nose field must be hidden, "" that it must be visible or at least
        // hold no text.
        const QString kept = QString();
        // Every case runs in both units with the same stored CG in inches; only the expected texts
        // differ.
        for (int units : {0, 1}) {
            const bool metric = units == 1;
            // Returns a pointer because a plain auto return would try to copy the QTestData that
            // newRow refers to. The unit in the name keeps the row names distinct.
            const auto row = [units, metric](const char* name) {
                return &QTest::newRow(qPrintable(QLatin1String(name) + (metric ? " (metric)" : " (imperial)")));
            };
            *row("tail side") << units << false << false << 20.0
                              << QStringList{metric ? "343.8 kg" : "757.9 lbs", metric ? "19.1 kg" : "42.1 lbs", ""}
                              << (metric ? "50.8 cm (50% Aft)" : "20 in (50% Aft)") << 50;
            *row("nose side") << units << false << false << 5.0
                              << QStringList{metric ? "326.6 kg" : "720 lbs", "", metric ? "36.3 kg" : "80 lbs"}
                              << (metric ? "12.7 cm (12% Aft)" : "5 in (12% Aft)") << 12;
            *row("outside, aft of the tail wheel") << units << false << false << 210.0
                                                   << QStringList{kOutside, "", ""}
                                                   << (metric ? "533.4 cm (525% Aft)" : "210 in (525% Aft)") << 525;
            *row("nose side of a tail-dragger") << units << false << true << 5.0
                                                << QStringList{kOutside, "", kept}
                                                << (metric ? "12.7 cm (12% Aft)" : "5 in (12% Aft)") << 12;
            *row("over the main wheel") << units << false << false << 10.0
                                        << QStringList{metric ? "362.9 kg" : "800 lbs", metric ? "0 kg" : "0 lbs", ""}
                                        << (metric ? "25.4 cm (25% Aft)" : "10 in (25% Aft)") << 25;
            // No mass has no CG: no text and an empty bar.
            *row("a new glider") << units << true << true << 0.0 << QStringList{kOutside, "", kept} << "" << 0;
        }
    }
    void outcomes()
    {
        QFETCH(int, units);
        QFETCH(bool, newGlider);
        QFETCH(bool, tailDragger);
        QFETCH(double, cg);
        QFETCH(QStringList, loads);
        Window* w = StartGlider(units, tailDragger);
        if (newGlider) {
            // The added glider becomes the current one, so the units set for the first glider
            // don't reach it and are set again through Globe::Gl.
            Globe::AddGlider();
            Globe::Gl->Units = units;
        } else {
            // The Empty Glider moment has no mass here, so this single load puts the CG exactly at
            // its own arm.
            AddMoment(*Globe::Gl, QStringLiteral("Load"), 800.0, cg);
        }
        w->InitializeWindow();
        Wheels* wheels = OpenFromToolbar(w);
        QCOMPARE(wheels->Main->text(), loads[0]);
        QCOMPARE(wheels->Tail->text(), loads[1]);
        // Chooses the check by the marker from the data table: a hidden field for null, a text
        // comparison otherwise.
        if (loads[2].isNull())
            QVERIFY(!wheels->Nose->isVisible());
        else
            QCOMPARE(wheels->Nose->text(), loads[2]);
        QTEST(wheels->CofG->text(), "cgText");
        QTEST(wheels->BarGraph1->BarWidth, "bar");
        QCOMPARE(CutOffTexts(*wheels), QStringList{});
    }

    // Two wheels at one arm share no load, and loads beyond a Double are none.
    void noLoadsWithoutANumber_data()
    {
        QTest::addColumn<double>("mass");
        QTest::addColumn<double>("main");
        QTest::addColumn<double>("nose");
        QTest::addColumn<QString>("cgText");
        QTest::newRow("every arm 0") << 300.0 << 0.0 << 0.0 << "10 in (25% Aft)";
        QTest::newRow("nose and main wheel at one arm") << 300.0 << 10.0 << 10.0 << "10 in (25% Aft)";
        QTest::newRow("masses beyond a double") << 1e308 << 10.0 << -40.0 << "too large";
    }
    void noLoadsWithoutANumber()
    {
        QFETCH(double, mass);
        Window* w = StartGlider();
        Glider& glider = *Globe::Gl;
        QFETCH(double, main);
        QFETCH(double, nose);
        glider.MainWheelArm = main;
        glider.NoseWheelArm = nose;
        // Moves the tail wheel to 0 as well, so that in the first row all three wheels share one
        // arm while the CG stays at 10 in.
        glider.TailWheelArm = 0.0;
        AddMoment(glider, QStringLiteral("Front"), mass, 10.0);
        AddMoment(glider, QStringLiteral("Back"), mass, 10.0);
        w->InitializeWindow();
        Wheels* wheels = OpenFromToolbar(w);
        QCOMPARE(Loads(wheels), (QStringList{kOutside, "", ""}));
        QTEST(wheels->CofG->text(), "cgText");
    }

    // An arm or a mass too large for its place reads "too large".
    void valuesTooLargeToShow()
    {
        Window* w = StartLoadedGlider(1);
        // Divided by 2.54 because arms are stored in inches; the metric display turns it back into
        // about -1e300 cm.
        Globe::Gl->MainWheelArm = -1e300 / 2.54;
        Globe::Gl->M[1]->Mass = 1e300;
        w->InitializeWindow();
        Wheels* wheels = OpenFromToolbar(w);
        QCOMPARE(wheels->MainField->text(), QStringLiteral("too large"));
        // Oversized values affect only their own places: the tail arm and the other two masses
        // still show normally.
        QCOMPARE(wheels->TailField->text(), QStringLiteral("508"));
        QCOMPARE(Column(wheels->Listbox1, 2), (QStringList{"226.8 kg", "too large", "81.6 kg"}));
        QCOMPARE(CutOffTexts(*wheels), QStringList{});
    }

    // Each change of a tick counts the moments afresh, once.
    void tickingRowsInAndOut()
    {
        Wheels* wheels = OpenFromToolbar(StartLoadedGlider());
        const QStringList all{wheels->CofG->text(), wheels->Main->text(), wheels->Tail->text()};
        // Created after opening, so the calculation made while the window opens isn't counted.
        QSignalSpy calculations(wheels, &Wheels::WeightsCalculated);
        // Row 1 is the pilot. What remains is 12160 lb in over 680 lb, and the tail takes 680 *
        // 7.88 / 190 = 28.2 lb.
        Toggle(wheels, 1);
        QCOMPARE(Ticks(wheels->Listbox1), (QList<bool>{true, false, true}));
        QCOMPARE(calculations.size(), 1);
        // Without the pilot: 680 lb at 17.88 in.
        QCOMPARE(wheels->CofG->text(), QStringLiteral("17.88 in (44% Aft)"));
        QCOMPARE(wheels->Main->text(), QStringLiteral("651.8 lbs"));
        QCOMPARE(wheels->Tail->text(), QStringLiteral("28.2 lbs"));
        Toggle(wheels, 1);
        QCOMPARE(calculations.size(), 2);
        QCOMPARE((QStringList{wheels->CofG->text(), wheels->Main->text(), wheels->Tail->text()}), all);
    }

    // Three ticks change with each button, yet only one calculation may follow. With nothing
    // ticked the total mass is zero, so the CG text is empty and the bar has no width, just as for
    // a glider without mass.
    void checkAllAndUncheckAllCalculateOnce()
    {
        Wheels* wheels = OpenFromToolbar(StartLoadedGlider());
        const QString cg = wheels->CofG->text();
        QSignalSpy calculations(wheels, &Wheels::WeightsCalculated);
        QTest::mouseClick(wheels->BevelButton2, Qt::LeftButton);
        QCOMPARE(Ticks(wheels->Listbox1), (QList<bool>{false, false, false}));
        QCOMPARE(calculations.size(), 1);
        QCOMPARE(wheels->CofG->text(), QString());
        QCOMPARE(wheels->BarGraph1->BarWidth, 0);
        QCOMPARE(Loads(wheels), (QStringList{kOutside, "", ""}));
        QTest::mouseClick(wheels->BevelButton1, Qt::LeftButton);
        QCOMPARE(Ticks(wheels->Listbox1), (QList<bool>{true, true, true}));
        QCOMPARE(calculations.size(), 2);
        QCOMPARE(wheels->CofG->text(), cg);
    }

    // The arm fields can be read and copied, not changed; Return and leaving them
    // calculate again and change nothing.
    void theArmFieldsAreReadOnly()
    {
        Window* w = StartLoadedGlider();
        const QString document = Globe::Gl->writeString();
        Wheels* wheels = OpenFromToolbar(w);
        QSignalSpy calculations(wheels, &Wheels::WeightsCalculated);
        wheels->MainField->setFocus(Qt::MouseFocusReason);
        // The selection may come a moment after the focus, so the check is retried. Typing over
        // selected text is the strictest trial of a read-only field, since it would replace the
        // whole value.
        QTRY_VERIFY(wheels->MainField->hasSelectedText());
        QTest::keyClicks(wheels->MainField, QStringLiteral("55"));
        QCOMPARE(wheels->MainField->text(), QStringLiteral("10"));
        QTest::keyClick(wheels->MainField, Qt::Key_Return);
        // Return moves the focus on to the nose field, and this loss of focus is what brings the
        // second calculation.
        QCOMPARE(QApplication::focusWidget(), wheels->Nosefield);
        // Return, then the loss of the focus.
        QCOMPARE(calculations.size(), 2);
        QVERIFY(wheels->MainField->toolTip().contains(QStringLiteral("Moment Calculator")));
        QCOMPARE(Globe::Gl->writeString(), document);
        // Return must not close the window either.
        QTRY_VERIFY(OpenWindow<Wheels>());
    }

    // A second request keeps the user's ticks; a closed window starts afresh.
    void oneWindowAtATime()
    {
        Window* w = StartLoadedGlider();
        Wheels* wheels = OpenFromToolbar(w);
        // Row 0 is unticked to leave a mark: it survives if the menu brings back the same window
        // and is gone in a newly built one.
        Toggle(wheels, 0);
        App()->MenuItem(QStringLiteral("ToolsWheelLoads"))->trigger();
        QCOMPARE(OpenWindow<Wheels>(), wheels);
        QCOMPARE(Ticks(wheels->Listbox1), (QList<bool>{false, true, true}));
        QTest::mouseClick(wheels->PushButton1, Qt::LeftButton);
        // Waits until the window is gone before asking for another, and the old pointer is then
        // replaced, not used again.
        QTRY_VERIFY(!OpenWindow<Wheels>());
        wheels = OpenFromToolbar(w);
        QCOMPARE(Ticks(wheels->Listbox1), (QList<bool>{true, true, true}));
    }

    // Tries all three ways in: the menu item must be disabled, while the action called directly
    // and the toolbar button must do nothing.
    void noGliderNoWindow()
    {
        Window* w = StartGlider();
        Globe::GList.clear();
        // The index is reset along with the list so that it doesn't point at a removed glider when
        // InitializeWindow runs.
        Globe::SelectedGlider = -1;
        w->InitializeWindow();
        QVERIFY(!App()->MenuItem(QStringLiteral("ToolsWheelLoads"))->isEnabled());
        App()->ToolsWheelLoads_Action();
        QTest::mouseClick(w->Tools1->widgetForAction(w->Tools1->loadTool), Qt::LeftButton);
        QVERIFY(!OpenWindow<Wheels>());
    }

    // A tick belongs to its moment, not to its row: a moment deleted in the main
    // window drops out of the list at once, each of the others keeps its tick
    // wherever its row now stands, and a moment added comes ticked.
    void ticksFollowTheirMoments()
    {
        Window* w = StartGlider();
        Glider& glider = *Globe::Gl;
        glider.M[0]->Mass = 500.0;
        glider.M[0]->Arm = 20.0;
        AddMoment(glider, QStringLiteral("Pilot"), 200.0, -10.0);
        AddMoment(glider, QStringLiteral("Ballast"), 20.0, -50.0);
        AddMoment(glider, QStringLiteral("Wing Water"), 180.0, 12.0, true);
        w->InitializeWindow();
        Wheels* wheels = OpenFromToolbar(w);
        // Unticks Wing Water in row 3. Deleting Ballast moves it up to row 2, where a tick kept by
        // row number would show as set.
        Toggle(wheels, 3);
        QVERIFY(Activate(w));
        // This is the main window's own list; row 2 there is Ballast, and BevelButton3 deletes the
        // selected moment.
        w->Listbox1->selectRow(2);
        QTest::mouseClick(w->BevelButton3, Qt::LeftButton);
        QCOMPARE(Column(wheels->Listbox1, 1), (QStringList{"Empty Glider", "Pilot", "Wing Water"}));
        QCOMPARE(Ticks(wheels->Listbox1), (QList<bool>{true, true, false}));
        // 700 lb at (10000 - 2000) / 700 in.
        QCOMPARE(wheels->CofG->text(), QStringLiteral("11.43 in (28% Aft)"));
        // BevelButton1 adds a moment at the end. It takes row 3, where the water's cleared tick
        // once stood, and must come ticked all the same; the CG stays as it was.
        QTest::mouseClick(w->BevelButton1, Qt::LeftButton);
        QCOMPARE(Column(wheels->Listbox1, 1), (QStringList{"Empty Glider", "Pilot", "Wing Water", "New Moment"}));
        QCOMPARE(Ticks(wheels->Listbox1), (QList<bool>{true, true, false, true}));
        QCOMPARE(wheels->CofG->text(), QStringLiteral("11.43 in (28% Aft)"));
    }

    // A name too long for the heading shows shortened at its end, within its place.
    void aLongNameIsShortenedAtItsEnd()
    {
        Window* w = StartLoadedGlider();
        Globe::Gl->Name = QStringLiteral("Schempp-Hirth Discus 2c FES with winglets");
        Wheels* wheels = OpenFromToolbar(w);
        // 0x2026 is the ellipsis character. With it chopped off, the remaining text must be the
        // beginning of the full name, which shows that only the end was lost.
        QVERIFY(wheels->Name->text().endsWith(QChar(0x2026)));
        QVERIFY(Globe::Gl->Name.startsWith(wheels->Name->text().chopped(1)));
        QCOMPARE(CutOffTexts(*wheels), QStringList{});
    }

    // What another window writes shows at once, while that window stays in front:
    // the rows and the results follow the model, and the moments still there keep
    // their ticks.
    void aChangeElsewhereShowsAtOnce()
    {
        Window* w = StartLoadedGlider();
        Wheels* wheels = OpenFromToolbar(w);
        Toggle(wheels, 1);
        QSignalSpy calculations(wheels, &Wheels::WeightsCalculated);
        QVERIFY(Activate(w));
        // Activating the main window is no change to the model, so it must not cause a
        // calculation.
        QCOMPARE(calculations.size(), 0);
        Glider& glider = *Globe::Gl;
        // These edits go straight to the model and nothing is refreshed until the announcement
        // below, which is why all three together cost one calculation.
        glider.M[0]->Mass = 600.0;
        // Removes Wing Water, so Ballast takes over row 2 as a new moment and comes ticked. The
        // pilot stays unticked and is left out of the 620 lb.
        glider.M.erase(glider.M.begin() + 2);
        AddMoment(glider, QStringLiteral("Ballast"), 20.0, -50.0);
        TheDocumentNotifier().Announce(DocumentChange::Moments, w);
        QCOMPARE(calculations.size(), 1);
        QCOMPARE(Column(wheels->Listbox1, 1), (QStringList{"Empty Glider", "Pilot", "Ballast"}));
        QCOMPARE(Column(wheels->Listbox1, 2), (QStringList{"600.0 lbs", "200.0 lbs", "20.0 lbs"}));
        QCOMPARE(Ticks(wheels->Listbox1), (QList<bool>{true, false, true}));
        // 620 lb at (12000 - 1000) / 620 in.
        QCOMPARE(wheels->CofG->text(), QStringLiteral("17.74 in (44% Aft)"));
        // Another glider made current: its rows, its layout, every tick set.
        App()->GlidersAdd_Action();
        QCOMPARE(wheels->Name->text(), QStringLiteral("New glider"));
        QCOMPARE(Column(wheels->Listbox1, 1), QStringList{"Empty Glider"});
        QCOMPARE(Ticks(wheels->Listbox1), QList<bool>{true});
        // A newly added glider is a tail-dragger, so the nose column disappears in the window
        // already open. It has no mass either, hence the message in the main field.
        QVERIFY(!wheels->Nosefield->isVisible());
        QCOMPARE(wheels->Main->text(), kOutside);
    }

    // A document without gliders leaves the window nothing to show.
    void withoutAGliderItCloses()
    {
        Window* w = StartLoadedGlider();
        QVERIFY(OpenFromToolbar(w));
        QVERIFY(Activate(w));
        Globe::GList.clear();
        Globe::SelectedGlider = -1;
        // The model is emptied before the announcement, so that the window finds no glider when it
        // responds. Closing is awaited, as it need not be finished when Announce returns.
        TheDocumentNotifier().Announce(DocumentChange::Gliders | DocumentChange::CurrentGlider);
        QTRY_VERIFY(!OpenWindow<Wheels>());
    }
};

// The moc file is included after this because the Q_OBJECT class is defined in a .cpp file, and
// the generated code needs the complete class above it.
QUORVEL_APP_TEST_MAIN(TestWheelWindow)
#include "tst_wheelwindow.moc"

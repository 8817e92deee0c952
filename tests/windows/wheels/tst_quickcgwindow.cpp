#include "controls/bargraph.h"
#include "controls/commitfield.h"
#include "model/documentnotifier.h"
#include "model/globe.h"
#include "support/apptestmain.h"
#include "support/cutofftexts.h"
#include "support/openwindow.h"
#include "support/startdocument.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/editor/tools.h"
#include "windows/wheels/quickcgwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// The quick CG calculator, opened from the toolbar or the Tools menu and driven with
// keys and clicks as a user would.
namespace {

using Window = class EditGliderWindow;
using Calculator = class QuickCGWindow;

// A new glider in `units` with the arms and CG limits of the worked example: nose
// -40, main 10, tail 150 inches; limits 10 and 20 inches.
Window* StartGlider(int units = 0, bool tailDragger = false)
{
    Window* w = StartDocument();
    Glider& glider = *Globe::Gl;
    glider.Name = QStringLiteral("Duo");
    glider.CallSign = QStringLiteral("D2");
    glider.Units = units;
    glider.TailDragger = tailDragger;
    glider.NoseWheelArm = tailDragger ? 0.0 : -40.0;
    glider.MainWheelArm = 10.0;
    glider.TailWheelArm = 150.0;
    glider.CGForwardLimit = 10.0;
    glider.CGAftLimit = 20.0;
    w->InitializeWindow();
    return w;
}

QWidget* ToolbarButton(Window* w, QAction* item)
{
    return w->Tools1->widgetForAction(item);
}

Calculator* OpenFromToolbar(Window* w)
{
    QTest::mouseClick(ToolbarButton(w, w->Tools1->quickCGTool), Qt::LeftButton);
    Calculator* calculator = OpenWindow<Calculator>();
    if (calculator && !QTest::qWaitFor([calculator] { return calculator->isActiveWindow(); }))
        qWarning("the calculator did not become active");
    return calculator;
}

// Types into the field as the user does; Return commits and moves on.
void Type(CommitField* field, const QString& text, bool pressReturn = true)
{
    field->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(field->hasSelectedText() || field->text().isEmpty());
    QTest::keyClicks(field, text);
    if (pressReturn)
        QTest::keyClick(field, Qt::Key_Return);
}

// A base value typed in the display units in force, in full.
QString Typed(double base, int kind)
{
    return QString::number(Globe::U->ConvFromBase(base, kind), 'g', 17);
}

void Calculate(Calculator* c)
{
    QTest::mouseClick(c->PushButton1, Qt::LeftButton);
}

Glider& AddFleetGlider(const QString& name, int units, double nose, double main, double tail, bool tailDragger = false)
{
    Globe::AddGlider();
    Glider& glider = *Globe::Gl;
    glider.Name = name;
    glider.Units = units;
    glider.TailDragger = tailDragger;
    glider.NoseWheelArm = nose;
    glider.MainWheelArm = main;
    glider.TailWheelArm = tail;
    glider.CGForwardLimit = 10.0;
    glider.CGAftLimit = 20.0;
    return glider;
}

// Four gliders, the first current: Duo as StartGlider makes it; Twin, alike but
// for its name and arms; Ka 8, metric, with Duo's arms and limits of 28 and 41 cm;
// Ka 6, a tail-dragger with Duo's main and tail arms and limits.
Window* StartFleet()
{
    Window* w = StartGlider();
    AddFleetGlider(QStringLiteral("Twin"), 0, -30.0, 12.0, 140.0);
    Glider& ka8 = AddFleetGlider(QStringLiteral("Ka 8"), 1, -40.0, 10.0, 150.0);
    ka8.CGForwardLimit = 28.0 / 2.54;
    ka8.CGAftLimit = 41.0 / 2.54;
    AddFleetGlider(QStringLiteral("Ka 6"), 0, 0.0, 10.0, 150.0, true);
    Globe::Gl = Globe::GList.front();
    Globe::SelectedGlider = 0;
    w->InitializeWindow();
    return w;
}

void ChooseGlider(Window* w, const QString& name)
{
    w->GliderPopup->setCurrentIndex(w->GliderPopup->findText(name, Qt::MatchStartsWith));
}

// What is done in the main window while the calculator stands aside.
enum class Change { None, Rename, ChooseMetric, SwitchUnits, ChangeLimits, ChooseTailDragger, DeleteShown,
                    DuplicateShown, EmptyDocument };

void Apply(Window* w, Change change)
{
    switch (change) {
    case Change::None:
        break;
    case Change::Rename:
        Type(w->NameField, QStringLiteral("Duo II"));
        break;
    case Change::ChooseMetric:
        ChooseGlider(w, QStringLiteral("Ka 8"));
        break;
    case Change::SwitchUnits:
        w->PopupMenu2->setCurrentIndex(1);
        break;
    case Change::ChangeLimits:
        Type(w->CGAfield, QStringLiteral("30"));
        break;
    case Change::ChooseTailDragger:
        ChooseGlider(w, QStringLiteral("Ka 6"));
        break;
    case Change::DeleteShown:
        QTest::mouseClick(w->Tools1->widgetForAction(w->Tools1->DeleteGliderTool), Qt::LeftButton);
        break;
    case Change::DuplicateShown:
        QTest::mouseClick(w->Tools1->widgetForAction(w->Tools1->DupeGliderTool), Qt::LeftButton);
        break;
    case Change::EmptyDocument:
        // As a document command leaves it: no glider, none selected.
        Globe::GList.clear();
        Globe::SelectedGlider = -1;
        TheDocumentNotifier().Announce(DocumentChange::Gliders | DocumentChange::CurrentGlider);
        break;
    }
}

// Goes to the main window, makes the change there and comes back.
// The calculator follows while the main window stays in front.
bool ChangeAside(Window* w, Change change)
{
    if (!Activate(w))
        return false;
    Apply(w, change);
    return true;
}

QStringList Texts(const QList<CommitField*>& fields)
{
    QStringList texts;
    for (const CommitField* field : fields)
        texts << field->text();
    return texts;
}

// Where each control of the window stands, and whether it shows.
QList<QPair<QRect, bool>> Places(const QWidget& window)
{
    QList<QPair<QRect, bool>> places;
    for (const QWidget* control : window.findChildren<QWidget*>())
        places.append({control->geometry(), control->isVisibleTo(&window)});
    return places;
}

}

Q_DECLARE_METATYPE(Change)

class TestQuickCGWindow : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        if (Calculator* calculator = OpenWindow<Calculator>())
            calculator->close();
    }

    void opensBesideTheMainWindowOnTheCurrentGlider()
    {
        Window* w = StartGlider();
        Calculator* c = OpenFromToolbar(w);
        QVERIFY(c);
        QCOMPARE(c->windowTitle(), QStringLiteral("Quick CG Calculator"));
        QCOMPARE(c->Content()->size(), QSize(876, 481));
        QCOMPARE(c->Name->text(), QStringLiteral("Duo - D2"));
        QCOMPARE((QStringList{c->Nosefield->text(), c->MainField->text(), c->TailField->text()}),
                 (QStringList{"-40", "10", "150"}));
        for (CommitField* field : {c->EditField141, c->EditField14, c->EditField15})
            QCOMPARE(field->text(), QString());
        QCOMPARE(c->StaticText12->text(), QStringLiteral("lbs"));
        QCOMPARE(c->utext121->text(), QStringLiteral("in"));
        QVERIFY(c->BarGraph1->isVisible());
        QVERIFY(c->PushButton1->isDefault());
        QVERIFY(c->TextArea1->toPlainText().startsWith(QStringLiteral("*NOTE:  Calculated results")));
        QCOMPARE(QApplication::focusWidget(), c->EditField141);
        QCOMPARE(CutOffTexts(*c), QStringList{});
        // The Tools menu brings the same window forward, as it stands.
        Type(c->EditField14, QStringLiteral("123"));
        App()->MenuItem(QStringLiteral("ToolsQuickCG"))->trigger();
        QCOMPARE(OpenWindow<Calculator>(), c);
        QCOMPARE(c->EditField14->text(), QStringLiteral("123"));
    }

    // Arms from the glider, weights typed; the last one is still being typed when
    // Calculate is pressed, and counts.
    void workedExample_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("cg");
        QTest::newRow("imperial") << 0 << "550 lbs" << "12.36 in (23% Aft)";
        QTest::newRow("metric") << 1 << "249.48 kg" << "31.4 cm (23% Aft)";
    }
    void workedExample()
    {
        QFETCH(int, units);
        QFETCH(QString, mass);
        QFETCH(QString, cg);
        Window* w = StartGlider(units);
        const QString document = Globe::Gl->writeString();
        Calculator* c = OpenFromToolbar(w);
        Type(c->EditField141, Typed(30.0, Units::Mass));
        Type(c->EditField14, Typed(500.0, Units::Mass));
        Type(c->EditField15, Typed(20.0, Units::Mass), false);
        Calculate(c);
        QCOMPARE(c->TotalMass->text(), mass);
        QCOMPARE(c->CofG->text(), cg);
        QCOMPARE(c->BarGraph1->BarWidth, 23);
        QCOMPARE(CutOffTexts(*c), QStringList{});
        QCOMPARE(Globe::Gl->writeString(), document);
    }

    // The percent is rounded to tenths, then cut toward zero.
    void percentRounding_data()
    {
        QTest::addColumn<QString>("arm");
        QTest::addColumn<int>("percent");
        QTest::newRow("34.96 gives 35") << "34.96" << 35;
        QTest::newRow("34.94 gives 34") << "34.94" << 34;
        QTest::newRow("-3.96 gives -3") << "-3.96" << -3;
        QTest::newRow("aft of the aft limit") << "120" << 120;
    }
    void percentRounding()
    {
        QFETCH(QString, arm);
        QFETCH(int, percent);
        Window* w = StartGlider();
        Globe::Gl->CGForwardLimit = 0.0;
        Globe::Gl->CGAftLimit = 100.0;
        Calculator* c = OpenFromToolbar(w);
        Type(c->MainField, arm);
        Type(c->EditField14, QStringLiteral("100"));
        Calculate(c);
        QCOMPARE(c->CofG->text(), arm + QStringLiteral(" in (") + QString::number(percent) + QStringLiteral("% Aft)"));
        QCOMPARE(c->BarGraph1->BarWidth, percent);
    }

    // A tail-dragger narrows the window by 136 points: the controls anchored to the
    // right edge follow it, the weight caption and the note stay. The nose wheel's
    // column is hidden and counts nothing.
    void theTailDraggerLayoutMovesTheRightAnchoredControls()
    {
        Calculator* wide = OpenFromToolbar(StartGlider());
        QList<QPoint> before;
        for (const QWidget* control : wide->Content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            before << control->pos();
        wide->close();
        Calculator* c = OpenFromToolbar(StartGlider(0, true));
        QCOMPARE(c->Content()->size(), QSize(740, 481));
        const QList<QWidget*> controls = c->Content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(controls.size(), before.size());
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const bool leftAnchored = controls[i] == c->StaticText6 || controls[i] == c->TextArea1;
            QCOMPARE(controls[i]->pos(), before[i] + QPoint(leftAnchored ? 0 : -136, 0));
        }
        QCOMPARE((QList<int>{c->EditField14->x(), c->PushButton2->x(), c->Name->x()}), (QList<int>{265, 640, 345}));
        for (QWidget* hidden : std::initializer_list<QWidget*>{c->EditField141, c->StaticText9, c->StaticText2,
                                                              c->Nosefield, c->utextnose})
            QVERIFY(!hidden->isVisible());
        QCOMPARE(CutOffTexts(*c), QStringList{});
        Type(c->EditField14, QStringLiteral("540"));
        Type(c->EditField15, QStringLiteral("30"));
        Calculate(c);
        QCOMPARE(c->TotalMass->text(), QStringLiteral("570 lbs"));
        QCOMPARE(c->CofG->text(), QStringLiteral("17.37 in (73% Aft)"));
    }

    void equalLimitsShowNoPercentAndNoBar()
    {
        Window* w = StartGlider();
        Globe::Gl->CGAftLimit = Globe::Gl->CGForwardLimit;
        Calculator* c = OpenFromToolbar(w);
        for (QWidget* hidden : std::initializer_list<QWidget*>{c->BarGraph1, c->StaticText4, c->StaticText5})
            QVERIFY(!hidden->isVisible());
        Type(c->EditField14, QStringLiteral("500"));
        Calculate(c);
        QCOMPARE(c->CofG->text(), QStringLiteral("10 in"));
        QCOMPARE(c->BarGraph1->BarWidth, 0);
    }

    // With no glider in the document the current glider left from the last is no
    // longer the user's: the window weighs "Any Glider" in inches and pounds, with
    // the nose wheel, and shows no percent of anyone's CG range.
    void withoutAGliderItWeighsAnyGlider()
    {
        StartGlider(1, true);
        Globe::GList.clear();
        Globe::SelectedGlider = -1;
        App()->MenuItem(QStringLiteral("ToolsQuickCG"))->trigger();
        Calculator* c = OpenWindow<Calculator>();
        QVERIFY(c);
        QCOMPARE(c->Name->text(), QStringLiteral("Any Glider"));
        QCOMPARE(c->width(), 876);
        QVERIFY(c->Nosefield->isVisible() && c->EditField141->isVisible());
        for (QWidget* hidden : std::initializer_list<QWidget*>{c->BarGraph1, c->StaticText4, c->StaticText5})
            QVERIFY(!hidden->isVisible());
        QCOMPARE((QStringList{c->Nosefield->text(), c->MainField->text(), c->TailField->text()}),
                 (QStringList{"0", "0", "0"}));
        QCOMPARE((QStringList{c->utext111->text(), c->StaticText13->text()}), (QStringList{"in", "lbs"}));
        Type(c->Nosefield, QStringLiteral("-40"));
        Type(c->MainField, QStringLiteral("10"));
        Type(c->TailField, QStringLiteral("150"));
        Type(c->EditField141, QStringLiteral("30"));
        Type(c->EditField14, QStringLiteral("500"));
        Type(c->EditField15, QStringLiteral("20"));
        Calculate(c);
        QCOMPARE(c->TotalMass->text(), QStringLiteral("550 lbs"));
        QCOMPARE(c->CofG->text(), QStringLiteral("12.36 in"));
        QCOMPARE(c->BarGraph1->BarWidth, 0);
    }

    // No mass has no CG, and a sum that is no number, or one too large to round,
    // is not shown as one.
    void nothingWithoutAValueIsShownAsANumber_data()
    {
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("cg");
        QTest::newRow("weights of 0") << "0" << "0" << "0 lbs" << "";
        QTest::newRow("weights that cancel") << "100" << "-100" << "0 lbs" << "";
        QTest::newRow("a mass beyond a double") << "1e308" << "1e308" << "too large" << "too large";
        QTest::newRow("a mass beyond rounding") << "3e7" << "0" << "too large" << "10 in (0% Aft)";
    }
    void nothingWithoutAValueIsShownAsANumber()
    {
        QFETCH(QString, main);
        QFETCH(QString, tail);
        Calculator* c = OpenFromToolbar(StartGlider());
        Type(c->EditField14, QStringLiteral("500"));
        Type(c->EditField15, QStringLiteral("20"));
        Calculate(c);
        QCOMPARE(c->BarGraph1->BarWidth, 53);
        Type(c->EditField14, main);
        Type(c->EditField15, tail);
        Calculate(c);
        QTEST(c->TotalMass->text(), "mass");
        QTEST(c->CofG->text(), "cg");
        QCOMPARE(c->BarGraph1->BarWidth, 0);
    }

    // The calculator fills itself again from the glider now current as soon as the
    // current glider, its units or its limits change elsewhere: labels, heading and
    // arms follow that glider, the weights stay the masses typed, shown in its
    // units, and the answer from before is gone. The percent is then taken against
    // the limits of the glider named. With nothing changed, all stays as typed.
    void followingAChange_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("weights");
        QTest::addColumn<QStringList>("arms");
        QTest::addColumn<bool>("answerKept");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("cg");
        const QStringList imperial{"lbs", "in"};
        const QStringList metric{"kg", "cm"};
        const QStringList typed{"30", "500", "20"};
        const QStringList inKilograms{"13.61", "226.8", "9.07"};
        QTest::newRow("nothing changed") << Change::None << "Duo - D2" << imperial << 876 << typed
                                         << QStringList{"-40", "10", "160"} << true << "550 lbs"
                                         << "12.73 in (27% Aft)";
        QTest::newRow("the glider shown renamed") << Change::Rename << "Duo II - D2" << imperial << 876 << typed
                                                  << QStringList{"-40", "10", "160"} << true << "550 lbs"
                                                  << "12.73 in (27% Aft)";
        QTest::newRow("a metric glider chosen") << Change::ChooseMetric << "Ka 8" << metric << 876 << inKilograms
                                                << QStringList{"-101.6", "25.4", "381"} << false << "249.48 kg"
                                                << "31.4 cm (26% Aft)";
        QTest::newRow("its units switched") << Change::SwitchUnits << "Duo - D2" << metric << 876 << inKilograms
                                            << QStringList{"-101.6", "25.4", "381"} << false << "249.48 kg"
                                            << "31.4 cm (23% Aft)";
        QTest::newRow("its limits changed") << Change::ChangeLimits << "Duo - D2" << imperial << 876 << typed
                                            << QStringList{"-40", "10", "150"} << false << "550 lbs"
                                            << "12.36 in (11% Aft)";
        QTest::newRow("a tail-dragger chosen") << Change::ChooseTailDragger << "Ka 6" << imperial << 740
                                               << QStringList{"", "500", "20"} << QStringList{"0", "10", "150"}
                                               << false << "520 lbs" << "15.38 in (53% Aft)";
        // Twin takes Duo's place in the list, with Duo's units and limits.
        QTest::newRow("the glider shown deleted") << Change::DeleteShown << "Twin" << imperial << 876 << typed
                                                  << QStringList{"-30", "12", "140"} << false << "550 lbs"
                                                  << "14.36 in (43% Aft)";
        QTest::newRow("the glider shown duplicated") << Change::DuplicateShown << "copy of Duo - D2" << imperial
                                                     << 876 << typed << QStringList{"-40", "10", "150"} << false
                                                     << "550 lbs" << "12.36 in (23% Aft)";
        QTest::newRow("no glider left") << Change::EmptyDocument << "Any Glider" << imperial << 876 << typed
                                        << QStringList{"0", "0", "0"} << false << "550 lbs" << "0 in";
    }
    void followingAChange()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, units);
        QFETCH(QStringList, weights);
        QFETCH(QStringList, arms);
        QFETCH(bool, answerKept);
        Window* w = StartFleet();
        Calculator* c = OpenFromToolbar(w);
        Type(c->EditField141, QStringLiteral("30"));
        Type(c->EditField14, QStringLiteral("500"));
        Type(c->EditField15, QStringLiteral("20"));
        Type(c->TailField, QStringLiteral("160"), false);
        Calculate(c);
        QCOMPARE(c->CofG->text(), QStringLiteral("12.73 in (27% Aft)"));
        QVERIFY(ChangeAside(w, change));
        QTEST(c->Name->text(), "name");
        QCOMPARE((QStringList{c->StaticText12->text(), c->utext121->text()}), units);
        for (QLabel* label : {c->StaticText9, c->StaticText13})
            QCOMPARE(label->text(), units[0]);
        for (QLabel* label : {c->utext111, c->utextnose})
            QCOMPARE(label->text(), units[1]);
        QTEST(c->width(), "width");
        QCOMPARE(Texts({c->EditField141, c->EditField14, c->EditField15}), weights);
        QCOMPARE(Texts({c->Nosefield, c->MainField, c->TailField}), arms);
        QCOMPARE(c->EmptyMainWeight, 500.0);
        QCOMPARE(c->EmptyTailWeight, 20.0);
        QCOMPARE(c->EmptyNoseWeight, weights[0].isEmpty() ? 0.0 : 30.0);
        QCOMPARE(c->BarGraph1->isVisible(), change != Change::EmptyDocument);
        if (answerKept) {
            QCOMPARE(c->CofG->text(), QStringLiteral("12.73 in (27% Aft)"));
            QCOMPARE(c->BarGraph1->BarWidth, 27);
        } else {
            QCOMPARE((QStringList{c->TotalMass->text(), c->CofG->text()}), (QStringList{"", ""}));
            QCOMPARE(c->BarGraph1->BarWidth, 0);
        }
        QCOMPARE(CutOffTexts(*c), QStringList{});
        Calculate(c);
        QTEST(c->TotalMass->text(), "mass");
        QTEST(c->CofG->text(), "cg");
    }

    // Weighing "Any Glider" in a document without gliders, then a glider added from
    // the Glider menu: the calculator takes that glider at once, its name, its layout
    // without a nose wheel and its limits, and keeps the weights typed.
    void fromAnyGliderToAGliderAdded()
    {
        Window* w = StartGlider();
        Calculator* c = OpenFromToolbar(w);
        Apply(w, Change::EmptyDocument);
        QCOMPARE(c->Name->text(), QStringLiteral("Any Glider"));
        QVERIFY(c->Nosefield->isVisible());
        Type(c->EditField14, QStringLiteral("500"));
        Type(c->EditField15, QStringLiteral("20"));
        App()->MenuItem(QStringLiteral("GlidersAdd"))->trigger();
        QCOMPARE(c->Name->text(), QStringLiteral("New glider"));
        QVERIFY(!c->Nosefield->isVisible());
        QCOMPARE(c->width(), 740);
        QCOMPARE(Texts({c->EditField14, c->EditField15}), (QStringList{"500", "20"}));
        Calculate(c);
        QCOMPARE(c->CofG->text(), QStringLiteral("0 in"));
        QVERIFY(!c->BarGraph1->isVisible());
    }

    // A name too long for the heading, typed in the main window, shows at once,
    // shortened at its end within the heading's place; the contest number is the
    // part that goes.
    void aLongNameIsShortenedAtItsEnd()
    {
        Window* w = StartGlider();
        Calculator* c = OpenFromToolbar(w);
        const QString name = QStringLiteral("Schempp-Hirth Discus 2c FES with winglets");
        QVERIFY(ChangeAside(w, Change::None));
        Type(w->NameField, name);
        QVERIFY(c->Name->text().endsWith(QChar(0x2026)));
        QVERIFY(name.startsWith(c->Name->text().chopped(1)));
        QCOMPARE(CutOffTexts(*c), QStringList{});
    }

    // Between a nose-wheel glider and a tail-dragger the window narrows and widens
    // again: back on the nose-wheel glider every control stands and shows as when
    // the window opened.
    void theLayoutFollowsTheGliderBothWays()
    {
        Window* w = StartFleet();
        Calculator* c = OpenFromToolbar(w);
        const QList<QPair<QRect, bool>> opened = Places(*c);
        QVERIFY(ChangeAside(w, Change::ChooseTailDragger));
        QCOMPARE(c->Content()->size(), QSize(740, 481));
        QCOMPARE((QList<int>{c->EditField14->x(), c->PushButton2->x(), c->Name->x(), c->StaticText6->x()}),
                 (QList<int>{265, 640, 345, 22}));
        for (QWidget* hidden : std::initializer_list<QWidget*>{c->EditField141, c->StaticText9, c->StaticText2,
                                                              c->Nosefield, c->utextnose})
            QVERIFY(!hidden->isVisible());
        QVERIFY(Activate(w));
        ChooseGlider(w, QStringLiteral("Duo"));
        QVERIFY(Activate(c));
        QCOMPARE(c->Content()->size(), QSize(876, 481));
        QCOMPARE(Places(*c), opened);
        QCOMPARE(c->Nosefield->text(), QStringLiteral("-40"));
    }

    // An arm too large for its field reads "too large"; left untouched, the field
    // keeps the glider's arm, and the CG it gives is too large as well.
    void anArmTooLargeToShow()
    {
        Window* w = StartGlider(1);
        Globe::Gl->MainWheelArm = -1e300 / 2.54;
        w->InitializeWindow();
        Calculator* c = OpenFromToolbar(w);
        QCOMPARE(c->MainField->text(), QStringLiteral("too large"));
        QCOMPARE(c->TailField->text(), QStringLiteral("381"));
        Type(c->MainField, QString());
        QCOMPARE(c->MainArm, -1e300 / 2.54);
        Type(c->EditField14, QStringLiteral("500"));
        Calculate(c);
        QCOMPARE(c->TotalMass->text(), QStringLiteral("500 kg"));
        QCOMPARE(c->CofG->text(), QStringLiteral("too large"));
        QCOMPARE(CutOffTexts(*c), QStringList{});
    }

    // Limits a hair apart put a real CG at a percent too large to show.
    void aPercentTooLargeToShow()
    {
        Window* w = StartGlider();
        Globe::Gl->CGAftLimit = 10.0 + 1e-9;
        w->InitializeWindow();
        Calculator* c = OpenFromToolbar(w);
        Type(c->EditField141, QStringLiteral("30"));
        Type(c->EditField14, QStringLiteral("500"));
        Type(c->EditField15, QStringLiteral("20"));
        Calculate(c);
        QCOMPARE(c->CofG->text(), QStringLiteral("12.36 in (too large)"));
        QCOMPARE(CutOffTexts(*c), QStringList{});
    }

    // Closing forgets what was typed; the next opening reads the glider afresh.
    void closingStartsAfresh()
    {
        Window* w = StartGlider();
        Calculator* c = OpenFromToolbar(w);
        Type(c->EditField14, QStringLiteral("500"));
        Type(c->MainField, QStringLiteral("12"));
        QTest::mouseClick(c->PushButton2, Qt::LeftButton);
        QTRY_VERIFY(!OpenWindow<Calculator>());
        QCOMPARE(Globe::Gl->MainWheelArm, 10.0);
        c = OpenFromToolbar(w);
        QCOMPARE(c->EditField14->text(), QString());
        QCOMPARE(c->MainField->text(), QStringLiteral("10"));
        QCOMPARE(c->EmptyMainWeight, 0.0);
    }
};

QUORVEL_APP_TEST_MAIN(TestQuickCGWindow)
#include "tst_quickcgwindow.moc"

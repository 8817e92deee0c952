#include "controls/commitfield.h"
#include "model/globe.h"
#include "support/apptestmain.h"
#include "support/cutofftexts.h"
#include "support/openwindow.h"
#include "support/scripteddialogs.h"
#include "support/startdocument.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/editor/momentlist.h"
#include "windows/moments/momentwindow.h"

#include <QLabel>
#include <QScreen>
#include <QPushButton>

// The moment calculator, opened from the main window's calculate button and driven
// with keys and clicks as a user would.
namespace {

using Window = class EditGliderWindow;
using Calculator = class MomentWindow;

// A new glider in `units` with the arms of the worked example (no nose arm on a
// tail-dragger) and a stored empty weighing, and a moment "Pilot" (or a liquid
// "Tank") after its Empty Glider moment.
Window* StartGlider(int units = 0, bool tailDragger = false, bool liquid = false)
{
    Window* w = StartDocument();
    Glider& glider = *Globe::Gl;
    glider.Units = units;
    glider.TailDragger = tailDragger;
    glider.NoseWheelArm = tailDragger ? 0.0 : -30.0;
    glider.MainWheelArm = 10.0;
    glider.TailWheelArm = 180.0;
    glider.EmptyNoseWeight = tailDragger ? 0.0 : 21.5;
    glider.EmptyMainWeight = 501.25;
    glider.EmptyTailWeight = 31.75;
    if (liquid)
        glider.AddLiquidMoment(QStringLiteral("Tank"));
    else
        glider.AddMoment(QStringLiteral("Pilot"));
    glider.MomentIndex = 1;
    w->InitializeWindow();
    return w;
}

// Presses the main window's calculate button on the moment at `index`, while the
// main window's focus is in another field than the moments list.
Calculator* OpenOn(Window* w, int index)
{
    Globe::Gl->MomentIndex = index;
    w->InitializeWindow();
    w->NameField->setFocus();
    QTest::mouseClick(w->CalcButton, Qt::LeftButton);
    Calculator* calculator = OpenWindow<Calculator>();
    // qWaitForWindowActive would count the main window's activation for its child's.
    if (calculator && !QTest::qWaitFor([calculator] { return calculator->isActiveWindow(); }))
        qWarning("the calculator did not become active");
    return calculator;
}

// Types into the field as the user does: it takes the focus, which selects its
// text, and Return commits the typed number and moves on.
void Type(CommitField* field, const QString& text)
{
    field->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(field->hasSelectedText() || field->text().isEmpty());
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// The worked example's weighings, pounds: without the pilot, then with.
void TypeWeighings(Calculator* c)
{
    for (const auto& [field, text] : {std::pair{c->EditField141, "20"}, {c->EditField14, "500"},
                                      {c->EditField15, "30"}, {c->EditField161, "60"}, {c->EditField16, "640"},
                                      {c->EditField17, "25"}})
        Type(field, QLatin1String(text));
}

// Where the calculator belongs in its final size: the narrower tail-dragger window
// stands further right on a screen too small for the wide one.
QPoint PlaceBeside(const Window* w, const Calculator* c)
{
    const QSize decoration = w->frameGeometry().size() - w->size();
    return ToolWindowPosition(w->frameGeometry(), c->size() + decoration, w->screen()->availableGeometry());
}

QList<double> GliderWheels()
{
    const Glider& g = *Globe::Gl;
    return {g.NoseWheelArm, g.MainWheelArm, g.TailWheelArm, g.EmptyNoseWeight, g.EmptyMainWeight,
            g.EmptyTailWeight};
}

}

class TestMomentWindow : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        if (Calculator* calculator = OpenWindow<Calculator>())
            calculator->close();
    }

    void opensOnTheSelectedMoment()
    {
        Window* w = StartGlider();
        Calculator* c = OpenOn(w, 1);
        QVERIFY(c);
        QCOMPARE(c->windowTitle(), QStringLiteral("Moment Calculator"));
        QCOMPARE(c->size(), QSize(873, 481));
        QCOMPARE(c->windowModality(), Qt::ApplicationModal);
        QCOMPARE(c->name->text(), QStringLiteral("Pilot"));
        QCOMPARE(c->WithoutMoment->text(), QStringLiteral("Without Pilot"));
        QCOMPARE(c->WithMoment->text(), QStringLiteral("With Pilot"));
        for (CommitField* field : {c->EditField141, c->EditField14, c->EditField15})
            QCOMPARE(field->text(), QString());
        for (CommitField* field : {c->EditField161, c->EditField16, c->EditField17})
            QCOMPARE(field->text(), QStringLiteral("0"));
        QCOMPARE((QStringList{c->Nosefield->text(), c->MainField->text(), c->TailField->text()}),
                 (QStringList{"-30", "10", "180"}));
        QCOMPARE(c->StaticText12->text(), QStringLiteral("lbs"));
        QCOMPARE(c->utext121->text(), QStringLiteral("in"));
        QVERIFY(c->BevelButton1->isVisible());
        QVERIFY(!c->SaveButton->isEnabled());
        QVERIFY(c->PushButton1->isDefault());
        QCOMPARE(CutOffTexts(*c), QStringList{});
        QVERIFY(c->MainField->toolTip().startsWith(QStringLiteral("Distance from the Datum to the center of the main")));
    }

    void theTabOrderWalksTheRowsThenTheArms()
    {
        Calculator* c = OpenOn(StartGlider(), 1);
        c->EditField141->setFocus();
        QStringList visited;
        const QList<QWidget*> expected{c->EditField14, c->EditField15, c->EditField161, c->EditField16,
                                       c->EditField17, c->Nosefield,   c->MainField,    c->TailField,
                                       c->PushButton1, c->PushButton2};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void workedExample_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("arm");
        QTest::newRow("imperial") << 0 << "175 lbs" << "-4 in";
        QTest::newRow("metric") << 1 << "79.38 kg" << "-10.16 cm";
    }
    void workedExample()
    {
        QFETCH(int, units);
        QFETCH(QString, mass);
        QFETCH(QString, arm);
        ScriptedDialogs dialogs;
        Calculator* c = OpenOn(StartGlider(units), 1);
        const QList<double> emptyWeighing = GliderWheels().mid(3);
        // Typed in display units: the example's pounds and inches converted.
        const Units& u = *Globe::U;
        const auto typed = [&u](double base, int kind) { return QString::number(u.ConvFromBase(base, kind), 'g', 17); };
        for (const auto& [field, pounds] : {std::pair{c->EditField141, 20.0}, {c->EditField14, 500.0},
                                            {c->EditField15, 30.0}, {c->EditField161, 60.0}, {c->EditField16, 640.0},
                                            {c->EditField17, 25.0}})
            Type(field, typed(pounds, Units::Mass));
        QTest::mouseClick(c->PushButton1, Qt::LeftButton);
        QCOMPARE(dialogs.shown, QStringList{});
        QCOMPARE(c->MassAnswer->text(), mass);
        QCOMPARE(c->ArmAnswer->text(), arm);
        const Moment& moment = *Globe::Gl->M[1];
        QVERIFY(qAbs(moment.Mass - 175.0) < 1e-9);
        QVERIFY(qAbs(moment.Arm + 4.0) < 1e-9);
        // The arms go into the glider unrounded; its own empty weighing stays.
        QCOMPARE(GliderWheels(), QList<double>({-30.0, 10.0, 180.0}) + emptyWeighing);
        QVERIFY(c->SaveButton->isEnabled());
        QVERIFY(c->SaveButton->isDefault());
        QCOMPARE(CutOffTexts(*c), QStringList{});
    }

    void aLiquidAnswerIsAVolume_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("mass");
        QTest::newRow("imperial") << 0 << "11.98 gal";
        QTest::newRow("metric") << 1 << "45.36 ltr";
    }
    void aLiquidAnswerIsAVolume()
    {
        QFETCH(int, units);
        QFETCH(QString, mass);
        Calculator* c = OpenOn(StartGlider(units, false, true), 1);
        // 100 lb of water more on the main wheel.
        Type(c->EditField16, QString::number(Globe::U->ConvFromBase(100.0, Units::Mass), 'g', 17));
        QTest::mouseClick(c->PushButton1, Qt::LeftButton);
        QCOMPARE(c->MassAnswer->text(), mass);
        QVERIFY(qAbs(Globe::Gl->M[1]->Mass - 100.0) < 1e-9);
    }

    void theEmptyGliderOnATailDragger_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("arm");
        QTest::newRow("imperial") << 0 << "570 lbs" << "18.95 in";
        QTest::newRow("metric") << 1 << "258.55 kg" << "48.13 cm";
    }
    void theEmptyGliderOnATailDragger()
    {
        QFETCH(int, units);
        QFETCH(QString, mass);
        QFETCH(QString, arm);
        ScriptedDialogs dialogs;
        Calculator* c = OpenOn(StartGlider(units, true), 0);
        QCOMPARE(c->width(), 740);
        QCOMPARE(c->WithoutMoment->text(), QStringLiteral("Glider Wheel Weights"));
        // Of the fields only the main and tail weighing and their arms show.
        QList<CommitField*> shown;
        for (CommitField* field : c->findChildren<CommitField*>())
            if (field->isVisible())
                shown << field;
        QCOMPARE(shown.size(), 4);
        for (CommitField* field : {c->EditField14, c->EditField15, c->MainField, c->TailField})
            QVERIFY(shown.contains(field));
        for (QWidget* hidden : std::initializer_list<QWidget*>{c->WithMoment, c->StaticText6, c->StaticText7,
                                                              c->BevelButton1, c->StaticText2, c->utextnose})
            QVERIFY(!hidden->isVisible());
        // The glider's stored weighing fills the row; the nose wheel's too, though hidden.
        QCOMPARE(c->EmptyMainWeight, 501.25);
        QCOMPARE(c->EmptyTailWeight, 31.75);
        Type(c->EditField14, QString::number(Globe::U->ConvFromBase(540.0, Units::Mass), 'g', 17));
        Type(c->EditField15, QString::number(Globe::U->ConvFromBase(30.0, Units::Mass), 'g', 17));
        QTest::mouseClick(c->PushButton1, Qt::LeftButton);
        QCOMPARE(dialogs.shown, QStringList{});
        QCOMPARE(c->MassAnswer->text(), mass);
        QCOMPARE(c->ArmAnswer->text(), arm);
        const Moment& empty = *Globe::Gl->M[0];
        QVERIFY(qAbs(empty.Mass - 570.0) < 1e-9);
        QVERIFY(qAbs(empty.Arm - 10800.0 / 570.0) < 1e-9);
        QVERIFY(qAbs(Globe::Gl->EmptyMainWeight - 540.0) < 1e-9);
        QVERIFY(qAbs(Globe::Gl->EmptyTailWeight - 30.0) < 1e-9);
        QCOMPARE(CutOffTexts(*c), QStringList{});
    }

    // A tail-dragger narrows the window by 133 points: the controls anchored to the
    // right edge follow it, the row captions and their button stay.
    void theTailDraggerLayoutMovesTheRightAnchoredControls()
    {
        Calculator* wide = OpenOn(StartGlider(), 1);
        QList<QPoint> before;
        for (const QWidget* control : wide->Content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            before << control->pos();
        wide->close();
        Calculator* c = OpenOn(StartGlider(0, true), 1);
        QCOMPARE(c->width(), 740);
        const QList<QWidget*> leftAnchored{c->WithoutMoment, c->WithMoment, c->StaticText6, c->StaticText7,
                                           c->BevelButton1};
        const QList<QWidget*> controls = c->Content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(controls.size(), before.size());
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const int shift = leftAnchored.contains(controls[i]) ? 0 : -133;
            QCOMPARE(controls[i]->pos(), before[i] + QPoint(shift, 0));
        }
        QCOMPARE((QList<int>{c->PushButton1->x(), c->PushButton2->x(), c->SaveButton->x(), c->EditField14->x(),
                             c->MainField->x(), c->TailField->x()}),
                 (QList<int>{14, 640, 542, 265, 348, 518}));
        QCOMPARE(c->Separator1->geometry().right(), 739);
        QCOMPARE(CutOffTexts(*c), QStringList{});
    }

    void signWarningsComeBeforeTheResults()
    {
        ScriptedDialogs dialogs;
        Calculator* c = OpenOn(StartGlider(), 1);
        TypeWeighings(c);
        Type(c->Nosefield, QStringLiteral("20"));
        Type(c->MainField, QStringLiteral("-10"));
        QString massWhenWarned;
        dialogs.onShow = [&] { massWhenWarned = QString::number(Globe::Gl->M[1]->Mass); };
        QTest::mouseClick(c->PushButton1, Qt::LeftButton);
        QCOMPARE(dialogs.shown.size(), 2);
        QVERIFY(dialogs.shown[0].contains(QStringLiteral("The Nose Wheel arm")));
        QVERIFY(dialogs.shown[1].contains(QStringLiteral("The Main Wheel arm")));
        QCOMPARE(massWhenWarned, QStringLiteral("0"));
        QCOMPARE(Globe::Gl->M[1]->Mass, 175.0);
        QCOMPARE(Globe::Gl->NoseWheelArm, 20.0);
    }

    // Save is offered from a Calculate until the next change of any field.
    void saveIsOfferedOnlyAfterACalculate()
    {
        Calculator* c = OpenOn(StartGlider(), 1);
        TypeWeighings(c);
        // Return commits and moves on; it presses no button.
        QCOMPARE(c->MassAnswer->text(), QString());
        QVERIFY(!c->SaveButton->isEnabled());
        QTest::mouseClick(c->PushButton1, Qt::LeftButton);
        QVERIFY(c->SaveButton->isEnabled() && c->SaveButton->isDefault());
        c->EditField16->setFocus();
        QTest::keyClick(c->EditField16, Qt::Key_1);
        QVERIFY(!c->SaveButton->isEnabled());
        QVERIFY(c->PushButton1->isDefault());
        QCOMPARE(c->MassAnswer->text(), QStringLiteral("175 lbs"));
        QCOMPARE(Globe::Gl->M[1]->Mass, 175.0);
        QTest::mouseClick(c->PushButton1, Qt::LeftButton);
        QVERIFY(c->SaveButton->isEnabled());
        // The stored empty weighing replaces what was typed, exactly, and withdraws Save.
        QTest::mouseClick(c->BevelButton1, Qt::LeftButton);
        QVERIFY(!c->SaveButton->isEnabled());
        QCOMPARE(c->EditField14->text(), QStringLiteral("501.25"));
        QCOMPARE((QList<double>{c->EmptyNoseWeight, c->EmptyMainWeight, c->EmptyTailWeight}),
                 (QList<double>{21.5, 501.25, 31.75}));
    }

    // Return commits a field and moves on; on a button it presses that button:
    // Calculate, then, two tabs on, the Save that Calculate offers.
    void theKeyboardAloneCalculatesAndSaves()
    {
        Window* w = StartGlider();
        Calculator* c = OpenOn(w, 1);
        QCOMPARE(QApplication::focusWidget(), c->EditField141);
        for (const char* text : {"20", "500", "30", "60", "640", "25", "", "", ""}) {
            QTest::keyClicks(QApplication::focusWidget(), QLatin1String(text));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), c->PushButton1);
        QCOMPARE(c->MassAnswer->text(), QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(c->MassAnswer->text(), QStringLiteral("175 lbs"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c->SaveButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!OpenWindow<Calculator>());
        QCOMPARE(Globe::Gl->M[1]->Mass, 175.0);
        QCOMPARE(Globe::Gl->M[1]->Arm, -4.0);
        QCOMPARE(w->focusWidget(), w->Listbox1);
        // The window manager activates the main window, which shows the results.
        w->activateWindow();
        QTRY_COMPARE(w->Listbox1->item(1, 3)->text(), QStringLiteral("175.0 lbs"));
    }

    // Cancel, and a close by the window manager, put back all eight values of the
    // opening, however often Calculate wrote. Escape closes nothing.
    void leavingWithoutSavePutsEverythingBack_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("the window manager's close") << true;
    }
    void leavingWithoutSavePutsEverythingBack()
    {
        QFETCH(bool, byCloseBox);
        Window* w = StartGlider();
        Moment& empty = *Globe::Gl->M[0];
        empty.Mass = 600.5;
        empty.Arm = 17.25;
        const QList<double> opening = QList<double>{600.5, 17.25} + GliderWheels();
        const auto now = [&empty] { return QList<double>{empty.Mass, empty.Arm} + GliderWheels(); };
        Calculator* c = OpenOn(w, 0);
        Type(c->EditField14, QStringLiteral("400"));
        Type(c->Nosefield, QStringLiteral("-40"));
        QTest::mouseClick(c->PushButton1, Qt::LeftButton);
        Type(c->EditField15, QStringLiteral("50"));
        Type(c->TailField, QStringLiteral("190"));
        QTest::mouseClick(c->PushButton1, Qt::LeftButton);
        QCOMPARE(now(), (QList<double>{471.5, 12640.0 / 471.5, -40.0, 10.0, 190.0, 21.5, 400.0, 50.0}));
        QTest::keyClick(c->EditField15, Qt::Key_Escape);
        QVERIFY(OpenWindow<Calculator>());
        QCOMPARE(now()[0], 471.5);
        if (byCloseBox)
            c->close();
        else
            QTest::mouseClick(c->PushButton2, Qt::LeftButton);
        QTRY_VERIFY(!OpenWindow<Calculator>());
        QCOMPARE(now(), opening);
        QCOMPARE(w->focusWidget(), w->Listbox1);
    }

    // What the user did not edit is not rounded to the two decimals shown.
    void untouchedFieldsKeepTheirExactValues()
    {
        Window* w = StartGlider();
        Glider& glider = *Globe::Gl;
        glider.NoseWheelArm = -30.123456;
        glider.MainWheelArm = 10.987654;
        glider.TailWheelArm = 180.555555;
        glider.EmptyNoseWeight = 21.125;
        glider.EmptyMainWeight = 501.98765;
        glider.EmptyTailWeight = 31.55555;
        const QList<double> stored = GliderWheels();
        Calculator* c = OpenOn(w, 0);
        QCOMPARE(c->MainField->text(), QStringLiteral("10.99"));
        for (int field = 0; field < 6; ++field)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::mouseClick(c->PushButton1, Qt::LeftButton);
        QCOMPARE(GliderWheels(), stored);
        // The three stored weighings, not the 21.13 + 501.99 + 31.56 the fields show.
        QCOMPARE(glider.M[0]->Mass, 554.6682);
    }

    // Weighings that add up to the same total give no mass: nothing is stored, no
    // number shown and no Save offered.
    void noMassStoresNothing()
    {
        ScriptedDialogs dialogs;
        Calculator* c = OpenOn(StartGlider(), 1);
        const QList<double> before = QList<double>{Globe::Gl->M[1]->Mass, Globe::Gl->M[1]->Arm} + GliderWheels();
        Type(c->Nosefield, QStringLiteral("-35"));
        QTest::mouseClick(c->PushButton1, Qt::LeftButton);
        QCOMPARE(c->MassAnswer->text(), QStringLiteral("no mass weighed"));
        QCOMPARE(c->ArmAnswer->text(), QStringLiteral("none"));
        QVERIFY(!c->SaveButton->isEnabled());
        QCOMPARE(QList<double>({Globe::Gl->M[1]->Mass, Globe::Gl->M[1]->Arm}) + GliderWheels(), before);
        QCOMPARE(dialogs.shown, QStringList{});
        QCOMPARE(CutOffTexts(*c), QStringList{});
    }

    void aGliderWithoutMomentsOpensNoCalculator()
    {
        Window* w = StartDocument();
        Globe::Gl->M.clear();
        w->InitializeWindow();
        QTest::mouseClick(w->CalcButton, Qt::LeftButton);
        QVERIFY(!OpenWindow<Calculator>());
    }

    // Calculate and Cancel write into the glider and moment of the opening, whatever
    // became current since.
    void itWorksOnTheMomentItOpenedOn()
    {
        Calculator* c = OpenOn(StartGlider(), 1);
        const std::shared_ptr<Glider> opened = Globe::Gl;
        TypeWeighings(c);
        Globe::AddGlider();
        Globe::Gl->MomentIndex = 0;
        QTest::mouseClick(c->PushButton1, Qt::LeftButton);
        QCOMPARE(opened->M[1]->Mass, 175.0);
        QCOMPARE(Globe::Gl->M[0]->Mass, 0.0);
        QCOMPARE(Globe::Gl->MainWheelArm, 0.0);
        QTest::mouseClick(c->PushButton2, Qt::LeftButton);
        QCOMPARE(opened->M[1]->Mass, 0.0);
    }

    void oneWindowAtATimeBuiltAfreshEachOpening()
    {
        Window* w = StartGlider(0, true);
        Calculator* c = OpenOn(w, 0);
        QCOMPARE(c->pos(), PlaceBeside(w, c));
        Type(c->EditField14, QStringLiteral("123"));
        QCOMPARE(MomentWindow(), c);
        QCOMPARE(c->EditField14->text(), QStringLiteral("123"));
        QTest::mouseClick(c->PushButton2, Qt::LeftButton);
        QTRY_VERIFY(!OpenWindow<Calculator>());
        Globe::Gl->TailDragger = false;
        c = OpenOn(w, 1);
        QCOMPARE(c->width(), 873);
        for (QWidget* control : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY(control->isVisible());
        QCOMPARE(c->EditField14->text(), QString());
        QCOMPARE(c->pos(), PlaceBeside(w, c));
    }

    void metricEntriesAreStoredInInchesAndPounds()
    {
        Calculator* c = OpenOn(StartGlider(1), 1);
        QCOMPARE(c->MainField->text(), QStringLiteral("25.4"));
        QCOMPARE(c->utext111->text(), QStringLiteral("cm"));
        QCOMPARE(c->StaticText13->text(), QStringLiteral("kg"));
        Type(c->Nosefield, QStringLiteral("254"));
        Type(c->EditField14, QStringLiteral("0.45359239"));
        QCOMPARE(c->NoseArm, 100.0);
        QCOMPARE(c->EmptyMainWeight, 1.0);
    }

    void unreadableTextsReadAsZero_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << "abc";
        QTest::newRow("infinity") << "inf";
        QTest::newRow("not a number") << "nan";
        QTest::newRow("beyond a Double") << "1e999";
    }
    void unreadableTextsReadAsZero()
    {
        QFETCH(QString, typed);
        Calculator* c = OpenOn(StartGlider(), 1);
        Type(c->MainField, typed);
        QCOMPARE(c->MainArm, 0.0);
    }

    // A weighing of 1e300 lbs is stored, and its mass reads "too large", without a
    // unit; the arm it gives shows as any other.
    void anAnswerTooLargeToShow()
    {
        Calculator* c = OpenOn(StartGlider(), 1);
        TypeWeighings(c);
        Type(c->EditField16, QStringLiteral("1e300"));
        QTest::mouseClick(c->PushButton1, Qt::LeftButton);
        QCOMPARE(c->MassAnswer->text(), QStringLiteral("too large"));
        QCOMPARE(c->ArmAnswer->text(), QStringLiteral("10 in"));
        QCOMPARE(Globe::Gl->M[1]->Mass, 1e300);
        QCOMPARE(CutOffTexts(*c), QStringList{});
    }

    // A number that fits the field but not the glider's pounds gives no answer, and
    // nothing that is not a number reaches the glider.
    void anOverflowingWeighingStoresNothing()
    {
        Calculator* c = OpenOn(StartGlider(1), 1);
        const QList<double> before = QList<double>{Globe::Gl->M[1]->Mass, Globe::Gl->M[1]->Arm} + GliderWheels();
        Type(c->EditField16, QStringLiteral("1e308"));
        QTest::mouseClick(c->PushButton1, Qt::LeftButton);
        QCOMPARE(c->MassAnswer->text(), QStringLiteral("too large"));
        QVERIFY(!c->SaveButton->isEnabled());
        QCOMPARE(QList<double>({Globe::Gl->M[1]->Mass, Globe::Gl->M[1]->Arm}) + GliderWheels(), before);
    }
};

QUORVEL_APP_TEST_MAIN(TestMomentWindow)
#include "tst_momentwindow.moc"

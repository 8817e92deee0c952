#include "controls/bargraph.h"
#include "controls/commitfield.h"
#include "model/globe.h"
#include "support/activation.h"
#include "support/apptestmain.h"
#include "support/cutofftexts.h"
#include "support/openwindow.h"
#include "support/startdocument.h"
#include "windows/editor/editgliderwindow.h"
#include "windows/editor/tools.h"
#include "windows/wheels/quickcgwindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

// The quick CG calculator on a desktop with a window manager: the user weighs one
// glider, turns to the main window to pick another glider or other units, and comes
// back to the calculator, which must show and count in what its labels say.
namespace {

using Window = class EditGliderWindow;
using Calculator = class QuickCGWindow;

void SetUp(Glider& glider, const QString& name, int units, double forward, double aft)
{
    glider.Name = name;
    glider.Units = units;
    glider.TailDragger = false;
    glider.NoseWheelArm = -40.0;
    glider.MainWheelArm = 10.0;
    glider.TailWheelArm = 150.0;
    glider.CGForwardLimit = forward;
    glider.CGAftLimit = aft;
}

// An imperial glider with CG limits of 10 and 20 inches, current, and a metric one
// with limits of 28 and 41 centimetres; both with arms of -40, 10 and 150 inches.
Window* StartTwoGliders()
{
    Window* w = StartDocument();
    SetUp(*Globe::Gl, QStringLiteral("Duo"), 0, 10.0, 20.0);
    Globe::GList.front()->CallSign = QStringLiteral("D2");
    Globe::AddGlider();
    SetUp(*Globe::Gl, QStringLiteral("Ka 8"), 1, 28.0 / 2.54, 41.0 / 2.54);
    Globe::Gl = Globe::GList.front();
    Globe::SelectedGlider = 0;
    w->InitializeWindow();
    return w;
}

// Opens the pop-up with a click and picks the row with the keys, as in any list.
bool Choose(QComboBox* box, const QString& text)
{
    const int row = box->findText(text, Qt::MatchStartsWith);
    if (row < 0)
        return false;
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView* list = box->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }))
        return false;
    for (int at = box->currentIndex(); at != row; at += at < row ? 1 : -1)
        QTest::keyClick(list, at < row ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    return QTest::qWaitFor([list] { return !list->isVisible(); }) && box->currentIndex() == row;
}

void Type(CommitField* field, const QString& text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY(field->hasSelectedText() || field->text().isEmpty());
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

QStringList Texts(const QList<QWidget*>& controls)
{
    QStringList texts;
    for (const QWidget* control : controls) {
        if (const auto* field = qobject_cast<const CommitField*>(control))
            texts << field->text();
        else
            texts << qobject_cast<const QLabel*>(control)->text();
    }
    return texts;
}

}

class TestQuickCGActivation : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        if (Calculator* calculator = OpenWindow<Calculator>())
            calculator->close();
    }

    // The user picks the metric glider, or metric units for the glider weighed; back
    // in the calculator, heading, labels and arms follow the glider now current, the
    // weights are the same masses in kilograms and the answer from before is gone.
    // Calculate then counts in centimetres and kilograms against the limits of the
    // glider named, and so does a tail arm retyped beside its "cm".
    void comingBackToTheCalculator_data()
    {
        QTest::addColumn<bool>("unitsPopup");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cg");
        QTest::addColumn<QString>("retypedCG");
        QTest::newRow("the metric glider chosen")
            << false << "Ka 8" << "Ka 8" << "31.4 cm (26% Aft)" << "23 cm (-38% Aft)";
        QTest::newRow("metric units chosen")
            << true << "Centimeter/Kilogram/Litre" << "Duo - D2" << "31.4 cm (23% Aft)" << "23 cm (-9% Aft)";
    }
    void comingBackToTheCalculator()
    {
        QFETCH(bool, unitsPopup);
        QFETCH(QString, choice);
        Window* w = StartTwoGliders();
        QTest::mouseClick(w->Tools1->widgetForAction(w->Tools1->quickCGTool), Qt::LeftButton);
        Calculator* c = OpenWindow<Calculator>();
        QVERIFY(c);
        QVERIFY(Activate(c));
        Type(c->EditField141, QStringLiteral("30"));
        Type(c->EditField14, QStringLiteral("500"));
        Type(c->EditField15, QStringLiteral("20"));
        QTest::mouseClick(c->PushButton1, Qt::LeftButton);
        QCOMPARE(Texts({c->TotalMass, c->CofG}), (QStringList{"550 lbs", "12.36 in (23% Aft)"}));

        QVERIFY(Activate(w));
        QVERIFY(Choose(unitsPopup ? w->PopupMenu2 : w->GliderPopup, choice));
        QVERIFY(Activate(c));

        QTEST(c->Name->text(), "name");
        QCOMPARE(Texts({c->StaticText9, c->StaticText12, c->StaticText13}), (QStringList{"kg", "kg", "kg"}));
        QCOMPARE(Texts({c->utextnose, c->utext121, c->utext111}), (QStringList{"cm", "cm", "cm"}));
        QCOMPARE(Texts({c->Nosefield, c->MainField, c->TailField}), (QStringList{"-101.6", "25.4", "381"}));
        QCOMPARE(Texts({c->EditField141, c->EditField14, c->EditField15}), (QStringList{"13.61", "226.8", "9.07"}));
        QCOMPARE(Texts({c->TotalMass, c->CofG}), (QStringList{"", ""}));
        QCOMPARE(c->BarGraph1->BarWidth, 0);
        QCOMPARE(CutOffTexts(*c), QStringList{});

        QTest::mouseClick(c->PushButton1, Qt::LeftButton);
        QCOMPARE(c->TotalMass->text(), QStringLiteral("249.48 kg"));
        QTEST(c->CofG->text(), "cg");
        Type(c->TailField, QStringLiteral("150"));
        QTest::mouseClick(c->PushButton1, Qt::LeftButton);
        QTEST(c->CofG->text(), "retypedCG");
        QCOMPARE(Globe::GList.front()->TailWheelArm, 150.0);
    }
};

QUORVEL_APP_TEST_MAIN(TestQuickCGActivation)
#include "tst_quickcgactivation.moc"

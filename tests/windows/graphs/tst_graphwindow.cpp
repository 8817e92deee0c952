#include "graphfixture.h"
#include "model/units.h"
#include "support/apptestmain.h"
#include "support/cutofftexts.h"
#include "support/scripteddialogs.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

// The graph window on the worked glider: its axis choice, its curves and dot, the
// messages about missing glider data, and how choices survive the glider changing.
namespace {

using namespace GraphFixture;
using Window = class GraphWindow;

const QString kNoMomentRange = QStringLiteral(
    "Please add either a Max Gross Weight limit, or a Max Allowable weight for this moment, in the main screen, "
    "in order to provide a range of values to graph.");
const QString kNoCGLimits = QStringLiteral(
    "Please add a forward and aft CG limit in the main screen, in order to provide a range of values to graph.");
const QString kNoWingArea = QStringLiteral(
    "Please add the Wing Area in the main screen, in order to provide a range of values to graph.");
const QString kNoMaxGross = QStringLiteral(
    "Please add the Max Gross Weight in the main screen, in order to provide a range of values to graph.");

// The worked glider with two tanks after its ballast: moments 3 and 4.
std::shared_ptr<Glider> WithTanks()
{
    std::shared_ptr<Glider> glider = WorkedGlider();
    glider->AddMoment(QStringLiteral("Tail tank"));
    glider->M.back()->Arm = 200;
    glider->AddMoment(QStringLiteral("Wing tank"));
    glider->M.back()->Arm = 90;
    return glider;
}

// Back to the main window and then to the graph window, as the user clicks it.
void Reactivate(Window* graph)
{
    if (!Activate(EditGliderWindow()) || !Activate(graph))
        qWarning("the windows did not become active in turn");
}

void ChooseAxes(Window* graph, const QString& y, const QString& x)
{
    Choose(graph->PopupY, y);
    Choose(graph->PopupX, x);
}

// Along the curve: the X of the segment that spans `y`, interpolated.
double CurveXAt(const Graph& chart, double y)
{
    for (const GraphLine& line : chart.Lines())
        if ((line.Y1 - y) * (line.Y2 - y) <= 0.0 && line.Y1 != line.Y2)
            return line.X1 + (line.X2 - line.X1) * (y - line.Y1) / (line.Y2 - line.Y1);
    return std::nan("");
}

bool Near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

}

class TestGraphWindow : public QObject {
    Q_OBJECT

private slots:
    // The Tools menu's "Graphs" and the toolbar's "Graph" open the same window,
    // with nothing chosen and the chart's design titles over an empty grid.
    void opensWithNothingChosen_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("toolbar") << false;
        QTest::newRow("Tools menu") << true;
    }
    void opensWithNothingChosen()
    {
        ScriptedDialogs dialogs;
        QFETCH(bool, fromMenu);
        StartDocument();
        MakeCurrent(WorkedGlider());
        if (fromMenu) {
            App()->UpdateMenuItems();
            App()->MenuItem(QStringLiteral("ToolsGraphs"))->trigger();
        } else {
            EditGliderWindow()->Tools1->GraphTool->trigger();
        }
        Window* graph = OpenWindow<Window>();
        QVERIFY(graph);
        QVERIFY(Activate(graph));
        QCOMPARE(graph->windowTitle(), QStringLiteral("Graph"));
        QCOMPARE(graph->Content()->size(), QSize(923, 602));
        QCOMPARE(Rows(graph->PopupY),
                 (QStringList{"Center of Gravity", "Wing Loading", "", "Empty Glider", "Pilot", "Ballast"}));
        QCOMPARE(Rows(graph->PopupX), (QStringList{"Empty Glider", "Pilot", "Ballast"}));
        QCOMPARE(graph->PopupX->currentIndex(), -1);
        QCOMPARE(graph->PopupY->currentIndex(), -1);
        QVERIFY(graph->Graph1->Lines().empty());
        QVERIFY(graph->Graph1->Points().empty());
        QCOMPARE(graph->Graph1->GraphTitle, QStringLiteral("Graph Title"));
        QCOMPARE((QStringList{graph->YValue->text(), graph->YUnitsText->text(), graph->XValue->text(),
                              graph->XUnitsText->text()}),
                 (QStringList{"Untitled", "Y Units", "Untitled", "X Units"}));
        QVERIFY2(CutOffTexts(*graph).isEmpty(), qPrintable(CutOffTexts(*graph).join(u'|')));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The three curves of the worked glider against its ballast: one sample per
    // pixel of the 446-pixel grid, the step added up, so the CG and wing-loading
    // curves end one step short of their range and the pilot's reaches it.
    void curves_data()
    {
        QTest::addColumn<QString>("y");
        QTest::addColumn<int>("samples");
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("last");
        QTest::addColumn<QString>("yValue");
        QTest::addColumn<QString>("yUnits");
        QTest::addColumn<QString>("yTitle");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QPointF>("yRange");
        QTest::newRow("CG") << "Center of Gravity" << 446 << QPointF(252, 70)
                            << QPointF(-42.385, 70 + 445 * 20.0 / 446) << "85.32" << "in"
                            << "Center of Gravity (Inches)" << "Center of Gravity v.s. Ballast" << QPointF(70, 90);
        QTest::newRow("wing loading") << "Wing Loading" << 446 << QPointF(-780, 0)
                                      << QPointF(217.76, 445 * (1000 / 110.0) / 446) << "7.18" << "psf"
                                      << "Wing Loading (Pounds per Square Feet)" << "Wing Loading v.s. Ballast"
                                      << QPointF(0, 1000 / 110.0);
        QTest::newRow("pilot, holding the CG") << "Pilot" << 447 << QPointF(30.81, 150) << QPointF(-38.57, 250)
                                               << "180" << "lbs" << "Pilot (Pounds)"
                                               << "Pilot v.s. Ballast, holding CG @ 76% aft" << QPointF(150, 250);
    }
    void curves()
    {
        ScriptedDialogs dialogs;
        Window* graph = Open();
        QVERIFY(graph);
        QFETCH(QString, y);
        ChooseAxes(graph, y, QStringLiteral("Ballast"));
        const Graph& chart = *graph->Graph1;
        QCOMPARE(chart.GridHeight(), 446);
        QTEST(static_cast<int>(chart.Lines().size()) + 1, "samples");
        QFETCH(QPointF, first);
        QFETCH(QPointF, last);
        QVERIFY(Near(chart.Lines().front().X1, first.x(), 0.005));
        QCOMPARE(chart.Lines().front().Y1, first.y());
        QVERIFY2(Near(chart.Lines().back().X2, last.x(), 0.005), qPrintable(QString::number(chart.Lines().back().X2)));
        QVERIFY(Near(chart.Lines().back().Y2, last.y(), 1e-9));
        QVERIFY(chart.Lines().back().Y2 <= chart.YMax);
        QCOMPARE(chart.Lines().front().LineColor, QColor(0x0000FF));
        QCOMPARE(chart.Lines().front().PenSize, 1);
        QTEST(graph->YValue->text(), "yValue");
        QTEST(graph->YUnitsText->text(), "yUnits");
        QTEST(chart.YTitle, "yTitle");
        QTEST(chart.GraphTitle, "title");
        QFETCH(QPointF, yRange);
        QCOMPARE(QPointF(chart.YMin, chart.YMax), yRange);
        QCOMPARE(graph->XValue->text(), QStringLiteral("10"));
        QCOMPARE(graph->XUnitsText->text(), QStringLiteral("lbs"));
        QCOMPARE(chart.XTitle, QStringLiteral("Ballast (Pounds)"));
        QCOMPARE(QPointF(chart.XMin, chart.XMax), QPointF(0, 1000));
        QCOMPARE(chart.Points().size(), std::size_t(1));
        QCOMPARE(chart.Points().front().PointColor, QColor(0xFF0000));
        QCOMPARE(chart.Points().front().PointSize, 8);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Holding the CG, the ballast's own 10 lb is what the curve gives at the pilot's
    // own 180 lb: the dot lies on the curve, to the rounding of the shown values.
    void theDotLiesOnTheCurveAtThePilotsMass()
    {
        ScriptedDialogs dialogs;
        Window* graph = Open();
        QVERIFY(graph);
        ChooseAxes(graph, QStringLiteral("Pilot"), QStringLiteral("Ballast"));
        const GraphPoint& dot = graph->Graph1->Points().front();
        QCOMPARE(QPointF(dot.X, dot.Y), QPointF(10, 180));
        QVERIFY(Near(CurveXAt(*graph->Graph1, 180), 10, 0.01));
        QCOMPARE(graph->Context.MomentToVary, 1);
        QVERIFY(Near(graph->Context.FixedCG, 67400 / 790.0, 1e-12));
    }

    // A value too large to show reads "too large", with no unit beside it, and puts
    // no dot on the chart; once it can be shown again, both come back.
    void aValueTooLargeToShowHasNoDot()
    {
        ScriptedDialogs dialogs;
        std::shared_ptr<Glider> glider = WorkedGlider();
        glider->M[2]->Mass = 1e300;
        Window* graph = Open(glider);
        QVERIFY(graph);
        ChooseAxes(graph, QStringLiteral("Center of Gravity"), QStringLiteral("Ballast"));
        QCOMPARE((QStringList{graph->XValue->text(), graph->XUnitsText->text()}), (QStringList{"too large", ""}));
        QCOMPARE((QStringList{graph->YValue->text(), graph->YUnitsText->text()}), (QStringList{"20", "in"}));
        QVERIFY(graph->Graph1->Points().empty());
        QCOMPARE(CutOffTexts(*graph), QStringList{});
        glider->M[2]->Mass = 10;
        AnnounceMoments();
        QCOMPARE((QStringList{graph->XValue->text(), graph->XUnitsText->text()}), (QStringList{"10", "lbs"}));
        QCOMPARE(graph->Graph1->Points().size(), std::size_t(1));
    }

    // A liquid moment is shown as a volume, here in litres.
    void aLiquidMomentInMetricUnits()
    {
        ScriptedDialogs dialogs;
        std::shared_ptr<Glider> glider = WorkedGlider();
        glider->Units = 1;
        glider->M[2]->Liquid = true;
        Window* graph = Open(glider);
        QVERIFY(graph);
        ChooseAxes(graph, QStringLiteral("Center of Gravity"), QStringLiteral("Ballast"));
        QCOMPARE(graph->XUnitsText->text(), QStringLiteral("ltr"));
        QCOMPARE(graph->Graph1->XTitle, QStringLiteral("Ballast (Litres)"));
        QCOMPARE(graph->XValue->text(), QStringLiteral("4.54"));
        QVERIFY(Near(graph->Graph1->XMax, 453.59239, 1e-9));
        QVERIFY(Near(graph->Graph1->Lines().front().X1, 252 * 0.45359239, 1e-9));
        QCOMPARE(graph->YUnitsText->text(), QStringLiteral("cm"));
    }

    // What the glider lacks for a range: the message, and that axis left unchosen.
    // Without a wing area the vertical axis keeps its earlier texts.
    void messages_data()
    {
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("aboutY");
        QTest::addColumn<QString>("yValue");
        QTest::newRow("X moment without a range") << "" << "Ballast" << kNoMomentRange << false << "Untitled";
        QTest::newRow("CG limits equal") << "Center of Gravity" << "" << kNoCGLimits << true << "85.32";
        QTest::newRow("no wing area") << "Wing Loading" << "" << kNoWingArea << true << "Untitled";
        QTest::newRow("no gross weight") << "Wing Loading" << "Pilot" << kNoMaxGross << true << "7.18";
        QTest::newRow("Y moment without a range") << "Pilot" << "" << kNoMomentRange << true << "180";
    }
    void messages()
    {
        ScriptedDialogs dialogs;
        std::shared_ptr<Glider> glider = WorkedGlider();
        const QString row = QLatin1String(QTest::currentDataTag());
        if (row == QLatin1String("X moment without a range") || row == QLatin1String("no gross weight"))
            glider->MaxGross = 0;
        if (row == QLatin1String("CG limits equal"))
            glider->CGAftLimit = glider->CGForwardLimit;
        if (row == QLatin1String("no wing area"))
            glider->WingArea = 0;
        if (row == QLatin1String("Y moment without a range"))
            glider->M[1]->MinMass = glider->M[1]->MaxMass;
        Window* graph = Open(glider);
        QVERIFY(graph);
        QFETCH(QString, x);
        QFETCH(QString, y);
        if (!x.isEmpty())
            Choose(graph->PopupX, x);
        if (!y.isEmpty())
            Choose(graph->PopupY, y);
        QFETCH(QString, message);
        QCOMPARE(dialogs.shown, QStringList{message});
        QFETCH(bool, aboutY);
        QCOMPARE((aboutY ? graph->PopupY : graph->PopupX)->currentIndex(), -1);
        QTEST(graph->YValue->text(), "yValue");
        QVERIFY(graph->Graph1->Lines().empty());
        // The axis stays unchosen, so the next activation asks nothing again.
        Reactivate(graph);
        QCOMPARE(dialogs.shown.size(), 1);
    }

    // A choice names its moment by identity: it stays with that moment whatever is
    // deleted before it, and falls back to the first row when the moment is gone,
    // as it is once another glider is current. The window follows at once, with
    // another window in front.
    void choicesFollowTheirMoments_data()
    {
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("yAfter");
        QTest::addColumn<QString>("xAfter");
        QTest::newRow("a moment before the X moment deleted") << "Center of Gravity" << "Tail tank" << "delete pilot"
                                                              << "Center of Gravity" << "Tail tank";
        QTest::newRow("a moment before the Y moment deleted") << "Wing tank" << "Ballast" << "delete pilot"
                                                              << "Wing tank" << "Ballast";
        QTest::newRow("the X moment deleted") << "Center of Gravity" << "Wing tank" << "delete last"
                                              << "Center of Gravity" << "Empty Glider";
        QTest::newRow("the Y moment deleted") << "Wing tank" << "Ballast" << "delete last" << "Center of Gravity"
                                              << "Ballast";
        QTest::newRow("wing loading always survives") << "Wing Loading" << "Ballast" << "delete pilot"
                                                      << "Wing Loading" << "Ballast";
        QTest::newRow("another glider current") << "Pilot" << "Ballast" << "other glider" << "Center of Gravity"
                                                << "First";
    }
    void choicesFollowTheirMoments()
    {
        ScriptedDialogs dialogs;
        std::shared_ptr<Glider> glider = WithTanks();
        Window* graph = Open(glider);
        QVERIFY(graph);
        QFETCH(QString, y);
        QFETCH(QString, x);
        ChooseAxes(graph, y, x);
        QFETCH(QString, change);
        if (change == QLatin1String("delete pilot"))
            glider->M.erase(glider->M.begin() + 1);
        if (change == QLatin1String("delete last"))
            glider->M.pop_back();
        if (change == QLatin1String("other glider")) {
            std::shared_ptr<Glider> other = WorkedGlider();
            other->M[0]->Name = QStringLiteral("First");
            other->M[1]->Name = QStringLiteral("Second");
            other->M[2]->Name = QStringLiteral("Third");
            MakeCurrent(other);
        } else {
            AnnounceMoments();
        }
        QTEST(graph->PopupY->currentText(), "yAfter");
        QTEST(graph->PopupX->currentText(), "xAfter");
        QCOMPARE(graph->Graph1->XTitle, graph->PopupX->currentText() + QStringLiteral(" (Pounds)"));
        QVERIFY(!graph->Graph1->Lines().empty());
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Each list leaves out the other's moment once the pointer brings it up.
    void eachListLeavesOutTheOthersMoment()
    {
        ScriptedDialogs dialogs;
        Window* graph = Open();
        QVERIFY(graph);
        Choose(graph->PopupY, QStringLiteral("Pilot"));
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(graph->PopupX, &enter);
        QCOMPARE(Rows(graph->PopupX), (QStringList{"Empty Glider", "Ballast"}));
        Choose(graph->PopupX, QStringLiteral("Ballast"));
        QApplication::sendEvent(graph->PopupY, &enter);
        QCOMPARE(Rows(graph->PopupY),
                 (QStringList{"Center of Gravity", "Wing Loading", "", "Empty Glider", "Pilot"}));
        QCOMPARE(graph->PopupY->currentText(), QStringLiteral("Pilot"));
    }

    // Moments of one name are told apart by their identity.
    void aChoiceFollowsItsMomentNotItsName()
    {
        ScriptedDialogs dialogs;
        std::shared_ptr<Glider> glider = WithTanks();
        glider->M[3]->Name = QStringLiteral("Pilot");
        Window* graph = Open(glider);
        QVERIFY(graph);
        graph->PopupX->setCurrentIndex(3);
        QCOMPARE(ChosenTag(graph->PopupX), 3);
        glider->M[1]->MaxMass = 0;
        Reactivate(graph);
        QCOMPARE(ChosenTag(graph->PopupX), 3);
        QCOMPARE(graph->XValue->text(), QStringLiteral("0"));
    }

    void aGliderWhoseOnlyMomentIsTheVerticalOneLeavesXEmpty()
    {
        ScriptedDialogs dialogs;
        std::shared_ptr<Glider> glider = WorkedGlider();
        Window* graph = Open(glider);
        QVERIFY(graph);
        ChooseAxes(graph, QStringLiteral("Empty Glider"), QStringLiteral("Ballast"));
        glider->M.resize(1);
        Reactivate(graph);
        QCOMPARE(graph->PopupY->currentText(), QStringLiteral("Empty Glider"));
        QCOMPARE(graph->PopupX->count(), 0);
        QCOMPARE(graph->PopupX->currentIndex(), -1);
    }

    // A range a few units in the last place wide: adding the step leaves the sum
    // where it was, and the curve stops after one pass more than the grid has rows.
    void aRangeOfAFewUnitsInTheLastPlaceEnds()
    {
        ScriptedDialogs dialogs;
        std::shared_ptr<Glider> glider = WorkedGlider();
        Units metric;
        metric.SetSystem(1);
        glider->CGForwardLimit = metric.BaseFromConv(279.4, Units::Length);
        glider->CGAftLimit = 110;
        QVERIFY(glider->CGForwardLimit != glider->CGAftLimit);
        Window* graph = Open(glider);
        QVERIFY(graph);
        ChooseAxes(graph, QStringLiteral("Center of Gravity"), QStringLiteral("Ballast"));
        QCOMPARE(static_cast<int>(graph->Graph1->Lines().size()), graph->Graph1->GridHeight() + 1);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Where the CG sample is the ballast's own arm no ballast can reach it: the curve
    // breaks there, with no segment to or across the missing point.
    void aSampleWithoutAnAnswerBreaksTheCurve()
    {
        ScriptedDialogs dialogs;
        std::shared_ptr<Glider> glider = WorkedGlider();
        // A step of exactly a quarter inch puts the 81st sample on the arm, 20 in.
        glider->CGForwardLimit = 0;
        glider->CGAftLimit = 446 * 0.25;
        Window* graph = Open(glider);
        QVERIFY(graph);
        ChooseAxes(graph, QStringLiteral("Center of Gravity"), QStringLiteral("Ballast"));
        const auto& lines = graph->Graph1->Lines();
        QCOMPARE(lines.size(), std::size_t(79 + 365));
        for (const GraphLine& line : lines) {
            QVERIFY(std::isfinite(line.X1) && std::isfinite(line.X2));
            QVERIFY(std::max(line.Y1, line.Y2) < 20 || std::min(line.Y1, line.Y2) > 20);
        }
    }

    // A glider without the ranges the choices need, made current elsewhere: the
    // axes clear quietly, and with them the chart's titles and curve and the current
    // values, which would be those of another glider at the next change. Pointing at
    // the pop-ups asks nothing; the user's own choice gets one message.
    void aChoiceWithoutARangeClearsQuietly()
    {
        ScriptedDialogs dialogs;
        Window* graph = Open(WithTanks());
        QVERIFY(graph);
        ChooseAxes(graph, QStringLiteral("Center of Gravity"), QStringLiteral("Ballast"));
        QVERIFY(!graph->Graph1->Lines().empty());
        std::shared_ptr<Glider> other = WorkedGlider();
        other->CGAftLimit = other->CGForwardLimit;
        other->MaxGross = 0;
        MakeCurrent(other);
        QCOMPARE(graph->PopupX->currentIndex(), -1);
        QCOMPARE(graph->PopupY->currentIndex(), -1);
        QCOMPARE((QStringList{graph->Graph1->GraphTitle, graph->Graph1->XTitle, graph->Graph1->YTitle}),
                 (QStringList{"", "", ""}));
        QVERIFY(graph->Graph1->Lines().empty());
        QVERIFY(graph->Graph1->Points().empty());
        QCOMPARE((QStringList{graph->XValue->text(), graph->XUnitsText->text(), graph->YValue->text(),
                              graph->YUnitsText->text()}),
                 (QStringList{"", "", "", ""}));
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        for (QComboBox* popup : {graph->PopupX, graph->PopupY})
            QApplication::sendEvent(popup, &enter);
        Reactivate(graph);
        QCOMPARE(dialogs.shown, QStringList{});
        Choose(graph->PopupY, QStringLiteral("Center of Gravity"));
        QCOMPARE(dialogs.shown, QStringList{kNoCGLimits});
        QCOMPARE(graph->PopupY->currentIndex(), -1);
    }

    // The chart grows with the window; the other controls keep their corners.
    void resizing()
    {
        ScriptedDialogs dialogs;
        Window* graph = Open();
        QVERIFY(graph);
        QCOMPARE(graph->Content()->minimumSize(), QSize(728, 602));
        graph->resize(graph->size() + QSize(200, 100));
        QTRY_COMPARE(graph->Graph1->CanvasHeight(), 636);
        QCOMPARE(graph->Graph1->geometry(), QRect(284, 14, 819, 636));
        QCOMPARE(graph->PopupY->geometry().topLeft(), QPoint(82, 424));
        QCOMPARE(graph->GroupBox2->geometry().topLeft(), QPoint(20, 604));
        QCOMPARE(graph->XValue->geometry(), QRect(136, 647, 62, 18));
        QCOMPARE(graph->PushButton2->geometry(), QRect(1023, 662, 80, 20));
        QCOMPARE(graph->PrintButton->geometry().topLeft(), QPoint(904, 662));
        // One sample a grid row at the new size: the curve reaches the range's end,
        // or stops one step short of it.
        ChooseAxes(graph, QStringLiteral("Pilot"), QStringLiteral("Ballast"));
        QCOMPARE(graph->Graph1->GridHeight(), 546);
        QVERIFY(graph->Graph1->Lines().size() >= std::size_t(545));
        QVERIFY(graph->Graph1->Lines().back().Y2 > 250 - 100.0 / 546);
    }

    // Return presses Close; Escape does nothing.
    void returnCloses()
    {
        ScriptedDialogs dialogs;
        Window* graph = Open();
        QVERIFY(graph);
        QTest::keyClick(graph, Qt::Key_Escape);
        QVERIFY(graph->isVisible());
        QTest::keyClick(graph, Qt::Key_Return);
        QTRY_VERIFY(!OpenWindow<Window>());
    }
};

QUORVEL_APP_TEST_MAIN(TestGraphWindow)
#include "tst_graphwindow.moc"

// The calculation of the wheel-loads window: the CG of the ticked moments, its
// percent of the CG range, and how that loading rests on the wheels.
#include "windows/wheels/wheelwindow.h"

#include "controls/bargraph.h"
#include "controls/placeroom.h"
#include "model/globe.h"
#include "rules/loadingrules.h"
#include "rules/valuetext.h"
#include "rules/wheelloadsplit.h"
#include "windows/wheels/wheeltexts.h"

#include <QLabel>
#include <QTableWidget>

namespace {

constexpr int kLoadPlaces = 1;
const QString kOutside = QStringLiteral("CG is outside wheelbase!");

QString Load(double pounds, const QLabel& label)
{
    return ValueText::RoundedWithUnit(pounds, Units::Mass, *Globe::U, kLoadPlaces, PlaceRoom::OfLabel(label));
}

}

void WheelWindow::CalculateWeights()
{
    // Pounds and pound-inches, from the model's values at this moment.
    double mass = 0.0;
    double moment = 0.0;
    for (int row = 0; row < Listbox1->rowCount(); ++row) {
        const QTableWidgetItem* name = Listbox1->item(row, 1);
        if (!name || name->checkState() != Qt::Checked)
            continue;
        if (const std::shared_ptr<Moment> m = RowMoment(row)) {
            mass += m->Mass;
            moment += m->Mass * m->Arm;
        }
    }
    const std::optional<double> cg = WheelTexts::CG(mass, moment);
    ShowCG(cg);
    ShowWheelLoads(mass, moment, cg.value_or(0.0));
    emit WeightsCalculated();
}

void WheelWindow::ShowCG(std::optional<double> cg)
{
    if (!cg) {
        CofG->clear();
        BarGraph1->Value(0);
        return;
    }
    const Glider& glider = *m_glider;
    const double percent = LoadingRules::CGpercent(*cg, glider.CGForwardLimit, glider.CGAftLimit);
    CofG->setText(WheelTexts::WithPercent(*cg, percent, *Globe::U, PlaceRoom::OfLabel(*CofG)));
    BarGraph1->Value(WheelTexts::BarValue(percent));
}

// The loading rests on the main wheel and one other; the label of the third is
// cleared. A glider without a nose wheel cannot rest on one.
void WheelWindow::ShowWheelLoads(double mass, double moment, double cg)
{
    const Glider& glider = *m_glider;
    const LoadingRules::WheelLoads loads =
        LoadingRules::WheelLoadSplit(mass, moment, cg, LoadingRules::WheelArmsOf(glider));
    const bool onTail = loads.side == LoadingRules::WheelLoads::Side::Tail;
    if (!onTail && glider.TailDragger) {
        Main->setText(kOutside);
        Tail->clear();
        return;
    }
    if (!loads.withinWheelbase) {
        Nose->clear();
        Tail->clear();
        Main->setText(kOutside);
        return;
    }
    (onTail ? Nose : Tail)->clear();
    Main->setText(Load(loads.main, *Main));
    QLabel* other = onTail ? Tail : Nose;
    other->setText(Load(loads.other, *other));
}

// Steps 1 and 2 of the solver: the quantity the slider varies and the moment whose
// mass is solved, and the mapping between slider positions and values.
#include "windows/solver/solverwindow.h"

#include "controls/commitfield.h"
#include "controls/placeroom.h"
#include "model/globe.h"
#include "numbers/shownnumber.h"
#include "numbers/wholenumber.h"
#include "rules/loadingrules.h"
#include "rules/valuetext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <cmath>
#include <utility>

namespace {

constexpr int kPlaces = 2;
constexpr int kFirstMomentRow = 3;

// The wing loading the slider reaches at the maximum gross weight; none without a
// wing area (or when the quotient overflows), so the range stays empty.
double MaxWingLoading(const Glider& glider)
{
    const double loading = glider.MaxGross / glider.WingArea;
    return std::isfinite(loading) ? loading : 0.0;
}

}

bool SolverWindow::PopupVary_MouseDown(int, int)
{
    RefreshSolverPopups();
    return false;
}

void SolverWindow::PopupVary_Change()
{
    if (GliderChanged())
        return;
    SliderControl->setEnabled(false);
    Help->setText(QStringLiteral("Step #2: Select a mass from the right popup that will be adjusted as a result..."));
    const int row = PopupVary->currentIndex();
    if (row < 0)
        return;
    ChooseVaried(row);
}

void SolverWindow::ChooseVaried(int row)
{
    const std::shared_ptr<Moment> varied = row < kFirstMomentRow ? nullptr : MomentAt(PopupVary->itemData(row).toInt());
    if (row >= kFirstMomentRow && !varied)
        return;
    const Glider& glider = *m_glider;
    const Units& units = *Globe::U;
    double current = 0.0;
    double shown = 0.0;
    if (row < kFirstMomentRow) {
        FillSolvePopup(-1);
        const bool cg = row == 0;
        SliderMin = cg ? glider.CGForwardLimit : 0.0;
        SliderMax = cg ? glider.CGAftLimit : MaxWingLoading(glider);
        VaryUnits = cg ? Units::Length : Units::WingLoading;
        shown = cg ? units.ConvFromBase(glider.CG(), Units::Length) : LoadingRules::WingLoad(glider, units);
        current = cg ? glider.CG() : units.BaseFromConv(shown, Units::WingLoading);
    } else {
        Context.MomentToVary = PopupVary->itemData(row).toInt();
        FillSolvePopup(Context.MomentToVary);
        SliderMin = 0.0;
        SliderMax = varied->MaxMass > 0.0 ? varied->MaxMass : glider.MaxGross;
        VaryUnits = ValueText::MassKind(*varied);
        current = varied->Mass;
        shown = units.ConvFromBase(current, VaryUnits);
    }
    // A new quantity has a new full range: clearing the limiter later must not bring
    // back the range, or the value, of the quantity varied before.
    LastSliderMin = SliderMin;
    LastSliderMax = SliderMax;
    ShowRange();
    StaticText39->setText(units.UAbbr(VaryUnits));
    ShowVariedValue(shown);
    SliderControl->setValue(SetSliderFromBase(current));
    LastSliderPosition = GetSliderAsBase();
    if (row >= kFirstMomentRow)
        Context.FixedCG = glider.CG();
}

// Every moment but the one left out (-1 for none), each tagged with its index, and
// no choice made.
void SolverWindow::FillSolvePopup(int leftOut)
{
    const QSignalBlocker blocker(PopupSolve);
    PopupSolve->clear();
    const Glider& glider = *m_glider;
    for (std::size_t i = 0; i < glider.M.size(); ++i)
        if (static_cast<int>(i) != leftOut)
            PopupSolve->addItem(glider.M[i]->Name + QStringLiteral(" Mass"), static_cast<int>(i));
    PopupSolve->setCurrentIndex(-1);
}

void SolverWindow::ShowRange()
{
    for (const auto& [label, end] : {std::pair{mintext, SliderMin}, std::pair{MaxText, SliderMax}}) {
        const double shown = Globe::U->ConvFromBase(end, VaryUnits);
        // An end converted beyond the doubles is no number to round.
        label->setText(std::isfinite(shown) ? ValueText::Number(shown, kPlaces, PlaceRoom::OfLabel(*label))
                                            : ShownNumber::TooLarge());
    }
}

// A value converted beyond the doubles is no number for the field to shape.
void SolverWindow::ShowVariedValue(double displayValue)
{
    if (std::isfinite(displayValue))
        EditField18->ShowNumber(displayValue);
    else
        EditField18->ShowText(ShownNumber::TooLarge());
}

void SolverWindow::PopupSolve_Change()
{
    const int row = PopupSolve->currentIndex();
    const std::shared_ptr<Moment> solved = row < 0 ? nullptr : MomentAt(PopupSolve->itemData(row).toInt());
    if (!solved || GliderChanged())
        return;
    SliderControl->setEnabled(true);
    Help->setText(QStringLiteral("Step #3: Move the slider and observe changes to the glider's parameters below..."));
    PopupVary->setEnabled(false);
    ResetButton->setEnabled(true);
    const int kind = ValueText::MassKind(*solved);
    StaticText40->setText(Globe::U->UAbbr(kind));
    result->setText(ValueText::Rounded(solved->Mass, kind, *Globe::U, kPlaces, PlaceRoom::OfLabel(*result)));
    if (Limiter->isChecked())
        SetLimitedRange();
}

// Ends so far apart that their difference is no double (CG limits of -1e308 and
// 1e308) are weighed one against the other instead, so that every position still
// stands for a finite value.
double SolverWindow::GetSliderAsBase() const
{
    const double position = SliderControl->value();
    const double maximum = SliderControl->maximum();
    const double range = SliderMax - SliderMin;
    if (!std::isfinite(range))
        return SliderMin * (1.0 - position / maximum) + SliderMax * (position / maximum);
    return SliderMin + range * (position / maximum);
}

// Cut toward zero, so a value just below a position's own value maps to the position
// below it. An empty range maps every value to position 0.
int SolverWindow::SetSliderFromBase(double value) const
{
    const double range = SliderMax - SliderMin;
    if (range == 0.0)
        return 0;
    const double share = std::isfinite(range) ? (value - SliderMin) / range
                                              : (value / 2.0 - SliderMin / 2.0) / (SliderMax / 2.0 - SliderMin / 2.0);
    return WholeNumber::TruncateClamped(share * SliderControl->maximum());
}

// Step 3 of the solver: each slider position is turned into a value of the varied
// quantity, the chosen moment's mass is solved for it and written into the glider.
// A typed value moves the slider, whose handler does the rest.
#include "windows/solver/solverwindow.h"

#include "controls/commitfield.h"
#include "controls/indicator.h"
#include "controls/placeroom.h"
#include "model/globe.h"
#include "numbers/numbertext.h"
#include "rules/valuetext.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kPlaces = 2;
constexpr int kFirstMomentRow = 3;

}

void SolverWindow::SliderControl_ValueChanged()
{
    if (GliderChanged())
        return;
    LastSliderPosition = GetSliderAsBase();
    m_noAnswer = false;
    ApplyPosition();
    Indicator1->Value(PositionRaisesWarning());
}

// Solves and stores the solved moment's mass, and the varied moment's, for the
// slider's position. Where no finite mass reaches the value nothing is stored: the
// masses keep their last values, the result shows no number and the lamp lights.
void SolverWindow::ApplyPosition()
{
    const int varied = PopupVary->currentIndex();
    const int solvedRow = PopupSolve->currentIndex();
    if (varied < 0 || solvedRow < 0)
        return;
    const int j = PopupSolve->itemData(solvedRow).toInt();
    const std::shared_ptr<Moment> solved = MomentAt(j);
    const std::shared_ptr<Moment> variedMoment = varied < kFirstMomentRow ? nullptr : MomentAt(Context.MomentToVary);
    if (!solved || (varied >= kFirstMomentRow && !variedMoment))
        return;
    const Glider& glider = *m_glider;
    const Units& units = *Globe::U;
    const double x = GetSliderAsBase();
    std::optional<double> mass;
    if (varied == 0) {
        ShowVariedValue(units.ConvFromBase(x, Units::Length));
        mass = MassSolvers::VaryCG(glider, x, j);
    } else if (varied == 1) {
        ShowVariedValue(units.ConvFromBase(x, Units::WingLoading));
        mass = MassSolvers::VaryLoad(glider, x, j);
    } else {
        ShowVariedValue(units.ConvFromBase(x, ValueText::MassKind(*variedMoment)));
        mass = MassSolvers::VaryMass(glider, Context, x, j);
    }
    if (mass && std::isfinite(x)) {
        m_written.Write(m_glider, solved, *mass);
        if (variedMoment)
            m_written.Write(m_glider, variedMoment, x);
        result->setText(
            ValueText::Rounded(*mass, ValueText::MassKind(*solved), units, kPlaces, PlaceRoom::OfLabel(*result)));
        AnnounceMasses();
    } else {
        result->clear();
        m_noAnswer = true;
    }
    RefreshAllValues();
}

bool SolverWindow::PositionRaisesWarning() const
{
    return m_noAnswer || MassSolvers::ThereAreAlerts(*m_glider);
}

bool SolverWindow::SliderControl_MouseDown(int, int)
{
    Help->setText(QStringLiteral("You can also enter a value in the text field below..."));
    return false;
}

void SolverWindow::EditField18_KeyDown()
{
    ApplyTypedValue(true);
}

void SolverWindow::EditField18_LostFocus()
{
    ApplyTypedValue(false);
}

// A value typed in display units. Return holds it to the range, whichever way
// round its ends lie, and shows the end it was held to.
void SolverWindow::ApplyTypedValue(bool limitToRange)
{
    if (GliderChanged())
        return;
    const Units& units = *Globe::U;
    const double typed = units.BaseFromConv(NumberText::Read(EditField18->text()), VaryUnits);
    double value = typed;
    if (limitToRange) {
        value = std::clamp(typed, std::min(SliderMin, SliderMax), std::max(SliderMin, SliderMax));
        if (value != typed)
            ShowVariedValue(units.ConvFromBase(value, VaryUnits));
    }
    SliderControl->setValue(SetSliderFromBase(value));
    RefreshAllValues();
}

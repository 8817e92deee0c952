// The limiter: the slider narrowed to the first run of positions whose loading
// raises no warning, found by trying every position as a move of the slider would.
#include "windows/solver/solverwindow.h"

#include "controls/commitfield.h"
#include "model/documentnotifier.h"
#include "model/globe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <functional>

namespace {

// Applies the position also when the slider already stands there, so the glider
// holds the masses of the position shown, not those of the last position tried.
void MoveSlider(QSlider* slider, int position, const std::function<void()>& apply)
{
    const int before = slider->value();
    slider->setValue(position);
    if (slider->value() == before)
        apply();
}

}

// With no quantity chosen the range is empty: no position is free of warnings, and
// there is no range to give back.
void SolverWindow::Limiter_Action()
{
    if (GliderChanged())
        return;
    const bool chosen = PopupVary->currentIndex() >= 0;
    if (Limiter->isChecked() && chosen)
        SetLimitedRange();
    else if (Limiter->isChecked())
        NoWarningFreeRange();
    else if (chosen)
        RestoreFullRange();
}

// The masses of every position tried are one change to the other windows: the one
// the scan leaves.
void SolverWindow::SetLimitedRange()
{
    const DocumentNotifier::Batch oneChange;
    LastSliderMax = SliderMax;
    LastSliderMin = SliderMin;
    const double start = GetSliderAsBase();
    LastSliderPosition = start;
    const auto apply = [this] { SliderControl_ValueChanged(); };
    bool previousWarned = true;
    double previous = SliderMin;
    double newMin = SliderMin;
    double newMax = SliderMax;
    bool met = false;
    for (int i = 0; i <= SliderControl->maximum(); ++i) {
        MoveSlider(SliderControl, i, apply);
        const bool warned = PositionRaisesWarning();
        if (!warned && previousWarned) {
            newMin = GetSliderAsBase();
            met = true;
        } else if (warned && !previousWarned) {
            newMax = previous;
            break;
        }
        previousWarned = warned;
        previous = GetSliderAsBase();
    }
    // A range whose limits were entered the other way round runs downwards, and so
    // does its run; one position alone is no range.
    if (met && newMin != newMax) {
        SliderMin = newMin;
        SliderMax = newMax;
        ShowRange();
        MoveSlider(SliderControl, SetSliderFromBase(start), apply);
        ShowVariedValue(Globe::U->ConvFromBase(start, VaryUnits));
        return;
    }
    NoWarningFreeRange();
}

void SolverWindow::NoWarningFreeRange()
{
    ShowOwnMessage(QStringLiteral("All values of the slider have a warning.  Original full range will be used."));
    Limiter->setChecked(false);
}

void SolverWindow::RestoreFullRange()
{
    SliderMin = LastSliderMin;
    SliderMax = LastSliderMax;
    ShowRange();
    MoveSlider(SliderControl, SetSliderFromBase(LastSliderPosition), [this] { SliderControl_ValueChanged(); });
}

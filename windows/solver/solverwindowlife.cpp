// The solver window's life: its opening beside the main window, the new start at
// step 1 on every activation, the masses it wrote with Save, Cancel and Undo, and
// the result display.
#include "windows/solver/solverwindow.h"

#include "controls/alertlist.h"
#include "controls/bargraph.h"
#include "controls/commitfield.h"
#include "controls/indicator.h"
#include "controls/placeroom.h"
#include "model/dialogs.h"
#include "model/documentnotifier.h"
#include "model/globe.h"
#include "numbers/wholenumber.h"
#include "rules/loadingrules.h"
#include "rules/valuetext.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <algorithm>
#include <utility>

namespace {

constexpr int kPlaces = 2;
const QString kStep1 = QStringLiteral("Step #1: select a variable from the left popup to change with the slider...");

bool InDocument(const std::shared_ptr<Glider>& glider)
{
    return std::find(Globe::GList.begin(), Globe::GList.end(), glider) != Globe::GList.end();
}

}

void SolverWindow::Event_Open()
{
    StartAtStep1();
    PlaceBesideMainWindow();
}

void SolverWindow::Event_Activate()
{
    // Back from its own message box the window goes on where the user was.
    if (std::exchange(m_backFromOwnMessage, false))
        return;
    SaveSolverChanges = false;
    StartAtStep1();
}

// A change the window did not make leaves its choices, its range and its indexes
// naming nothing sure: it starts again, as an activation does. After its own
// writes it goes on.
void SolverWindow::Event_DocumentChanged(DocumentChanges, const QObject* origin)
{
    if (origin == this)
        return;
    if (!Globe::GliderAtSelection()) {
        CloseForWantOfGlider();
        return;
    }
    StartAtStep1();
}

void SolverWindow::AnnounceMasses()
{
    TheDocumentNotifier().Announce(DocumentChange::Moments, this);
}

// Step 1 on the glider current now: no choice, no range, no value and no result, so
// nothing of an earlier glider or unit system stays on screen. What the window
// wrote stays written until Save, Cancel or Undo.
void SolverWindow::StartAtStep1()
{
    m_glider = Globe::Gl;
    m_moments = m_glider->M;
    m_units = m_glider->Units;
    SetUnitLabels();
    RefreshSolverPopups();
    PopupVary->setEnabled(true);
    SliderMin = SliderMax = LastSliderMin = LastSliderMax = LastSliderPosition = 0.0;
    VaryUnits = Units::Length;
    {
        const QSignalBlocker blocker(SliderControl);
        SliderControl->setValue(0);
    }
    SliderControl->setEnabled(true);
    EditField18->ShowText(QString());
    for (QLabel* label : {StaticText39, StaticText40, result, MaxText, mintext})
        label->clear();
    m_noAnswer = false;
    RefreshAllValues();
    Indicator1->Value(PositionRaisesWarning());
    Help->setText(kStep1);
}

// The glider is no longer the current one or not in the document, or its moments or
// its units changed since the window took it.
bool SolverWindow::GliderChanged() const
{
    return m_glider != Globe::Gl || !InDocument(m_glider) || m_glider->M != m_moments ||
           m_glider->Units != m_units;
}

// The moment at that index of the window's glider, or null when the index names none.
std::shared_ptr<Moment> SolverWindow::MomentAt(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_glider->M.size())
        return nullptr;
    return m_glider->M[static_cast<std::size_t>(index)];
}

void SolverWindow::PushButton1_Action()
{
    SaveSolverChanges = false;
    CloseWindow();
}

void SolverWindow::PushButton2_Action()
{
    SaveSolverChanges = true;
    CloseWindow();
}

void SolverWindow::ResetButton_Action()
{
    undo();
}

void SolverWindow::Event_Close()
{
    if (!SaveSolverChanges && m_written.Withdraw())
        AnnounceMasses();
    FocusMomentsList();
}

void SolverWindow::WithdrawUnaccepted()
{
    if (m_written.Withdraw())
        AnnounceMasses();
}

void SolverWindow::ReapplyUnaccepted()
{
    if (m_written.Reapply())
        AnnounceMasses();
}

// Takes back the masses the window wrote, wherever they still stand as it wrote
// them, and starts again at step 1.
void SolverWindow::undo()
{
    const bool withdrawn = m_written.Withdraw();
    StartAtStep1();
    if (withdrawn)
        AnnounceMasses();
}

// The message box takes the activation away; giving it back is no new start.
void SolverWindow::ShowOwnMessage(const QString& text)
{
    m_showingOwnMessage = true;
    TheDialogs().Message(text);
    m_showingOwnMessage = false;
}

void SolverWindow::RefreshAllValues()
{
    const Glider& glider = *m_glider;
    const Units& units = *Globe::U;
    WeightText->setText(ValueText::AllUpWeight(glider, units, kPlaces, PlaceRoom::OfLabel(*WeightText)));
    CGText->setText(ValueText::CG(glider, units, kPlaces, PlaceRoom::OfLabel(*CGText)));
    WingLoadText->setText(ValueText::WingLoading(glider, units, kPlaces, PlaceRoom::OfLabel(*WingLoadText)));
    CGPercentText->setText(ValueText::CGPercent(glider, PlaceRoom::OfLabel(*CGPercentText)));
    BarGraph1->Value(WholeNumber::TruncateClamped(LoadingRules::CGpercent(glider)));
    GenerateAlerts();
}

void SolverWindow::GenerateAlerts()
{
    AlertBox->Show(LoadingRules::GenerateAlerts(*m_glider));
}

void SolverWindow::SetUnitLabels()
{
    const Units& units = *Globe::U;
    StaticText5->setText(QStringLiteral("All up Weight (") + units.UAbbr(Units::Mass) + u')');
    StaticText7->setText(QStringLiteral("Center of Gravity (") + units.UAbbr(Units::Length) + u')');
    StaticText6->setText(QStringLiteral("Wing Loading (") + units.UAbbr(Units::WingLoading) + u')');
    EditField18->SetMask(QStringLiteral("-#.##"));
}

// Both menus are rebuilt without a choice; their handlers do not run, since a menu
// the code empties is no choice of the user's.
void SolverWindow::RefreshSolverPopups()
{
    result->clear();
    const int old = PopupVary->currentIndex();
    const QSignalBlocker varyBlocker(PopupVary);
    const QSignalBlocker solveBlocker(PopupSolve);
    PopupVary->clear();
    PopupSolve->clear();
    PopupVary->addItem(QStringLiteral("Center of Gravity"));
    PopupVary->addItem(QStringLiteral("Wing Loading"));
    PopupVary->insertSeparator(2);
    const Glider& glider = *m_glider;
    for (std::size_t i = 0; i < glider.M.size(); ++i)
        PopupVary->addItem(glider.M[i]->Name + QStringLiteral(" Mass"), static_cast<int>(i));
    PopupVary->setCurrentIndex(-1);
    const Units& units = *Globe::U;
    if (old == 0)
        StaticText39->setText(units.UAbbr(Units::Length));
    else if (old == 1)
        StaticText39->setText(units.UAbbr(Units::WingLoading));
    else if (old >= 3 && old < PopupVary->count())
        StaticText39->setText(units.UAbbr(ValueText::MassKind(*glider.M[PopupVary->itemData(old).toInt()])));
}

// The solver window's life: its opening beside the main window, the refresh at every
// activation, the undo snapshot with Save, Cancel and Undo, and the result display.
#include "windows/solver/solverwindow.h"

#include "controls/alertlist.h"
#include "controls/bargraph.h"
#include "controls/commitfield.h"
#include "controls/placeroom.h"
#include "model/globe.h"
#include "numbers/wholenumber.h"
#include "windows/editor/loadingrules.h"
#include "windows/editor/valuetext.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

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
    TakeSnapshot();
    PlaceBesideMainWindow();
}

void SolverWindow::Event_Activate()
{
    SetUnitLabels();
    RefreshAllValues();
    SaveSolverChanges = false;
    RefreshSolverPopups();
    if (!m_changesPending)
        TakeSnapshot();
    Help->setText(kStep1);
}

void SolverWindow::TakeSnapshot()
{
    GTemp = Glider();
    Glider::Copy(GTemp, *Globe::Gl);
    m_snapshotOf = Globe::Gl;
    m_changesPending = false;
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
    Help->setText(kStep1);
}

void SolverWindow::Event_Close()
{
    if (!SaveSolverChanges)
        undo();
    FocusMomentsList();
}

// The snapshot goes back only into the glider it was taken from, and only while the
// document still holds it: the current glider may have changed in the meantime.
void SolverWindow::undo()
{
    if (const std::shared_ptr<Glider> glider = m_snapshotOf.lock(); glider && InDocument(glider))
        Glider::Copy(*glider, GTemp);
    RefreshSolverPopups();
    PopupSolve->setCurrentIndex(-1);
    PopupVary->setCurrentIndex(-1);
    PopupVary->setEnabled(true);
    EditField18->ShowText(QString());
    for (QLabel* label : {StaticText39, StaticText40, result, MaxText, mintext})
        label->clear();
    RefreshAllValues();
    TakeSnapshot();
}

void SolverWindow::RefreshAllValues()
{
    const Glider& glider = *Globe::Gl;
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
    AlertBox->Show(LoadingRules::GenerateAlerts(*Globe::Gl));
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
    const Glider& glider = *Globe::Gl;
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

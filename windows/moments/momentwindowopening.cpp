// The calculator's opening: it records what Calculate may overwrite, chooses its
// mode from the moment (an item weighed twice, or the empty glider weighed once)
// and its layout from the undercarriage, and fills its fields from the glider.
#include "windows/moments/momentwindow.h"

#include "controls/commitfield.h"
#include "model/globe.h"
#include "pictures/pictures.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kTailDraggerWidth = 740;

// Opening shows each value in full, through the field's mask; the property takes
// the stored value itself, so a field left untouched never rounds it.
void Fill(CommitField* field, double& property, double stored, int kind)
{
    field->ShowNumber(Globe::U->ConvFromBase(stored, kind));
    property = stored;
}

}

void MomentWindow::Event_Open()
{
    m_glider = Globe::Gl;
    m_moment = m_glider->M.at(m_glider->MomentIndex);
    m_snapshot = MomentCalculation::Snapshot::Take(*m_glider, *m_moment);
    for (CommitField* field : Fields())
        field->SetMask(QStringLiteral("-#.##"));
    RefreshAllValues();
    PlaceBesideMainWindow();
}

void MomentWindow::RefreshAllValues()
{
    InitValues();
    SetUnitLabels();
    update();
}

void MomentWindow::InitValues()
{
    name->setText(m_moment->Name);
    WithoutMoment->setText(QStringLiteral("Without ") + name->text());
    WithMoment->setText(QStringLiteral("With ") + name->text());
    if (m_glider->TailDragger)
        ShowTailDraggerLayout();
    if (m_moment->Type == 1)
        ShowEmptyGliderMode();
    Fill(Nosefield, NoseArm, m_glider->NoseWheelArm, Units::Length);
    Fill(MainField, MainArm, m_glider->MainWheelArm, Units::Length);
    Fill(TailField, TailArm, m_glider->TailWheelArm, Units::Length);
    for (CommitField* field : {EditField161, EditField16, EditField17})
        field->ShowNumber(0.0);
    LoadedNoseWeight = 0.0;
    LoadedMainWeight = 0.0;
    LoadedTailWeight = 0.0;
}

void MomentWindow::ShowTailDraggerLayout()
{
    SetBackdrop(Glider_single_narrow());
    for (QWidget* control : std::initializer_list<QWidget*>{EditField141, EditField161, StaticText9, StaticText10,
                                                            StaticText2, Nosefield, utextnose})
        control->hide();
    NarrowTo(kTailDraggerWidth, {WithoutMoment, WithMoment, StaticText6, StaticText7, BevelButton1});
}

void MomentWindow::ShowEmptyGliderMode()
{
    FillEmptyWeighing();
    for (QWidget* control : std::initializer_list<QWidget*>{EditField161, EditField16, EditField17, StaticText10,
                                                            StaticText11, StaticText14, StaticText7, WithMoment,
                                                            BevelButton1, StaticText6})
        control->hide();
    WithoutMoment->setText(QStringLiteral("Glider Wheel Weights"));
}

// The without-row takes the glider's stored empty weighing, the nose wheel's too
// when its field is hidden.
void MomentWindow::FillEmptyWeighing()
{
    Fill(EditField14, EmptyMainWeight, m_glider->EmptyMainWeight, Units::Mass);
    Fill(EditField15, EmptyTailWeight, m_glider->EmptyTailWeight, Units::Mass);
    Fill(EditField141, EmptyNoseWeight, m_glider->EmptyNoseWeight, Units::Mass);
}

void MomentWindow::SetUnitLabels()
{
    const Units& u = *Globe::U;
    for (QLabel* label : {StaticText9, StaticText10, StaticText11, StaticText12, StaticText13, StaticText14})
        label->setText(u.UAbbr(Units::Mass));
    for (QLabel* label : {utext111, utext121, utextnose})
        label->setText(u.UAbbr(Units::Length));
}

void MomentWindow::BevelButton1_Action()
{
    FillEmptyWeighing();
    DisableSave();
}

void MomentWindow::DisableSave()
{
    SaveButton->setEnabled(false);
    PushButton1->setDefault(true);
}

void MomentWindow::Event_Close()
{
    FocusMomentsList();
}

#pragma once

#include "rules/momentcalculation.h"
#include "windows/weighingwindow.h"

#include <memory>

class CommitField;
class Glider;
class Moment;
class QFrame;
class QLabel;
class QPushButton;

// The moment calculator: from scale readings under the wheels, taken without and
// with an item aboard (for the Empty Glider moment, one weighing of the empty
// glider), it works out the mass and arm of the moment selected in the main window
// and writes them, with the wheel arms, into the glider. It works on the glider and
// moment that were current when it opened, and holds back every other window while
// it is open, so nothing else can change them under it.
class MomentWindow final : public WeighingWindow {
    Q_OBJECT

public:
    MomentWindow();

    void InitValues();
    void SetUnitLabels();
    void RefreshAllValues();
    void BevelButton1_Action();
    void PushButton1_Action();
    void SaveButton_Action();
    void PushButton2_Action();
    void DisableSave();
    void UndoValues();

    // The weighing Calculate works from, as last committed in the fields: pounds
    // under each wheel, inches from the datum.
    double LoadedNoseWeight = 0.0;
    double LoadedMainWeight = 0.0;
    double LoadedTailWeight = 0.0;
    double EmptyMainWeight = 0.0;
    double EmptyNoseWeight = 0.0;
    double EmptyTailWeight = 0.0;
    double NoseArm = 0.0;
    double TailArm = 0.0;
    double MainArm = 0.0;

    QLabel* StaticText10;
    QLabel* StaticText9;
    QLabel* StaticText6;
    QLabel* StaticText11;
    QLabel* StaticText12;
    QLabel* StaticText13;
    QLabel* StaticText14;
    QLabel* StaticText15;
    QLabel* name;
    QPushButton* PushButton1;
    QPushButton* PushButton2;
    QFrame* Separator1;
    CommitField* EditField141;
    CommitField* EditField161;
    CommitField* EditField14;
    CommitField* EditField16;
    CommitField* EditField15;
    CommitField* EditField17;
    QLabel* StaticText7;
    QLabel* WithoutMoment;
    QLabel* WithMoment;
    QPushButton* BevelButton1;
    QPushButton* SaveButton;
    QLabel* StaticText16;
    QLabel* StaticText17;
    QLabel* MassAnswer;
    QLabel* ArmAnswer;

protected:
    void Event_Open() override;
    void Event_Close() override;
    void CloseBox_Action() override;

private:
    void CreateWeighings();
    void CreateButtonRow();
    void SetTabOrder();
    void BindControls();
    void BindField(CommitField* field, double& property, int kind);
    QList<CommitField*> Fields() const;
    void FillEmptyWeighing();
    void ShowTailDraggerLayout();
    void ShowEmptyGliderMode();
    void ShowAnswers(const MomentCalculation::Result& result);

    // What the window works on, fixed at opening.
    std::shared_ptr<Glider> m_glider;
    std::shared_ptr<Moment> m_moment;
    MomentCalculation::Snapshot m_snapshot;
};

// The one moment calculator, built and opened on the current moment when none is
// open. The current glider must have a current moment.
class MomentWindow* MomentWindow();

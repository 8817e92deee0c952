#pragma once

#include "windows/toolwindow.h"

#include <memory>

class BarGraph;
class CommitField;
class Glider;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// Finds the total mass and the CG of any glider from the weights read under its
// three wheels and the arms of those wheels, and shows where that CG lies in the
// current glider's CG range. It starts from the current glider's name and arms but
// works on its own values only: nothing it does reaches the glider or the document.
class QuickCGWindow final : public ToolWindow {
    Q_OBJECT

public:
    QuickCGWindow();

    void InitValues();
    void SetUnitLabels();
    void RefreshAllValues();
    void PushButton1_Action();
    void PushButton2_Action();

    // The weighing Calculate works from, as last committed in the fields: pounds
    // under each wheel, inches from the datum.
    double EmptyMainWeight = 0.0;
    double EmptyNoseWeight = 0.0;
    double EmptyTailWeight = 0.0;
    double NoseArm = 0.0;
    double TailArm = 0.0;
    double MainArm = 0.0;

    QLabel* utextnose;
    CommitField* Nosefield;
    QLabel* StaticText2;
    QLabel* utext111;
    CommitField* TailField;
    QLabel* StaticText1;
    QLabel* utext121;
    CommitField* MainField;
    QLabel* StaticText3;
    QLabel* StaticText9;
    QLabel* StaticText6;
    QLabel* StaticText12;
    QLabel* StaticText13;
    CommitField* EditField141;
    CommitField* EditField14;
    CommitField* EditField15;
    QLabel* staticText10;
    QPushButton* PushButton1;
    QPushButton* PushButton2;
    QFrame* Separator1;
    QLabel* StaticText14;
    QLabel* Name;
    QPlainTextEdit* TextArea1;
    QLabel* CofG;
    QLabel* StaticText4;
    BarGraph* BarGraph1;
    QLabel* StaticText5;
    QLabel* StaticText7;
    QLabel* TotalMass;

protected:
    void Event_Open() override;

private:
    void CreateArms();
    void CreateWeights();
    void CreateAnswers();
    void SetTabOrder();
    void BindControls();
    void BindField(CommitField* field, double& property, int kind);
    QList<CommitField*> Fields() const;
    void ShowTailDraggerLayout();
    void FillFromGlider(const Glider& glider);
    void FillForAnyGlider();
    // The CG of `mass` pounds and `moment` pound-inches, with its percent of the
    // current glider's CG range where there is one to show.
    void ShowCG(double mass, double moment);

    // False when the window opened without a glider in the document: it then never
    // refers to one, not even to the current glider left over from the last.
    bool m_hasGlider = false;
};

// The one quick CG calculator, built and opened when none is open.
class QuickCGWindow* QuickCGWindow();

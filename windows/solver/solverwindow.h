#pragma once

#include "controls/alertlist.h"
#include "model/glider.h"
#include "windows/editor/masssolvers.h"
#include "windows/toolwindow.h"

#include <memory>

class BarGraph;
class CommitField;
class Indicator;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTableWidget;

// The solver: the user varies the CG, the wing loading or one moment's mass with a
// slider (or a typed value) while the mass another chosen moment must have is solved
// and written into the current glider at every step. The window keeps a snapshot
// of the glider from its opening, which Cancel, closing and Undo put back; Save
// keeps the changes.
class SolverWindow final : public ToolWindow {
    Q_OBJECT

public:
    SolverWindow();

    void PushButton1_Action();
    void PushButton2_Action();
    void PopupVary_Change();
    bool PopupVary_MouseDown(int x, int y);
    void PopupSolve_Change();
    void EditField18_KeyDown();
    void EditField18_LostFocus();
    void SliderControl_ValueChanged();
    bool SliderControl_MouseDown(int x, int y);
    void Limiter_Action();
    void ResetButton_Action();
    void Indicator1_Open();
    void Event_Activate() override;
    void RefreshSolverPopups();
    double GetSliderAsBase() const;
    int SetSliderFromBase(double value) const;
    void undo();
    void RefreshAllValues();
    void SetUnitLabels();
    void SetLimitedRange();
    void RestoreFullRange();

    // The slider's range in base units of the varied quantity (kind VaryUnits); the
    // range before the last narrowing; the value of the position applied last.
    double SliderMax = 0.0;
    double SliderMin = 0.0;
    int VaryUnits = 0;
    double LastSliderMax = 0.0;
    double LastSliderMin = 0.0;
    double LastSliderPosition = 0.0;
    // The varied moment and the CG held while its mass changes.
    SolverContext Context;
    bool SaveSolverChanges = false;

    QGroupBox* GroupBox2;
    QLabel* Help;
    QLabel* StaticText1;
    QComboBox* PopupVary;
    CommitField* EditField18;
    QLabel* StaticText39;
    QLabel* StaticText4;
    QComboBox* PopupSolve;
    QLabel* result;
    QLabel* StaticText40;
    QLabel* StaticText2;
    QLabel* mintext;
    QSlider* SliderControl;
    QLabel* MaxText;
    QPushButton* ResetButton;
    QCheckBox* Limiter;
    Indicator* Indicator1;
    QLabel* StaticText9;
    QGroupBox* GroupBox1;
    QLabel* StaticText5;
    QLabel* WeightText;
    QLabel* StaticText7;
    QLabel* CGText;
    AlertList* AlertBox;
    QLabel* StaticText6;
    QLabel* WingLoadText;
    QLabel* StaticText8;
    QLabel* CGPercentText;
    QLabel* StaticText41;
    BarGraph* BarGraph1;
    QLabel* StaticText42;
    QPushButton* PushButton1;
    QPushButton* PushButton2;

protected:
    void Event_Open() override;
    void Event_Close() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateVariables();
    void CreateStepBadges();
    void CreateSliderRow();
    void CreateResults();
    void CreateButtons();
    void SetTabOrder();
    void BindControls();
    void GenerateAlerts();

    void TakeSnapshot();
    void ChooseVaried(int row);
    void FillSolvePopup(int leftOut);
    void ShowRange();
    void ApplyPosition();
    bool PositionRaisesWarning() const;
    void ApplyTypedValue(bool limitToRange);
    int VariedMassKind() const;

    // The undo snapshot and the glider it was taken from. It is taken at opening and
    // again at an activation or undo that finds no solver change pending, so the
    // activation a message box of the solver's own brings about keeps it.
    Glider GTemp;
    std::weak_ptr<Glider> m_snapshotOf;
    bool m_changesPending = false;
    // The last position applied found no finite mass: nothing was stored.
    bool m_noAnswer = false;
};

// The one solver window, built and placed beside the main window when none is open.
class SolverWindow* SolverWindow();

#pragma once

#include "controls/alertlist.h"
#include "model/glider.h"
#include "rules/masssolvers.h"
#include "windows/solver/writtenmasses.h"
#include "windows/toolwindow.h"

#include <memory>
#include <vector>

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
// and written into the glider at every step. It works on the glider that was
// current when it last started at step 1, which each activation does, and so does
// every change to the document that the window did not make itself. It remembers
// every mass it wrote, which Cancel, closing and Undo put back; Save keeps them.
// The other windows hear of every mass it writes or puts back as it does.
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
    void Event_DocumentChanged(DocumentChanges what, const QObject* origin) override;
    void RefreshSolverPopups();
    double GetSliderAsBase() const;
    int SetSliderFromBase(double value) const;
    void undo();
    void RefreshAllValues();
    void SetUnitLabels();
    void SetLimitedRange();
    void RestoreFullRange();
    void WithdrawUnaccepted() override;
    void ReapplyUnaccepted() override;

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
    bool event(QEvent* event) override;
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

    void StartAtStep1();
    bool GliderChanged() const;
    std::shared_ptr<Moment> MomentAt(int index) const;
    void ChooseVaried(int row);
    void FillSolvePopup(int leftOut);
    void ShowRange();
    void ShowVariedValue(double displayValue);
    void ApplyPosition();
    bool PositionRaisesWarning() const;
    void ApplyTypedValue(bool limitToRange);
    void ShowOwnMessage(const QString& text);
    void NoWarningFreeRange();
    // Tells the other windows that masses the window wrote or put back have changed.
    void AnnounceMasses();

    // The glider the window works on, and its moments and unit system when the
    // window took it: once another glider is current or these changed, the choices
    // and indexes on screen name nothing sure, and input waits for step 1.
    std::shared_ptr<Glider> m_glider;
    std::vector<std::shared_ptr<Moment>> m_moments;
    int m_units = 0;
    WrittenMasses m_written;
    // The last position applied found no finite mass: nothing was stored.
    bool m_noAnswer = false;
    // The window's own message box is up, or took the activation away and has not
    // given it back yet: that return is no new start.
    bool m_showingOwnMessage = false;
    bool m_backFromOwnMessage = false;
};

// The one solver window, built and placed beside the main window when none is open.
class SolverWindow* SolverWindow();

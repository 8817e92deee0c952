#pragma once

#include "windows/toolwindow.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class BarGraph;
class Glider;
class Moment;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Shows how the current loading rests on the wheels: the user ticks the moments to
// count, and the window shows their CG with its percent of the CG range, and the
// load on the main wheel and on the tail or nose wheel. It never changes the glider.
// The main window stays usable meanwhile; when the glider or its moments change
// there, the window rebuilds itself as it is next activated, keeping the ticks of
// the moments that are still there.
class WheelWindow final : public ToolWindow {
    Q_OBJECT

public:
    WheelWindow();

    void RefreshMomentList();
    void CalculateWeights();
    void SetUnitLabels();
    void InitializeWindow();
    void Listbox1_CellAction(int row, int column);
    void BevelButton1_Action();
    void BevelButton2_Action();
    void PushButton1_Action();
    // The three read-only arm fields share their handlers.
    void ArmField_KeyDown(int key);
    void ArmField_GotFocus(QLineEdit* field);
    void ArmField_LostFocus();
    void Event_Activate() override;

    QTableWidget* Listbox1;
    QPushButton* BevelButton1;
    QPushButton* BevelButton2;
    QPushButton* PushButton1;
    QLabel* Nose;
    QLabel* Main;
    QLabel* Tail;
    QLabel* CofG;
    QLabel* utext111;
    QLabel* utext121;
    QLabel* utextnose;
    QLineEdit* MainField;
    QLineEdit* Nosefield;
    QLineEdit* TailField;
    QLabel* StaticText1;
    QLabel* Name;
    QLabel* StaticText2;
    QLabel* StaticText3;
    BarGraph* BarGraph1;
    QLabel* StaticText4;
    QFrame* Separator1;

signals:
    // CalculateWeights has rewritten the results.
    void WeightsCalculated();

protected:
    void Event_Open() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the window shows of the model: when it differs from the model's, the
    // window is out of step.
    struct Basis {
        std::shared_ptr<Glider> glider;
        std::vector<std::shared_ptr<Moment>> moments;
        QStringList texts;
        bool operator==(const Basis&) const = default;
    };
    static Basis BasisOf(const std::shared_ptr<Glider>& glider);

    void CreateList();
    void CreateArms();
    void CreateResults();
    void SetTabOrder();
    void ShowLayout(bool tailDragger);
    void Fill(const std::shared_ptr<Glider>& shown, const std::vector<std::shared_ptr<Moment>>& leftOut);
    void SetTicks(Qt::CheckState state);
    std::vector<std::shared_ptr<Moment>> UntickedMoments() const;
    // The moment a row names, or null when its index names none of the glider's.
    std::shared_ptr<Moment> RowMoment(int row) const;
    void ShowCG(std::optional<double> cg);
    void ShowWheelLoads(double mass, double moment, double cg);

    Basis m_basis;
};

// The one wheel-loads window, built and opened on the current glider when none is
// open. The document must hold a glider.
class WheelWindow* WheelWindow();

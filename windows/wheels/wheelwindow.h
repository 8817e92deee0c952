#pragma once

#include "windows/toolwindow.h"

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
// The other windows stay usable meanwhile; whenever the document changes, whichever
// window changed it, the window rebuilds itself at once on the glider now current,
// keeping the tick of every moment it still lists.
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
    void Event_DocumentChanged(DocumentChanges what, const QObject* origin) override;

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
    void CreateList();
    void CreateArms();
    void CreateResults();
    void SetTabOrder();
    void ShowLayout(bool tailDragger);
    void Fill(const std::shared_ptr<Glider>& shown, const std::vector<std::shared_ptr<Moment>>& leftOut);
    void RebuildMomentList(const std::vector<std::shared_ptr<Moment>>& leftOut);
    void ShowMomentTexts();
    QString MassText(int row) const;
    void SetTicks(Qt::CheckState state);
    std::vector<std::shared_ptr<Moment>> UntickedMoments() const;
    // The moment a row shows; null for a row past the list's end.
    std::shared_ptr<Moment> RowMoment(int row) const;
    void ShowCG(std::optional<double> cg);
    void ShowWheelLoads(double mass, double moment, double cg);

    // The glider the window shows, and the moments its rows show, in row order: a
    // row names its moment by identity, never by its place in the glider's list.
    std::shared_ptr<Glider> m_glider;
    std::vector<std::shared_ptr<Moment>> m_rowMoments;
};

// The one wheel-loads window, built and opened on the current glider when none is
// open. The document must hold a glider.
class WheelWindow* WheelWindow();

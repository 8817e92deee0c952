#pragma once

#include "rules/masssolvers.h"
#include "windows/toolwindow.h"

#include <QList>
#include <QRect>
#include <optional>

class Glider;
class Graph;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The graph window: for the current glider, the mass that the moment chosen on the
// horizontal axis must have for every value of the quantity chosen on the vertical
// axis (the CG, the wing loading or another moment's mass), with a red dot at the
// loading as it stands. It reads the glider and never changes it, so it may stay
// open beside the main window and follows the glider whenever it is activated.
class GraphWindow final : public ToolWindow {
    Q_OBJECT

public:
    GraphWindow();

    void PopupX_Change();
    void PopupX_MouseEnter();
    void PopupY_MouseEnter();
    void PopupY_Change();
    void PushButton2_Action();
    void PrintButton_Action();
    void Event_Activate() override;

    // The mass solvers on the current glider, all in base units; VaryMass works on
    // this window's Context. Nothing where no mass of moment i answers.
    std::optional<double> VaryCG(double t, int i) const;
    std::optional<double> VaryLoad(double t, int i) const;
    std::optional<double> VaryMass(double x, int i) const;

    void Plot();
    void BuildYPopup();
    void BuildXPopup();

    // The vertical moment and the CG that a moment-on-moment curve holds.
    SolverContext Context;
    // The previous and the current point of the curve, display units.
    double X1 = 0.0;
    double Y1 = 0.0;
    double X2 = 0.0;
    double Y2 = 0.0;

    Graph* Graph1;
    QGroupBox* GroupBox1;
    QPlainTextEdit* TextArea1;
    QLabel* StaticText4;
    QComboBox* PopupY;
    QLabel* StaticText3;
    QComboBox* PopupX;
    QGroupBox* GroupBox2;
    QLabel* StaticText1;
    QLabel* YValue;
    QLabel* YUnitsText;
    QLabel* StaticText2;
    QLabel* XValue;
    QLabel* XUnitsText;
    QPushButton* PrintButton;
    QPushButton* PushButton2;

protected:
    void Event_Open() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Which edges of the window a control keeps its distance from.
    enum class Anchor { TopLeft, BottomLeft, BottomRight, AllSides };
    struct Anchored {
        QWidget* control;
        QRect design;  // at the window's design size
        Anchor anchor;
    };

    void CreateChart();
    void CreateInstructions();
    void CreateAxisChoice();
    void CreateCurrentValues();
    void CreateButtons();
    void SetTabOrder();
    QLabel* Label(const QString& text, const QRect& geometry, Qt::Alignment alignment, Anchor anchor);
    void Keep(QWidget* control, Anchor anchor);
    void RebuildPopups();

    // The moment the pop-up's chosen row names, or -1: nothing chosen, a row that
    // names no moment, or a tag past the end of the glider's moments.
    int XMoment(const Glider& glider) const;
    int YMoment(const Glider& glider) const;
    // The vertical quantity as the curve walks it.
    struct YAxis {
        int row = 0;       // the chosen row of PopupY
        double min = 0.0;  // the range, base units of the kind
        double max = 0.0;
        int kind = 0;      // unit kind
    };
    // Each sets up its axis: range, title, current value and unit. Nothing, or -1,
    // when the axis has no choice or its range is empty.
    int PlotXAxis(const Glider& glider);
    std::optional<YAxis> PlotYAxis(const Glider& glider);
    std::optional<YAxis> PlotCGAxis(const Glider& glider);
    std::optional<YAxis> PlotWingLoadingAxis(const Glider& glider);
    std::optional<YAxis> PlotMomentAxis(const Glider& glider, int y);
    QString CurveTitle(const Glider& glider, int x, const YAxis& axis) const;
    void PlotCurve(const Glider& glider, int x, const YAxis& axis);
    std::optional<double> Solve(int yRow, double y, int x) const;
    void NoRange(QComboBox* popup, const QString& message);

    QList<Anchored> m_anchored;
    bool m_rebuilding = false;
};

// The one graph window, built when none is open.
class GraphWindow* GraphWindow();

#pragma once

#include "rules/masssolvers.h"
#include "windows/toolwindow.h"

#include <QList>
#include <QRect>
#include <memory>
#include <optional>
#include <vector>

class Glider;
class Graph;
class Moment;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The graph window: for the current glider, the mass that the moment chosen on the
// horizontal axis must have for every value of the quantity chosen on the vertical
// axis (the CG, the wing loading or another moment's mass), with a red dot at the
// loading as it stands. It reads the glider and never changes it, so it may stay
// open beside the other windows, and follows every change to the document as it
// happens, keeping each axis's moment by identity.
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
    void Event_DocumentChanged(DocumentChanges what, const QObject* origin) override;

    // The mass solvers on the current glider, all in base units; VaryMass works on
    // this window's Context. Nothing where no mass of moment i answers.
    std::optional<double> VaryCG(double t, int i) const;
    std::optional<double> VaryLoad(double t, int i) const;
    std::optional<double> VaryMass(double x, int i) const;

    void Plot();
    // Rebuild one pop-up each, keeping its choice; the two run as a pair,
    // BuildXPopup first.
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
    // Where the moment a pop-up's chosen row named when its rows were listed stands
    // in the current glider's list now: -1 for no moment chosen, kGone for one no
    // longer there.
    int KeptMoment(const QComboBox* popup, int firstMomentRow) const;
    static constexpr int kGone = -2;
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
    // The axis has no choice after it: no title of its quantity stays, nor a curve
    // or title of the graph it no longer makes.
    void NoRange(QComboBox* popup, const QString& message);
    // The value of the current loading with its unit; "too large" stands alone.
    static void ShowValue(QLabel* value, QLabel* unit, const QString& text, const QString& unitText);

    QList<Anchored> m_anchored;
    // A rebuild follows the document and messages no one: only the user's own
    // choice of a quantity without a range is answered with a message.
    bool m_rebuilding = false;
    // The glider's moments as the pop-ups' rows were listed: a row's tag is an
    // index into this list.
    std::vector<std::shared_ptr<Moment>> m_listed;
};

// The one graph window, built when none is open.
class GraphWindow* GraphWindow();

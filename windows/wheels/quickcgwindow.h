#pragma once

#include "model/units.h"
#include "windows/weighingwindow.h"

#include <cstdint>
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
// As soon as the current glider, its units, its CG limits or its layout change,
// whichever window changed them, it fills itself afresh from the glider now
// current, keeping the weights; a new name shows in its heading at once.
class QuickCGWindow final : public WeighingWindow {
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
    void Event_DocumentChanged(DocumentChanges what, const QObject* origin) override;

private:
    // What the window was filled from: the glider named in its heading (null for
    // "Any Glider") and what of it decides the units, the layout and the percent.
    struct Shown {
        std::shared_ptr<Glider> glider;
        std::int32_t units = 0;
        double forwardLimit = 0.0;
        double aftLimit = 0.0;
        bool tailDragger = false;
        bool operator==(const Shown&) const = default;
    };
    static Shown ShownOf(const std::shared_ptr<Glider>& glider);

    void CreateWeights();
    void CreateAnswers();
    void SetTabOrder();
    void BindControls();
    void BindField(CommitField* field, double& property, int kind);
    QList<CommitField*> Fields() const;
    void ShowBar(bool shown);
    void ShowLayout(bool tailDragger);
    void FillFromGlider(const Glider& glider);
    void FillForAnyGlider();
    void Refill();
    // The weights kept through a refill, in the units now shown.
    void ShowWeights();
    void ClearAnswers();
    // The CG of `mass` pounds and `moment` pound-inches, with its percent of the
    // shown glider's CG range where there is one to show.
    void ShowCG(double mass, double moment);

    // No glider without a glider in the document: the window then never refers to
    // one, not even to the current glider left over from the last.
    Shown m_shown;
    // The units of the labels: every text shown and every number typed is in them,
    // whatever system the rest of the program has switched to since.
    Units m_units;
};

// The one quick CG calculator, built and opened when none is open.
class QuickCGWindow* QuickCGWindow();

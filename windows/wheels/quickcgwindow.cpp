#include "windows/wheels/quickcgwindow.h"

#include "app/pictures.h"
#include "controls/bargraph.h"
#include "controls/command.h"
#include "controls/commitfield.h"
#include "controls/fixedlayout.h"
#include "controls/placeroom.h"
#include "model/globe.h"
#include "numbers/numbertext.h"
#include "windows/editor/loadingrules.h"
#include "windows/editor/valuetext.h"
#include "windows/wheels/wheeltexts.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kWidth = 876;
constexpr int kHeight = 481;
constexpr int kTailDraggerWidth = 740;
constexpr int kMassPlaces = 2;
constexpr int kSmall = 10;  // points, for captions and unit labels

QLabel* Caption(QWidget* parent, const QString& text, const QRect& geometry, Qt::Alignment alignment)
{
    return FixedLayout::Label(parent, text, geometry, alignment, kSmall);
}

QLabel* BoldCaption(QWidget* parent, const QString& text, const QRect& geometry)
{
    return FixedLayout::Label(parent, text, geometry, Qt::AlignRight, 0, true);
}

}

QuickCGWindow::QuickCGWindow()
    : ToolWindow(QStringLiteral("Quick CG Calculator"), {kWidth, kHeight})
{
    SetBackdrop(Glider_twinwide());
    CreateArms();
    CreateWeights();
    CreateAnswers();
    SetTabOrder();
    BindControls();
}

void QuickCGWindow::CreateArms()
{
    using FixedLayout::Place;
    utextnose = UnitLabel(342, 230);
    Nosefield = Place<CommitField>(this, {259, 222, 80, 22});
    StaticText2 = Caption(this, QStringLiteral("Nose Wheel Arm"), {244, 202, 113, 16}, Qt::AlignHCenter);
    utext111 = UnitLabel(737, 230);
    TailField = Place<CommitField>(this, {654, 222, 80, 22});
    StaticText1 = Caption(this, QStringLiteral("Tail Wheel Arm"), {643, 201, 101, 20}, Qt::AlignHCenter);
    utext121 = UnitLabel(567, 196);
    MainField = Place<CommitField>(this, {484, 188, 80, 22});
    StaticText3 = Caption(this, QStringLiteral("Main Wheel Arm"), {469, 171, 111, 16}, Qt::AlignHCenter);
    SetWheelArmToolTips(Nosefield, MainField, TailField);
}

void QuickCGWindow::CreateWeights()
{
    using FixedLayout::Place;
    StaticText9 = UnitLabel(287, 290);
    StaticText6 = BoldCaption(this, QStringLiteral("Glider  Wheel Weights:"), {22, 283, 187, 20});
    StaticText12 = UnitLabel(466, 290);
    StaticText13 = UnitLabel(830, 290);
    EditField141 = Place<CommitField>(this, {222, 281, 62, 22});
    EditField14 = Place<CommitField>(this, {401, 281, 62, 22});
    EditField15 = Place<CommitField>(this, {765, 281, 62, 22});
}

void QuickCGWindow::CreateAnswers()
{
    staticText10 = BoldCaption(this, QStringLiteral("Moment Arm:"), {481, 443, 107, 21});
    PushButton1 = PushButton(QStringLiteral("Calculate"), {150, 443, 98, 20});
    PushButton1->setDefault(true);
    PushButton2 = PushButton(QStringLiteral("Close"), {776, 443, 80, 20});
    Separator1 = FixedLayout::Place<QFrame>(this, {0, 430, kWidth, 1});
    Separator1->setFrameShape(QFrame::HLine);
    StaticText14 = Caption(this, QStringLiteral("Calculating Center of Gravity for:"), {481, 20, 290, 20},
                           Qt::AlignLeft);
    Name = FixedLayout::Label(this, QStringLiteral("Untitled"), {481, 41, 290, 27}, Qt::AlignLeft, 16, true);
    TextArea1 = FixedLayout::Place<QPlainTextEdit>(this, {28, 24, 219, 70});
    TextArea1->setPlainText(QStringLiteral("*NOTE:  Calculated results, or changes made to any values on this "
                                           "screen do not affect any values in the glider model."));
    // The note stands on the backdrop, a text to read and copy, not to edit.
    TextArea1->setReadOnly(true);
    TextArea1->setFrameShape(QFrame::NoFrame);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setFocusPolicy(Qt::NoFocus);
    TextArea1->setStyleSheet(QStringLiteral("background: transparent; color: black;"));
    CofG = FixedLayout::Label(this, QString(), {597, 443, 175, 20});
    StaticText4 = Caption(this, QStringLiteral("Aft"), {744, 381, 27, 20}, Qt::AlignLeft);
    BarGraph1 = BarGraph::PercentBar(this, {567, 383, 170, 20});
    StaticText5 = Caption(this, QStringLiteral("Forward"), {502, 382, 59, 20}, Qt::AlignRight);
    StaticText7 = BoldCaption(this, QStringLiteral("Mass:"), {259, 443, 60, 20});
    TotalMass = FixedLayout::Label(this, QString(), {324, 443, 120, 20});
}

QList<CommitField*> QuickCGWindow::Fields() const
{
    return {EditField141, EditField14, EditField15, Nosefield, MainField, TailField};
}

void QuickCGWindow::SetTabOrder()
{
    QList<QWidget*> order;
    for (CommitField* field : Fields())
        order << field;
    order << PushButton1 << PushButton2;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void QuickCGWindow::BindControls()
{
    BindField(EditField141, EmptyNoseWeight, Units::Mass);
    BindField(EditField14, EmptyMainWeight, Units::Mass);
    BindField(EditField15, EmptyTailWeight, Units::Mass);
    BindField(Nosefield, NoseArm, Units::Length);
    BindField(MainField, MainArm, Units::Length);
    BindField(TailField, TailArm, Units::Length);
    Command::Bind(PushButton1, [this] { PushButton1_Action(); });
    Command::Bind(PushButton2, [this] { PushButton2_Action(); });
}

void QuickCGWindow::BindField(CommitField* field, double& property, int kind)
{
    // A field only stores its number: the answers change when Calculate runs.
    field->Bind([&property, kind](const QString& text) {
        property = Globe::U->BaseFromConv(NumberText::Read(text), kind);
    }, {});
}

void QuickCGWindow::Event_Open()
{
    for (CommitField* field : Fields())
        field->SetMask(QStringLiteral("-#.##"));
    RefreshAllValues();
    PlaceBesideMainWindow();
}

void QuickCGWindow::RefreshAllValues()
{
    InitValues();
    SetUnitLabels();
    update();
}

void QuickCGWindow::InitValues()
{
    const std::shared_ptr<Glider> glider = Globe::GliderAtSelection();
    m_hasGlider = glider != nullptr;
    if (!glider || glider->CGForwardLimit - glider->CGAftLimit == 0.0) {
        for (QWidget* control : std::initializer_list<QWidget*>{StaticText5, StaticText4, BarGraph1})
            control->hide();
    }
    if (!glider) {
        FillForAnyGlider();
        return;
    }
    if (glider->TailDragger)
        ShowTailDraggerLayout();
    FillFromGlider(*glider);
}

void QuickCGWindow::ShowTailDraggerLayout()
{
    SetBackdrop(Glider_single_narrow());
    for (QWidget* control :
         std::initializer_list<QWidget*>{EditField141, StaticText9, StaticText2, Nosefield, utextnose})
        control->hide();
    NarrowTo(kTailDraggerWidth, {StaticText6, TextArea1});
}

void QuickCGWindow::FillFromGlider(const Glider& glider)
{
    Name->setText(WheelTexts::GliderName(glider));
    const Units& u = *Globe::U;
    // Shown in full through the mask; an arm left untouched keeps its stored value.
    for (const auto& [field, property, stored] :
         {std::tuple{Nosefield, &NoseArm, glider.NoseWheelArm}, std::tuple{MainField, &MainArm, glider.MainWheelArm},
          std::tuple{TailField, &TailArm, glider.TailWheelArm}}) {
        field->ShowNumber(u.ConvFromBase(stored, Units::Length));
        *property = stored;
    }
}

void QuickCGWindow::FillForAnyGlider()
{
    // Weighing a glider that is not in the document: the imperial system, as for a
    // new document.
    Globe::U->SetSystem(0);
    Name->setText(QStringLiteral("Any Glider"));
    for (CommitField* field : {Nosefield, MainField, TailField})
        field->ShowNumber(0.0);
    NoseArm = 0.0;
    MainArm = 0.0;
    TailArm = 0.0;
}

void QuickCGWindow::SetUnitLabels()
{
    const Units& u = *Globe::U;
    for (QLabel* label : {StaticText9, StaticText12, StaticText13})
        label->setText(u.UAbbr(Units::Mass));
    for (QLabel* label : {utext111, utext121, utextnose})
        label->setText(u.UAbbr(Units::Length));
}

void QuickCGWindow::PushButton1_Action()
{
    const double moment = NoseArm * EmptyNoseWeight + MainArm * EmptyMainWeight + TailArm * EmptyTailWeight;
    const double mass = EmptyNoseWeight + EmptyMainWeight + EmptyTailWeight;
    TotalMass->setText(
        ValueText::RoundedWithUnit(mass, Units::Mass, *Globe::U, kMassPlaces, PlaceRoom::OfLabel(*TotalMass)));
    ShowCG(mass, moment);
}

void QuickCGWindow::ShowCG(double mass, double moment)
{
    const std::optional<double> cg = WheelTexts::CG(mass, moment);
    if (!cg) {
        CofG->clear();
        BarGraph1->Value(0);
        return;
    }
    const Units& u = *Globe::U;
    // The limits are those of the current glider now, as the main window shows them.
    const std::shared_ptr<Glider> glider = m_hasGlider ? Globe::GliderAtSelection() : nullptr;
    if (!glider || glider->CGForwardLimit - glider->CGAftLimit == 0.0) {
        CofG->setText(WheelTexts::Position(*cg, u, PlaceRoom::OfLabel(*CofG)));
        return;
    }
    const double percent = LoadingRules::CGpercent(*cg, glider->CGForwardLimit, glider->CGAftLimit);
    CofG->setText(WheelTexts::WithPercent(*cg, percent, u, PlaceRoom::OfLabel(*CofG)));
    BarGraph1->Value(WheelTexts::BarValue(percent));
}

void QuickCGWindow::PushButton2_Action()
{
    CloseWindow();
}

class QuickCGWindow* QuickCGWindow()
{
    return ToolWindow::Instance<class QuickCGWindow>();
}

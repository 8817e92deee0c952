/*
 * Calculates a total mass and centre of gravity from three wheel weights and three arms, all held
 * in the window's own numbers. The constructor lays out and binds the controls, and Event_Open
 * then fills them from the selected glider or, without one, with zero arms. A committed entry is
 * converted to pounds or inches and stored, and nothing is calculated until the Calculate button
 * reads the stored numbers. A document change is compared with m_shown, the record of what the
 * window was filled from: a difference refills the window and clears the answers, while otherwise
 * only the heading follows.
 */
#include "windows/wheels/quickcgwindow.h"

#include "controls/bargraph.h"
#include "controls/command.h"
#include "controls/commitfield.h"
#include "controls/fixedlayout.h"
#include "controls/headingtext.h"
#include "controls/placeroom.h"
#include "model/globe.h"
#include "numbers/numbertext.h"
#include "pictures/pictures.h"
#include "rules/loadingrules.h"
#include "rules/valuetext.h"
#include "windows/wheels/wheeltexts.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <tuple>
#include <utility>

namespace {

constexpr int kWidth = 876;
constexpr int kHeight = 481;
// A tail-dragger's content is 876 - 740 = 136 points narrower, which is how far the right-anchored
// controls move.
constexpr int kTailDraggerWidth = 740;
constexpr int kMassPlaces = 2;

// Aligned right so that the text ends just before its value whatever its length: "Mass:" ends at
// 259 + 60 = 319 and the mass starts at 324.
QLabel* BoldCaption(QWidget* parent, const QString& text, const QRect& geometry)
{
    return FixedLayout::Label(parent, text, geometry, Qt::AlignRight, 0, true);
}

}

// The controls must all exist before SetTabOrder and BindControls run, since both use the member
// pointers, which have no value until the Create methods set them. Filling waits for Event_Open.
QuickCGWindow::QuickCGWindow()
    : WeighingWindow(QStringLiteral("Quick CG Calculator"), {kWidth, kHeight})
{
    SetBackdrop(Glider_twinwide());
    CreateArms(259);
    CreateWeights();
    CreateAnswers();
    SetTabOrder();
    BindControls();
}

// The names do not tell the wheels apart: from left to right EditField141 is the nose, EditField14
// the main and EditField15 the tail wheel, as BindControls ties them. Each unit label starts 3
// points after its field, as in 222 + 62 + 3 = 287.
void QuickCGWindow::CreateWeights()
{
    using FixedLayout::Place;
    StaticText9 = UnitLabel(287, 290);
    StaticText6 = BoldCaption(Content(), QStringLiteral("Glider  Wheel Weights:"), {22, 283, 187, 20});
    StaticText12 = UnitLabel(466, 290);
    StaticText13 = UnitLabel(830, 290);
    EditField141 = Place<CommitField>(Content(), {222, 281, 62, 22});
    EditField14 = Place<CommitField>(Content(), {401, 281, 62, 22});
    EditField15 = Place<CommitField>(Content(), {765, 281, 62, 22});
}

void QuickCGWindow::CreateAnswers()
{
    staticText10 = BoldCaption(Content(), QStringLiteral("Moment Arm:"), {481, 443, 107, 21});
    PushButton1 = PushButton(QStringLiteral("Calculate"), {150, 443, 98, 20});
    PushButton1->setDefault(true);
    PushButton2 = PushButton(QStringLiteral("Close"), {776, 443, 80, 20});
    Separator1 = FixedLayout::Place<QFrame>(Content(), {0, 430, kWidth, 1});
    Separator1->setFrameShape(QFrame::HLine);
    StaticText14 = FixedLayout::SmallLabel(Content(), QStringLiteral("Calculating Center of Gravity for:"),
                                           {481, 20, 290, 20});
    Name = FixedLayout::Label(Content(), QStringLiteral("Untitled"), {481, 41, 290, 27}, Qt::AlignLeft, 16, true);
    TextArea1 = FixedLayout::Place<QPlainTextEdit>(Content(), {28, 24, 219, 70});
    TextArea1->setPlainText(QStringLiteral("*NOTE:  Calculated results, or changes made to any values on this "
                                           "screen do not affect any values in the glider model."));
    // The note stands on the backdrop, a text to read and copy, not to edit.
    TextArea1->setReadOnly(true);
    TextArea1->setFrameShape(QFrame::NoFrame);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setFocusPolicy(Qt::NoFocus);
    TextArea1->setStyleSheet(QStringLiteral("background: transparent; color: black;"));
    CofG = FixedLayout::Label(Content(), QString(), {597, 443, 175, 20});
    StaticText4 = FixedLayout::SmallLabel(Content(), QStringLiteral("Aft"), {744, 381, 27, 20});
    BarGraph1 = BarGraph::PercentBar(Content(), {567, 383, 170, 20});
    StaticText5 = FixedLayout::SmallLabel(Content(), QStringLiteral("Forward"), {502, 382, 59, 20}, Qt::AlignRight);
    StaticText7 = BoldCaption(Content(), QStringLiteral("Mass:"), {259, 443, 60, 20});
    TotalMass = FixedLayout::Label(Content(), QString(), {324, 443, 120, 20});
}

// The order matters, because SetTabOrder follows it: the weights from nose to tail, then the arms
// likewise. Event_Open also uses the list to give each field its mask, so a new number field
// belongs here.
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
    // Qt's setTabOrder, which differs from this method only in its first letter, links one pair at
    // a time, so the eight controls are chained by seven calls, each starting where the last
    // ended.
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

// The callback holds a reference to `property`, so that number must live as long as the binding;
// the callers pass members of this window. It reads m_units when an entry is committed, not when
// the field is bound, so entries after a refill are converted from the new units.
void QuickCGWindow::BindField(CommitField* field, double& property, int kind)
{
    // A field only stores its number: the answers change when Calculate runs.
    field->Bind([this, &property, kind](const QString& text) {
        property = m_units.BaseFromConv(NumberText::Read(text), kind);
    }, {});
}

void QuickCGWindow::Event_Open()
{
    // The masks come first because filling shows the arms through them. Placing comes last because
    // filling may narrow the window for a tail-dragger, and the place depends on the final size.
    for (CommitField* field : Fields())
        field->SetMask(QStringLiteral("-#.##"));
    RefreshAllValues();
    PlaceBesideMainWindow();
}

void QuickCGWindow::RefreshAllValues()
{
    // InitValues must run first: it sets m_units, from which SetUnitLabels takes the
    // abbreviations.
    InitValues();
    SetUnitLabels();
    update();
}

void QuickCGWindow::Event_DocumentChanged(DocumentChanges, const QObject*)
{
    const std::shared_ptr<Glider> glider = Globe::GliderAtSelection();
    // A refill replaces typed arms with the glider's, so it happens only when something in Shown
    // differs. A rename alone leaves entries and answers standing, and with no glider before or
    // after, nothing is done.
    if (ShownOf(glider) != m_shown)
        Refill();
    else if (glider)
        ShowHeading(*Name, WheelTexts::GliderName(*glider));
}

// What was typed is committed already, in the units beside it: every command and
// every window that writes commits the entry first.
void QuickCGWindow::Refill()
{
    // The weights are held in pounds, so a change of units alters only their text. They are shown
    // after the refresh, which supplies the new units and layout. The answers go because they came
    // from the earlier arms, limits or units.
    RefreshAllValues();
    ShowWeights();
    ClearAnswers();
}

// Without a glider the result equals a default Shown, so two such states compare equal. The shared
// pointer kept in m_shown holds the glider alive, so a later glider cannot take over its address
// and pass for the same one.
QuickCGWindow::Shown QuickCGWindow::ShownOf(const std::shared_ptr<Glider>& glider)
{
    if (!glider)
        return {};
    return {glider, glider->Units, glider->CGForwardLimit, glider->CGAftLimit, glider->TailDragger};
}

void QuickCGWindow::InitValues()
{
    const std::shared_ptr<Glider> glider = Globe::GliderAtSelection();
    m_shown = ShownOf(glider);
    // Equal limits leave no range to place a CG in, so the bar and its end labels are hidden;
    // ShowCG makes the same test before it works out a percent.
    ShowBar(glider && glider->CGForwardLimit - glider->CGAftLimit != 0.0);
    ShowLayout(glider && glider->TailDragger);
    if (glider)
        FillFromGlider(*glider);
    else
        FillForAnyGlider();
}

void QuickCGWindow::ShowBar(bool shown)
{
    for (QWidget* control : std::initializer_list<QWidget*>{StaticText5, StaticText4, BarGraph1})
        control->setVisible(shown);
}

void QuickCGWindow::ShowLayout(bool tailDragger)
{
    // Going from 876 to 740 moves the Close button from 776 to 640. The separator, as wide as the
    // full content, moves to -136 and so still spans the window.
    SetBackdrop(tailDragger ? Glider_single_narrow() : Glider_twinwide());
    for (QWidget* control :
         std::initializer_list<QWidget*>{EditField141, StaticText9, StaticText2, Nosefield, utextnose})
        control->setVisible(!tailDragger);
    // The right-anchored controls move by the change of width, so widening again
    // puts them back where the layout has them.
    NarrowTo(tailDragger ? kTailDraggerWidth : kWidth, {StaticText6, TextArea1});
}

void QuickCGWindow::FillFromGlider(const Glider& glider)
{
    // Taken before the arms are shown, since their conversion below uses it.
    m_units = *Globe::U;
    ShowHeading(*Name, WheelTexts::GliderName(glider));
    // Shown in full through the mask; an arm left untouched keeps its stored value.
    for (const auto& [field, property, stored] :
         {std::tuple{Nosefield, &NoseArm, glider.NoseWheelArm}, std::tuple{MainField, &MainArm, glider.MainWheelArm},
          std::tuple{TailField, &TailArm, glider.TailWheelArm}}) {
        field->ShowNumber(m_units.ConvFromBase(stored, Units::Length));
        *property = stored;
    }
}

void QuickCGWindow::FillForAnyGlider()
{
    // Weighing a glider that is not in the document: the imperial system, as for a
    // new document.
    Globe::U->SetSystem(0);
    m_units.SetSystem(0);
    Name->setText(QStringLiteral("Any Glider"));
    // Zero is the same length in inches as in any other unit, so no conversion is needed.
    for (CommitField* field : {Nosefield, MainField, TailField})
        field->ShowNumber(0.0);
    NoseArm = 0.0;
    MainArm = 0.0;
    TailArm = 0.0;
}

void QuickCGWindow::ShowWeights()
{
    // A tail-dragger's nose wheel carries nothing: a weight hidden with its field
    // must not count.
    if (m_shown.tailDragger) {
        // Done before the loop below, which copies the weights and skips empty fields. The nose
        // weight is not remembered: after a change back to a nose-wheel glider its field is empty
        // and counts as 0.
        EditField141->ShowText(QString());
        EmptyNoseWeight = 0.0;
    }
    // A field left empty stays so; the others show the mass they hold.
    for (const auto& [field, property] :
         {std::pair{EditField141, EmptyNoseWeight}, std::pair{EditField14, EmptyMainWeight},
          std::pair{EditField15, EmptyTailWeight}})
        if (!field->text().isEmpty())
            field->ShowNumber(m_units.ConvFromBase(property, Units::Mass));
}

void QuickCGWindow::ClearAnswers()
{
    TotalMass->clear();
    CofG->clear();
    BarGraph1->Value(0);
}

void QuickCGWindow::SetUnitLabels()
{
    for (QLabel* label : {StaticText9, StaticText12, StaticText13})
        label->setText(m_units.UAbbr(Units::Mass));
    for (QLabel* label : {utext111, utext121, utextnose})
        label->setText(m_units.UAbbr(Units::Length));
}

void QuickCGWindow::PushButton1_Action()
{
    // Works in pounds and inches whatever units are shown. For example, 50 at -60, 700 at 10 and
    // 50 at 160 give a moment of -3000 + 7000 + 8000 = 12000 and a mass of 800, so the CG lies at
    // 15 inches.
    const double moment = NoseArm * EmptyNoseWeight + MainArm * EmptyMainWeight + TailArm * EmptyTailWeight;
    const double mass = EmptyNoseWeight + EmptyMainWeight + EmptyTailWeight;
    TotalMass->setText(
        ValueText::RoundedWithUnit(mass, Units::Mass, m_units, kMassPlaces, PlaceRoom::OfLabel(*TotalMass)));
    ShowCG(mass, moment);
}

void QuickCGWindow::ShowCG(double mass, double moment)
{
    const std::optional<double> cg = WheelTexts::CG(mass, moment);
    // No mass means no CG, so an earlier answer must not stay beside the new total.
    if (!cg) {
        CofG->clear();
        BarGraph1->Value(0);
        return;
    }
    // The limits are those of the glider the heading names, as they were when the
    // window last filled itself: an activation refills it when they changed.
    if (!m_shown.glider || m_shown.forwardLimit - m_shown.aftLimit == 0.0) {
        // The bar is hidden in this case, so it needs no value.
        CofG->setText(WheelTexts::Position(*cg, m_units, PlaceRoom::OfLabel(*CofG)));
        return;
    }
    const double percent = LoadingRules::CGpercent(*cg, m_shown.forwardLimit, m_shown.aftLimit);
    CofG->setText(WheelTexts::WithPercent(*cg, percent, m_units, PlaceRoom::OfLabel(*CofG)));
    BarGraph1->Value(WheelTexts::BarValue(percent));
}

void QuickCGWindow::PushButton2_Action()
{
    // Counts as closing by the window's own button, so CloseBox_Action does not run.
    CloseWindow();
}

// The function has the same name as the class and hides it, so the type must be written with
// `class` in front, in the template argument too.
class QuickCGWindow* QuickCGWindow()
{
    return ToolWindow::Instance<class QuickCGWindow>();
}

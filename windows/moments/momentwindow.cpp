/*
 * Builds the calculator's controls and ties its entry fields to plain numbers held in the window.
 * What is typed in display units is converted as the field commits it and stored in base units,
 * and Calculate works from those stored numbers, never from the text. An edit withdraws Save until
 * the next solved calculation. The controls must exist before the tab order and the bindings are
 * set, since both use their pointers.
 */
#include "windows/moments/momentwindow.h"

#include "controls/command.h"
#include "controls/commitfield.h"
#include "controls/fixedlayout.h"
#include "model/globe.h"
#include "numbers/numbertext.h"
#include "pictures/pictures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kWidth = 873;
constexpr int kHeight = 481;

}

MomentWindow::MomentWindow()
    // Calculate and Cancel write into the glider and moment the window opened on,
    // which no other window may change or replace meanwhile.
    : WeighingWindow(QStringLiteral("Moment Calculator"), {kWidth, kHeight}, Modality::Modal)
{
    // The wide backdrop is the starting point; opening on a tail dragger swaps it for the narrow
    // one and hides the nose wheel's controls.
    SetBackdrop(Glider_twinwide());
    CreateArms(256);
    CreateWeighings();
    CreateButtonRow();
    SetTabOrder();
    BindControls();
}

void MomentWindow::CreateWeighings()
{
    using FixedLayout::Place;
    StaticText10 = UnitLabel(290, 358);
    StaticText9 = UnitLabel(290, 290);
    StaticText6 = FixedLayout::SmallLabel(Content(), QStringLiteral("Glider Wheel Weights"), {69, 271, 142, 16},
                                          Qt::AlignRight);
    StaticText11 = UnitLabel(463, 358);
    StaticText12 = UnitLabel(463, 290);
    StaticText13 = UnitLabel(828, 290);
    StaticText14 = UnitLabel(829, 358);
    StaticText15 = FixedLayout::SmallLabel(Content(), QStringLiteral("Calculating Mass and Moment Arm for:"),
                                           {491, 14, 254, 20});
    // Two points taller on either side than its row, for the descenders of its 16 points.
    name = FixedLayout::Label(Content(), QStringLiteral("Untitled"), {490, 34, 258, 25}, Qt::AlignLeft, 16, true);
    // The columns run nose, main, tail from left to right. The upper row, at 281, is the weighing
    // without the moment and the lower, at 349, the one with it, so EditField141 and EditField161
    // are the nose wheel's pair.
    EditField141 = Place<CommitField>(Content(), {225, 281, 62, 22});
    EditField161 = Place<CommitField>(Content(), {225, 349, 62, 22});
    EditField14 = Place<CommitField>(Content(), {398, 281, 62, 22});
    EditField16 = Place<CommitField>(Content(), {398, 349, 62, 22});
    EditField15 = Place<CommitField>(Content(), {763, 281, 62, 22});
    EditField17 = Place<CommitField>(Content(), {763, 349, 62, 22});
    StaticText7 = FixedLayout::SmallLabel(Content(), QStringLiteral("Glider Wheel Weights"), {69, 339, 142, 16},
                                          Qt::AlignRight);
    // The placeholder texts here, below and in the name label are replaced at opening by
    // InitValues, which builds them from the moment's name.
    WithoutMoment = FixedLayout::Label(Content(), QStringLiteral("Untitled"), {20, 287, 191, 20}, Qt::AlignRight, 0,
                                       true);
    WithMoment = FixedLayout::Label(Content(), QStringLiteral("Untitled"), {20, 355, 191, 20}, Qt::AlignRight, 0, true);
    BevelButton1 = FixedLayout::BevelButton(Content(), "BevelButton1", QStringLiteral("Use Empty Glider Weights"),
                                            {33, 247, 178, 22});
    QFont small = BevelButton1->font();
    small.setPointSize(FixedLayout::kSmallTextSize);
    BevelButton1->setFont(small);
}

void MomentWindow::CreateButtonRow()
{
    PushButton1 = PushButton(QStringLiteral("Calculate"), {147, 443, 97, 20});
    PushButton1->setDefault(true);
    PushButton2 = PushButton(QStringLiteral("Cancel"), {773, 443, 80, 20});
    Separator1 = FixedLayout::Place<QFrame>(Content(), {0, 430, kWidth, 1});
    Separator1->setFrameShape(QFrame::HLine);
    SaveButton = PushButton(QStringLiteral("Save"), {675, 443, 80, 20});
    // Nothing has been calculated yet, so there is nothing to keep. A solved Calculate enables the
    // button and DisableSave turns it off again.
    SaveButton->setEnabled(false);
    StaticText16 = FixedLayout::Label(Content(), QStringLiteral("Mass:"), {251, 443, 45, 20}, Qt::AlignRight, 0, true);
    StaticText17 =
        FixedLayout::Label(Content(), QStringLiteral("Moment Arm:"), {438, 443, 94, 20}, Qt::AlignRight, 0, true);
    MassAnswer = FixedLayout::Label(Content(), QString(), {301, 443, 120, 20});
    ArmAnswer = FixedLayout::Label(Content(), QString(), {538, 443, 120, 20});
}

void MomentWindow::BindControls()
{
    BindField(EditField141, EmptyNoseWeight, Units::Mass);
    BindField(EditField14, EmptyMainWeight, Units::Mass);
    BindField(EditField15, EmptyTailWeight, Units::Mass);
    BindField(EditField161, LoadedNoseWeight, Units::Mass);
    BindField(EditField16, LoadedMainWeight, Units::Mass);
    BindField(EditField17, LoadedTailWeight, Units::Mass);
    BindField(Nosefield, NoseArm, Units::Length);
    BindField(MainField, MainArm, Units::Length);
    BindField(TailField, TailArm, Units::Length);
    Command::Bind(PushButton1, [this] { PushButton1_Action(); });
    Command::Bind(PushButton2, [this] { PushButton2_Action(); });
    Command::Bind(SaveButton, [this] { SaveButton_Action(); });
    Command::Bind(BevelButton1, [this] { BevelButton1_Action(); });
}

// Event_Open sets the number mask on this same list, so a field left out would lose both its mask
// and its place in the tab order. The order is the weighing without, the weighing with, then the
// arms.
QList<CommitField*> MomentWindow::Fields() const
{
    return {EditField141, EditField14, EditField15, EditField161, EditField16,
            EditField17,  Nosefield,   MainField,   TailField};
}

void MomentWindow::SetTabOrder()
{
    QList<QWidget*> order;
    for (CommitField* field : Fields())
        order << field;
    order << PushButton1 << PushButton2 << SaveButton;
    // Each call links one neighbouring pair, so the loop starts at 1: nine fields and three
    // buttons make twelve widgets and eleven links.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// The handler keeps a reference to the property, so the caller must pass a member that lives as
// long as the field, not a local.
void MomentWindow::BindField(CommitField* field, double& property, int kind)
{
    // A field only stores its number: the calculation reads the stored values.
    field->Bind([&property, kind](const QString& text) {
        // With kilograms displayed, a typed 100 is stored as about 220.46 pounds.
        property = Globe::U->BaseFromConv(NumberText::Read(text), kind);
    }, {});
    // Qt sends textEdited for the user's typing but not for setText, which is why
    // BevelButton1_Action has to call DisableSave itself.
    connect(field, &QLineEdit::textEdited, this, [this] { DisableSave(); });
}

// The function hides the class of the same name, so the type has to be written with the word
// class, here and in the template argument.
class MomentWindow* MomentWindow()
{
    return ToolWindow::Instance<class MomentWindow>();
}

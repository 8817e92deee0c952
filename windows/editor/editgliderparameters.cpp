// Editing the glider's parameters: every entry goes straight into the current
// glider in base units and the window follows at once.
#include "windows/editor/editgliderwindow.h"

#include "controls/commitfield.h"
#include "controls/committextarea.h"
#include "model/dialogs.h"
#include "model/globe.h"
#include "rules/textentry.h"

#include <QCheckBox>
#include <QComboBox>

void EditGliderWindow::BindParameterFields()
{
    BindTextField(NameField, &Glider::Name);
    BindTextField(CallSignField, &Glider::CallSign);
    BindNumberField(WingAreaField, &Glider::WingArea, Units::Area);
    BindNumberField(CGFfield, &Glider::CGForwardLimit, Units::Length);
    BindNumberField(CGAfield, &Glider::CGAftLimit, Units::Length);
    BindNumberField(MaxGrossField, &Glider::MaxGross, Units::Mass);
    Comments->Bind(
        [this](const QString& text) {
            if (!AcceptTypedText(text))
                return;
            Globe::Gl->Description = text;
            Announce(DocumentChange::GliderValues);
        },
        [this] { RefreshAllValues(); });
    connect(PopupMenu2, &QComboBox::currentIndexChanged, this, [this] { PopupMenu2_Change(); });
    PopupMenu2->installEventFilter(this);
    connect(noseCheckBox, &QCheckBox::toggled, this, [this] { noseCheckBox_Action(); });
}

void EditGliderWindow::BindTextField(CommitField* field, QString Glider::*target)
{
    // The popup's rows show the name and contest number, so it is rebuilt first.
    field->Bind(
        [this, target](const QString& text) {
            if (!AcceptTypedText(text))
                return;
            (*Globe::Gl).*target = text;
            Announce(DocumentChange::GliderValues);
        },
                [this] {
                    RefreshGliderListPopup();
                    RefreshAllValues();
                });
}

void EditGliderWindow::BindNumberField(CommitField* field, double Glider::*target, int kind)
{
    field->Bind([this, target, kind](const QString& text) {
                    (*Globe::Gl).*target = TypedBaseValue(text, kind);
                    Announce(DocumentChange::GliderValues);
                },
                [this] { RefreshAllValues(); });
}

void EditGliderWindow::PopupMenu2_Change()
{
    // Only the display changes: the model stays in base units. A refresh that shows
    // the glider's own system again changes nothing.
    const bool switched = Globe::Gl->Units != PopupMenu2->currentIndex();
    Globe::Gl->Units = PopupMenu2->currentIndex();
    Globe::U->SetSystem(Globe::Gl->Units);
    SetUnitLabels();
    RefreshAllValues();
    if (switched)
        Announce(DocumentChange::Units);
}

bool EditGliderWindow::PopupMenu2_MouseDown(int, int)
{
    // Taking the focus first commits a field being edited in the units still in force.
    PopupMenu2->setFocus(Qt::MouseFocusReason);
    return false;
}

void EditGliderWindow::noseCheckBox_Action()
{
    Glider& glider = *Globe::Gl;
    const bool checked = noseCheckBox->isChecked();
    if (!checked && !glider.TailDragger) {
        const auto answer = TheDialogs().Ask(QStringLiteral("This will set the nose wheel mass and moment arm to zero."),
                                             Dialogs::Buttons::OkCancel, Dialogs::Icon::None);
        if (answer == Dialogs::Answer::Ok) {
            glider.TailDragger = true;
            glider.NoseWheelArm = 0.0;
            glider.EmptyNoseWeight = 0.0;
        }
        RefreshAllValues();
        if (answer == Dialogs::Answer::Ok)
            Announce(DocumentChange::GliderValues);
    } else if (checked && glider.TailDragger) {
        glider.TailDragger = false;
        RefreshAllValues();
        Announce(DocumentChange::GliderValues);
    }
}

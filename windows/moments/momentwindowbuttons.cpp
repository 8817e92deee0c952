// Calculate, Save and Cancel. Calculate writes its results straight into the glider;
// Save keeps them and Cancel puts back what the window found at its opening.
#include "windows/moments/momentwindow.h"

#include "controls/placeroom.h"
#include "model/dialogs.h"
#include "model/documentnotifier.h"
#include "model/globe.h"
#include "numbers/shownnumber.h"
#include "rules/valuetext.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kAnswerPlaces = 2;

}

void MomentWindow::PushButton1_Action()
{
    // Wheels is filled by position: nose, main, tail. The members are declared in another order,
    // and a swapped pair of doubles would still compile.
    const MomentCalculation::Wheels arms{NoseArm, MainArm, TailArm};
    // A sign warning only informs; the calculation goes ahead with the arms as entered.
    for (const QString& warning : MomentCalculation::SignWarnings(arms))
        TheDialogs().Message(warning);
    const MomentCalculation::Wheels without{EmptyNoseWeight, EmptyMainWeight, EmptyTailWeight};
    const MomentCalculation::Wheels with{LoadedNoseWeight, LoadedMainWeight, LoadedTailWeight};
    const MomentCalculation::Result result = MomentCalculation::Calculate(*m_glider, *m_moment, arms, without, with);
    if (result.outcome == MomentCalculation::Outcome::Solved) {
        TheDocumentNotifier().Announce(DocumentChange::Moments | DocumentChange::GliderValues, this);
        SaveButton->setEnabled(true);
        // The default moves from Calculate to Save once there is a result to keep.
        SaveButton->setDefault(true);
    } else {
        // An earlier solved run may have left Save enabled, and it must not stay so beside an
        // answer that reports no result.
        DisableSave();
    }
    ShowAnswers(result);
}

// Solved fills both labels and returns. The other outcomes put their reason in the mass label and
// share the last line, so no mass reads "no mass weighed" beside "none".
void MomentWindow::ShowAnswers(const MomentCalculation::Result& result)
{
    using MomentCalculation::Outcome;
    const Units& u = *Globe::U;
    switch (result.outcome) {
    case Outcome::Solved:
        ArmAnswer->setText(
            ValueText::RoundedWithUnit(result.Arm, Units::Length, u, kAnswerPlaces, PlaceRoom::OfLabel(*ArmAnswer)));
        // The unit kind comes from the moment, not from the fixed Units::Mass of the scale
        // readings.
        MassAnswer->setText(ValueText::RoundedWithUnit(result.Mass, ValueText::MassKind(*m_moment), u, kAnswerPlaces,
                                                       PlaceRoom::OfLabel(*MassAnswer)));
        return;
    case Outcome::NoMass:
        MassAnswer->setText(QStringLiteral("no mass weighed"));
        break;
    case Outcome::OutOfRange:
        MassAnswer->setText(ShownNumber::TooLarge());
        break;
    }
    ArmAnswer->setText(QStringLiteral("none"));
}

void MomentWindow::SaveButton_Action()
{
    FocusMomentsList();
    CloseWindow();
}

void MomentWindow::PushButton2_Action()
{
    UndoValues();
    FocusMomentsList();
    CloseWindow();
}

// Runs the same whether or not Calculate was used, and announces the restored values so that the
// other windows drop the calculated ones.
void MomentWindow::UndoValues()
{
    m_snapshot.Restore(*m_glider, *m_moment);
    TheDocumentNotifier().Announce(DocumentChange::Moments | DocumentChange::GliderValues, this);
}

// The close box counts as Cancel: calculated results that were not saved are put back.
void MomentWindow::CloseBox_Action()
{
    UndoValues();
}

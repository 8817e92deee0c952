/*
 * Builds the three wheel-arm groups that the weighing windows share, each a commit field with a
 * caption above and a unit label to its right. A derived window calls CreateArms once its content
 * exists, passing only the nose field's left edge, from which the places of the other two groups
 * follow. The fields are neither filled nor bound here, which is left to the derived window.
 */
#include "windows/weighingwindow.h"

#include "controls/commitfield.h"
#include "controls/fixedlayout.h"

#include <QLabel>

namespace {

constexpr int kFieldWidth = 80;
constexpr int kUnitGap = 3;  // between a field and its unit label

// A caption centred over the field whose left edge is at `left`.
QLabel* Caption(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    // A caption wider than the field hangs over both sides: 113 points over a field at 259 start
    // at 259 + (80 - 113) / 2 = 243, the division dropping the half point.
    return FixedLayout::SmallLabel(parent, text, {left + (kFieldWidth - width) / 2, top, width, height},
                                   Qt::AlignHCenter);
}

}

void WeighingWindow::CreateArms(int noseLeft)
{
    using FixedLayout::Place;
    // With the nose field at 259, the main field stands at 484 and the tail field at 654.
    const int tailLeft = noseLeft + 395;
    const int mainLeft = noseLeft + 225;
    // UnitLabel takes the top of the text row, so it gets 230 for a field that starts at 222.
    utextnose = UnitLabel(noseLeft + kFieldWidth + kUnitGap, 230);
    Nosefield = Place<CommitField>(Content(), {noseLeft, 222, kFieldWidth, 22});
    StaticText2 = Caption(Content(), QStringLiteral("Nose Wheel Arm"), noseLeft, 202, 113, 16);
    utext111 = UnitLabel(tailLeft + kFieldWidth + kUnitGap, 230);
    TailField = Place<CommitField>(Content(), {tailLeft, 222, kFieldWidth, 22});
    StaticText1 = Caption(Content(), QStringLiteral("Tail Wheel Arm"), tailLeft, 201, 101, 20);
    utext121 = UnitLabel(mainLeft + kFieldWidth + kUnitGap, 196);
    MainField = Place<CommitField>(Content(), {mainLeft, 188, kFieldWidth, 22});
    StaticText3 = Caption(Content(), QStringLiteral("Main Wheel Arm"), mainLeft, 171, 111, 16);
    Nosefield->setToolTip(QStringLiteral(
        "Distance from the Datum to the center of the nose wheel contact point (when blocked up properly).  "
        "Don't forget the sign, usually negative forward of the datum. Set to zero if no nose wheel."));
    TailField->setToolTip(QStringLiteral(
        "Distance from the Datum to the center of the tail wheel contact point (when blocked up properly).  "
        "Don't forget the sign, usually positive aft of the datum. "));
    MainField->setToolTip(QStringLiteral(
        "Distance from the Datum to the center of the main wheel contact point.  "
        "Don't forget the sign, usually positive aft of the datum. "));
}

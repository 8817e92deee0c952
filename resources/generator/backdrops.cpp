#include "backdrops.h"

#include "canvas.h"
#include "glidersideview.h"

#include <QPainter>

namespace {

// The wheels stand where the windows put their fields: the calculators' weight
// fields lie below the wheels (their arm fields beside them), the wheel-loads
// window's load figures below the wheels. The calculators narrow themselves by
// 133 points for a tail-dragger and move their wheel columns with the right edge.
constexpr ScalesLayout TwinWide{Undercarriage::NoseWheel, 240, 429, 794, 186, 277, 62, 250, 216, 250, 561};
constexpr ScalesLayout SingleNarrow{Undercarriage::TailDragger, 0, 296, 661, 186, 277, 98, 0, 216, 250, 428};
constexpr ScalesLayout TwinTall{Undercarriage::NoseWheel, 182, 366, 741, 352, 452, 228, 421, 387, 421, 501};
constexpr ScalesLayout SingleTall{Undercarriage::TailDragger, 0, 366, 741, 352, 452, 250, 0, 387, 421, 501};

void WriteBackdrop(const QString& folder, const QString& fileName, QSize size, const ScalesLayout& layout)
{
    QImage picture = NewCanvas(size.width(), size.height(), Qt::white);
    QPainter painter(&picture);
    DrawGliderOnScales(painter, layout);
    painter.end();
    SavePicture(picture, folder, fileName);
}

}

// Each backdrop is the size of its window's content: the calculators are 873 or
// 876 by 481 (740 wide for a tail-dragger), the wheel-loads window 816 by 562.
void WriteBackdrops(const QString& folder)
{
    WriteBackdrop(folder, QStringLiteral("Glider_twin-wide.png"), {876, 481}, TwinWide);
    WriteBackdrop(folder, QStringLiteral("Glider_single_narrow.png"), {740, 481}, SingleNarrow);
    WriteBackdrop(folder, QStringLiteral("Glider_Twin_tall.png"), {816, 562}, TwinTall);
    WriteBackdrop(folder, QStringLiteral("Glider_Single_Tall.png"), {816, 562}, SingleTall);
}

// The printed graph page: the glider's name and contest number, the date, the chart
// as it stands drawn afresh onto the page, the current values and the disclaimer.
// The page is in points; each text stands with its top at its place.
#include "windows/graphs/graphwindow.h"

#include "controls/fixedlayout.h"
#include "controls/graph.h"
#include "model/dialogs.h"
#include "model/globe.h"
#include "numbers/shownnumber.h"
#include "numbers/wholenumber.h"
#include "print/printdialogsequence.h"

#include <QDate>
#include <QLabel>
#include <QLocale>

namespace {

constexpr int kHeadingSize = 16;  // points
// What size 0 stands for: the size at which the lines' centring takes a character as
// 7 points wide.
constexpr int kDefaultSize = 12;
constexpr int kDisclaimerSize = 7;
// Points per character by which a line is centred; no text is measured.
constexpr double kHeadingCharWidth = 5.0;
constexpr double kLineCharWidth = 3.5;

int Cut(double value)
{
    return WholeNumber::TruncateClamped(value);
}

// In the program's own font, as the chart and the sheet: the page is the same on
// every machine.
void SetText(QPainter& g, int pointSize, bool bold)
{
    QFont font = FixedLayout::DefaultTextFont(g.font());
    font.setPointSize(pointSize);
    font.setBold(bold);
    g.setFont(font);
}

void TextAt(QPainter& g, int x, int y, const QString& text)
{
    g.drawText(QPoint(x, y + g.fontMetrics().ascent()), text);
}

int CentredLeft(int pageWidth, const QString& text, double charWidth)
{
    return Cut(pageWidth / 2.0 - static_cast<double>(text.size()) * charWidth);
}

}

void GraphWindow::PrintButton_Action()
{
    const std::shared_ptr<Glider> glider = Globe::GliderAtSelection();
    if (!glider) {
        TheDialogs().Message(QStringLiteral("There is no glider to print."));
        return;
    }
    const QString date = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
    const std::unique_ptr<PrintPage> page = OpenPrintPage();
    if (!page)
        return;
    QPainter& g = page->Painter();
    const int w = page->Width();
    const int h = page->Height();

    SetText(g, kHeadingSize, true);
    const QString heading = glider->Name + QStringLiteral(" (") + glider->CallSign + u')';
    TextAt(g, CentredLeft(w, heading, kHeadingCharWidth), 30, heading);

    SetText(g, kDefaultSize, false);
    const QString dateLine = QStringLiteral("Date: ") + date;
    TextAt(g, CentredLeft(w, dateLine, kLineCharWidth), 50, dateLine);

    g.save();
    g.translate(Cut(w * 0.1), Cut(h * 0.15));
    Graph1->DrawSized(g, Cut(w * 0.8), Cut(h * 0.7));
    g.restore();
    // The chart takes back its own size when it next paints.
    Graph1->update();

    // A value that reads "too large" stands without its unit.
    const auto shown = [](const QLabel* value, const QLabel* unit) {
        return ShownNumber::Followed(value->text(), u' ' + unit->text());
    };
    const QString values = QStringLiteral("Current X value: ") + shown(XValue, XUnitsText) +
                           QStringLiteral("   Current Y value: ") + shown(YValue, YUnitsText);
    TextAt(g, CentredLeft(w, values, kLineCharWidth), Cut(h * 0.92), values);

    SetText(g, kDisclaimerSize, false);
    const int left = Cut(w * 0.1);
    const int top = Cut(h * 0.95);
    g.drawText(QRect(left, top, Cut(w * 0.8), h - top), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip,
               Globe::Disclaimer);
}

// Filling the sheet from the current glider, in the display units of its own
// unit system.
#include "print/printwindow.h"

#include "controls/placeroom.h"
#include "model/globe.h"
#include "print/wholelines.h"
#include "rules/loadingrules.h"
#include "rules/valuetext.h"
#include "rules/wheelloadsplit.h"

#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <algorithm>
#include <iterator>

namespace {

const QString kCellMask = QStringLiteral("-#.0");

// The widths of the list's columns, in percent of its width; the last takes the rest.
constexpr int kColumnPercents[] = {0, 35, 20, 20};

// The value texts of the sheet: in display units, rounded to the given decimals,
// with their unit, or "too large" where the label cannot hold them.
void Show(QLabel* label, double baseValue, int kind, int places)
{
    label->setText(ValueText::RoundedWithUnit(baseValue, kind, *Globe::U, places, PlaceRoom::OfLabel(*label)));
}

void ShowLoad(QLabel* label, double pounds)
{
    Show(label, pounds, Units::Mass, 1);
}

// Comments typed on another platform may break their lines with a carriage return.
QString WithLineBreaks(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// The rows of the list's height that show whole below its heading row.
int WholeRows(const QTableWidget& list)
{
    const QHeaderView& heading = *list.horizontalHeader();
    const int rows = list.contentsRect().height() - std::max(heading.minimumHeight(), heading.sizeHint().height());
    return std::max(1, rows / list.verticalHeader()->defaultSectionSize());
}

// How many of `count` entries a list of `rows` whole rows shows: all when they
// fit; otherwise one row fewer, and its last row says how many are left off, so
// that the page never looks complete when it is not.
qsizetype ShownOf(qsizetype count, int rows)
{
    return count <= rows ? count : rows - 1;
}

QString LeftOff(qsizetype count)
{
    return QStringLiteral("and %1 more").arg(count);
}

// The sheet shows every WARNING before any Caution, each in the rules' order, so
// that no WARNING the box can hold is left off for a Caution.
QStringList InTheBox(QStringList alerts, int rows)
{
    std::stable_partition(alerts.begin(), alerts.end(), LoadingRules::IsWarning);
    const qsizetype shown = ShownOf(alerts.size(), rows);
    if (shown == alerts.size())
        return alerts;
    const qsizetype leftOff = alerts.size() - shown;
    alerts.resize(shown);
    alerts << LeftOff(leftOff);
    return alerts;
}

// The row's cells from the first column on, the others emptied. A cell that is
// there already takes its new text, so that only what changes is drawn again: the
// open preview follows every step of the Solver's slider.
void SetRow(QTableWidget& list, int row, const QStringList& cells)
{
    for (int column = 0; column < list.columnCount(); ++column) {
        const QString text = cells.value(column);
        if (QTableWidgetItem* item = list.item(row, column))
            item->setText(text);
        else if (!text.isEmpty())
            list.setItem(row, column, new QTableWidgetItem(text));
    }
}

}

void PrintWindow::Event_Activate()
{
    // Laid out again only when it changed: the sheet fills again at every change.
    if (TextArea1->toPlainText() != Globe::Disclaimer)
        TextArea1->setPlainText(Globe::Disclaimer);
    // The selection may name no glider for a moment after the last one was deleted;
    // the sheet then keeps its design texts, as for a document without gliders.
    const std::shared_ptr<Glider> glider = Globe::GliderAtSelection();
    if (!glider)
        return;
    Globe::Gl = glider;
    Globe::U->SetSystem(glider->Units);
    RefreshAllValues();
}

void PrintWindow::RefreshAllValues()
{
    const Glider& glider = *Globe::Gl;
    datetext->setText(QStringLiteral("Date: ") + QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
    RefreshMomentList();
    ShowName(glider.Name, glider.CallSign);
    StaticText21->setText(
        WholeLines(WithLineBreaks(glider.Description), StaticText21->font(), StaticText21->contentsRect().size()));
    Show(CGFfield, glider.CGForwardLimit, Units::Length, 2);
    Show(CGAfield, glider.CGAftLimit, Units::Length, 2);
    Show(MaxGrossField, glider.MaxGross, Units::Mass, 1);
    Show(WingAreaField, glider.WingArea, Units::Area, 1);
    Show(WeightText, glider.TotalMass(), Units::Mass, 1);
    Show(CGText, glider.CG(), Units::Length, 1);
    WingLoadText->setText(ValueText::WingLoadingWithUnit(glider, *Globe::U, 2, PlaceRoom::OfLabel(*WingLoadText)));
    CGPercentText->setText(ValueText::CGPercentInTenths(glider, PlaceRoom::OfLabel(*CGPercentText)));
    CalculateWeights();
    Show(MainArm, glider.MainWheelArm, Units::Length, 2);
    Show(TailArm, glider.TailWheelArm, Units::Length, 2);
    Show(NoseArm, glider.NoseWheelArm, Units::Length, 2);
    for (QWidget* noseRow : {static_cast<QWidget*>(NoseArm), static_cast<QWidget*>(StaticText17),
                             static_cast<QWidget*>(StaticText20), static_cast<QWidget*>(Nose)})
        noseRow->setVisible(!glider.TailDragger);
    GenerateAlerts();
}

// A row picked in the preview is no part of the sheet: each filling shows none.
void PrintWindow::RefreshMomentList()
{
    Listbox1->clearSelection();
    QHeaderView* header = Listbox1->horizontalHeader();
    const int width = Listbox1->width() - 2 * Listbox1->frameWidth();
    for (int column = 0; column < int(std::size(kColumnPercents)); ++column)
        header->resizeSection(column, width * kColumnPercents[column] / 100);
    Listbox1->setHorizontalHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("Weight"),
                                         QStringLiteral("Moment Arm"), QStringLiteral("Moment")});
    SetDecimalColumn(2, -45);
    SetDecimalColumn(3, -45);
    SetDecimalColumn(4, -70);
    const Units& units = *Globe::U;
    const auto& moments = Globe::Gl->M;
    const auto room = [this](int column) { return PlaceRoom::OfColumn(*Listbox1, column); };
    const int shown = int(ShownOf(qsizetype(moments.size()), WholeRows(*Listbox1)));
    const bool leftOff = shown < int(moments.size());
    Listbox1->setRowCount(shown + (leftOff ? 1 : 0));
    for (int row = 0; row < shown; ++row) {
        const Moment& moment = *moments[row];
        SetRow(*Listbox1, row,
               {QString::number(row), moment.Name,
                ValueText::MomentMass(moment, moment.Mass, units, kCellMask, room(2)),
                ValueText::MomentArm(moment, units, kCellMask, room(3)),
                ValueText::MomentProduct(moment, units, kCellMask, room(4))});
    }
    if (leftOff)
        SetRow(*Listbox1, shown, {QString(), LeftOff(qsizetype(moments.size()) - shown)});
}

void PrintWindow::GenerateAlerts()
{
    const QStringList alerts = InTheBox(LoadingRules::GenerateAlerts(*Globe::Gl), WholeRows(*AlertBox));
    AlertBox->clearSelection();
    AlertBox->setRowCount(int(alerts.size()));
    for (int row = 0; row < AlertBox->rowCount(); ++row)
        SetRow(*AlertBox, row, {alerts[row]});
}

// The whole loading rests on the main wheel and one other; the third shows 0. When
// the main wheel would carry nothing (or no number), the other two keep their texts.
void PrintWindow::CalculateWeights()
{
    const Glider& glider = *Globe::Gl;
    const LoadingRules::WheelLoads loads = LoadingRules::WheelLoadSplit(
        glider.TotalMass(), glider.TotalMoment(), glider.CG(), LoadingRules::WheelArmsOf(glider));
    if (!loads.withinWheelbase) {
        Main->setText(QStringLiteral("CG outside wheelbase!"));
        // Left as they were, the other two would show the loads of an earlier
        // loading, perhaps another glider's in other units; empty, as on a new sheet.
        Tail->clear();
        Nose->clear();
        return;
    }
    const bool onTail = loads.side == LoadingRules::WheelLoads::Side::Tail;
    ShowLoad(onTail ? Nose : Tail, 0.0);
    ShowLoad(Main, loads.main);
    ShowLoad(onTail ? Tail : Nose, loads.other);
}

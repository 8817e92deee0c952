// The main window's displays: every one is rewritten from the current glider and
// the unit system in force, never from a copy.
#include "windows/editor/editgliderwindow.h"

#include "controls/alertlist.h"
#include "controls/bargraph.h"
#include "controls/commitfield.h"
#include "controls/committextarea.h"
#include "controls/placeroom.h"
#include "model/globe.h"
#include "numbers/wholenumber.h"
#include "rules/loadingrules.h"
#include "rules/momentselection.h"
#include "rules/valuetext.h"
#include "windows/editor/gliderlistmodel.h"
#include "windows/editor/momentlist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

const QString kCellMask = QStringLiteral("-#.0");
constexpr int kValuePlaces = 2;

}

void EditGliderWindow::RefreshAllValues()
{
    const Glider& glider = *Globe::Gl;
    const Units& u = *Globe::U;
    RefreshMomentList();
    // A document may name a system the popup has no row for; the system in force then stays.
    if ((glider.Units == 0 || glider.Units == 1) && PopupMenu2->currentIndex() != glider.Units)
        PopupMenu2->setCurrentIndex(glider.Units);
    NameField->ShowText(glider.Name);
    CallSignField->ShowText(glider.CallSign);
    Comments->ShowText(glider.Description);
    CGFfield->ShowNumber(u.ConvFromBase(glider.CGForwardLimit, Units::Length));
    CGAfield->ShowNumber(u.ConvFromBase(glider.CGAftLimit, Units::Length));
    MaxGrossField->ShowNumber(u.ConvFromBase(glider.MaxGross, Units::Mass));
    WingAreaField->ShowNumber(u.ConvFromBase(glider.WingArea, Units::Area));
    WeightText->setText(ValueText::AllUpWeight(glider, u, kValuePlaces, PlaceRoom::OfLabel(*WeightText)));
    CGText->setText(ValueText::CG(glider, u, kValuePlaces, PlaceRoom::OfLabel(*CGText)));
    WingLoadText->setText(ValueText::WingLoading(glider, u, kValuePlaces, PlaceRoom::OfLabel(*WingLoadText)));
    CGPercentText->setText(ValueText::CGPercent(glider, PlaceRoom::OfLabel(*CGPercentText)));
    BarGraph1->Value(WholeNumber::TruncateClamped(CGpercent()));
    if (Globe::Gl->TailDragger) {
        noseCheckBox->setChecked(false);
        Globe::Gl->NoseWheelArm = 0.0;
        Globe::Gl->EmptyNoseWeight = 0.0;
    } else {
        noseCheckBox->setChecked(true);
    }
    GenerateAlerts();
}

// A list that still shows the glider's moments, row for row, is rewritten in place,
// so that only the cells whose texts change are drawn again: the Solver rewrites a
// mass at every step of its slider.
void EditGliderWindow::RefreshMomentList()
{
    // Rebuilding the list closes a cell still open, which commits it first.
    Listbox1->CloseOpenCell();
    const Glider& glider = *Globe::Gl;
    const QSignalBlocker blocker(Listbox1);
    if (m_rowMoments != glider.M) {
        m_rowMoments = glider.M;
        Listbox1->setRowCount(0);
        Listbox1->setRowCount(static_cast<int>(glider.M.size()));
    }
    for (int i = 0; i < Listbox1->rowCount(); ++i)
        FillMomentRow(i, *glider.M[i], i);
    SetCalcCaption();
    const QModelIndexList selected = Listbox1->selectionModel()->selectedRows();
    if (selected.size() == 1 && selected.front().row() == glider.MomentIndex)
        return;
    Listbox1->clearSelection();
    if (glider.MomentIndex != -1)
        Listbox1->selectRow(glider.MomentIndex);
}

void EditGliderWindow::FillMomentRow(int row, const Moment& moment, int index)
{
    SetCell(row, 0, QString::number(index));
    SetCell(row, 1, moment.Name);
    QTableWidgetItem* liquid = SetCell(row, 2, QString(), moment.Type != 1 ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
    if (moment.Type != 1)
        liquid->setCheckState(moment.Liquid ? Qt::Checked : Qt::Unchecked);
    const Units& u = *Globe::U;
    const auto room = [this](int column) { return PlaceRoom::OfColumn(*Listbox1, column); };
    SetCell(row, 3, ValueText::MomentMass(moment, moment.Mass, u, kCellMask, room(3)));
    SetCell(row, 5, ValueText::MomentMass(moment, moment.MinMass, u, kCellMask, room(5)));
    SetCell(row, 6, ValueText::MomentMass(moment, moment.MaxMass, u, kCellMask, room(6)));
    SetCell(row, 4, ValueText::MomentArm(moment, u, kCellMask, room(4)));
}

QTableWidgetItem* EditGliderWindow::SetCell(int row, int column, const QString& text, Qt::ItemFlags extra)
{
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | extra;
    QTableWidgetItem* item = Listbox1->item(row, column);
    if (!item || item->flags() != flags) {
        item = new QTableWidgetItem(text);
        item->setFlags(flags);
        Listbox1->setItem(row, column, item);
    }
    item->setText(text);
    return item;
}

void EditGliderWindow::RefreshGliderListPopup()
{
    const int keep = Globe::SelectedGlider;
    {
        const QSignalBlocker blocker(GliderPopup);
        m_gliderRows->Refresh();
        // Qt selects the first row of a list it is given; the rebuilt popup starts with none.
        GliderPopup->setCurrentIndex(-1);
    }
    // The popup was just emptied, so selecting a row is a change and runs its handler.
    // With no glider selected (or one no longer in the list) the last one is shown.
    const int rows = GliderPopup->count();
    GliderPopup->setCurrentIndex(keep < 0 || keep >= rows ? rows - 1 : keep);
}

void EditGliderWindow::GliderPopup_Change()
{
    const int row = GliderPopup->currentIndex();
    if (row < 0 || row >= static_cast<int>(Globe::GList.size()))
        return;
    Globe::SelectGlider(row, this);
    PutMomentIndexInRange(*Globe::Gl);
    RefreshAllValues();
    Listbox1->scrollToTop();
}

void EditGliderWindow::GenerateAlerts()
{
    AlertBox->Show(LoadingRules::GenerateAlerts(*Globe::Gl));
}

double EditGliderWindow::CGpercent() const
{
    return LoadingRules::CGpercent(*Globe::Gl);
}

double EditGliderWindow::WingLoad() const
{
    return LoadingRules::WingLoad(*Globe::Gl, *Globe::U);
}

// Editing the moments list in place: a click makes a moment current and opens its
// cell, Tab walks along the row, the arrow keys move the current moment, and every
// committed cell goes straight into its moment in base units.
#include "windows/editor/editgliderwindow.h"

#include "controls/command.h"
#include "model/dialogs.h"
#include "model/globe.h"
#include "numbers/numbertext.h"
#include "numbers/shownnumber.h"
#include "rules/textentry.h"
#include "rules/valuetext.h"
#include "windows/editor/momentlist.h"
#include "windows/moments/addmomentswindow.h"
#include "windows/moments/momentwindow.h"

#include <QPushButton>
#include <algorithm>

namespace {

constexpr int kName = 1;
constexpr int kLiquid = 2;
constexpr int kMass = 3;
constexpr int kArm = 4;
constexpr int kMinMass = 5;
constexpr int kMaxMass = 6;

// What an opened cell's editor holds: the full stored value in display units,
// without the list's rounding or unit text. A value the cell `shown` cannot hold
// keeps its "too large", which left untouched stores nothing.
QString RawValue(const Moment& moment, int column, const QString& shown)
{
    const Units& u = *Globe::U;
    if (column != kName && ShownNumber::IsTooLarge(shown))
        return shown;
    switch (column) {
    case kName: return moment.Name;
    case kMass: return NumberText::Write(u.ConvFromBase(moment.Mass, ValueText::MassKind(moment)));
    case kArm: return NumberText::Write(u.ConvFromBase(moment.Arm, Units::Length));
    case kMinMass: return NumberText::Write(u.ConvFromBase(moment.MinMass, ValueText::MassKind(moment)));
    case kMaxMass: return NumberText::Write(u.ConvFromBase(moment.MaxMass, ValueText::MassKind(moment)));
    }
    return {};
}

void WriteCell(Moment& moment, int column, const QString& text, bool checked)
{
    switch (column) {
    case kName:
        if (AcceptTypedText(text))
            moment.Name = text;
        break;
    case kLiquid: moment.Liquid = checked; break;
    case kMass: moment.Mass = TypedBaseValue(text, ValueText::MassKind(moment)); break;
    case kArm: moment.Arm = TypedBaseValue(text, Units::Length); break;
    case kMinMass: moment.MinMass = TypedBaseValue(text, ValueText::MassKind(moment)); break;
    case kMaxMass: moment.MaxMass = TypedBaseValue(text, ValueText::MassKind(moment)); break;
    }
}

}

void EditGliderWindow::BindMomentList()
{
    Listbox1->CellClick = [this](int row, int column, int x, int y) { return Listbox1_CellClick(row, column, x, y); };
    Listbox1->KeyDown = [this](int key) { return Listbox1_KeyDown(key); };
    Listbox1->CellKeyDown = [this](int row, int column, int key) { return Listbox1_CellKeyDown(row, column, key); };
    Listbox1->CellAction = [this](int row, int column) { Listbox1_CellAction(row, column); };
    connect(Listbox1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Listbox1_SelectionChanged(); });
    Command::Bind(BevelButton1, [this] { BevelButton1_Action(); });
    Command::Bind(BevelButton3, [this] { BevelButton3_Action(); });
    Command::Bind(BevelButton5, [this] { BevelButton5_Action(); });
    Command::Bind(CalcButton, [this] { CalcButton_Action(); });
}

std::shared_ptr<Moment> EditGliderWindow::RowMoment(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_rowMoments.size()))
        return nullptr;
    return m_rowMoments[static_cast<std::size_t>(row)];
}

int EditGliderWindow::RowMomentIndex(int row) const
{
    const std::shared_ptr<Moment> moment = RowMoment(row);
    const auto& moments = Globe::Gl->M;
    const auto it = std::find(moments.begin(), moments.end(), moment);
    return moment && it != moments.end() ? static_cast<int>(it - moments.begin()) : -1;
}

void EditGliderWindow::SetCalcCaption()
{
    const Glider& glider = *Globe::Gl;
    CalcButton->setText(glider.MomentIndex == -1
                            ? QStringLiteral("Calculate Moment")
                            : QStringLiteral("Calculate from weighing(s): ") + glider.M.at(glider.MomentIndex)->Name);
}

void EditGliderWindow::MakeRowCurrent(int row)
{
    Globe::Gl->MomentIndex = RowMomentIndex(row);
    SetCalcCaption();
}

void EditGliderWindow::Listbox1_SelectionChanged()
{
    // The highlighted row is the current moment whatever moved it: a click, any key,
    // type-ahead or a selection made in code. The rebuild of the list selects the
    // current moment's row, which leaves it current; an emptied selection changes
    // nothing, since once a row is selected one always is.
    const QModelIndexList selected = Listbox1->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        MakeRowCurrent(selected.first().row());
}

bool EditGliderWindow::Listbox1_CellClick(int row, int column, int, int)
{
    MakeRowCurrent(row);
    // The list does not select a row whose cell the click opens, so it is selected here.
    Listbox1->selectRow(row);
    EditMomentCell(row, column);
    return false;
}

void EditGliderWindow::EditMomentCell(int row, int column)
{
    Mom = RowMoment(row);
    if (!Mom || column == kLiquid || column == 0 || (column == kName && Mom->Type == 1))
        return;
    // Opening a cell closes (and commits) the one still open; the list is rebuilt
    // then, so the moment's row is found again by its index.
    Listbox1->CloseOpenCell();
    const auto it = std::find(Globe::Gl->M.begin(), Globe::Gl->M.end(), Mom);
    if (it == Globe::Gl->M.end())
        return;
    const int at = static_cast<int>(it - Globe::Gl->M.begin());
    const QTableWidgetItem* cell = Listbox1->item(at, column);
    Listbox1->OpenCell(at, column, RawValue(*Mom, column, cell ? cell->text() : QString()));
}

void EditGliderWindow::Listbox1_CellAction(int row, int column)
{
    const bool protectedCell = Mom && Mom->Type == 1 && (column == kName || column == kLiquid);
    const bool writes = Mom && !protectedCell;
    if (writes) {
        const QTableWidgetItem* cell = Listbox1->item(row, column);
        WriteCell(*Mom, column, cell ? cell->text() : QString(), cell && cell->checkState() == Qt::Checked);
    }
    RefreshAllValues();
    if (writes)
        Announce(DocumentChange::Moments);
}

bool EditGliderWindow::Listbox1_KeyDown(int key)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    const QModelIndexList selected = Listbox1->selectionModel()->selectedRows();
    const int count = Listbox1->rowCount();
    const int s = selected.isEmpty() ? count : selected.first().row();
    if (key == Qt::Key_Up && s > 0)
        MakeRowCurrent(s - 1);
    else if (key == Qt::Key_Down && s < count - 1)
        MakeRowCurrent(s + 1);
    SetCalcCaption();
    return false;
}

bool EditGliderWindow::Listbox1_CellKeyDown(int row, int column, int key)
{
    if (key != Qt::Key_Tab || column < kName || column >= kMaxMass)
        return false;
    MakeRowCurrent(row);
    EditMomentCell(row, column == kName ? kMass : column + 1);
    return true;
}

void EditGliderWindow::BevelButton1_Action()
{
    Listbox1->clearSelection();
    Glider& glider = *Globe::Gl;
    glider.AddMoment(QStringLiteral("New Moment"));
    glider.MomentIndex = static_cast<int>(glider.M.size()) - 1;
    glider.M.back()->Type = 0;
    RefreshMomentList();
    GenerateAlerts();
    Listbox1->setFocus();
    Listbox1->OpenCell(glider.MomentIndex, kName, glider.M.back()->Name);
    Mom = glider.M.back();
    Announce(DocumentChange::Moments);
}

void EditGliderWindow::BevelButton3_Action()
{
    Glider& glider = *Globe::Gl;
    if (glider.M.empty()) {
        glider.MomentIndex = -1;
        Listbox1->setFocus();
        return;
    }
    if (glider.M.at(glider.MomentIndex)->Type == 1) {
        TheDialogs().Message(QStringLiteral("The Empty Glider Moment cannot be removed"));
        return;
    }
    glider.M.erase(glider.M.begin() + glider.MomentIndex);
    const int last = static_cast<int>(glider.M.size()) - 1;
    if (glider.MomentIndex > last)
        glider.MomentIndex = last;
    RefreshAllValues();
    Listbox1->setFocus();
    Announce(DocumentChange::Moments);
}

void EditGliderWindow::BevelButton5_Action()
{
    AddMomentsWindow()->Show();
}

void EditGliderWindow::CalcButton_Action()
{
    // The calculator works on the current moment, which a glider without moments
    // does not have.
    const Glider& glider = *Globe::Gl;
    if (glider.MomentIndex < 0 || glider.MomentIndex >= static_cast<std::int64_t>(glider.M.size()))
        return;
    MomentWindow()->Show();
}

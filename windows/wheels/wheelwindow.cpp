/*
 * Builds a window that lists a glider's moments with tick boxes and shows results worked out from
 * the ticked ones. Opening the window and a change of the document both lead to Fill, which adapts
 * the layout, updates or rebuilds the list, and then has CalculateWeights run before it writes the
 * heading and the arms. A tick set by the user reaches CalculateWeights through the table's
 * itemChanged signal. Code that writes cells itself blocks that signal, so a bulk change needs its
 * own CalculateWeights call afterwards.
 */
#include "windows/wheels/wheelwindow.h"

#include "controls/bargraph.h"
#include "controls/command.h"
#include "controls/decimalpointdelegate.h"
#include "controls/fixedlayout.h"
#include "controls/headingtext.h"
#include "controls/placeroom.h"
#include "model/globe.h"
#include "numbers/shownnumber.h"
#include "pictures/pictures.h"
#include "rules/valuetext.h"
#include "windows/wheels/wheeltexts.h"

#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int kWidth = 816;
constexpr int kHeight = 562;
const QString kArmMask = QStringLiteral("-#.##");
const QString kCellMask = QStringLiteral("-#.0");
const QString kArmHelp = QStringLiteral("Editing this value should be done from the Moment Calculator.");

QLabel* LoadLabel(QWidget* parent, const QRect& geometry)
{
    return FixedLayout::Label(parent, QStringLiteral("Untitled"), geometry, Qt::AlignHCenter, 16, true);
}

QTableWidgetItem* Cell(const QString& text, Qt::ItemFlags flags)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(flags);
    return item;
}

}

WheelWindow::WheelWindow()
    : ToolWindow(QStringLiteral("Wheel Loads"), {kWidth, kHeight})
{
    SetBackdrop(Glider_Twin_tall());
    CreateList();
    CreateResults();
    CreateArms();
    // Comes last because it links widgets that CreateList and CreateArms have to create first.
    SetTabOrder();
}

void WheelWindow::CreateList()
{
    Listbox1 = FixedLayout::Place<QTableWidget>(Content(), {29, 34, 433, 130});
    Listbox1->setColumnCount(3);
    // The hidden column holds the row number as text; the tick box and name are in column 1, the
    // mass in column 2.
    Listbox1->setColumnHidden(0, true);
    QHeaderView* header = Listbox1->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setStretchLastSection(true);
    // Multiplying before dividing keeps the integer result close: a list 433 wide gives 431 * 3 /
    // 4 = 323 for the names, and the stretched last column takes the rest.
    Listbox1->setColumnWidth(1, (Listbox1->width() - 2) * 3 / 4);
    Listbox1->verticalHeader()->hide();
    Listbox1->verticalHeader()->setDefaultSectionSize(22);
    Listbox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Listbox1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Listbox1->setTabKeyNavigation(false);
    Listbox1->setHorizontalHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("Mass")});
    // The table does not take ownership of a delegate, so the delegate gets the table as its
    // parent and is deleted with it.
    Listbox1->setItemDelegateForColumn(2, new DecimalPointDelegate(-45, Listbox1));
    connect(Listbox1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // A tick is a change to the item in column 1. Rewriting a mass in column 2 has no bearing
        // on the ticks and is ignored.
        if (item->column() == 1)
            Listbox1_CellAction(item->row(), item->column());
    });
    BevelButton1 = FixedLayout::BevelButton(Content(), "BevelButton1", QStringLiteral("Check All"), {29, 171, 96, 22});
    BevelButton2 = FixedLayout::BevelButton(Content(), "BevelButton2", QStringLiteral("Uncheck All"),
                                            {131, 171, 96, 22});
    PushButton1 = PushButton(QStringLiteral("Close"), {717, 529, 80, 20});
    Command::Bind(BevelButton1, [this] { BevelButton1_Action(); });
    Command::Bind(BevelButton2, [this] { BevelButton2_Action(); });
    Command::Bind(PushButton1, [this] { PushButton1_Action(); });
}

void WheelWindow::CreateResults()
{
    // Three points taller on either side than their rows, for their 16 points.
    Nose = LoadLabel(Content(), {110, 455, 144, 26});
    Main = LoadLabel(Content(), {217, 455, 298, 26});
    Tail = LoadLabel(Content(), {678, 455, 127, 26});
    CofG = FixedLayout::Label(Content(), QStringLiteral("Untitled"), {602, 118, 195, 20});
    StaticText1 = FixedLayout::Label(Content(), QStringLiteral("Calculating wheel loads for:"), {480, 34, 283, 20});
    Name = FixedLayout::Label(Content(), QStringLiteral("Untitled"), {480, 54, 317, 27}, Qt::AlignLeft, 16, true);
    StaticText2 = FixedLayout::Label(Content(), QStringLiteral("Center of Gravity:"), {454, 118, 138, 20},
                                     Qt::AlignRight);
    StaticText3 = FixedLayout::SmallLabel(Content(), QStringLiteral("Aft"), {733, 142, 34, 20});
    BarGraph1 = BarGraph::PercentBar(Content(), {531, 144, 192, 20});
    StaticText4 = FixedLayout::SmallLabel(Content(), QStringLiteral("Forward"), {464, 143, 59, 20}, Qt::AlignRight);
    Separator1 = FixedLayout::Place<QFrame>(Content(), {0, 512, kWidth, 3});
    Separator1->setFrameShape(QFrame::HLine);
}

void WheelWindow::CreateArms()
{
    utext111 = UnitLabel(674, 401);
    utext121 = UnitLabel(504, 367);
    utextnose = UnitLabel(279, 401);
    MainField = FixedLayout::Place<QLineEdit>(Content(), {421, 359, 80, 22});
    Nosefield = FixedLayout::Place<QLineEdit>(Content(), {196, 393, 80, 22});
    TailField = FixedLayout::Place<QLineEdit>(Content(), {591, 393, 80, 22});
    for (QLineEdit* field : {MainField, Nosefield, TailField}) {
        field->setReadOnly(true);
        field->setToolTip(kArmHelp);
        // Routes the field's key and focus events through eventFilter; a read-only field still
        // takes the focus and lets its text be selected.
        field->installEventFilter(this);
    }
}

void WheelWindow::SetTabOrder()
{
    const QList<QWidget*> order{Listbox1, PushButton1, MainField, Nosefield, TailField};
    // Each call links one neighbouring pair, so the five widgets need four calls, made from first
    // to last.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void WheelWindow::Event_Open()
{
    InitializeWindow();
    PlaceBesideMainWindow();
}

void WheelWindow::InitializeWindow()
{
    // The empty list means that a rebuilt list starts with each moment ticked.
    Fill(Globe::Gl, {});
}

// The window as InitializeWindow builds it, but for the given glider. A list that
// still shows that glider's moments, row for row, is rewritten in place, so that
// the ticks, the selection and the place scrolled to stay and only the texts that
// change are drawn again; any other list is rebuilt with the given moments unticked.
void WheelWindow::Fill(const std::shared_ptr<Glider>& shown, const std::vector<std::shared_ptr<Moment>>& leftOut)
{
    // Must precede the list update, because RefreshMomentList reads the moments from m_glider. The
    // glider must not be null, as it is dereferenced next.
    m_glider = shown;
    const Glider& glider = *shown;
    ShowLayout(glider.TailDragger);
    SetUnitLabels();
    // Compares pointers, length and order, not contents. A renamed moment still matches and just
    // gets new texts, while inserting c into {a, b} to make {a, c, b} forces a rebuild.
    if (m_rowMoments == glider.M)
        ShowMomentTexts();
    else
        RebuildMomentList(leftOut);
    // Both branches above change cells with the table's signals blocked, so nothing has
    // recalculated yet.
    CalculateWeights();
    ShowHeading(*Name, WheelTexts::GliderName(glider));
    const Units& u = *Globe::U;
    // The arms are held in base units and converted to the length unit in use, the one whose
    // abbreviation SetUnitLabels shows beside the fields.
    for (const auto& [field,
         arm] : {std::pair{Nosefield, glider.NoseWheelArm}, std::pair{MainField, glider.MainWheelArm},
                                     std::pair{TailField, glider.TailWheelArm}})
        field->setText(
            ShownNumber::Masked(u.ConvFromBase(arm, Units::Length), kArmMask, PlaceRoom::OfField(*field)));
}

// A tail dragger has no nose wheel, so the nose arm, its unit and its load are hidden along with
// the change of picture. They are shown again for any other glider, since one window may show both
// kinds in turn.
void WheelWindow::ShowLayout(bool tailDragger)
{
    SetBackdrop(tailDragger ? Glider_Single_Tall() : Glider_Twin_tall());
    for (QWidget* control : std::initializer_list<QWidget*>{Nosefield, utextnose, Nose})
        control->setVisible(!tailDragger);
}

void WheelWindow::SetUnitLabels()
{
    for (QLabel* label : {utext111, utext121, utextnose})
        label->setText(Globe::U->UAbbr(Units::Length));
}

// The user's place in the list stays: the moment selected, and the place scrolled to.
void WheelWindow::RebuildMomentList(const std::vector<std::shared_ptr<Moment>>& leftOut)
{
    // Both places are read before RefreshMomentList, which empties the table and replaces
    // m_rowMoments. With no current row the index is -1 and RowMoment gives null.
    const std::shared_ptr<Moment> selected = RowMoment(Listbox1->currentRow());
    const int scrolled = Listbox1->verticalScrollBar()->value();
    RefreshMomentList();
    const QSignalBlocker blocker(Listbox1);
    for (int row = 0; row < Listbox1->rowCount(); ++row) {
        // The match is by identity, so a moment is found again even if its row has moved. An entry
        // of leftOut that is no longer listed has no effect.
        if (std::ranges::find(leftOut, RowMoment(row)) != leftOut.end())
            Listbox1->item(row, 1)->setCheckState(Qt::Unchecked);
        if (selected && RowMoment(row) == selected)
            Listbox1->selectRow(row);
    }
    // Done after the loop, because selecting a row can itself scroll the table.
    Listbox1->verticalScrollBar()->setValue(scrolled);
}

void WheelWindow::ShowMomentTexts()
{
    const QSignalBlocker blocker(Listbox1);
    for (int row = 0; row < Listbox1->rowCount(); ++row) {
        // Relies on the table having one row for each entry of m_rowMoments, as RefreshMomentList
        // leaves it. Setting the text of the existing item leaves its check state alone.
        Listbox1->item(row, 1)->setText(m_rowMoments[static_cast<std::size_t>(row)]->Name);
        Listbox1->item(row, 2)->setText(MassText(row));
    }
}

// A tank's share of the loads is a mass, so its cell shows a mass too.
QString WheelWindow::MassText(int row) const
{
    return ValueText::Masked(m_rowMoments[static_cast<std::size_t>(row)]->Mass, Units::Mass, *Globe::U, kCellMask,
                             PlaceRoom::OfColumn(*Listbox1, 2));
}

// Replaces the rows with the glider's present moments, all ticked. It does not recalculate, and
// the signals are blocked, so the caller has to call CalculateWeights once the ticks are final.
void WheelWindow::RefreshMomentList()
{
    const QSignalBlocker blocker(Listbox1);
    // A copy, so that Fill can later tell whether the glider's own list has changed. It is taken
    // before the rows are filled because MassText reads from it.
    m_rowMoments = m_glider->M;
    // Going through zero rows deletes the old items, and with them their ticks.
    Listbox1->setRowCount(0);
    Listbox1->setRowCount(static_cast<int>(m_rowMoments.size()));
    for (int i = 0; i < Listbox1->rowCount(); ++i) {
        Listbox1->setItem(i, 0, Cell(QString::number(i), Qt::ItemIsEnabled));
        QTableWidgetItem* name = Cell(m_rowMoments[static_cast<std::size_t>(i)]->Name,
                                      Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // The tick box appears once a check state is set; the checkable flag by itself only lets
        // the user change it.
        name->setCheckState(Qt::Checked);
        Listbox1->setItem(i, 1, name);
        Listbox1->setItem(i, 2, Cell(MassText(i), Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
}

// Negative rows give null too, which covers the -1 the table reports when it has no current row.
std::shared_ptr<Moment> WheelWindow::RowMoment(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_rowMoments.size()))
        return nullptr;
    return m_rowMoments[static_cast<std::size_t>(row)];
}

// The row and column are not needed, as one changed tick means working out the totals afresh.
void WheelWindow::Listbox1_CellAction(int, int)
{
    CalculateWeights();
}

// Blocking the signals turns many recalculations into one: ticking ten unticked rows would
// otherwise run CalculateWeights ten times. The inner braces end the block before the single call.
void WheelWindow::SetTicks(Qt::CheckState state)
{
    {
        const QSignalBlocker blocker(Listbox1);
        for (int row = 0; row < Listbox1->rowCount(); ++row)
            if (QTableWidgetItem* name = Listbox1->item(row, 1))
                name->setCheckState(state);
    }
    CalculateWeights();
}

void WheelWindow::BevelButton1_Action()
{
    SetTicks(Qt::Checked);
}

void WheelWindow::BevelButton2_Action()
{
    SetTicks(Qt::Unchecked);
}

void WheelWindow::PushButton1_Action()
{
    CloseWindow();
}

void WheelWindow::ArmField_KeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    CalculateWeights();
    // Moving the focus on sends this field a FocusOut event, which arrives at ArmField_LostFocus
    // through eventFilter.
    focusNextChild();
}

// The field is also the timer's context object, so the pending call is dropped if the field is
// destroyed first.
void WheelWindow::ArmField_GotFocus(QLineEdit* field)
{
    // Deferred: a click that gives the focus would otherwise clear the selection.
    QTimer::singleShot(0, field, [field] {
        // The focus may have moved on before the timer fires; the field is then left as it is.
        if (field->hasFocus())
            field->selectAll();
    });
}

void WheelWindow::ArmField_LostFocus()
{
    CalculateWeights();
}

// Returning true stops an event from reaching the field. Return and Enter are swallowed that way,
// other keys go to the field directly, and focus events are handled here and then passed on to the
// base class.
bool WheelWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field)
        return ToolWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        ArmField_KeyDown(key);
        // Return has done its work here; it must press no button of the window.
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    case QEvent::FocusIn:
        ArmField_GotFocus(field);
        break;
    case QEvent::FocusOut:
        ArmField_LostFocus();
        break;
    default:
        break;
    }
    return ToolWindow::eventFilter(watched, event);
}

// Hands back the moments themselves rather than row numbers, so the result stays valid after the
// rows have been rebuilt in another order.
std::vector<std::shared_ptr<Moment>> WheelWindow::UntickedMoments() const
{
    std::vector<std::shared_ptr<Moment>> unticked;
    for (int row = 0; row < Listbox1->rowCount(); ++row)
        if (const QTableWidgetItem* name = Listbox1->item(row, 1); name && name->checkState() != Qt::Checked)
            if (std::shared_ptr<Moment> moment = RowMoment(row))
                unticked.push_back(std::move(moment));
    return unticked;
}

void WheelWindow::Event_DocumentChanged(DocumentChanges, const QObject*)
{
    const std::shared_ptr<Glider> current = Globe::GliderAtSelection();
    if (!current) {
        // Fill dereferences its glider, so without one the window closes and the update stops
        // here.
        CloseForWantOfGlider();
        return;
    }
    // The unticked moments are gathered before Fill runs and replaces the rows. With rows A, B, C
    // and B unticked, removing A gives rows B, C with B still unticked. For a different glider the
    // list is empty, so a rebuild ticks everything.
    Fill(current, current == m_glider ? UntickedMoments() : std::vector<std::shared_ptr<Moment>>{});
}

// The function has the same name as the class and hides it, so the type has to be written as
// "class WheelWindow" here and wherever both are in scope.
class WheelWindow* WheelWindow()
{
    return ToolWindow::Instance<class WheelWindow>();
}

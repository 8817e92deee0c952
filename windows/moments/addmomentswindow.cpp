/*
 * Offers preset lists of moments and adds the chosen list to the current glider. Activation
 * selects the first preset, and PopupMenu1_Change fills the table from whichever is chosen,
 * tagging the water tanks. Add then reads the table's rows back, appends a moment for each to the
 * glider, selects the first new one and announces the change once. The table is thus the sole
 * record of what will be added.
 */
#include "windows/moments/addmomentswindow.h"

#include "controls/command.h"
#include "controls/fixedlayout.h"
#include "model/documentnotifier.h"
#include "model/globe.h"
#include "windows/moments/presetmomentlists.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// The tag of a row whose moment is a water tank.
const QString kLiquid = QStringLiteral("liquid");

}

AddMomentsWindow::AddMomentsWindow()
    // Add writes into the glider that is current when it is pressed.
    : ToolWindow(QStringLiteral("Untitled"), {315, 325}, Modality::Modal)
{
    using FixedLayout::Place;
    PushButton1 = PushButton(QStringLiteral("Add"), {117, 285, 80, 20});
    PushButton1->setDefault(true);
    PushButton2 = PushButton(QStringLiteral("Cancel"), {215, 285, 80, 20});
    StaticText1 = FixedLayout::Label(Content(), QStringLiteral("Select a list of moments to add"), {21, 35, 274, 20});
    StaticText1->setStyleSheet(QStringLiteral("color: black;"));
    PopupMenu1 = Place<QComboBox>(Content(), {21, 67, 274, 20});
    for (const PresetMomentList& preset : PresetMomentLists())
        PopupMenu1->addItem(QLatin1String(preset.entry));
    list = Place<QTableWidget>(Content(), {21, 105, 274, 163});
    list->setColumnCount(1);
    list->setHorizontalHeaderLabels({QStringLiteral("Moments to be added:")});
    list->horizontalHeader()->setStretchLastSection(true);
    list->horizontalHeader()->setSectionsClickable(false);
    list->verticalHeader()->hide();
    // Rows as compact as the main window's, so that the longest list shows whole.
    list->verticalHeader()->setDefaultSectionSize(24);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setTabKeyNavigation(false);
    // Connected after the pop-up is filled: the first addItem makes entry 0 current and emits this
    // signal, at a time when the table did not yet exist.
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, [this] { PopupMenu1_Change(); });
    Command::Bind(PushButton1, [this] { PushButton1_Action(); });
    Command::Bind(PushButton2, [this] { PushButton2_Action(); });
}

void AddMomentsWindow::PopupMenu1_Change()
{
    // Emptied before the index is checked, so with no valid choice the table stays empty and Add
    // creates no moments.
    list->setRowCount(0);
    const int index = PopupMenu1->currentIndex();
    // The pop-up's index serves directly as an index into the presets, which holds because the
    // constructor adds the entries in that order.
    if (index < 0 || index >= PresetMomentListCount)
        return;
    for (const PresetMoment& moment : PresetMomentLists()[index].moments) {
        const int row = list->rowCount();
        list->insertRow(row);
        auto* item = new QTableWidgetItem(QLatin1String(moment.name));
        // Other rows carry no tag; their data reads back as an empty string, which sends them to
        // AddMoment.
        if (moment.liquid)
            item->setData(Qt::UserRole, kLiquid);
        list->setItem(row, 0, item);
    }
}

void AddMomentsWindow::PushButton1_Action()
{
    Glider& glider = *Globe::Gl;
    // Taken before the loop, the count is the index of the first moment to be added: with 4
    // moments present, 3 new ones take 4 to 6 and the selection becomes 4.
    const auto first = static_cast<std::int32_t>(glider.M.size());
    for (int row = 0; row < list->rowCount(); ++row) {
        const QTableWidgetItem* item = list->item(row, 0);
        if (item->data(Qt::UserRole).toString() == kLiquid)
            glider.AddLiquidMoment(item->text());
        else
            glider.AddMoment(item->text());
    }
    glider.MomentIndex = first;
    // Sent once, after all rows are in and the selection is set, so listeners do not meet a
    // half-added list.
    TheDocumentNotifier().Announce(DocumentChange::Moments, this);
    FocusMomentsList();
    CloseWindow();
}

void AddMomentsWindow::PushButton2_Action()
{
    FocusMomentsList();
    CloseWindow();
}

void AddMomentsWindow::Event_Activate()
{
    // The list is rebuilt even when the first entry is already chosen: at the first
    // showing it is still empty.
    {
        // Blocked so that a change of index does not fill the table a second time before the
        // explicit call below.
        const QSignalBlocker blocker(PopupMenu1);
        PopupMenu1->setCurrentIndex(0);
    }
    PopupMenu1_Change();
}

void AddMomentsWindow::Event_Close()
{
    FocusMomentsList();
}

// The class keyword is needed because this function hides the class of the same name.
class AddMomentsWindow* AddMomentsWindow()
{
    return ToolWindow::Instance<class AddMomentsWindow>();
}

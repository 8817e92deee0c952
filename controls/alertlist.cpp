/*
 * A table of one column that shows alert texts as rows the user can select but not edit. The
 * constructor fixes the look, and each Show replaces the whole content.
 */
#include "controls/alertlist.h"

#include <QHeaderView>

AlertList::AlertList(QWidget* parent, const QRect& geometry, int rowHeight)
    : QTableWidget(parent)
{
    setGeometry(geometry);
    setColumnCount(1);
    setHorizontalHeaderLabels({QStringLiteral("Alerts")});
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(rowHeight);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabKeyNavigation(false);
}

void AlertList::Show(const QStringList& alerts)
{
    // Going to zero rows first deletes the old cells and their selection, so neither carries over
    // to the new alerts; an empty list leaves no rows.
    setRowCount(0);
    setRowCount(static_cast<int>(alerts.size()));
    for (int row = 0; row < rowCount(); ++row) {
        auto* cell = new QTableWidgetItem(alerts[row]);
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // The table takes ownership of the cell.
        setItem(row, 0, cell);
    }
}

#pragma once

#include <QAbstractListModel>

// The glider pop-up's rows: one for each glider of the document, in document order,
// each showing the glider's name, and its contest number in parentheses when it has
// one. The texts are made from the gliders when the pop-up shows them, so that a
// rebuild costs the same for ten gliders as for ten thousand; the count of rows is
// the document's at the last Refresh.
class GliderListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Takes the document's gliders afresh, as a list emptied and filled again.
    void Refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int m_rows = 0;
};

#include "windows/editor/gliderlistmodel.h"

#include "model/globe.h"

namespace {

// Duo (K7), or Duo for a glider without a contest number.
QString RowText(const Glider& glider)
{
    if (glider.CallSign.isEmpty())
        return glider.Name;
    return glider.Name + QStringLiteral(" (") + glider.CallSign + u')';
}

}

void GliderListModel::Refresh()
{
    beginResetModel();
    m_rows = static_cast<int>(Globe::GList.size());
    endResetModel();
}

int GliderListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant GliderListModel::data(const QModelIndex& index, int role) const
{
    // A glider deleted since the last refresh has no text; the window refreshes the
    // list before it shows it again.
    const auto row = static_cast<std::size_t>(index.row());
    if (!index.isValid() || row >= Globe::GList.size())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return RowText(*Globe::GList[row]);
}

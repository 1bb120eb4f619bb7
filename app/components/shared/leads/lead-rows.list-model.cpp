#include "components/shared/leads/lead-rows.list-model.h"

namespace movara {

LeadRowsListModel::LeadRowsListModel(RowAt rowAt, QObject *parent) : QAbstractListModel(parent), m_rowAt(std::move(rowAt))
{
}

int LeadRowsListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant LeadRowsListModel::data(const QModelIndex &index, int role) const
{
    if (role != LeadRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return QVariant::fromValue(m_rowAt(index.row()));
}

QHash<int, QByteArray> LeadRowsListModel::roleNames() const
{
    return {{LeadRole, "lead"}};
}

void LeadRowsListModel::show(int count, int64_t version)
{
    if (count == m_count && version == m_version)
        return;
    beginResetModel();
    m_count = count;
    m_version = version;
    endResetModel();
}

} // namespace movara

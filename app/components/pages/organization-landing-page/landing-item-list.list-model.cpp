#include "components/pages/organization-landing-page/landing-item-list.list-model.h"

namespace movara::landing {

LandingItemListModel::LandingItemListModel(std::function<int()> count, std::function<QVariantMap(int)> item,
                                           std::function<QString(int)> heading, QObject *parent)
    : QAbstractListModel(parent), m_count(std::move(count)), m_item(std::move(item)), m_heading(std::move(heading))
{
}

int LandingItemListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count();
}

QVariant LandingItemListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_count())
        return {};
    if (role == ItemRole)
        return m_item(index.row());
    if (role == HeadingRole)
        return m_heading(index.row());
    return {};
}

QHash<int, QByteArray> LandingItemListModel::roleNames() const
{
    return {{ItemRole, "item"}, {HeadingRole, "heading"}};
}

void LandingItemListModel::append(const std::function<void()> &change)
{
    const int row = m_count();
    beginInsertRows({}, row, row);
    change();
    endInsertRows();
    emit countChanged();
}

void LandingItemListModel::remove(int row, const std::function<void()> &change)
{
    if (row < 0 || row >= m_count())
        return;
    beginRemoveRows({}, row, row);
    change();
    endRemoveRows();
    emit countChanged();
    if (row < m_count())
        emit dataChanged(index(row), index(m_count() - 1), {HeadingRole});
}

void LandingItemListModel::rowChanged(int row)
{
    if (row >= 0 && row < m_count())
        emit dataChanged(index(row), index(row), {ItemRole});
}

} // namespace movara::landing

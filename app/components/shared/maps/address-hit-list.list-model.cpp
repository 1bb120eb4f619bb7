#include "components/shared/maps/address-hit-list.list-model.h"

namespace movara {

QString addressTypeIcon(const std::optional<std::string> &type)
{
    static const std::pair<const char *, const char *> kIcons[] = {
        {"house", "house"},         {"building", "house"},       {"apartments", "house"},
        {"street", "add_road"},     {"road", "add_road"},        {"city", "location_city"},
        {"town", "location_city"},  {"village", "location_city"}, {"gym", "fitness_center"},
        {"fitness_centre", "fitness_center"}, {"restaurant", "restaurant"}, {"cafe", "restaurant"},
    };
    if (type)
        for (const auto &[kind, icon] : kIcons)
            if (*type == kind)
                return QLatin1String(icon);
    return QStringLiteral("place");
}

AddressHitList::AddressHitList(bool typeIcons, QObject *parent) : QAbstractListModel(parent), m_typeIcons(typeIcons)
{
}

int AddressHitList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_hits.size());
}

QVariant AddressHitList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const AddressSearchResult &hit = m_hits[static_cast<std::size_t>(index.row())];
    switch (role) {
    case DisplayNameRole: return QString::fromStdString(hit.displayName);
    case IconRole: return m_typeIcons ? addressTypeIcon(hit.type) : QStringLiteral("place");
    default: return {};
    }
}

QHash<int, QByteArray> AddressHitList::roleNames() const
{
    return {{DisplayNameRole, "displayName"}, {IconRole, "iconName"}};
}

void AddressHitList::replace(std::vector<AddressSearchResult> hits)
{
    if (!m_hits.empty()) {
        beginRemoveRows({}, 0, static_cast<int>(m_hits.size()) - 1);
        m_hits.clear();
        endRemoveRows();
    }
    if (!hits.empty()) {
        beginInsertRows({}, 0, static_cast<int>(hits.size()) - 1);
        m_hits = std::move(hits);
        endInsertRows();
    }
}

} // namespace movara

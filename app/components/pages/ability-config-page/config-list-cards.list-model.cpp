#include "components/pages/ability-config-page/config-list-cards.list-model.h"

#include "components/pages/ability-config-page/ability-config-list.view-model.h"

namespace movara {

void ConfigListCardsModel::setCards(QList<ConfigListCardViewModel *> cards)
{
    beginResetModel();
    m_cards = std::move(cards);
    m_shown.clear();
    endResetModel();
}

void ConfigListCardsModel::show(const std::vector<int> &passing)
{
    // Both lists keep the page's order, so one walk over them finds the runs of rows that leave, which are
    // removed, and of rows that come, which are inserted where they stand; the rest stay with their cards.
    size_t kept = 0;
    size_t wanted = 0;
    int row = 0;
    while (kept < m_shown.size() || wanted < passing.size()) {
        const bool leaves = wanted == passing.size() || (kept < m_shown.size() && m_shown[kept] < passing[wanted]);
        const bool comes = kept == m_shown.size() || (wanted < passing.size() && passing[wanted] < m_shown[kept]);
        if (leaves) {
            size_t end = kept;
            while (end < m_shown.size() && (wanted == passing.size() || m_shown[end] < passing[wanted]))
                ++end;
            beginRemoveRows({}, row, row + static_cast<int>(end - kept) - 1);
            m_shown.erase(m_shown.begin() + static_cast<std::ptrdiff_t>(kept),
                          m_shown.begin() + static_cast<std::ptrdiff_t>(end));
            endRemoveRows();
        } else if (comes) {
            size_t end = wanted;
            while (end < passing.size() && (kept == m_shown.size() || passing[end] < m_shown[kept]))
                ++end;
            const int count = static_cast<int>(end - wanted);
            beginInsertRows({}, row, row + count - 1);
            m_shown.insert(m_shown.begin() + static_cast<std::ptrdiff_t>(kept),
                           passing.begin() + static_cast<std::ptrdiff_t>(wanted),
                           passing.begin() + static_cast<std::ptrdiff_t>(end));
            endInsertRows();
            kept += static_cast<size_t>(count);
            row += count;
            wanted = end;
        } else {
            ++kept;
            ++wanted;
            ++row;
        }
    }
}

ConfigListCardViewModel *ConfigListCardsModel::cardAt(int row) const
{
    return row >= 0 && row < static_cast<int>(m_shown.size()) ? m_cards.value(m_shown[static_cast<size_t>(row)]) : nullptr;
}

int ConfigListCardsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

QVariant ConfigListCardsModel::data(const QModelIndex &index, int role) const
{
    if (role != CardRole)
        return {};
    return QVariant::fromValue(cardAt(index.row()));
}

QHash<int, QByteArray> ConfigListCardsModel::roleNames() const { return {{CardRole, "card"}}; }

} // namespace movara

#include "components/pages/ability-config-page/config-list-cards.list-model.h"

#include "components/pages/ability-config-page/ability-config-list.view-model.h"

#include <algorithm>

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
    apply(m_handsOver ? handOverSteps(passing) : keepingSteps(passing));
}

std::vector<ConfigListCardsModel::Step> ConfigListCardsModel::keepingSteps(const std::vector<int> &passing) const
{
    // Both lists keep the page's order, so one walk over them finds the cards shown before and after, which
    // stay with their rows, and between two of those the rows that leave and the cards that come.
    std::vector<Step> steps;
    size_t row = 0;
    size_t wanted = 0;
    while (row < m_shown.size() || wanted < passing.size()) {
        if (row == m_shown.size())
            steps.push_back({Step::Insert, passing[wanted++]});
        else if (wanted == passing.size() || m_shown[row] < passing[wanted])
            steps.push_back({Step::Remove, m_shown[row++]});
        else if (passing[wanted] < m_shown[row])
            steps.push_back({Step::Insert, passing[wanted++]});
        else {
            steps.push_back({Step::Keep, passing[wanted++]});
            ++row;
        }
    }
    return steps;
}

std::vector<ConfigListCardsModel::Step> ConfigListCardsModel::handOverSteps(const std::vector<int> &passing) const
{
    // Row by row from the top, where a new query shows the list: a row keeps its card if it still passes
    // here, else hands its place to the coming card when it can take it and its own card passes no more.
    const auto passesFrom = [&](size_t wanted, int card) {
        return std::binary_search(passing.begin() + static_cast<std::ptrdiff_t>(wanted), passing.end(), card);
    };
    std::vector<Step> steps;
    size_t row = 0;
    size_t wanted = 0;
    while (wanted < passing.size()) {
        const int coming = passing[wanted];
        if (row < m_shown.size() && m_shown[row] == coming) {
            steps.push_back({Step::Keep, coming});
            ++row;
            ++wanted;
            continue;
        }
        const bool rowGoes = row < m_shown.size() && !passesFrom(wanted, m_shown[row]);
        if (rowGoes && canTake(m_shown[row], coming)) {
            steps.push_back({Step::Replace, coming});
            ++row;
            ++wanted;
            continue;
        }
        // A row that goes is removed when a later one can still show the coming card; else the card comes new.
        const bool laterTakes = rowGoes && std::any_of(m_shown.begin() + static_cast<std::ptrdiff_t>(row) + 1,
                                                       m_shown.end(), [&](int card) {
                                                           return card == coming || canTake(card, coming);
                                                       });
        if (laterTakes) {
            steps.push_back({Step::Remove, m_shown[row++]});
        } else {
            steps.push_back({Step::Insert, coming});
            ++wanted;
        }
    }
    while (row < m_shown.size())
        steps.push_back({Step::Remove, m_shown[row++]});
    return steps;
}

bool ConfigListCardsModel::canTake(int leaving, int coming) const
{
    const ConfigListCardViewModel *from = m_cards.value(leaving);
    const ConfigListCardViewModel *to = m_cards.value(coming);
    return from && to && from->hasSectionsOf(*to);
}

void ConfigListCardsModel::apply(const std::vector<Step> &steps)
{
    // Each run of one kind of step goes to the views at once.
    int row = 0;
    for (size_t i = 0; i < steps.size();) {
        size_t end = i;
        while (end < steps.size() && steps[end].kind == steps[i].kind)
            ++end;
        const int count = static_cast<int>(end - i);
        const auto at = m_shown.begin() + row;
        switch (steps[i].kind) {
        case Step::Keep:
            row += count;
            break;
        case Step::Remove:
            beginRemoveRows({}, row, row + count - 1);
            m_shown.erase(at, at + count);
            endRemoveRows();
            break;
        case Step::Insert:
            beginInsertRows({}, row, row + count - 1);
            for (size_t k = i; k < end; ++k)
                m_shown.insert(m_shown.begin() + row + static_cast<int>(k - i), steps[k].card);
            endInsertRows();
            row += count;
            break;
        case Step::Replace:
            for (size_t k = i; k < end; ++k)
                m_shown[static_cast<size_t>(row) + (k - i)] = steps[k].card;
            emit dataChanged(index(row), index(row + count - 1), {CardRole});
            row += count;
            break;
        }
        i = end;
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

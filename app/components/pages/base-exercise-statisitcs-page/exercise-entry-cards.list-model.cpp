#include "components/pages/base-exercise-statisitcs-page/exercise-entry-cards.list-model.h"

#include <iterator>

namespace movara::statistics {

uint64_t ExerciseEntryCards::keyAt(int row) const
{
    return row >= 0 && row < count() ? m_cards[std::size_t(row)].key : 0;
}

void ExerciseEntryCards::replace(std::vector<Card> cards)
{
    const bool counted = cards.size() != m_cards.size();
    beginResetModel();
    m_cards = std::move(cards);
    endResetModel();
    if (counted)
        emit countChanged();
}

void ExerciseEntryCards::append(std::vector<Card> cards)
{
    if (cards.empty())
        return;
    beginInsertRows({}, count(), count() + int(cards.size()) - 1);
    m_cards.insert(m_cards.end(), std::make_move_iterator(cards.begin()), std::make_move_iterator(cards.end()));
    endInsertRows();
    emit countChanged();
}

int ExerciseEntryCards::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ExerciseEntryCards::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Card &card = m_cards[std::size_t(index.row())];
    switch (role) {
    case KeyRole:
        return QVariant::fromValue<qulonglong>(card.key);
    case WorkoutNameRole:
        return card.workoutName;
    case ProgressionNameRole:
        return card.progressionName;
    case DateLabelRole:
        return card.dateLabel;
    case ExerciseRole:
        return card.exercise;
    default:
        return {};
    }
}

QHash<int, QByteArray> ExerciseEntryCards::roleNames() const
{
    return {{KeyRole, "key"},
            {WorkoutNameRole, "workoutName"},
            {ProgressionNameRole, "progressionName"},
            {DateLabelRole, "dateLabel"},
            {ExerciseRole, "exercise"}};
}

} // namespace movara::statistics

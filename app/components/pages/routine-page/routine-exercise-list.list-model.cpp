#include "components/pages/routine-page/routine-exercise-list.list-model.h"

#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"

#include <typeinfo>

namespace movara {

RoutineExerciseListModel::RoutineExerciseListModel(QObject *parent) : QAbstractListModel(parent) {}

RoutineExerciseListModel::Kind RoutineExerciseListModel::kindOf(const ExerciseRoutine &exercise)
{
    // The exact kind: the challenge and interval kinds derive from the plain exercise but have no preview here.
    const std::type_info &kind = typeid(exercise);
    if (kind == typeid(BaseExerciseRoutine))
        return BaseExercise;
    if (kind == typeid(SupersetExerciseRoutine))
        return static_cast<const SupersetExerciseRoutine &>(exercise).isWarmup == true ? WarmupSuperset : Superset;
    if (kind == typeid(AlternativesExerciseRoutine))
        return Alternatives;
    return NotImplemented;
}

void RoutineExerciseListModel::setRoutine(const RoutinePtr &routine)
{
    std::vector<Entry> entries;
    if (routine) {
        bool dividerShown = false;
        for (const auto &exercise : routine->exercises()) {
            if (!exercise)
                continue;
            const auto *plain = dynamic_cast<const BaseExerciseRoutine *>(exercise.get());
            if (plain && plain->isReplaced == true)
                continue;
            Entry entry{kindOf(*exercise), ExerciseHandle::plan(exercise), false};
            if (plain && plain->isOptional == true && !dividerShown) {
                entry.dividerBefore = true;
                dividerShown = true;
            }
            entries.push_back(std::move(entry));
        }
    }
    if (!m_entries.empty()) {
        beginRemoveRows({}, 0, static_cast<int>(m_entries.size()) - 1);
        m_entries.clear();
        endRemoveRows();
    }
    m_hasRoutine = routine != nullptr;
    if (!entries.empty()) {
        beginInsertRows({}, 0, static_cast<int>(entries.size()) - 1);
        m_entries = std::move(entries);
        endInsertRows();
    }
    emit routineChanged();
}

void RoutineExerciseListModel::onSelectExercise(int position, const QVariant &isCollapsed)
{
    if (m_opened == position) {
        const bool collapse = !isCollapsed.isValid() || isCollapsed.isNull() || isCollapsed.toBool();
        if (collapse)
            setOpened(std::nullopt);
        return;
    }
    setOpened(position);
}

void RoutineExerciseListModel::setOpened(std::optional<int> position)
{
    if (m_opened == position)
        return;
    const std::optional<int> before = m_opened;
    m_opened = position;
    for (const auto &row : {before, position})
        if (row && *row >= 0 && *row < rowCount())
            emit dataChanged(index(*row), index(*row), {ExpandedRole});
    emit openedPositionChanged();
}

int RoutineExerciseListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant RoutineExerciseListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Entry &entry = m_entries[static_cast<size_t>(index.row())];
    switch (role) {
    case PositionRole:
        return index.row();
    case KindRole:
        return entry.kind;
    case ExerciseRole:
        return QVariant::fromValue(entry.exercise);
    case ExpandedRole:
        return m_opened == index.row();
    case DividerBeforeRole:
        return entry.dividerBefore;
    default:
        return {};
    }
}

QHash<int, QByteArray> RoutineExerciseListModel::roleNames() const
{
    return {{PositionRole, "position"},
            {KindRole, "kind"},
            {ExerciseRole, "exercise"},
            {ExpandedRole, "isExpanded"},
            {DividerBeforeRole, "dividerBefore"}};
}

} // namespace movara

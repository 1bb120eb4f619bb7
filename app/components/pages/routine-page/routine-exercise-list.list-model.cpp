#include "components/pages/routine-page/routine-exercise-list.list-model.h"

#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"

#include <functional>
#include <typeinfo>
#include <utility>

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

namespace {

/// How many rows at the front and at the back of an old and a new list stand for the same slots, the back
/// counted only past the front. The rows between them are the ones that differ in structure.
std::pair<int, int> sameEnds(int oldCount, int newCount, const std::function<bool(int, int)> &sameAt)
{
    int front = 0;
    while (front < oldCount && front < newCount && sameAt(front, front))
        ++front;
    int back = 0;
    while (back < oldCount - front && back < newCount - front && sameAt(oldCount - 1 - back, newCount - 1 - back))
        ++back;
    return {front, back};
}

/// The slot a row shows: a row whose exercise keeps its id and its kind keeps its card, and only its data
/// changes; any other row needs a card of its own.
bool sameSlot(RoutineExerciseListModel::Kind oldKind, const ExerciseHandle &oldExercise,
              RoutineExerciseListModel::Kind newKind, const ExerciseHandle &newExercise)
{
    const ExerciseRoutine *before = oldExercise.plan();
    const ExerciseRoutine *after = newExercise.plan();
    return oldKind == newKind && before && after && before->id == after->id;
}

} // namespace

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
    m_hasRoutine = routine != nullptr;

    // Rows that keep their slot are updated in place, so their cards stay; only the span between the kept
    // front and back is removed and made again. Saving a routine in its editor hands the page the same
    // exercises anew, and re-making every card then is most of what the page costs.
    const int oldCount = rowCount();
    const int newCount = static_cast<int>(entries.size());
    const auto [front, back] = sameEnds(oldCount, newCount, [&](int before, int after) {
        const Entry &old = m_entries[size_t(before)];
        const Entry &now = entries[size_t(after)];
        return sameSlot(old.kind, old.exercise, now.kind, now.exercise);
    });
    if (front < oldCount - back) {
        beginRemoveRows({}, front, oldCount - back - 1);
        m_entries.erase(m_entries.begin() + front, m_entries.begin() + (oldCount - back));
        endRemoveRows();
    }
    if (front < newCount - back) {
        beginInsertRows({}, front, newCount - back - 1);
        m_entries.insert(m_entries.begin() + front, entries.begin() + front, entries.begin() + (newCount - back));
        endInsertRows();
    }
    m_entries = std::move(entries);
    if (front > 0)
        emit dataChanged(index(0), index(front - 1), {ExerciseRole, DividerBeforeRole});
    if (back > 0) {
        // Rows behind a changed span have moved, and show their new position.
        QList<int> roles{ExerciseRole, DividerBeforeRole};
        if (oldCount != newCount)
            roles.append(PositionRole);
        emit dataChanged(index(newCount - back), index(newCount - 1), roles);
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

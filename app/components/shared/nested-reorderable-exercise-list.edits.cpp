#include "components/shared/nested-reorderable-exercise-list.edits.h"

#include "utils/logging.h"
#include "utils/when-done.h"

#include <algorithm>
#include <memory>

namespace movara {

namespace {

template <typename Family> void nestedListInsertAt(std::vector<ValuePtr<Family>> &list, int index, ValuePtr<Family> entry)
{
    const int at = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + at, std::move(entry));
}

/// Replaces a group left with fewer than two members by the member that remains, or removes it.
template <typename Family> void nestedListDissolveIfSmall(std::vector<ValuePtr<Family>> &list, const Family *group)
{
    const auto index = ExerciseListEdits<Family>::topLevelIndexOf(list, group);
    if (!index)
        return;
    auto *members = ExerciseListEdits<Family>::membersOf(list[*index].get());
    if (!members || members->size() >= 2)
        return;
    if (members->empty()) {
        list.erase(list.begin() + *index);
        return;
    }
    // Taken out first: the group owns the member it is replaced by.
    ValuePtr<Family> remaining = std::move(members->front());
    if (auto *alternatives = list[*index].template as<typename ExerciseFamily<Family>::Alternatives>())
        log().fine(alternatives->name + " --> " + remaining->name);
    list[*index] = std::move(remaining);
}

void nestedListAlignSets(ExerciseRoutine &moved, const SupersetExerciseRoutine &superset)
{
    moved.sets = superset.sets;
}

void nestedListAlignSets(ExerciseWorkout &moved, const SupersetExerciseWorkout &superset)
{
    if (!superset.sets)
        return;
    const auto wanted = static_cast<size_t>(std::max<int64_t>(0, *superset.sets));
    for (BaseExerciseWorkout *base : moved.getBaseExercises()) {
        while (base->sets.size() < wanted)
            base->addSet();
        base->sets.resize(std::min(base->sets.size(), wanted));
    }
}

} // namespace

std::string insertPositionText(InsertPosition position)
{
    switch (position) {
    case InsertPosition::before:
        return "InsertPosition.before";
    case InsertPosition::asChild:
        return "InsertPosition.asChild";
    case InsertPosition::after:
        return "InsertPosition.after";
    }
    return {};
}

template <typename Family>
std::optional<int> ExerciseListEdits<Family>::topLevelIndexOf(const List &list, const Family *entry)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == entry)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

template <typename Family> typename ExerciseListEdits<Family>::List *ExerciseListEdits<Family>::membersOf(Family *entry)
{
    if (auto *superset = dynamic_cast<Superset *>(entry))
        return &superset->exercises;
    if (auto *alternatives = dynamic_cast<Alternatives *>(entry))
        return &alternatives->exercises;
    return nullptr;
}

template <typename Family>
std::optional<DestinationLocation>
ExerciseListEdits<Family>::getDestinationLocation(const List &list, int sourceIndex, const Family *sourceParent,
                                                  int targetIndex, InsertPosition position, const Family *targetParent)
{
    if (position == InsertPosition::asChild)
        return DestinationLocation{targetIndex, 0};
    std::optional<int> parentIndex;
    if (targetParent) {
        parentIndex = topLevelIndexOf(list, targetParent);
        if (!parentIndex)
            return std::nullopt;
    }
    const bool sameParent = (sourceParent ? sourceParent->id : std::string()) == (targetParent ? targetParent->id : std::string()) &&
                            bool(sourceParent) == bool(targetParent);
    int index = targetIndex;
    // Removing the source above the target shifts the target up by one. An `after` target in the same
    // parent only sits below the last member, which then is not the dragged one, so it needs no +1.
    if (sameParent && sourceIndex < targetIndex && position == InsertPosition::before)
        index -= 1;
    if (!sameParent && position == InsertPosition::after)
        index += 1;
    return DestinationLocation{parentIndex, index};
}

template <typename Family>
bool ExerciseListEdits<Family>::accepts(Family *dragged, std::optional<InsertPosition> hoverPosition, int targetLevel)
{
    if (!dragged)
        return true;
    if (hoverPosition == InsertPosition::asChild || targetLevel >= 1)
        return dragged->children().empty();
    return true;
}

template <typename Family>
QFuture<void> ExerciseListEdits<Family>::onReorder(List &list, SourceLocation source, DestinationLocation destination,
                                                   const Services &services, const QObject *context)
{
    const auto inRange = [](int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; };
    // Everything is read before anything changes.
    Family *sourceGroup = nullptr;
    List *sourceList = &list;
    if (source.parentIndex) {
        if (!inRange(*source.parentIndex, list.size()))
            return QtFuture::makeReadyFuture();
        sourceGroup = list[*source.parentIndex].get();
        sourceList = membersOf(sourceGroup);
        if (!sourceList)
            return QtFuture::makeReadyFuture();
    }
    if (!inRange(source.index, sourceList->size()))
        return QtFuture::makeReadyFuture();
    Family *destinationEntry = nullptr;
    if (destination.parentIndex) {
        if (!inRange(*destination.parentIndex, list.size()))
            return QtFuture::makeReadyFuture();
        destinationEntry = list[*destination.parentIndex].get();
        if (!membersOf(destinationEntry) && !dynamic_cast<Base *>(destinationEntry)) {
            if (services.showError)
                services.showError("Can't move exercise to this location");
            return QtFuture::makeReadyFuture();
        }
    }
    if (destinationEntry == (*sourceList)[source.index].get())
        return QtFuture::makeReadyFuture();
    // The merge target's copy, taken while its index still holds.
    const ValuePtr<Family> mergeTarget = destinationEntry && !membersOf(destinationEntry)
                                             ? list[*destination.parentIndex]
                                             : ValuePtr<Family>();

    ValuePtr<Family> moved = std::move((*sourceList)[source.index]);
    sourceList->erase(sourceList->begin() + source.index);

    if (!destinationEntry) {
        nestedListInsertAt(list, destination.index, std::move(moved));
    } else if (auto *superset = dynamic_cast<Superset *>(destinationEntry)) {
        nestedListAlignSets(*moved, *superset);
        nestedListInsertAt(superset->exercises, destination.index, std::move(moved));
    } else if (auto *alternatives = dynamic_cast<Alternatives *>(destinationEntry)) {
        nestedListInsertAt(alternatives->exercises, destination.index, std::move(moved));
    } else {
        // The merge: the pair becomes a superset once the user saves it in the editor.
        Superset merged;
        merged.exercises = {moved, mergeTarget};
        const ValuePtr<Family> mergedEntry(std::move(merged));
        auto done = std::make_shared<QPromise<void>>();
        done->start();
        auto settle = [&list, sourceGroup, sourceIndex = source.index, target = destinationEntry, moved,
                       done](std::optional<ValuePtr<Family>> saved) {
            const auto targetIndex = topLevelIndexOf(list, target);
            if (saved && *saved && targetIndex) {
                list[*targetIndex] = std::move(*saved);
            } else {
                // Back where it came from; the source group has not been dissolved yet.
                List *home = sourceGroup && topLevelIndexOf(list, sourceGroup) ? membersOf(sourceGroup) : nullptr;
                if (home) {
                    nestedListInsertAt(*home, sourceIndex, moved);
                } else if (sourceGroup) {
                    log().warning("The group of a merged exercise has left the list; the exercise goes to its end");
                    list.push_back(moved);
                } else {
                    nestedListInsertAt(list, sourceIndex, moved);
                }
            }
            if (sourceGroup)
                nestedListDissolveIfSmall(list, sourceGroup);
            done->finish();
        };
        if (!services.editMergedSuperset) {
            settle(std::nullopt);
            return done->future();
        }
        whenDone(
            context, failedOnThrow([&] { return services.editMergedSuperset(mergedEntry); }),
            [settle](const std::optional<ValuePtr<Family>> &saved) { settle(saved); },
            [settle](const std::exception &error) {
                log().warning(std::string("The superset editor failed: ") + error.what());
                settle(std::nullopt);
            });
        return done->future();
    }
    if (sourceGroup)
        nestedListDissolveIfSmall(list, sourceGroup);
    return QtFuture::makeReadyFuture();
}

template <typename Family> DeleteExerciseQuestion ExerciseListEdits<Family>::deleteQuestion(Family *parent)
{
    std::optional<std::string> kind;
    if (auto *superset = dynamic_cast<Superset *>(parent); superset && superset->exercises.size() <= 2)
        kind = "Superset";
    else if (auto *alternatives = dynamic_cast<Alternatives *>(parent); alternatives && alternatives->exercises.size() <= 2)
        kind = "Alternative Exercise ";
    if (!kind)
        return {"Delete Exercise?", std::nullopt};
    return {"Delete Exercise and dissolve " + *kind + "?",
            "A " + *kind + " must have at least 2 exercises, when deleting this exercise the superset will be dissolved."};
}

template <typename Family> bool ExerciseListEdits<Family>::deleteAt(List &list, const std::vector<int> &path, Family *parent)
{
    if (path.empty())
        return false;
    List *from = &list;
    if (parent) {
        if (!topLevelIndexOf(list, parent))
            return false;
        from = membersOf(parent);
        if (!from)
            return false;
    }
    const int index = path.back();
    if (index < 0 || static_cast<size_t>(index) >= from->size())
        return false;
    from->erase(from->begin() + index);
    if (parent)
        nestedListDissolveIfSmall(list, parent);
    return true;
}

template class ExerciseListEdits<ExerciseRoutine>;
template class ExerciseListEdits<ExerciseWorkout>;

} // namespace movara

#pragma once

#include "components/shared/exercises/exercise-family.h"
#include "models/value-ptr.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// Where a dragged exercise goes relative to the entry of the target it is dropped on.
enum class InsertPosition { before, asChild, after };
/// "InsertPosition." and the value's name.
std::string insertPositionText(InsertPosition position);

/// A position in a list of exercises and groups: `parentIndex` is the top-level index of the group holding
/// it (none at the top level), `index` the position in that group's members or in the top-level list. A
/// destination with position `asChild` names the target entry itself as its parent and index 0.
struct SourceLocation {
    std::optional<int> parentIndex;
    int index = 0;
    bool operator==(const SourceLocation &) const = default;
};
struct DestinationLocation {
    std::optional<int> parentIndex;
    int index = 0;
    bool operator==(const DestinationLocation &) const = default;
};

/// The question asked before an entry is deleted.
struct DeleteExerciseQuestion {
    std::string title;
    std::optional<std::string> description;
    bool operator==(const DeleteExerciseQuestion &) const = default;
};

/// The edits of a nested exercise list of one form (plan or log): moves into, out of and between groups,
/// merges into a new superset, deletes. Groups are found in the top-level list by identity, and only
/// the top level and the first member level are edited: positions deeper down change nothing.
template <typename Family> class ExerciseListEdits {
public:
    using List = std::vector<ValuePtr<Family>>;
    using Superset = typename ExerciseFamily<Family>::Superset;
    using Alternatives = typename ExerciseFamily<Family>::Alternatives;
    using Base = typename ExerciseFamily<Family>::Base;

    struct Services {
        /// Opens the superset editor on a superset made of two exercises; settles with the saved superset,
        /// or none when the editor closed without saving.
        std::function<QFuture<std::optional<ValuePtr<Family>>>(const ValuePtr<Family> &superset)> editMergedSuperset;
        std::function<void(const std::string &message)> showError;
    };

    /// The position of this very entry in the top-level list; none when it is not a top-level entry.
    static std::optional<int> topLevelIndexOf(const List &list, const Family *entry);

    /// Where a drop lands. None when the target's parent is not a top-level entry.
    static std::optional<DestinationLocation> getDestinationLocation(const List &list, int sourceIndex,
                                                                     const Family *sourceParent, int targetIndex,
                                                                     InsertPosition position,
                                                                     const Family *targetParent);

    /// Whether a target at `targetLevel` takes the dragged exercise, given the hover position last recorded.
    static bool accepts(Family *dragged, std::optional<InsertPosition> hoverPosition, int targetLevel);

    /// Moves the exercise at `source` to `destination`, merging it with a base exercise into a new superset,
    /// and dissolves the source group when fewer than two members remain. Settles once the list holds the
    /// result, after the superset editor for a merge. Positions outside the list change nothing.
    static QFuture<void> onReorder(List &list, SourceLocation source, DestinationLocation destination,
                                   const Services &services, const QObject *context);

    static DeleteExerciseQuestion deleteQuestion(Family *parent);
    /// Deletes the entry at `path` (top-level index, then member index) held by `parent`; a group left with
    /// fewer than two members is replaced by the one that remains. False when the path names nothing.
    static bool deleteAt(List &list, const std::vector<int> &path, Family *parent);

    /// The members of a group entry, or null for any other kind.
    static List *membersOf(Family *entry);
};

extern template class ExerciseListEdits<ExerciseRoutine>;
extern template class ExerciseListEdits<ExerciseWorkout>;

} // namespace movara

#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout.h"
#include "models/value-ptr.h"

#include <vector>

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace movara {

using ExerciseRoutineList = std::vector<ValuePtr<ExerciseRoutine>>;
using ExerciseWorkoutList = std::vector<ValuePtr<ExerciseWorkout>>;

class ExercisePreset;
class Routine;
class WorkoutRoutine;

/// A place in an exercise tree: the positions walking down from the top-level list, the last one inside
/// the list that holds the place (for an insertion, the position to insert at).
using ExerciseIndexPath = std::vector<int>;

/// An exercise of either form, held by value: a routine's plan or a performed workout's log.
struct DragListExercise {
    ValuePtr<ExerciseRoutine> plan;
    ValuePtr<ExerciseWorkout> log;

    bool isSet() const { return plan || log; }
    const Exercise *get() const
    {
        return plan ? static_cast<const Exercise *>(plan.get()) : static_cast<const Exercise *>(log.get());
    }
    std::string id() const { return isSet() ? get()->id : std::string(); }
};

/// What every drag source hands to the drop targets of an exercise list.
struct DraggedExercise {
    /// An item of a drag list, or an exercise template of the library.
    std::optional<DragListExercise> exercise;
    /// A catalogue preset; the add-preset tile hands an empty one.
    std::shared_ptr<const ExercisePreset> preset;
    /// An item of a drag list: its own place.
    std::optional<ExerciseIndexPath> indexPath;
    /// An item of a drag list: the id of that list's routine or workout.
    std::optional<std::string> sourceRoutineId;
};

/// Which editor an exercise of the list opens in, and with what.
struct DragListEditorRequest {
    enum class Page { baseExercise, superset, alternatives };
    Page page = Page::baseExercise;
    DragListExercise exercise;
    /// What the list belongs to; the editors make new members in its form.
    std::shared_ptr<WorkoutRoutine> routine;
    bool isInSuperset = false;
    bool isCircuit = false;
    /// The set count the enclosing superset, circuit or list imposes.
    std::optional<int64_t> setCount;
    /// The alternatives editor's add menu offers supersets.
    bool allowSupersets = false;
    /// False for a new exercise: the base editor's title reads as adding.
    bool isEditing = true;
    bool showInternalTemplateTitle = false;
    bool isDuplicating = false;
};

/// The state behind every editable drag-and-drop list of exercises (a routine's, a running workout's, a
/// superset's members). It edits the creator's list in place, so the creator sees every change without
/// copying; every change passes the owner's gate first, tells the owner afterwards and notifies the views.
class ExerciseDragListState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor that owns the exercise list.")
    Q_PROPERTY(bool isCompact READ isCompact NOTIFY layoutChanged)
    Q_PROPERTY(qreal listWidth READ listWidth WRITE setListWidth NOTIFY layoutChanged)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY dragChanged)
    Q_PROPERTY(bool mergeHover READ mergeHover NOTIFY mergeHoverChanged)
    Q_PROPERTY(bool allowMergeSuperset READ allowMergeSuperset CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
public:
    /// Below this width the list draws compact rows.
    static constexpr qreal kCompactWidth = 280;

    struct Options {
        /// The list is a superset's member list: members open in the base editor as superset members.
        bool isSupersetMember = false;
        bool allowSupersetInAlternatives = false;
        /// Dropping one exercise onto another makes a superset of the two.
        bool allowMergeSuperset = true;
        /// A fixed set count for every plain exercise of the list.
        std::optional<int64_t> setCountOverride;
    };

    struct Services {
        /// The owner's gate: an edit goes ahead only when it is absent or yields true.
        std::function<QFuture<bool>()> onBeforeEdit;
        /// Called after every completed change.
        std::function<void()> onAfterEdit;
        /// Shows the editor page (full page or dialog by window width); settles with what it saved, none
        /// when the user left it without saving.
        std::function<QFuture<std::optional<DragListExercise>>(const DragListEditorRequest &request)> openExercisePage;
        /// Fills a blank exercise of the list's form from the preset, under a spinner.
        std::function<QFuture<DragListExercise>(DragListExercise blank, std::shared_ptr<const ExercisePreset> preset)>
            applyPreset;
        /// The delete question; true only for Confirm.
        std::function<QFuture<bool>(const QString &title, const QString &text)> confirm;
        std::function<void(const QString &message)> showSnackBar;
        /// The routine cache.
        std::function<std::shared_ptr<Routine>(const std::string &id)> getRoutineSync;
        std::function<void(std::shared_ptr<Routine> routine)> addRoutineLocally;
    };

    /// The question asked before an exercise is deleted.
    struct DeleteQuestion {
        QString title;
        QString text;
        bool operator==(const DeleteQuestion &) const = default;
    };

    ExerciseDragListState(ExerciseRoutineList &exercises, std::shared_ptr<WorkoutRoutine> workoutRoutine, Options options,
                          Services services, QObject *parent = nullptr);
    ExerciseDragListState(ExerciseWorkoutList &exercises, std::shared_ptr<WorkoutRoutine> workoutRoutine, Options options,
                          Services services, QObject *parent = nullptr);
    ~ExerciseDragListState() override;

    bool isCompact() const { return m_isCompact; }
    qreal listWidth() const { return m_listWidth; }
    void setListWidth(qreal width);
    bool isDragging() const { return m_isDragging; }
    const std::optional<ExerciseIndexPath> &draggedIndexPath() const { return m_draggedIndexPath; }
    bool mergeHover() const { return m_mergeHover; }
    bool allowMergeSuperset() const { return m_options.allowMergeSuperset; }
    bool isEmpty() const;
    const Options &options() const { return m_options; }
    const std::shared_ptr<WorkoutRoutine> &workoutRoutine() const { return m_workoutRoutine; }
    /// The id of the list's routine or workout; none without one.
    std::optional<std::string> routineId() const;
    /// True for a workout's list: new exercises are in performed form.
    bool isLogForm() const;

    /// The list that holds the place: a group's member list for a path into a group, the top-level list
    /// for one element or a first position holding a plain exercise. Exactly one of the two is set.
    ExerciseRoutineList *getPlanList(const ExerciseIndexPath &path) const;
    ExerciseWorkoutList *getLogList(const ExerciseIndexPath &path) const;
    /// The group whose member list holds the place; null at the top level.
    Exercise *getParentExercise(const ExerciseIndexPath &path) const;
    /// The exercise at the place; empty when there is none.
    DragListExercise exerciseAt(const ExerciseIndexPath &path) const;
    /// What a plain exercise at the place shows as its set count: the list's override, else the parent
    /// superset's sets, else a circuit's rounds.
    std::optional<int64_t> setCountFor(const ExerciseIndexPath &path) const;
    DeleteQuestion deleteQuestion(const ExerciseIndexPath &path) const;

    /// A copy of a plan-form exercise with a new id that remembers the source.
    static ValuePtr<ExerciseRoutine> cloneExercise(const ExerciseRoutine &exercise);

    /// Makes a new plain exercise (from the preset when given), lets the user edit it, inserts it.
    QFuture<void> addPreset(std::shared_ptr<const ExercisePreset> preset, std::optional<ExerciseIndexPath> path = {});
    /// Inserts a copy of the exercise (appended without a path, or past the end).
    QFuture<void> addExercise(const DragListExercise &exercise, std::optional<ExerciseIndexPath> path = {});
    /// Opens the editor of the exercise at the place and puts the result there.
    QFuture<void> editExercise(const ExerciseIndexPath &path);
    /// The editor that fits the kind; settles with what it returned.
    QFuture<std::optional<DragListExercise>> openEditExercise(const DragListExercise &exercise,
                                                              std::optional<ExerciseIndexPath> path);
    /// Asks with the wording of the case, then deletes.
    QFuture<void> onDelete(const ExerciseIndexPath &path);
    /// Removes the exercise; a group left with one member is replaced by it, one left with none goes.
    QFuture<void> deleteAt(const ExerciseIndexPath &path);
    /// Makes a superset of the target and the dragged item and lets the user edit it.
    QFuture<void> mergeToSuperset(const ExerciseIndexPath &targetPath, const DraggedExercise &dragged);
    /// Moves an item of this list to another place of it, into and out of groups.
    QFuture<void> reorderExercise(const DraggedExercise &dragged, const ExerciseIndexPath &targetPath);
    /// A drop into the gap at the path: a move, a new exercise from a preset, or a copy.
    QFuture<void> dropOnGap(const DraggedExercise &dragged, const ExerciseIndexPath &path);
    /// Whether hovering the payload over the card at the path offers a merge.
    bool isMergeTarget(const DraggedExercise &dragged, const ExerciseIndexPath &path) const;
    /// A drop onto a card: merges when it is a merge target, else nothing.
    QFuture<void> dropOnCard(const DraggedExercise &dragged, const ExerciseIndexPath &path);
    /// Writes the list into the list's routine and caches it.
    void updateRoutineState();
    /// Removes the exercise (by id) from that cached routine.
    void removeExerciseFromRoutine(const std::string &routineId, const DragListExercise &exercise);

    bool isExpanded(const ExerciseIndexPath &path) const;
    void toggleExpanded(const ExerciseIndexPath &path);
    void onDragStarted(const ExerciseIndexPath &path);
    void onDragEnd();
    void setMergeHover(bool hover);
    /// Tells the views that the list or its records changed, records possibly edited in place.
    void notifyListeners();
    /// True while the views hear of a change that only moved records about (a reorder, a removal, a group
    /// opened or closed): every record still in the list has the content it had, so a view may keep what it
    /// made of it. Any other `changed` may come with records edited in place.
    bool isChangingPlacesOnly() const { return m_placesOnly; }
    /// A reorder that kept an item in its own list: the list (by the place of its first item) and the item's
    /// place before and after the move. Only the items between the two places changed places.
    struct SiblingMove {
        ExerciseIndexPath firstOfList;
        int from = 0;
        int to = 0;
    };
    /// While the views hear of such a reorder, what moved, so that a view may lay out again only the items
    /// between the two places; none for any other change, a receiver's own `notifyListeners()` inside it too.
    const std::optional<SiblingMove> &siblingMove() const { return m_siblingMove; }
    void showSnackBar(const QString &message) const
    {
        if (m_services.showSnackBar)
            m_services.showSnackBar(message);
    }

signals:
    /// The tree or its drag bookkeeping changed: the views rebuild.
    void changed();
    void layoutChanged();
    void dragChanged();
    void mergeHoverChanged();

private:
    class Tree;
    template <typename Family> class TreeOf;

    /// Runs the change once the gate lets it; settles when it ran or was refused.
    QFuture<void> gated(std::function<QFuture<void>()> change);
    void afterEdit();
    /// `changed` for an edit that only moved records; a receiver's own `notifyListeners()` inside it is
    /// still heard as a change of content.
    void notifyPlacesChanged();

    std::unique_ptr<Tree> m_tree;
    std::shared_ptr<WorkoutRoutine> m_workoutRoutine;
    Options m_options;
    Services m_services;
    bool m_isCompact = false;
    qreal m_listWidth = 0;
    bool m_isDragging = false;
    std::optional<ExerciseIndexPath> m_draggedIndexPath;
    bool m_mergeHover = false;
    /// Groups shown open, by id: expansion is a view matter and never stored with the record.
    std::set<std::string> m_expanded;
    bool m_placesOnly = false;
    std::optional<SiblingMove> m_siblingMove;
};

} // namespace movara

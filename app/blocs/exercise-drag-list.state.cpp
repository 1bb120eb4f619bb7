#include "blocs/exercise-drag-list.state.h"

#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "models/unique-id.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPromise>

#include <algorithm>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace movara {

namespace {

template <typename Family> struct DragListForm;
template <> struct DragListForm<ExerciseRoutine> {
    using Base = BaseExerciseRoutine;
    using Superset = SupersetExerciseRoutine;
    using Alternatives = AlternativesExerciseRoutine;
    static ValuePtr<ExerciseRoutine> &of(DragListExercise &exercise) { return exercise.plan; }
    static const ValuePtr<ExerciseRoutine> &of(const DragListExercise &exercise) { return exercise.plan; }
    static DragListExercise wrap(ValuePtr<ExerciseRoutine> value) { return {std::move(value), {}}; }
};
template <> struct DragListForm<ExerciseWorkout> {
    using Base = BaseExerciseWorkout;
    using Superset = SupersetExerciseWorkout;
    using Alternatives = AlternativesExerciseWorkout;
    static ValuePtr<ExerciseWorkout> &of(DragListExercise &exercise) { return exercise.log; }
    static const ValuePtr<ExerciseWorkout> &of(const DragListExercise &exercise) { return exercise.log; }
    static DragListExercise wrap(ValuePtr<ExerciseWorkout> value) { return {{}, std::move(value)}; }
};

[[noreturn]] void throwUnknownExerciseType(const Exercise &exercise)
{
    throw std::runtime_error(std::string("Unknown exercise type ") + typeid(exercise).name());
}

/// A copy of a performed exercise with new ids, its members too, for a drop from another workout.
ValuePtr<ExerciseWorkout> dragListCopyLog(const ExerciseWorkout &exercise)
{
    ValuePtr<ExerciseWorkout> copy = [&]() -> ValuePtr<ExerciseWorkout> {
        if (const auto *base = dynamic_cast<const BaseExerciseWorkout *>(&exercise))
            return BaseExerciseWorkout::fromJson(base->toJson());
        if (const auto *superset = dynamic_cast<const SupersetExerciseWorkout *>(&exercise))
            return SupersetExerciseWorkout::fromJson(superset->toJson());
        if (const auto *alternatives = dynamic_cast<const AlternativesExerciseWorkout *>(&exercise))
            return AlternativesExerciseWorkout::fromJson(alternatives->toJson());
        throwUnknownExerciseType(exercise);
    }();
    copy->id = generateUniqueId();
    for (ExerciseWorkout *member : copy->children())
        member->id = generateUniqueId();
    return copy;
}

} // namespace

class ExerciseDragListState::Tree {
public:
    enum class Kind { none, base, superset, alternatives };
    virtual ~Tree() = default;
    virtual bool empty() const = 0;
    virtual bool isLog() const = 0;
    virtual ExerciseRoutineList *planList(const ExerciseIndexPath &path) = 0;
    virtual ExerciseWorkoutList *logList(const ExerciseIndexPath &path) = 0;
    virtual Exercise *parent(const ExerciseIndexPath &path) = 0;
    virtual DragListExercise at(const ExerciseIndexPath &path) = 0;
    /// The exercise at the place, not copied; null when there is none.
    virtual const Exercise *find(const ExerciseIndexPath &path) = 0;
    virtual Kind kindOf(const Exercise *exercise) const = 0;
    virtual Kind kindOf(const DragListExercise &exercise) const = 0;
    virtual size_t memberCount(Exercise *group) const = 0;
    /// How many items the list holding the place has.
    virtual size_t listSize(const ExerciseIndexPath &path) = 0;
    virtual std::optional<int64_t> supersetSets(Exercise *group) const = 0;
    virtual DragListExercise blank() const = 0;
    /// A copy for this list, of this list's form.
    virtual DragListExercise copyForList(const DragListExercise &exercise, const std::shared_ptr<WorkoutRoutine> &owner) const = 0;
    /// Checks the path resolves; throws what resolving throws.
    virtual void resolve(const ExerciseIndexPath &path) = 0;
    virtual void insert(DragListExercise exercise, const std::optional<ExerciseIndexPath> &path) = 0;
    virtual bool put(const ExerciseIndexPath &path, DragListExercise exercise) = 0;
    virtual void remove(const ExerciseIndexPath &path) = 0;
    virtual DragListExercise mergedSuperset(const ExerciseIndexPath &target, const ExerciseIndexPath &dragged) = 0;
    virtual void placeMerged(const ExerciseIndexPath &target, const ExerciseIndexPath &dragged, DragListExercise superset) = 0;
    virtual void move(const ExerciseIndexPath &source, const ExerciseIndexPath &target) = 0;
    virtual void writeInto(Routine &routine) const = 0;
};

template <typename Family> class ExerciseDragListState::TreeOf : public Tree {
public:
    using Form = DragListForm<Family>;
    using List = std::vector<ValuePtr<Family>>;
    using Base = typename Form::Base;
    using Superset = typename Form::Superset;
    using Alternatives = typename Form::Alternatives;

    explicit TreeOf(List &list) : m_list(list) {}

    bool empty() const override { return m_list.empty(); }
    bool isLog() const override { return std::is_same_v<Family, ExerciseWorkout>; }

    ExerciseRoutineList *planList(const ExerciseIndexPath &path) override
    {
        if constexpr (std::is_same_v<Family, ExerciseRoutine>)
            return &listOf(path);
        else
            return nullptr;
    }
    ExerciseWorkoutList *logList(const ExerciseIndexPath &path) override
    {
        if constexpr (std::is_same_v<Family, ExerciseWorkout>)
            return &listOf(path);
        else
            return nullptr;
    }

    Exercise *parent(const ExerciseIndexPath &path) override { return parentOf(path); }

    DragListExercise at(const ExerciseIndexPath &path) override
    {
        if (path.empty())
            return {};
        List &list = listOf(path);
        const int index = path.back();
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            return {};
        return Form::wrap(list[static_cast<size_t>(index)]);
    }

    const Exercise *find(const ExerciseIndexPath &path) override
    {
        if (path.empty())
            return nullptr;
        const List &list = listOf(path);
        const int index = path.back();
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            return nullptr;
        return list[static_cast<size_t>(index)].get();
    }

    Kind kindOf(const Exercise *exercise) const override
    {
        if (dynamic_cast<const Superset *>(exercise))
            return Kind::superset;
        if (dynamic_cast<const Alternatives *>(exercise))
            return Kind::alternatives;
        if (dynamic_cast<const Base *>(exercise))
            return Kind::base;
        return Kind::none;
    }
    Kind kindOf(const DragListExercise &exercise) const override
    {
        // A payload of the other form is still an exercise of a kind; the kind test reads either.
        if (exercise.plan)
            return dynamic_cast<const SupersetExerciseRoutine *>(exercise.plan.get())       ? Kind::superset
                   : dynamic_cast<const AlternativesExerciseRoutine *>(exercise.plan.get()) ? Kind::alternatives
                   : dynamic_cast<const BaseExerciseRoutine *>(exercise.plan.get())         ? Kind::base
                                                                                              : Kind::none;
        if (exercise.log)
            return dynamic_cast<const SupersetExerciseWorkout *>(exercise.log.get())       ? Kind::superset
                   : dynamic_cast<const AlternativesExerciseWorkout *>(exercise.log.get()) ? Kind::alternatives
                   : dynamic_cast<const BaseExerciseWorkout *>(exercise.log.get())         ? Kind::base
                                                                                              : Kind::none;
        return Kind::none;
    }

    size_t listSize(const ExerciseIndexPath &path) override { return listOf(path).size(); }

    size_t memberCount(Exercise *group) const override
    {
        const List *members = membersOf(dynamic_cast<Family *>(group));
        return members ? members->size() : 0;
    }

    std::optional<int64_t> supersetSets(Exercise *group) const override
    {
        if (auto *superset = dynamic_cast<Superset *>(group))
            return superset->sets;
        return std::nullopt;
    }

    DragListExercise blank() const override { return Form::wrap(Base()); }

    DragListExercise copyForList(const DragListExercise &exercise, const std::shared_ptr<WorkoutRoutine> &owner) const override
    {
        if constexpr (std::is_same_v<Family, ExerciseRoutine>) {
            if (exercise.plan)
                return Form::wrap(cloneExercise(*exercise.plan));
            // A performed exercise dropped on a plan becomes its plan form.
            if (const auto *base = dynamic_cast<const BaseExerciseWorkout *>(exercise.log.get()))
                return Form::wrap(BaseExerciseRoutine::fromExerciseTemplate(BaseExerciseRoutine::fromBaseExerciseWorkout(*base)));
            if (const auto *superset = dynamic_cast<const SupersetExerciseWorkout *>(exercise.log.get()))
                return Form::wrap(SupersetExerciseRoutine::fromExerciseTemplate(SupersetExerciseRoutine::fromExerciseWorkout(*superset)));
            if (const auto *alternatives = dynamic_cast<const AlternativesExerciseWorkout *>(exercise.log.get()))
                return Form::wrap(AlternativesExerciseRoutine::fromExerciseTemplate(
                    AlternativesExerciseRoutine::fromAlternativesExerciseWorkout(*alternatives)));
        } else {
            if (exercise.log)
                return Form::wrap(dragListCopyLog(*exercise.log));
            // A template dropped on a running workout joins it in its performed form.
            const auto *workout = dynamic_cast<const Workout *>(owner.get());
            if (workout && exercise.plan) {
                ValuePtr<ExerciseRoutine> copy = cloneExercise(*exercise.plan);
                if (auto *base = copy.as<BaseExerciseRoutine>())
                    return Form::wrap(BaseExerciseWorkout::fromExerciseRoutine(*base, *workout));
                if (auto *superset = copy.as<SupersetExerciseRoutine>())
                    return Form::wrap(SupersetExerciseWorkout::fromExerciseRoutine(*superset, *workout));
                if (auto *alternatives = copy.as<AlternativesExerciseRoutine>())
                    return Form::wrap(AlternativesExerciseWorkout::fromExerciseRoutine(*alternatives, *workout));
            }
        }
        if (exercise.isSet())
            throwUnknownExerciseType(*exercise.get());
        throw std::runtime_error("Unknown exercise type");
    }

    void resolve(const ExerciseIndexPath &path) override { (void)listOf(path); }

    void insert(DragListExercise exercise, const std::optional<ExerciseIndexPath> &path) override
    {
        ValuePtr<Family> value = std::move(Form::of(exercise));
        if (!path || path->empty()) {
            m_list.push_back(std::move(value));
            return;
        }
        insertAt(listOf(*path), path->back(), std::move(value));
    }

    bool put(const ExerciseIndexPath &path, DragListExercise exercise) override
    {
        List &list = listOf(path);
        const int index = path.back();
        if (index < 0 || static_cast<size_t>(index) >= list.size() || !Form::of(exercise))
            return false;
        list[static_cast<size_t>(index)] = std::move(Form::of(exercise));
        return true;
    }

    void remove(const ExerciseIndexPath &path) override
    {
        if (path.empty())
            return;
        Family *group = parentOf(path);
        List &list = listOf(path);
        const int index = path.back();
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            return;
        list.erase(list.begin() + index);
        if (group)
            dissolveIfSmall(ExerciseIndexPath(path.begin(), path.end() - 1), /*removeEmpty=*/true);
    }

    DragListExercise mergedSuperset(const ExerciseIndexPath &target, const ExerciseIndexPath &dragged) override
    {
        Superset superset;
        superset.exercises = {itemAt(target), itemAt(dragged)};
        return Form::wrap(std::move(superset));
    }

    void placeMerged(const ExerciseIndexPath &target, const ExerciseIndexPath &dragged, DragListExercise superset) override
    {
        List &targetList = listOf(target);
        const Family *draggedItem = itemAt(dragged).get();
        targetList[static_cast<size_t>(target.back())] = std::move(Form::of(superset));
        // The dragged item is found again by identity: replacing the target has not moved it.
        List &draggedList = listOf(dragged);
        const auto found = std::find_if(draggedList.begin(), draggedList.end(),
                                        [draggedItem](const ValuePtr<Family> &item) { return item.get() == draggedItem; });
        if (found == draggedList.end())
            return;
        draggedList.erase(found);
        if (dragged.size() > 1)
            dissolveIfSmall(ExerciseIndexPath(dragged.begin(), dragged.end() - 1), true);
    }

    void move(const ExerciseIndexPath &source, const ExerciseIndexPath &target) override
    {
        List *sourceList = &listOf(source);
        List *targetList = &listOf(target);
        const int from = source.back();
        if (from < 0 || static_cast<size_t>(from) >= sourceList->size())
            return;
        ValuePtr<Family> moved = std::move((*sourceList)[static_cast<size_t>(from)]);
        sourceList->erase(sourceList->begin() + from);
        int to = target.back();
        if (sourceList == targetList) {
            if (from < to)
                to -= 1;
        } else if (source.size() > 1) {
            // The group the item left keeps at least two members, else its last member takes its place.
            dissolveIfSmall(ExerciseIndexPath(source.begin(), source.end() - 1), false);
        }
        insertAt(*targetList, to, std::move(moved));
    }

    void writeInto(Routine &routine) const override
    {
        if constexpr (std::is_same_v<Family, ExerciseRoutine>)
            routine.storedExercises = m_list;
    }

    static List *membersOf(Family *entry)
    {
        if (auto *superset = dynamic_cast<Superset *>(entry))
            return &superset->exercises;
        if (auto *alternatives = dynamic_cast<Alternatives *>(entry))
            return &alternatives->exercises;
        return nullptr;
    }

private:
    static void insertAt(List &list, int index, ValuePtr<Family> value)
    {
        const int at = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + at, std::move(value));
    }

    List &listOf(const ExerciseIndexPath &path) { return listOf(path, 0, m_list); }

    List &listOf(const ExerciseIndexPath &path, size_t from, List &start)
    {
        if (path.size() - from <= 1)
            return start;
        const int index = path[from];
        if (index < 0 || static_cast<size_t>(index) >= start.size())
            throw std::out_of_range("Index path out of range");
        Family *item = start[static_cast<size_t>(index)].get();
        if (List *members = membersOf(item))
            return listOf(path, from + 1, *members);
        if (dynamic_cast<Base *>(item))
            return m_list;
        throwUnknownExerciseType(*item);
    }

    Family *parentOf(const ExerciseIndexPath &path)
    {
        if (path.size() <= 1)
            return nullptr;
        const ExerciseIndexPath shortened(path.begin(), path.end() - 1);
        List &list = listOf(shortened);
        const int index = shortened.back();
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            return nullptr;
        return list[static_cast<size_t>(index)].get();
    }

    const ValuePtr<Family> &itemAt(const ExerciseIndexPath &path)
    {
        List &list = listOf(path);
        const int index = path.back();
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            throw std::out_of_range("Index path out of range");
        return list[static_cast<size_t>(index)];
    }

    /// A group left with one member is replaced by it; with none (removeEmpty) it goes too.
    void dissolveIfSmall(const ExerciseIndexPath &groupPath, bool removeEmpty)
    {
        List &holder = listOf(groupPath);
        const int index = groupPath.back();
        if (index < 0 || static_cast<size_t>(index) >= holder.size())
            return;
        List *members = membersOf(holder[static_cast<size_t>(index)].get());
        if (!members)
            return;
        if (members->size() == 1) {
            // Taken out first: the group owns the member it is replaced by.
            ValuePtr<Family> remaining = std::move(members->front());
            holder[static_cast<size_t>(index)] = std::move(remaining);
        } else if (members->empty() && removeEmpty) {
            holder.erase(holder.begin() + index);
        }
    }

    List &m_list;
};

ExerciseDragListState::ExerciseDragListState(ExerciseRoutineList &exercises, std::shared_ptr<WorkoutRoutine> workoutRoutine,
                                             Options options, Services services, QObject *parent)
    : QObject(parent), m_tree(std::make_unique<TreeOf<ExerciseRoutine>>(exercises)),
      m_workoutRoutine(std::move(workoutRoutine)), m_options(options), m_services(std::move(services))
{
    log().fine("ExerciseDragListState created");
}

ExerciseDragListState::ExerciseDragListState(ExerciseWorkoutList &exercises, std::shared_ptr<WorkoutRoutine> workoutRoutine,
                                             Options options, Services services, QObject *parent)
    : QObject(parent), m_tree(std::make_unique<TreeOf<ExerciseWorkout>>(exercises)),
      m_workoutRoutine(std::move(workoutRoutine)), m_options(options), m_services(std::move(services))
{
    log().fine("ExerciseDragListState created");
}

ExerciseDragListState::~ExerciseDragListState() = default;

void ExerciseDragListState::setListWidth(qreal width)
{
    const bool compact = width < kCompactWidth;
    if (width == m_listWidth && compact == m_isCompact)
        return;
    m_listWidth = width;
    m_isCompact = compact;
    emit layoutChanged();
}

bool ExerciseDragListState::isEmpty() const { return m_tree->empty(); }

std::optional<std::string> ExerciseDragListState::routineId() const
{
    if (!m_workoutRoutine)
        return std::nullopt;
    return m_workoutRoutine->id;
}

bool ExerciseDragListState::isLogForm() const { return m_tree->isLog(); }

ExerciseRoutineList *ExerciseDragListState::getPlanList(const ExerciseIndexPath &path) const { return m_tree->planList(path); }
ExerciseWorkoutList *ExerciseDragListState::getLogList(const ExerciseIndexPath &path) const { return m_tree->logList(path); }
Exercise *ExerciseDragListState::getParentExercise(const ExerciseIndexPath &path) const { return m_tree->parent(path); }
DragListExercise ExerciseDragListState::exerciseAt(const ExerciseIndexPath &path) const { return m_tree->at(path); }

std::optional<int64_t> ExerciseDragListState::setCountFor(const ExerciseIndexPath &path) const
{
    if (m_options.setCountOverride)
        return m_options.setCountOverride;
    if (path.size() > 1) {
        Exercise *parent = m_tree->parent(path);
        if (m_tree->kindOf(parent) == Tree::Kind::superset)
            return m_tree->supersetSets(parent);
    }
    if (m_workoutRoutine && m_workoutRoutine->workoutType == WorkoutType::CIRCUIT)
        return m_workoutRoutine->rounds;
    return std::nullopt;
}

ExerciseDragListState::DeleteQuestion ExerciseDragListState::deleteQuestion(const ExerciseIndexPath &path) const
{
    const auto *texts = Texts::instance().editRoutine()->deleteExerciseDialog();
    Exercise *parent = m_tree->parent(path);
    const auto kind = m_tree->kindOf(parent);
    if (parent && m_tree->memberCount(parent) <= 2) {
        if (kind == Tree::Kind::superset)
            return {texts->titleDeleteSuperset(), texts->contentDeleteSuperset()};
        if (kind == Tree::Kind::alternatives)
            return {texts->titleDeleteAlternative(), texts->contentDeleteAlternative()};
    }
    return {texts->title(), {}};
}

ValuePtr<ExerciseRoutine> ExerciseDragListState::cloneExercise(const ExerciseRoutine &exercise)
{
    if (const auto *superset = dynamic_cast<const SupersetExerciseRoutine *>(&exercise))
        return SupersetExerciseRoutine::fromExerciseTemplate(*superset);
    if (const auto *alternatives = dynamic_cast<const AlternativesExerciseRoutine *>(&exercise))
        return AlternativesExerciseRoutine::fromExerciseTemplate(*alternatives);
    if (const auto *base = dynamic_cast<const BaseExerciseRoutine *>(&exercise))
        return BaseExerciseRoutine::fromExerciseTemplate(*base);
    throwUnknownExerciseType(exercise);
}

namespace {

/// Fails the promise with the failure it is called with.
std::function<void(const std::exception &)> dragListFail(std::shared_ptr<QPromise<void>> promise)
{
    return [promise](const std::exception &error) {
        promise->setException(std::make_exception_ptr(std::runtime_error(error.what())));
        promise->finish();
    };
}

/// Settles the promise when the future does, with its failure.
void dragListSettle(const QObject *receiver, QFuture<void> future, std::shared_ptr<QPromise<void>> promise)
{
    whenDone(receiver, std::move(future), [promise] { promise->finish(); }, dragListFail(promise));
}

} // namespace

QFuture<void> ExerciseDragListState::gated(std::function<QFuture<void>()> change)
{
    if (!m_services.onBeforeEdit)
        return failedOnThrow(change);
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    whenDone(
        this, failedOnThrow(m_services.onBeforeEdit),
        [this, change, promise](bool allowed) {
            if (!allowed) {
                promise->finish();
                return;
            }
            dragListSettle(this, failedOnThrow(change), promise);
        },
        dragListFail(promise));
    return promise->future();
}

void ExerciseDragListState::afterEdit()
{
    if (m_services.onAfterEdit)
        m_services.onAfterEdit();
}

void ExerciseDragListState::notifyListeners()
{
    const bool placesOnly = std::exchange(m_placesOnly, false);
    std::optional<SiblingMove> siblingMove = std::exchange(m_siblingMove, std::nullopt);
    emit changed();
    m_placesOnly = placesOnly;
    m_siblingMove = std::move(siblingMove);
}

void ExerciseDragListState::notifyPlacesChanged()
{
    const bool placesOnly = std::exchange(m_placesOnly, true);
    emit changed();
    m_placesOnly = placesOnly;
}

QFuture<void> ExerciseDragListState::addPreset(std::shared_ptr<const ExercisePreset> preset, std::optional<ExerciseIndexPath> path)
{
    return gated([this, preset, path]() -> QFuture<void> {
        if (path)
            m_tree->resolve(*path);
        DragListExercise blank = m_tree->blank();
        QFuture<DragListExercise> filled = preset && m_services.applyPreset ? m_services.applyPreset(blank, preset)
                                                                            : QtFuture::makeReadyFuture(blank);
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        const auto fail = dragListFail(promise);
        whenDone(
            this, filled,
            [this, path, promise, fail](const DragListExercise &exercise) {
                whenDone(
                    this, failedOnThrow([&] { return openEditExercise(exercise, path); }),
                    [this, path, promise](const std::optional<DragListExercise> &saved) {
                        if (saved && saved->isSet()) {
                            // The list is looked up again: a wait may have let other events change the tree.
                            m_tree->insert(*saved, path);
                            afterEdit();
                            notifyListeners();
                        }
                        promise->finish();
                    },
                    fail);
            },
            fail);
        return promise->future();
    });
}

QFuture<void> ExerciseDragListState::addExercise(const DragListExercise &exercise, std::optional<ExerciseIndexPath> path)
{
    return gated([this, exercise, path]() -> QFuture<void> {
        m_tree->insert(m_tree->copyForList(exercise, m_workoutRoutine), path);
        afterEdit();
        notifyListeners();
        return QtFuture::makeReadyFuture();
    });
}

QFuture<std::optional<DragListExercise>> ExerciseDragListState::openEditExercise(const DragListExercise &exercise,
                                                                                 std::optional<ExerciseIndexPath> path)
{
    Exercise *parent = path && path->size() > 1 ? m_tree->parent(*path) : nullptr;
    const bool parentIsSuperset = m_tree->kindOf(parent) == Tree::Kind::superset;
    const bool isCircuit = m_workoutRoutine && m_workoutRoutine->workoutType == WorkoutType::CIRCUIT;
    std::optional<int64_t> setCount = isCircuit ? m_workoutRoutine->rounds : std::nullopt;
    if (parentIsSuperset)
        setCount = m_tree->supersetSets(parent);
    if (m_options.setCountOverride)
        setCount = m_options.setCountOverride;

    DragListEditorRequest request;
    request.exercise = exercise;
    request.routine = m_workoutRoutine;
    switch (m_tree->kindOf(exercise)) {
    case Tree::Kind::base:
        request.page = DragListEditorRequest::Page::baseExercise;
        request.isInSuperset = parentIsSuperset || m_options.isSupersetMember;
        request.isCircuit = isCircuit;
        request.setCount = setCount;
        break;
    case Tree::Kind::superset:
        request.page = DragListEditorRequest::Page::superset;
        break;
    case Tree::Kind::alternatives:
        request.page = DragListEditorRequest::Page::alternatives;
        request.allowSupersets = m_options.allowSupersetInAlternatives;
        break;
    case Tree::Kind::none:
        throw std::runtime_error("Unknown exercise type");
    }
    if (!m_services.openExercisePage)
        return QtFuture::makeReadyFuture(std::optional<DragListExercise>());
    return m_services.openExercisePage(request);
}

QFuture<void> ExerciseDragListState::editExercise(const ExerciseIndexPath &path)
{
    return gated([this, path]() -> QFuture<void> {
        const DragListExercise exercise = m_tree->at(path);
        if (!exercise.isSet())
            return QtFuture::makeReadyFuture();
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        whenDone(
            this, openEditExercise(exercise, path),
            [this, path, promise](const std::optional<DragListExercise> &saved) {
                try {
                    if (saved && m_tree->put(path, *saved))
                        afterEdit();
                } catch (const std::exception &error) {
                    log().warning(std::string("An edited exercise's place has left the list: ") + error.what());
                }
                notifyListeners();
                promise->finish();
            },
            dragListFail(promise));
        return promise->future();
    });
}

QFuture<void> ExerciseDragListState::onDelete(const ExerciseIndexPath &path)
{
    const DeleteQuestion question = deleteQuestion(path);
    QFuture<bool> answer = m_services.confirm ? m_services.confirm(question.title, question.text) : QtFuture::makeReadyFuture(true);
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    whenDone(
        this, answer,
        [this, path, promise](bool confirmed) {
            if (confirmed) {
                // Not awaited: with a gate the views hear of the delete before it happens, and the owner's
                // after-edit call refreshes them again.
                (void)deleteAt(path);
                notifyPlacesChanged();
            }
            promise->finish();
        },
        [promise](const std::exception &) { promise->finish(); });
    return promise->future();
}

QFuture<void> ExerciseDragListState::deleteAt(const ExerciseIndexPath &path)
{
    return gated([this, path]() -> QFuture<void> {
        m_tree->remove(path);
        afterEdit();
        return QtFuture::makeReadyFuture();
    });
}

QFuture<void> ExerciseDragListState::mergeToSuperset(const ExerciseIndexPath &targetPath, const DraggedExercise &dragged)
{
    if (!m_options.allowMergeSuperset || !dragged.indexPath)
        return QtFuture::makeReadyFuture();
    const ExerciseIndexPath draggedPath = *dragged.indexPath;
    return gated([this, targetPath, draggedPath]() -> QFuture<void> {
        const DragListExercise superset = m_tree->mergedSuperset(targetPath, draggedPath);
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        whenDone(
            this, openEditExercise(superset, targetPath),
            [this, targetPath, draggedPath, promise](const std::optional<DragListExercise> &saved) {
                if (saved && m_tree->kindOf(*saved) == Tree::Kind::superset) {
                    m_expanded.insert(saved->id());
                    try {
                        m_tree->placeMerged(targetPath, draggedPath, *saved);
                        afterEdit();
                    } catch (const std::exception &error) {
                        log().warning(std::string("The merged exercises have left the list: ") + error.what());
                    }
                }
                notifyListeners();
                promise->finish();
            },
            dragListFail(promise));
        return promise->future();
    });
}

QFuture<void> ExerciseDragListState::reorderExercise(const DraggedExercise &dragged, const ExerciseIndexPath &targetPath)
{
    if (!dragged.indexPath || targetPath.empty())
        return QtFuture::makeReadyFuture();
    const ExerciseIndexPath source = *dragged.indexPath;
    return failedOnThrow([&]() -> QFuture<void> {
        m_tree->resolve(source);
        m_tree->resolve(targetPath);
        const DragListExercise moved = m_tree->at(source);
        if (!moved.isSet())
            return QtFuture::makeReadyFuture();
        if (m_tree->kindOf(m_tree->parent(targetPath)) == Tree::Kind::superset &&
            m_tree->kindOf(moved) == Tree::Kind::superset) {
            if (m_services.showSnackBar)
                m_services.showSnackBar(Texts::instance().editRoutine()->exerciseDragList()->cannotMoveSupersetIntoSuperset());
            return QtFuture::makeReadyFuture();
        }
        // A group never goes into its own member list.
        if (targetPath.size() > source.size() && std::equal(source.begin(), source.end(), targetPath.begin()))
            return QtFuture::makeReadyFuture();
        return gated([this, source, targetPath]() -> QFuture<void> {
            const size_t sizeBefore = m_tree->listSize(source);
            m_tree->move(source, targetPath);
            afterEdit();
            std::optional<SiblingMove> siblingMove;
            // Within one list the tree lands a move down in front of the target, so one place up; a move to
            // another list may dissolve the group it left, and changes more than one list.
            if (source.size() == targetPath.size() && std::equal(source.begin(), source.end() - 1, targetPath.begin()) &&
                m_tree->listSize(source) == sizeBefore && sizeBefore > 0) {
                const int from = source.back();
                const int to = std::clamp(targetPath.back() > from ? targetPath.back() - 1 : targetPath.back(), 0,
                                          static_cast<int>(sizeBefore) - 1);
                ExerciseIndexPath first = source;
                first.back() = 0;
                siblingMove = SiblingMove{std::move(first), from, to};
            }
            const auto was = std::exchange(m_siblingMove, std::move(siblingMove));
            notifyPlacesChanged();
            m_siblingMove = was;
            return QtFuture::makeReadyFuture();
        });
    });
}

QFuture<void> ExerciseDragListState::dropOnGap(const DraggedExercise &dragged, const ExerciseIndexPath &path)
{
    if (dragged.exercise && dragged.indexPath && dragged.sourceRoutineId == routineId())
        return reorderExercise(dragged, path);
    if (!dragged.exercise)
        return addPreset(dragged.preset, path);
    QFuture<void> added = addExercise(*dragged.exercise, path);
    if (!dragged.sourceRoutineId)
        return added;
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    whenDone(
        this, added,
        [this, dragged, promise] {
            try {
                updateRoutineState();
                removeExerciseFromRoutine(*dragged.sourceRoutineId, *dragged.exercise);
            } catch (const std::exception &error) {
                log().warning(std::string("Error removing exercise: ") + error.what());
            }
            promise->finish();
        },
        dragListFail(promise));
    return promise->future();
}

bool ExerciseDragListState::isMergeTarget(const DraggedExercise &dragged, const ExerciseIndexPath &path) const
{
    if (path.size() != 1 || !dragged.exercise)
        return false;
    return m_tree->kindOf(*dragged.exercise) == Tree::Kind::base && m_tree->kindOf(m_tree->at(path)) == Tree::Kind::base;
}

QFuture<void> ExerciseDragListState::dropOnCard(const DraggedExercise &dragged, const ExerciseIndexPath &path)
{
    // The merge takes the dragged item out of this list by its path: only an item of this very list may
    // be merged, and never with itself.
    if (!isMergeTarget(dragged, path) || !dragged.indexPath || dragged.sourceRoutineId != routineId() ||
        *dragged.indexPath == path)
        return QtFuture::makeReadyFuture();
    return mergeToSuperset(path, dragged);
}

void ExerciseDragListState::updateRoutineState()
{
    auto routine = std::dynamic_pointer_cast<Routine>(m_workoutRoutine);
    if (!routine || m_tree->isLog())
        return;
    const size_t before = routine->storedExercises ? routine->storedExercises->size() : 0;
    m_tree->writeInto(*routine);
    log().fine("updateRoutineState: " + std::to_string(before) + " " +
               std::to_string(routine->storedExercises ? routine->storedExercises->size() : 0) + " " + routine->name);
    if (m_services.addRoutineLocally)
        m_services.addRoutineLocally(routine);
}

void ExerciseDragListState::removeExerciseFromRoutine(const std::string &routineId, const DragListExercise &exercise)
{
    if (!m_services.getRoutineSync)
        return;
    std::shared_ptr<Routine> routine = m_services.getRoutineSync(routineId);
    if (!routine)
        return;
    const size_t before = routine->storedExercises ? routine->storedExercises->size() : 0;
    if (routine->storedExercises) {
        auto &list = *routine->storedExercises;
        const std::string id = exercise.id();
        list.erase(std::remove_if(list.begin(), list.end(), [&id](const ValuePtr<ExerciseRoutine> &item) { return item->id == id; }),
                   list.end());
    }
    log().fine("removeExerciseFromRoutine: " + std::to_string(before) + " " +
               std::to_string(routine->storedExercises ? routine->storedExercises->size() : 0) + " " + routine->name);
    if (m_services.addRoutineLocally)
        m_services.addRoutineLocally(routine);
}

bool ExerciseDragListState::isExpanded(const ExerciseIndexPath &path) const
{
    // Asked for every group on every layout: reading the id in place spares a copy of the group's members.
    const Exercise *group = m_tree->find(path);
    return group && m_expanded.count(group->id) > 0;
}

void ExerciseDragListState::toggleExpanded(const ExerciseIndexPath &path)
{
    const DragListExercise group = m_tree->at(path);
    if (!group.isSet())
        return;
    if (!m_expanded.erase(group.id()))
        m_expanded.insert(group.id());
    notifyPlacesChanged();
}

void ExerciseDragListState::onDragStarted(const ExerciseIndexPath &path)
{
    m_isDragging = true;
    m_draggedIndexPath = path;
    emit dragChanged();
}

void ExerciseDragListState::onDragEnd()
{
    m_isDragging = false;
    m_draggedIndexPath.reset();
    setMergeHover(false);
    emit dragChanged();
}

void ExerciseDragListState::setMergeHover(bool hover)
{
    if (hover == m_mergeHover)
        return;
    m_mergeHover = hover;
    emit mergeHoverChanged();
}

} // namespace movara

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/workout.model.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"

#include <algorithm>

namespace movara {

namespace {

/// The mean of the values that the sets have; none when no set has one.
template <typename Value> std::optional<double> meanOf(const std::vector<ExerciseSet *> &sets, Value value)
{
    double sum = 0;
    int count = 0;
    for (ExerciseSet *set : sets) {
        if (const std::optional<double> v = value(*set)) {
            sum += *v;
            ++count;
        }
    }
    return count == 0 ? std::nullopt : std::optional(sum / count);
}

} // namespace

BaseExerciseWorkout::BaseExerciseWorkout()
{
    id = generateUniqueId();
    entryId = generateUniqueId();
    exerciseStatusId = generateUniqueId();
    createdAt = services::nowMs();
    exerciseTimings = ExerciseTimings();
    behavior = ExerciseBehavior();
    isWeighted = isBilateral = isStatic = isPushing = false;
}

const json::FieldTable<BaseExerciseWorkout> BaseExerciseWorkout::kWorkoutFields = {
    json::field("entryId", &BaseExerciseWorkout::entryId),
    json::field("workoutThreadId", &BaseExerciseWorkout::workoutThreadId),
    json::field("workoutName", &BaseExerciseWorkout::workoutName),
    json::field("workoutFinishedAt", &BaseExerciseWorkout::workoutFinishedAt),
    json::field("routineId", &BaseExerciseWorkout::routineId),
    json::field("routineName", &BaseExerciseWorkout::routineName),
    json::field("exerciseNote", &BaseExerciseWorkout::exerciseNote),
    json::required("sets", &BaseExerciseWorkout::sets),
    json::writtenFrom(json::field("currentSet", &BaseExerciseWorkout::m_currentSet), &BaseExerciseWorkout::currentSet),
    json::field("hasRecordings", &BaseExerciseWorkout::hasRecordings),
    json::field("isStandaloneSubmission", &BaseExerciseWorkout::isStandaloneSubmission)};

void BaseExerciseWorkout::readWorkoutFields(const Json &j)
{
    readBaseExerciseFields(j);
    json::readFields(j, *this, kWorkoutFields);
    exerciseTransformations = exerciseTransformationsFromJson(json::find(j, "exerciseTransformations"));
    alternativeExercises = exercisesFromJsonNull(json::find(j, "alternativeExercises"));
}

void BaseExerciseWorkout::writeWorkoutFields(Json &j) const
{
    writeBaseExerciseFields(j);
    json::writeFields(j, *this, kWorkoutFields);
    json::put(j, "exerciseTransformations", exerciseTransformationToJson(exerciseTransformations));
    json::put(j, "alternativeExercises", exercisesToJsonNull(alternativeExercises));
}

BaseExerciseWorkout BaseExerciseWorkout::fromJson(const Json &j)
{
    BaseExerciseWorkout exercise{NoDefaults{}};
    exercise.readWorkoutFields(j);
    exercise.baseExerciseFieldMigration();
    exercise.migrateToNewAttachment();
    return exercise;
}

Json BaseExerciseWorkout::toJson() const
{
    Json j = Json::object();
    writeWorkoutFields(j);
    return j;
}

BaseExerciseWorkout BaseExerciseWorkout::skeleton()
{
    BaseExerciseWorkout exercise{NoDefaults{}};
    exercise.id = "skeleton";
    exercise.name = "Skeleton Exercise Name";
    exercise.exerciseNote = "Skeleton Exercise Note";
    exercise.isProgression = false;
    exercise.isSkeleton = true;
    return exercise;
}

BaseExerciseWorkout BaseExerciseWorkout::fromExerciseRoutine(BaseExerciseRoutine &planned, const Workout &workout)
{
    Json form = planned.toJson();
    form["sets"] = Json::array();
    form["currentSet"] = 0;
    BaseExerciseWorkout exercise = fromJson(form);
    exercise.entryId = generateUniqueId();
    exercise.createdBy = workout.creatorUid ? workout.creatorUid : services::signedInUserId();
    exercise.createdAt = services::nowMs();
    exercise.workoutThreadId = workout.id;
    exercise.routineName = workout.routineName;
    exercise.routineId = workout.routineId;
    if (exercise.selectedProgressionId)
        exercise.selectProgression(*exercise.selectedProgressionId);

    exercise.sets.clear();
    const bool perSide = exercise.getPreset().isBilateral == true;
    for (int64_t index = 0; index < planned.sets.value_or(0); ++index) {
        const ExerciseBehavior behavior = planned.getBehavior(index);
        if (perSide) {
            exercise.sets.push_back(ExerciseSet::init(planned.selectedProgressionId, &behavior, true, false));
            exercise.sets.push_back(ExerciseSet::init(planned.selectedProgressionId, &behavior, false, true));
        } else {
            exercise.sets.push_back(ExerciseSet::init(planned.selectedProgressionId, &behavior));
        }
    }
    return exercise;
}

int64_t BaseExerciseWorkout::currentSet() const
{
    return std::clamp<int64_t>(m_currentSet, 0, static_cast<int64_t>(sets.size()));
}

ExerciseSet *BaseExerciseWorkout::getCurrentSet()
{
    const auto position = static_cast<size_t>(currentSet());
    return position < sets.size() ? &sets[position] : nullptr;
}

int64_t BaseExerciseWorkout::getUnilateralCorrectedSetIndex(int64_t position) const
{
    int64_t index = -1;
    const int64_t last = std::min<int64_t>(position, static_cast<int64_t>(sets.size()) - 1);
    for (int64_t i = 0; i <= last; ++i)
        if (sets[static_cast<size_t>(i)].isRight != true)
            ++index;
    return index;
}

ExerciseBehavior BaseExerciseWorkout::getBehavior(std::optional<int64_t> setIndex)
{
    if (setIndex)
        setIndex = getUnilateralCorrectedSetIndex(*setIndex);
    return BaseExercise::getBehavior(setIndex);
}

bool BaseExerciseWorkout::bilateralRestApplies(int64_t setIndex) const
{
    return setIndex >= 0 && setIndex < static_cast<int64_t>(sets.size())
        && sets[static_cast<size_t>(setIndex)].isLeft == true;
}

int64_t BaseExerciseWorkout::setCount() const
{
    return std::count_if(sets.begin(), sets.end(),
                         [](const ExerciseSet &set) { return set.isLeft == true || set.isRight != true; });
}

void BaseExerciseWorkout::addSet()
{
    if (getPreset().isBilateral == true) {
        sets.push_back(ExerciseSet::init(selectedProgressionId, nullptr, true, false));
        sets.push_back(ExerciseSet::init(selectedProgressionId, nullptr, false, true));
    } else {
        sets.push_back(ExerciseSet::init(selectedProgressionId));
    }
}

void BaseExerciseWorkout::selectProgression(const std::string &progressionId)
{
    const Progression *level = getProgressionById(progressionId);
    // An id that names no level (a stored selection whose level is gone) selects nothing, so there is
    // nothing to adapt: moving open sets to it would strip their weights and bands, and treating it as
    // leaving a per-side level would drop right sides of an exercise that stays per side.
    if (!level)
        return;
    const bool wasPerSide = getPreset().isBilateral == true;
    // The sets of the level being left carry the selection they were made with: the level's id, or, when no
    // level is selected, the exercise's selection as it stands (none, or an id that names no level). The
    // exercise's own id is never a set's level, so matching on it would leave open right sides behind.
    const std::optional<std::string> levelBefore = selectedProgressionId;

    if (wasPerSide && level->isBilateral != true) {
        std::erase_if(sets, [&](ExerciseSet &set) {
            return set.selectedProgressionId == levelBefore && set.isRight == true && !set.isCompleted();
        });
        for (ExerciseSet &set : sets)
            set.isLeft.reset();
        const auto remaining = static_cast<int64_t>(sets.size());
        m_currentSet = std::max<int64_t>(std::min(std::clamp<int64_t>(m_currentSet, 0, remaining) / 2, remaining - 1), 0);
    }
    for (ExerciseSet &set : sets) {
        if (!set.reps || set.isAutoFilled == true) {
            set.selectedProgressionId = progressionId;
            set.weight.reset();
            set.resistanceBand.reset();
        }
    }
    BaseExercise::selectProgression(progressionId);
    if (!wasPerSide && getPreset().isBilateral == true)
        addUnilateralSets();
}

void BaseExerciseWorkout::addUnilateralSets()
{
    const int64_t current = std::clamp<int64_t>(m_currentSet, 0, static_cast<int64_t>(sets.size()));
    int64_t moved = 0;
    std::vector<ExerciseSet> paired;
    paired.reserve(sets.size() * 2);
    for (size_t i = 0; i < sets.size(); ++i) {
        ExerciseSet &set = sets[i];
        if (set.selectedProgressionId != selectedProgressionId) {
            paired.push_back(std::move(set));
            continue;
        }
        set.isLeft = true;
        set.isRight = false;
        // The right side is a copy through the stored form: every stored value, the id included.
        ExerciseSet right = ExerciseSet::fromJson(set.toJson());
        right.isRight = true;
        right.isLeft = false;
        paired.push_back(std::move(set));
        paired.push_back(std::move(right));
        if (static_cast<int64_t>(i) < current)
            ++moved;
    }
    sets = std::move(paired);
    m_currentSet = current + moved;
}

void BaseExerciseWorkout::selectPrevProgression()
{
    if (!hasPrevProgression())
        return;
    if (const Progression *previous = prevProgression())
        selectProgression(previous->id);
}

void BaseExerciseWorkout::selectNextProgression()
{
    if (!hasNextProgression())
        return;
    if (const Progression *next = nextProgression())
        selectProgression(next->id);
}

bool BaseExerciseWorkout::isCompleted()
{
    return std::all_of(sets.begin(), sets.end(),
                       [](ExerciseSet &set) { return (set.isRight == true && set.isLeft != true) || set.isCompleted(); });
}

std::vector<ExerciseSet *> BaseExerciseWorkout::completedSets()
{
    std::vector<ExerciseSet *> out;
    for (ExerciseSet &set : sets)
        if (set.isCompleted())
            out.push_back(&set);
    return out;
}

std::vector<ExerciseSet *> BaseExerciseWorkout::completedSetsOfSelectedLevel()
{
    std::vector<ExerciseSet *> out = completedSets();
    std::erase_if(out, [this](const ExerciseSet *set) {
        return set->selectedProgressionId && set->selectedProgressionId != selectedProgressionId;
    });
    return out;
}

std::optional<double> BaseExerciseWorkout::avrgReps()
{
    return meanOf(completedSetsOfSelectedLevel(), [](const ExerciseSet &set) { return set.reps; });
}

std::optional<double> BaseExerciseWorkout::avrgOneRm()
{
    return meanOf(completedSetsOfSelectedLevel(), [](const ExerciseSet &set) { return set.oneRmEpley(); });
}

std::optional<double> BaseExerciseWorkout::avrgWeight()
{
    return meanOf(completedSetsOfSelectedLevel(), [](const ExerciseSet &set) { return set.weight; });
}

std::optional<double> BaseExerciseWorkout::totalVolume()
{
    std::optional<double> total;
    for (const ExerciseSet *set : completedSetsOfSelectedLevel())
        if (const auto volume = set->volume())
            total = total.value_or(0) + *volume;
    return total;
}

int64_t BaseExerciseWorkout::getExerciseDuration() const
{
    return exercisingDuration() * static_cast<int64_t>(sets.size());
}

} // namespace movara

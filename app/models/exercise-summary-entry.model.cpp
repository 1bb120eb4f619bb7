#include "models/exercise-summary-entry.model.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

namespace movara {

const json::FieldTable<ExerciseSummaryEntry> ExerciseSummaryEntry::kFields = {
    json::field("id", &ExerciseSummaryEntry::id),
    json::field("presetId", &ExerciseSummaryEntry::presetId),
    json::field("selectedProgressionId", &ExerciseSummaryEntry::selectedProgressionId),
    json::field("completedSets", &ExerciseSummaryEntry::completedSets),
    json::field("avrgReps", &ExerciseSummaryEntry::avrgReps),
    json::field("avrgOneRm", &ExerciseSummaryEntry::avrgOneRm),
    json::field("weightUnit", &ExerciseSummaryEntry::weightUnit)};

ExerciseSummaryEntry ExerciseSummaryEntry::fromJson(const Json &j)
{
    return json::fromFields<ExerciseSummaryEntry>(j);
}

Json ExerciseSummaryEntry::toJson() const
{
    return json::toFields(*this);
}

ExerciseSummaryEntry ExerciseSummaryEntry::of(BaseExerciseWorkout &entry)
{
    ExerciseSummaryEntry summary;
    summary.id = entry.id;
    summary.presetId = entry.presetId;
    summary.selectedProgressionId = entry.selectedProgressionId;
    int64_t completed = 0;
    for (ExerciseSet &set : entry.sets)
        completed += set.isCompleted() ? 1 : 0;
    summary.completedSets = completed;
    summary.avrgReps = entry.avrgReps();
    summary.avrgOneRm = entry.avrgOneRm();
    if (!entry.sets.empty())
        summary.weightUnit = entry.sets.front().weightUnit;
    return summary;
}

std::vector<ExerciseSummaryEntry> ExerciseSummaryEntry::ofExercises(const ExerciseWorkoutList &exercises)
{
    std::vector<ExerciseSummaryEntry> entries;
    for (const ValuePtr<ExerciseWorkout> &exercise : exercises) {
        if (!exercise)
            continue;
        // A copy: the averages ask the sets, which may mark them as they answer.
        ValuePtr<ExerciseWorkout> copy = exercise;
        for (BaseExerciseWorkout *base : copy->getBaseExercises()) {
            if (!base->isWarmup.value_or(false))
                entries.push_back(of(*base));
        }
    }
    return entries;
}

} // namespace movara

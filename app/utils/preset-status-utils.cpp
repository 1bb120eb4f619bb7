#include "utils/preset-status-utils.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/schedule/schedule.model.h"
#include "models/workout-thread.model.h"
#include "utils/debug-print.h"
#include "utils/personal-records-utils.h"
#include "utils/utils.h"

#include <algorithm>
#include <cmath>

namespace movara {

std::optional<std::string> exerciseStatusKeyOf(const ExercisePreset &exercise)
{
    return exercise.exerciseStatusId ? exercise.exerciseStatusId : exercise.presetId;
}

std::string presetKeyOf(const ExercisePreset &exercise)
{
    return exercise.presetId.value_or(exercise.id);
}

bool hasStatusToUpdate(const BaseExerciseWorkout &exercise)
{
    const bool anyValue = std::any_of(exercise.sets.begin(), exercise.sets.end(),
                                      [](const ExerciseSet &set) { return set.reps || set.weight; });
    return anyValue || exercise.selectedProgressionId;
}

ExerciseStatus updateExerciseStatus(const BaseExerciseWorkout &exercise, std::optional<ExerciseStatus> stored)
{
    const bool hasNote = exercise.exerciseNote && !exercise.exerciseNote->empty();
    ExerciseStatus status = stored ? std::move(*stored)
                                   // A slot without its own status id is filed under its preset id; the
                                   // status carries the key it is stored under.
                                   : ExerciseStatus(exerciseStatusKeyOf(exercise).value_or(presetKeyOf(exercise)));
    if (!stored)
        status.progressionStatuses.emplace();
    status.selectedProgressionId = exercise.selectedProgressionId;
    status.previousSets = exercise.sets;
    if (hasNote)
        status.lastEntryIdWithNote = exercise.entryId;
    if (exercise.behavior)
        status.goalDescription = getGoalDescription(*exercise.behavior, exercise.getMetric());
    if (exercise.progressions) {
        if (!status.progressionStatuses)
            status.progressionStatuses.emplace();
        for (const auto &progression : *exercise.progressions) {
            if (!json::entry(*status.progressionStatuses, progression->id))
                json::setEntry(*status.progressionStatuses, progression->id, ProgressionStatus());
            if (progression->behavior)
                json::entry(*status.progressionStatuses, progression->id)->goalDescription =
                    getGoalDescription(*progression->behavior, progression->getMetric());
        }
    }
    return status;
}

std::optional<std::string> getGoalDescription(const ExerciseBehavior &behavior,
                                              const std::optional<std::string> &metricLabel)
{
    const int64_t setsForProgress = behavior.numberOfSetsForProgress.value_or(0);
    const std::string prefix = setsForProgress < 2 ? "" : std::to_string(setsForProgress) + "x";
    if (behavior.goal) {
        const std::string unit = behavior.hasSetSpecificRepRange() ? metricLabel.value_or("") : "Sec.";
        return prefix + std::to_string(*behavior.goal) + " " + unit;
    }
    if (behavior.repRange) {
        // A rep range without its upper bound stored names the bound of its "a-b" text, else itself.
        std::string top = *behavior.repRange;
        if (behavior.maxRepRange)
            top = std::to_string(*behavior.maxRepRange);
        else if (const auto bounds = behavior.getMinMaxRepRange())
            top = std::to_string((*bounds)[1]);
        return prefix + top + " " + behavior.repRangeMetric.value_or("Reps");
    }
    return std::nullopt;
}

std::optional<std::string> masteryGoalDescription(BaseExerciseRoutine &exercise)
{
    if (!exercise.progressions || exercise.progressions->empty())
        return std::nullopt;
    const Progression &last = *exercise.progressions->back();
    return getGoalDescription(last.behavior ? *last.behavior : exercise.getBehavior(), last.getMetric());
}

void updateProgressPercentage(BaseExerciseWorkout &exercise, Schedule &schedule)
{
    const ExerciseBehavior behavior = exercise.getBehavior();
    const int64_t window = std::max<int64_t>(1, behavior.numberOfSetsForProgress.value_or(1));
    const std::optional<int64_t> goal = behavior.goal ? behavior.goal : behavior.maxRepRange;
    const std::string key = exerciseStatusKeyOf(exercise).value_or(presetKeyOf(exercise));
    const auto &sets = exercise.sets;
    for (size_t i = 0; i < sets.size(); ++i) {
        const ExerciseSet &first = sets[i];
        double sum = 0;
        for (size_t j = i; j < sets.size() && j < i + static_cast<size_t>(window); ++j) {
            const ExerciseSet &set = sets[j];
            if (set.selectedProgressionId != first.selectedProgressionId || set.resistanceBand != first.resistanceBand
                || !goal || *goal <= 0)
                continue;
            const double reps = std::trunc(set.reps.value_or(0));
            sum += std::min(1.0, reps / static_cast<double>(*goal));
        }
        const double progress = sum / static_cast<double>(window);

        if (!schedule.exerciseEvolutionProgresses)
            schedule.exerciseEvolutionProgresses.emplace();
        auto &progresses = *schedule.exerciseEvolutionProgresses;
        if (!json::entry(progresses, key)) {
            ExerciseEvolutionProgress entry;
            entry.id = key;
            json::setEntry(progresses, key, entry);
        }
        ExerciseEvolutionProgress &entry = *json::entry(progresses, key);
        std::optional<double> *target = &entry.progressPercentage;
        if (first.selectedProgressionId) {
            if (!entry.progressionStatuses)
                entry.progressionStatuses.emplace();
            const std::string &progressionId = *first.selectedProgressionId;
            if (!json::entry(*entry.progressionStatuses, progressionId)) {
                ProgressionEvolutionProgress status;
                status.id = progressionId;
                json::setEntry(*entry.progressionStatuses, progressionId, status);
            }
            target = &json::entry(*entry.progressionStatuses, progressionId)->progressPercentage;
        }
        if (progress > target->value_or(0))
            *target = progress;
    }
    debugPrint("Done");
}

std::optional<ExerciseStatus> getExerciseStatusForExercise(const PresetStatusGroup *group, const ExercisePreset &exercise)
{
    if (!group)
        return std::nullopt;
    for (const auto &key : {exercise.exerciseStatusId, exercise.presetId}) {
        if (key) {
            if (const ExerciseStatus *status = json::entry(group->exerciseStatuses, *key))
                return *status;
        }
    }
    if (group->exerciseStatuses.empty())
        return std::nullopt;
    return group->exerciseStatuses.front().second;
}

void applyPreviousSets(BaseExerciseWorkout &exercise, const ExerciseStatus &status)
{
    if (!status.previousSets || status.previousSets->empty())
        return;
    const auto &previous = *status.previousSets;
    for (size_t i = 0; i < exercise.sets.size(); ++i) {
        const ExerciseSet &last = previous[std::min(i, previous.size() - 1)];
        ExerciseSet &set = exercise.sets[i];
        if (last.weight) {
            set.weight = convertWeightForDisplay(last.weightUnit, *last.weight);
            set.weightUnit = weightMetric();
        }
        set.resistanceBand = last.resistanceBand;
    }
}

std::string presetIdOfLegacyStatusKey(const std::string &key)
{
    return key.substr(0, key.find("ExerciseStatus"));
}

namespace {

std::optional<int64_t> presetStatusLastTimestamp(const ExerciseStatus &status)
{
    if (!status.previousSets)
        return std::nullopt;
    for (auto it = status.previousSets->rbegin(); it != status.previousSets->rend(); ++it) {
        if (it->timestamp)
            return it->timestamp;
    }
    return std::nullopt;
}

} // namespace

void mergeLegacyStatus(PresetStatusGroups &groups, const std::string &key, const ExerciseStatus &status)
{
    const std::string presetId = presetIdOfLegacyStatusKey(key);
    PresetStatusGroup &group = groups.try_emplace(presetId, presetId).first->second;
    ExerciseStatus *stored = json::entry(group.exerciseStatuses, key);
    if (!stored) {
        json::setEntry(group.exerciseStatuses, key, status);
        return;
    }
    const auto storedAt = presetStatusLastTimestamp(*stored);
    const auto incomingAt = presetStatusLastTimestamp(status);
    if (storedAt && incomingAt && *incomingAt > *storedAt)
        *stored = status;
}

void replayWorkoutsIntoGroups(std::vector<WorkoutThread> &threads, PresetStatusGroups &groups)
{
    for (WorkoutThread &thread : threads) {
        if (!thread.workout)
            continue;
        for (BaseExerciseWorkout *exercise : thread.workout->getCurrentBaseExercises()) {
            if (exercise->isWarmup == true || !exercise->presetId)
                continue;
            const std::string &presetId = *exercise->presetId;
            updatePersonalRecords(*exercise, groups.try_emplace(presetId, presetId).first->second);
        }
    }
}

} // namespace movara

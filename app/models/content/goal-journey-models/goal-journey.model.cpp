#include "models/content/goal-journey-models/goal-journey.model.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/workout.model.h"

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

/// The step a set was logged on: the step's progression of the set's level, else the step itself.
GoalJourneyItem &targetOf(GoalJourneyItem &step, const ExerciseSet &set, std::optional<std::string> &matchedId)
{
    if (step.progressions)
        for (auto &progression : *step.progressions)
            if (progression.id && progression.id == set.selectedProgressionId) {
                matchedId = progression.id;
                return progression;
            }
    matchedId.reset();
    return step;
}

/// The mean share of minReps over the window of count sets starting at first; sets of another level or band
/// than the first set's, and sets past the end, add nothing.
double windowProgress(const std::vector<ExerciseSet> &sets, size_t first, int64_t count, int64_t minReps,
                      const std::optional<std::string> &levelId)
{
    double sum = 0.0;
    for (size_t i = first; i < sets.size() && i < first + static_cast<size_t>(count); ++i) {
        const ExerciseSet &set = sets[i];
        if (set.selectedProgressionId != levelId || set.resistanceBand != sets[first].resistanceBand)
            continue;
        const double reps = std::trunc(set.reps.value_or(0.0));
        sum += std::min(1.0, reps / static_cast<double>(minReps));
    }
    return sum / static_cast<double>(count);
}

} // namespace

const json::FieldTable<GoalJourney> GoalJourney::kFields = {
    json::field("id", &GoalJourney::id),
    json::field("name", &GoalJourney::name),
    json::field("presetIds", &GoalJourney::presetIds),
    json::field("exercises", &GoalJourney::exercises),
    json::field("isGoal", &GoalJourney::isGoal),
    json::field("currentExerciseIds", &GoalJourney::currentExerciseIds)};

GoalJourney GoalJourney::fromJson(const Json &j)
{
    return json::fromFields<GoalJourney>(j);
}

Json GoalJourney::toJson() const
{
    return json::toFields(*this);
}

void GoalJourney::updateJourney(Workout &workout)
{
    if (!exercises)
        return;
    const auto trained = workout.getCurrentBaseExercises();
    std::vector<std::string> trainedIds;
    for (const auto *exercise : trained)
        if (json::entry(*exercises, exercise->id))
            trainedIds.push_back(exercise->id);
    if (trainedIds.empty())
        return;
    currentExerciseIds = trainedIds;

    for (const auto *exercise : trained) {
        GoalJourneyItem *step = json::entry(*exercises, exercise->id);
        for (size_t s = 0; step && s < exercise->sets.size(); ++s) {
            std::optional<std::string> levelId;
            GoalJourneyItem &target = targetOf(*step, exercise->sets[s], levelId);
            if (!target.minReps)
                break;
            const int64_t count = target.numberOfConsecutiveSetsForProgress.value_or(1);
            if (count < 1)
                continue; // an empty window shows no progress
            const double progress = windowProgress(exercise->sets, s, count, *target.minReps, levelId);
            if (progress > target.current.value_or(0.0))
                target.current = progress;
        }
    }
}

std::optional<std::vector<GoalJourneyItem>> GoalJourney::currentExercises() const
{
    if (!exercises)
        return std::nullopt;
    std::vector<GoalJourneyItem> out;
    if (!currentExerciseIds || currentExerciseIds->empty()) {
        if (!exercises->empty())
            out.push_back(exercises->front().second);
        return out;
    }
    for (const auto &[key, item] : *exercises)
        if (item.id && std::find(currentExerciseIds->begin(), currentExerciseIds->end(), *item.id) != currentExerciseIds->end())
            out.push_back(item);
    return out;
}

std::optional<std::vector<GoalJourneyItem>> GoalJourney::currentItems() const
{
    auto current = currentExercises();
    if (!current)
        return std::nullopt;
    if (current->empty()) {
        std::vector<GoalJourneyItem> out;
        if (!exercises->empty()) {
            const auto &first = exercises->front().second;
            if (first.progressions && !first.progressions->empty())
                out.push_back(first.progressions->front());
        }
        return out;
    }
    for (auto &item : *current) {
        if (!item.progressions || item.progressions->empty())
            continue;
        const auto &levels = *item.progressions;
        const auto trainedLevel = std::find_if(levels.rbegin(), levels.rend(),
                                               [](const GoalJourneyItem &level) { return level.current.value_or(0.0) > 0.0; });
        GoalJourneyItem chosen = trainedLevel != levels.rend() ? *trainedLevel : levels.front();
        item = std::move(chosen);
    }
    return current;
}

} // namespace movara

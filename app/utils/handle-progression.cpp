#include "utils/handle-progression.h"

#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

#include <algorithm>

namespace movara {

namespace {

/// The position of a level in the exercise's list: -1 when the list lacks it, none without a list.
std::optional<int64_t> levelOf(const BaseExerciseWorkout &exercise, const std::optional<std::string> &id)
{
    if (!exercise.progressions)
        return std::nullopt;
    const auto &levels = *exercise.progressions;
    for (size_t i = 0; i < levels.size(); ++i)
        if (id && levels[i]->id == *id)
            return static_cast<int64_t>(i);
    return -1;
}

/// Whether a set's own level is listed and stands in the given relation to the reference level.
template <typename Relation>
bool onLevel(const BaseExerciseWorkout &exercise, const ExerciseSet &set, std::optional<int64_t> reference, Relation relation)
{
    if (!reference)
        return false;
    const auto level = levelOf(exercise, set.selectedProgressionId);
    return level && *level >= 0 && relation(*level, *reference);
}

int64_t oneSide(const BaseExerciseWorkout &exercise, const std::vector<const ExerciseSet *> &sets,
                const Progression *progression, std::optional<int64_t> progressReps, std::optional<int64_t> regressReps,
                int64_t setsToProgress, int64_t setsToRegress)
{
    const auto lastLogged = std::find_if(sets.rbegin(), sets.rend(), [](const ExerciseSet *set) { return set->reps.has_value(); });
    if (lastLogged == sets.rend())
        return 0;
    const size_t last = static_cast<size_t>(sets.rend() - lastLogged - 1);
    const auto referenceLevel = progression ? levelOf(exercise, progression->id) : std::nullopt;
    const auto &referenceBand = sets[last]->resistanceBand;

    if (progressReps) {
        auto qualifies = [&](const ExerciseSet &set) {
            if (!set.reps || set.resistanceBand != referenceBand || *set.reps < static_cast<double>(*progressReps))
                return false;
            return !progression || onLevel(exercise, set, referenceLevel, std::greater_equal<>());
        };
        int64_t run = 0;
        for (size_t i = 0; i <= last; ++i) {
            run = qualifies(*sets[i]) ? run + 1 : 0;
            if (run >= setsToProgress)
                return 1;
        }
    }
    if (regressReps) {
        auto qualifies = [&](const ExerciseSet &set) {
            if (!set.reps || set.resistanceBand != referenceBand || *set.reps >= static_cast<double>(*regressReps))
                return false;
            return !progression || onLevel(exercise, set, referenceLevel, std::equal_to<>());
        };
        const auto window = static_cast<size_t>(std::max<int64_t>(setsToRegress, 0));
        if (window > 0 && last + 1 >= window) {
            bool all = true;
            for (size_t i = last + 1 - window; i <= last; ++i)
                all = all && qualifies(*sets[i]);
            if (all)
                return -1;
        }
    }
    return 0;
}

} // namespace

int64_t calculateProgressionRecommendation(const BaseExerciseWorkout &exercise, const std::vector<ExerciseSet> &sets,
                                           const Progression *progression, std::optional<int64_t> progressReps,
                                           std::optional<int64_t> regressReps, std::optional<int64_t> setsToProgress,
                                           std::optional<int64_t> setsToRegress)
{
    std::vector<const ExerciseSet *> leftOrBoth;
    std::vector<const ExerciseSet *> right;
    for (const auto &set : sets)
        (set.isRight == true ? right : leftOrBoth).push_back(&set);
    const int64_t toProgress = setsToProgress.value_or(1);
    const int64_t toRegress = setsToRegress.value_or(1);
    const int64_t first = oneSide(exercise, leftOrBoth, progression, progressReps, regressReps, toProgress, toRegress);
    if (right.empty())
        return first;
    return std::min(first, oneSide(exercise, right, progression, progressReps, regressReps, toProgress, toRegress));
}

} // namespace movara

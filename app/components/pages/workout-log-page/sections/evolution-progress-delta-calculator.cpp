#include "components/pages/workout-log-page/sections/evolution-progress-delta-calculator.h"

#include "blocs/evolution-progress-delta.state.h"
#include "i18n/translations.generated.h"
#include "models/schedule/exercise-in-current-phase.h"
#include "models/schedule/sequential-schedule.model.h"
#include "utils/preset-status-utils.h"

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

/// A percentage's whole part, safe from products such as 0.29 * 100 = 28.999999999999996 that a plain cut
/// would show one too low.
int64_t evolutionDeltaWholePercent(double fraction)
{
    return static_cast<int64_t>(std::trunc(fraction * 100 + 1e-9));
}

const ExerciseEvolutionProgress *evolutionDeltaProgressOf(const Schedule &schedule, const std::string &key)
{
    if (!schedule.exerciseEvolutionProgresses)
        return nullptr;
    for (const auto &[id, progress] : *schedule.exerciseEvolutionProgresses)
        if (id == key)
            return &progress;
    return nullptr;
}

std::optional<ValuePtr<Progression>> evolutionDeltaProgressionOf(const BaseExerciseRoutine &exercise,
                                                                 const std::optional<std::string> &id)
{
    if (!id || !exercise.progressions)
        return std::nullopt;
    for (const ValuePtr<Progression> &progression : *exercise.progressions)
        if (progression->id == *id)
            return progression;
    return std::nullopt;
}

ExerciseBehavior evolutionDeltaBehavior(const EvolutionExerciseAdvance &advance)
{
    if (advance.progression && (*advance.progression)->behavior)
        return *(*advance.progression)->behavior;
    return advance.exercise->getBehavior();
}

} // namespace

std::vector<EvolutionCategoryAdvance> collectEvolutionProgressAdvances(const SequentialSchedule &schedule,
                                                                       const std::string &workoutId,
                                                                       const EvolutionProgressDeltaState &snapshots)
{
    std::vector<EvolutionCategoryAdvance> result;
    if (!schedule.evolutionCategories || !schedule.currentExercises)
        return result;
    for (const EvolutionCategory &category : *schedule.evolutionCategories) {
        if (!category.abilities)
            continue;
        std::vector<EvolutionExerciseAdvance> advances;
        for (const auto &[slot, exercise] : *schedule.currentExercises) {
            if (!exercise->mainAbility
                || std::find(category.abilities->begin(), category.abilities->end(), *exercise->mainAbility)
                    == category.abilities->end()
                || !isInCurrentPhase(schedule, *exercise))
                continue;
            const std::optional<std::string> key = exercise->exerciseStatusId ? exercise->exerciseStatusId : exercise->presetId;
            const ExerciseEvolutionProgress *progress = key ? evolutionDeltaProgressOf(schedule, *key) : nullptr;
            if (!progress)
                continue;

            std::optional<EvolutionExerciseAdvance> best;
            const auto consider = [&](const std::optional<std::string> &progressionId, std::optional<double> percentage) {
                const double now = percentage.value_or(0);
                const double delta = now - snapshots.progressAt(workoutId, key, progressionId);
                // A NaN step fails both comparisons, so it never counts; the first of equal steps stays.
                if (!(delta > 0) || (best && !(delta > best->delta)))
                    return;
                best = EvolutionExerciseAdvance{exercise, evolutionDeltaProgressionOf(*exercise, progressionId), now, delta};
            };
            consider(std::nullopt, progress->progressPercentage);
            if (progress->progressionStatuses)
                for (const auto &[progressionId, status] : *progress->progressionStatuses)
                    consider(progressionId, status.progressPercentage);
            if (best)
                advances.push_back(std::move(*best));
        }
        if (!advances.empty())
            result.push_back({category.name.value_or(""), std::move(advances)});
    }
    return result;
}

std::vector<std::string> evolutionIdsNotFulfilledBefore(const Schedule &schedule, const std::string &workoutId,
                                                        const EvolutionProgressDeltaState &snapshots)
{
    std::vector<std::string> ids;
    if (!schedule.evolutions)
        return ids;
    for (const ExerciseEvolutionNew &evolution : *schedule.evolutions)
        if (evolution.id && !snapshots.wasFulfilledBefore(workoutId, evolution)
            && std::find(ids.begin(), ids.end(), *evolution.id) == ids.end())
            ids.push_back(*evolution.id);
    return ids;
}

std::string evolutionDeltaBadgeText(double delta)
{
    const double percent = std::clamp(delta, 0.0, 1.0) * 100;
    if (percent >= 1)
        return "+" + std::to_string(std::lround(percent)) + "%";
    return "+<1%";
}

std::string evolutionAdvanceTarget(const EvolutionExerciseAdvance &advance)
{
    const ExerciseBehavior behavior = evolutionDeltaBehavior(advance);
    const std::string prefix = behavior.numberOfSetsForProgress && *behavior.numberOfSetsForProgress >= 2
        ? std::to_string(*behavior.numberOfSetsForProgress) + "x"
        : std::string();
    if (behavior.repRange) {
        const std::string reps = behavior.maxRepRange ? std::to_string(*behavior.maxRepRange) : *behavior.repRange;
        return prefix + reps + " " + behavior.repRangeMetric.value_or("Reps");
    }
    if (behavior.goal) {
        const std::string unit = !behavior.hasSetSpecificRepRange() ? std::string("Sec.")
            : advance.progression                                   ? (*advance.progression)->getMetric()
                                                                    : advance.exercise->getMetric();
        return prefix + std::to_string(*behavior.goal) + " " + unit;
    }
    return {};
}

std::string evolutionAdvanceTitle(const EvolutionExerciseAdvance &advance)
{
    std::string title;
    if (advance.progress > 0)
        title = std::to_string(evolutionDeltaWholePercent(std::min(advance.progress, 1.0))) + "% of ";
    title += advance.progression ? (*advance.progression)->localizedName() : advance.exercise->localizedName();
    const std::string target = evolutionAdvanceTarget(advance);
    if (!target.empty())
        title += " (" + target + ")";
    return title;
}

std::optional<std::string> evolutionMasteryLabel(const EvolutionExerciseAdvance &advance)
{
    const auto &progressions = advance.exercise->progressions;
    if (!advance.progression || !progressions || progressions->empty())
        return std::nullopt;
    size_t index = 0;
    for (size_t i = 0; i < progressions->size(); ++i)
        if ((*progressions)[i]->id == (*advance.progression)->id) {
            index = i;
            break;
        }
    const double mastery = std::clamp((static_cast<double>(index) + std::clamp(advance.progress, 0.0, 1.0))
                                          / static_cast<double>(progressions->size()),
                                      0.0, 1.0);
    const int percent = static_cast<int>(std::lround(mastery * 100));
    std::string label = currentTree()
                            .program()
                            ->masteryProgress(QString::fromStdString(advance.exercise->localizedName()), percent)
                            .toStdString();
    if (const std::optional<std::string> goal = masteryGoalDescription(*advance.exercise))
        label += " (" + *goal + ")";
    return label;
}

double evolutionProgressBarValue(const EvolutionExerciseAdvance &advance)
{
    return std::clamp(advance.progress, 0.0, 1.0);
}

} // namespace movara
